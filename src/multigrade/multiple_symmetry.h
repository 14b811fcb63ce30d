// The third way to fill the shape's result table: either the pair at the current row of
// the laboratory pairs into a single row, or the multiple-symmetry road that grades the
// stone's optical symmetry under the rule sets "OPT.SYM1" and "OPT.SYM2" and records
// both classes and the worse of them in "UserData".
#pragma once

namespace facetrix {

struct Program;
class GradingWindow;

// The symmetry-list text that takes the multiple-symmetry road.
inline constexpr const char* kMultipleSymmetry = "MULTIPLE-SYM";

// frmgrading.CutSym: the first failure ends it with a message showing its description.
void CutSym(Program& program);
void cutSym(GradingWindow& w);

}  // namespace facetrix
