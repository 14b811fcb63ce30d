// The result panel of the main window per laboratory: which result labels, range icons,
// sum group and FacetWare boxes each laboratory shows, with the captions and tool tips
// that differ. Called at every laboratory tab selection, before the grading writes the
// captions.
#pragma once

#include <cstdint>

namespace facetrix {

struct Program;

namespace FieldOnOff {

// The laboratory index as CutLabIndex: 0 AGS, 1 AGS Gold, 2 GIA, 3 HRD H&A, 4 HRD 2009,
// 5 IGI, 6 user laboratory, 7 IIDGR; any other index leaves the panel empty.
void ShowLabFields(Program& program, int16_t Index);
// Resets the border buttons, hides the result labels and icons and empties the labels.
void FieldsAllOff(Program& program);

}  // namespace FieldOnOff
}  // namespace facetrix
