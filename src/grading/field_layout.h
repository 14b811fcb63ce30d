// The result panel's field set per laboratory as the program keeps it: which set a tab
// selection lays out (GradingState::ShownFieldSet) and the grade rows it empties. The
// result views show which labels, icons and boxes each set holds.
#pragma once

#include <cstdint>

namespace facetrix {

struct Program;

namespace FieldOnOff {

// The laboratory Index as CutLabIndex (lab::Lab): the border buttons reset, every grade
// row emptied and the laboratory's field set laid out; any other index, or GIA after a
// border-line check, leaves the panel without a field set.
void ShowLabFields(Program& program, int16_t Index);
// Empties every grade row, before a grading sets its laboratory's classes.
void ClearGradeFields(Program& program);

}  // namespace FieldOnOff
}  // namespace facetrix
