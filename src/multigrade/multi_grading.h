// Grading every laboratory pair that the class database lists for the stone's shape,
// one result row per pair (RID 101, 102, ...), then refreshing the twelve copy tables
// that the multi-grade reports read.
#pragma once

namespace facetrix {

struct Program;
class GradingWindow;

// frmgrading.MULTIGRADE: every statement runs with errors ignored.
void MULTIGRADE(Program& program);
// MULTIGRADE with the button's caption "Please Wait..." while it grades, then "MULTIGRADE".
void runMultiGrade(Program& program);
// Click of the MULTI GRADE button: runMultiGrade.
void Command9_Click(Program& program);

// The grading of either window (ReportForm.MULTIGRADE runs it on the report window).
void multiGrade(GradingWindow& w);
// Empties the copy tables "Roundcutsym_1" to "_6" and "FancyRoundcutsym_1" to "_6" and
// fills copy n with the rows RID 100 + n of the round and the fancy result table.
void refreshCopyTables(GradingWindow& w);

}  // namespace facetrix
