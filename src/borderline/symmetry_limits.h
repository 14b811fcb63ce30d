// The symmetry limit grid and its loader: the rows of the symmetry border viewer and
// the allowance of each, read from the current laboratory's "Limits_sym" settings.
// Entry point of the border-line analysis, which lays out its viewer from here.
#pragma once

#include "forms/controls.h"

namespace facetrix {

struct Program;

// The symmetry limit window: column 0 the row captions, column 1 the allowances.
class frmlimit_sym : public forms::Form {
public:
    frmlimit_sym();
    forms::Grid ssGrid{*this, "ssGrid"};
};

namespace LimitGridLayout_sym {
// Lays out the symmetry border viewer's 21 rows from SymDetailTable (rows 0 and 1
// headers, table rows 0 to 16 in grid rows 2 to 18, the overall row in grid row 20)
// and loads their allowances.
void LayoutSymGrid(Program& program);
// Gives the limit grid the viewer's rows; for each grid row r stores the allowance
// named after its caption (blanks as "_", "+" dropped) in column 1 and BorderLimits(r).
void LoadSymLimits(Program& program);
}  // namespace LimitGridLayout_sym

}  // namespace facetrix
