// The cut border viewer's rows per laboratory and the cut allowances: each layout
// gives the result grid its rows (captions and the stone's values), then the loader
// reads the laboratory's allowances from "SOFTWARE\Brillora\Limits\<LabRegKey>" into
// the limits grid and BorderLimits (row r at r - 2).
#pragma once

namespace facetrix {

struct Program;

namespace LimitGridLayout {

// AGS and AGS Gold: 11 rows, TABLE to CULET.
void LayoutGridAGS(Program& program);
// GIA: 12 rows, the GIA-rounded values (and the grid lookup's values) in the captions,
// the measured values beside them, the diameter in header row 0.
void LayoutGridGIA(Program& program);
// HRD Hearts & Arrows: 9 rows.
void LayoutGridHA(Program& program);
// HRD 2009: 15 rows.
void LayoutGridHRD09(Program& program);
// The two user laboratories: 9 and 15 rows.
void LayoutGridUser1(Program& program);
void LayoutGridUser2(Program& program);
// The allowances of the current result grid's rows. The TABLE row's allowance is
// 0.012 mm of table width in % of the GIA-rounded diameter unless "Table Border" is 1.
void LoadCutLimits(Program& program);

}  // namespace LimitGridLayout
}  // namespace facetrix
