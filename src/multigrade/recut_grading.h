// The RECUT command: the recut values of the stone graded under the chosen laboratory
// pair into the recut result table "RecutRoundCutSym", with the pair in "UserData".
#pragma once

namespace facetrix {

struct Program;
class GradingWindow;

// frmgrading.btnRecut_Click: grades in recut mode; a failure ends the grading and is
// shown with its description.
void btnRecut_Click(Program& program);

// The command and the grading of either window (RecutGetCutSymGradeIvro: the first
// failure ends the grading and reaches the caller).
void recutCommand(GradingWindow& w);
void recutGrade(GradingWindow& w);

}  // namespace facetrix
