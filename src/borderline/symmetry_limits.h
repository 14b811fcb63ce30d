// The marking of the GIA symmetry border check's rows: each row's grade at value
// minus and plus allowance compared with its grade at the value. The viewer's rows
// and allowances are laid out by symmetry/symmetry_border_grid.h.
#pragma once

#include "borderline/border_viewer.h"

namespace facetrix {

struct Program;

namespace LimitGridLayout_sym {
// Marks one viewer row from the grades at the value, at value minus and at value plus
// allowance: class names, marks, colours and the main window's symmetry border button.
// The GIA connection is the one the caller opened.
void MarkSymBorderRow(Program& program, float current, float minus, float plus, float row);
// The GIA symmetry check: MarkSymBorderAll.
void CheckSymBorderGIA(Program& program);
// Marks the 17 symmetry rows and the overall row (which alone decides the button) and
// writes the BorderLine_Sym report table; every step with errors ignored.
void MarkSymBorderAll(Program& program);
}  // namespace LimitGridLayout_sym

}  // namespace facetrix
