// The RECUT command: the recut values of the stone graded under the chosen laboratory
// pair into the recut result table "RecutRoundCutSym", with the pair in "UserData".
#pragma once

#include <cstdint>
#include <optional>
#include <string>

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

// The cut of IGI and the user laboratory in a round brilliant's recut row: their reading of
// the recut plan ("RecutRound1", a semi-polished stone's "POLISH_RECUT.txt"), the one their
// tiles take of a stone, its scan-export keys giving the user laboratory's extremes, into
// row rid of the window's result table; returns the overall class. None for another kind,
// laboratory or shape.
std::optional<std::string> recutMatrixCut(GradingWindow& w, const std::string& type, const std::string& lab,
                                          int16_t rid);

}  // namespace facetrix
