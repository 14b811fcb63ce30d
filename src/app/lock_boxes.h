// The lock boxes beside the parameter boxes (which proportion stays fixed when another
// is edited) and the parameter spinners (a step up or down, then the manual derivation).
#pragma once

#include <cstdint>

namespace facetrix {

struct Program;

// Click of lock box Index: toggles it, keeps exactly one of table, crown angle and
// crown height locked, frees every box that keeps no state, shows each state on its
// picture and spinner, and stores the state of every box that keeps one.
void CheBx_Click(Program& program, int16_t Index);
// The lock boxes as the settings hold them (the installation's locks where they hold
// none), shown on their pictures and spinners; nothing is stored.
void lockBoxesFromSettings(Program& program);
// Every lock box's state on its picture and spinner; the boxes that keep no state freed.
void showLockStates(Program& program);
// The arrows of five: the star's, and the lower half's (which moves the lower girdle too).
// Each stands beside the box it moves; they move no value of their own index.
constexpr int16_t kStarArrow = 47, kLowerHalfArrow = 48;
// The entry (and box) spinner Index moves: its own, or the star's or the lower half's.
int movedEntry(int Index);

// Spinner Index changed: a parameter stepped by the chosen step size in the spinner's
// direction (Index 0: the step size chosen). The arrow that changed it runs the manual
// derivation. A step its value's rule refuses (a diameter above the stone's own) is said,
// and the press changes nothing; so is any step on a window that shows no stone. An arrow of
// five changes nothing here: its arrow's click moves its values.
void UpDown_Event9(Program& program, int16_t Index);
// The step size the step spinner stands at, in entry 0 and its box.
void showStepSize(Program& program);
// The down (10) and up (11) arrows: the star (47) or the lower half (48) by 5, then
// the manual derivation, once for the press of the arrow. False when nothing of the stone
// changed: the press's step was refused, or it was the step spinner's.
bool UpDown_Event10(Program& program, int16_t Index);
bool UpDown_Event11(Program& program, int16_t Index);

}  // namespace facetrix
