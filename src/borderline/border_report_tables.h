// The border marks for the reports: the one-row tables "BorderLine" (the GIA cut marks
// of all seven scenarios) and "BorderLine_Sym" (the GIA symmetry marks) of the reports
// database. Both address their columns by position: column 0 the row id 101, then a
// minus and a plus mark per row.
#pragma once

namespace facetrix {

struct Program;

// frmgrading.SaveBorderLineData: nothing while BorderChecked is 1. Otherwise writes
// per GIA row its scenario-0 mark, or else the last extensive scenario's mark tagged
// with its shift ("-d[Tbl:+]"), then sets BorderChecked. Errors ignored per statement.
void SaveBorderLineData(Program& program);
// frmgrading.SaveBorderLineData_Sym: the symmetry marks in index order, as many as the
// table has columns for (indexes 0 to 30). Errors ignored per statement.
void SaveBorderLineData_Sym(Program& program);

}  // namespace facetrix
