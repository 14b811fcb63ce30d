// The GIA cut border check: each GIA row of the viewer moved down and up by its
// allowance and the stone regraded, in up to seven scenarios (none, then table,
// pavilion and crown shifted down and up) and up to two passes (half, then full
// allowance); the border-safe values are collected on the way.
#pragma once

namespace facetrix {

struct Program;

namespace LimitGridLayout {

// The GIA entry of the cut check: runs CheckDoubleBorderGIA.
void CheckBorderGIA(Program& program);
// The whole check, once until BorderChecked is cleared; it writes the BorderLine
// report table and sets BorderChecked. It lets window events run once per scenario.
void CheckDoubleBorderGIA(Program& program);

}  // namespace LimitGridLayout
}  // namespace facetrix
