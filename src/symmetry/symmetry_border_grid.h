// The GIA symmetry border check's rows and allowances: the symmetry viewer laid out
// from SymDetailTable, the allowances read from the current laboratory's "Limits_sym"
// settings into the limits grid and SymBorderLimits (viewer row r at r - 2).
#pragma once

namespace facetrix {

struct Program;

namespace LimitGridLayout_sym {
// The symmetry viewer's 21 rows from SymDetailTable (rows 0 and 1 headers, table rows
// 0 to 16 in viewer rows 2 to 18, an empty row 19, the overall row 22 in viewer row
// 20), then their allowances.
void LayoutSymGrid(Program& program);
// The allowance of every viewer row from 2 on, named after its caption (blanks as "_",
// "+" dropped), into column 1 of the limits grid and, for the symmetry rows,
// SymBorderLimits(row - 2).
void LoadSymLimits(Program& program);
}  // namespace LimitGridLayout_sym

}  // namespace facetrix
