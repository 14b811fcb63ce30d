// The least of the interactive grading that loading and saving a stone rely on:
// the guards and the flags. The derivation of linked values and the regrading with
// every engine belong to the interactive grading and are filled in there.

#include "grading/linked_values.h"

#include "program.h"

namespace facetrix {

void UpdateData(Program& program, bool& /*ful_l*/) {
    if (!program.input.StoneLoaded) return;
}

void Update_Manual(Program& program) { program.input.ScanValuesMode = false; }

}  // namespace facetrix
