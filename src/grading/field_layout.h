// The result panel of the main window per laboratory: which result labels, range icons,
// sum group and FacetWare boxes each laboratory shows, with the captions and tool tips
// that differ. Called at every laboratory tab selection, before the grading writes the
// captions.
#pragma once

#include "forms/label.h"

#include <cstdint>
#include <vector>

namespace facetrix {

struct Program;

namespace FieldOnOff {

// The laboratory Index as CutLabIndex (lab::Lab); any other index leaves the panel empty.
void ShowLabFields(Program& program, int16_t Index);
// Resets the border buttons, hides the result labels and icons and empties the labels.
void FieldsAllOff(Program& program);
// Every result label of the panel, in the order of the field table.
std::vector<forms::Label*> GradeFields(Program& program);
// Empties every result label, before a grading shows its laboratory's classes.
void ClearGradeFields(Program& program);
// Shows the result labels of the field set last laid out that hold a class, and hides
// the others; nothing changes before the first layout.
void ShowGradedFields(Program& program);

}  // namespace FieldOnOff
}  // namespace facetrix
