// The cut border marks every cut check shares, and the AGS border check: a row is on a
// border when its value moved down or up by its allowance falls in another class.
#pragma once

namespace facetrix {

struct Program;

namespace LimitGridLayout {

// Records one row of the cut viewer for the current BorderScenario and BorderPass:
// the class names at value minus allowance, at the value and at value plus allowance
// (from laboratory database labDatabase, 0 AGS or 2 GIA) in the viewer, the marks,
// the cell colours and the main window's border buttons.
void MarkBorderRow(Program& program, float current, float minus, float plus, float row, int labDatabase);
// AGS and AGS Gold: pavilion, crown and the range-table rows of the last AGS grading
// moved by their allowances aside and marked (the TABLE row is not checked).
void CheckBorderAGS(Program& program);

}  // namespace LimitGridLayout
}  // namespace facetrix
