// The grading of the laboratory pair chosen in a window's two lists into row 101 of the
// shape's result table, with the pair recorded in "UserData"; the main window's
// laboratory lists; the report window's shape context.
#pragma once

namespace facetrix {

struct Program;
class GradingWindow;

// frmgrading.GetCutSymGradeIvro: every step runs with errors ignored.
void GetCutSymGradeIvro(Program& program);
// The same, with the multi-grading to follow at once: a pair it grades first, into the
// row the choice takes, is left to it (the pair is still chosen and recorded).
void gradeChosenPairBeforeMultiGrade(Program& program);
// frmgrading.LoadLabLists: reopens the class database and fills the cut and symmetry
// laboratory lists with the laboratories of the stone's shape; the first failure ends
// it with a message showing its description.
void LoadLabLists(Program& program);

// The grading of either window (ReportForm.GetCutSymGradeIvro runs it on the report window).
void gradeLabPair(GradingWindow& w, bool multiGradeFollows = false);

}  // namespace facetrix
