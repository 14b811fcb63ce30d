// The lock boxes beside the parameter boxes (which proportion stays fixed when another
// is edited) and the parameter spinners (a step up or down, then the manual derivation).
#pragma once

#include <cstdint>

namespace facetrix {

struct Program;

// Click of lock box Index: toggles it, keeps exactly one of table, crown angle and
// crown height locked, stores the clicked box's state once values were edited, frees
// every box that keeps no state and shows each state on its picture and spinner.
void CheBx_Click(Program& program, int16_t Index);
// Spinner Index changed: a parameter stepped by the chosen step size in the spinner's
// direction (Index 0: the step size chosen). The arrow that changed it runs the manual
// derivation. A step its value's rule refuses (a diameter above the stone's own) is said,
// and the press changes nothing.
void UpDown_Event9(Program& program, int16_t Index);
// The down (10) and up (11) arrows: the star (47) or the lower half (48) by 5, then
// the manual derivation, once for the press of the arrow. False when the press's step
// was refused: nothing changed.
bool UpDown_Event10(Program& program, int16_t Index);
bool UpDown_Event11(Program& program, int16_t Index);

}  // namespace facetrix
