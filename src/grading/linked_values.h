// The main window's recomputation of linked values after a change of StoneParams
// and the actual-values command. Entry points of the interactive grading.
#pragma once

namespace facetrix {

struct Program;

// Returns at once while no stone is loaded; otherwise derives the values linked to
// ChangedParamIndex again and, with ful_l, regrades.
void UpdateData(Program& program, bool& ful_l);
// Takes StoneParams as entered by hand: linked values, ScanValuesMode false, regrade.
void Update_Manual(Program& program);

}  // namespace facetrix
