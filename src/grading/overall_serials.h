// The overall class serial each engine laboratory's last grading left (a larger serial
// is a worse class), for comparing a stone's grades before and after a change.
#pragma once

#include <optional>

namespace facetrix {

struct Program;

// The serial of laboratory lab (0 AGS, 1 AGS Gold, 2 GIA, 3 HRD Hearts & Arrows, 4 HRD
// 2009, 7 IIDGR) after its last grading; for the rule-table laboratories (5 IGI, 6 the
// user laboratory) the serial of their worst row, whose class they take; none when that
// grading gave no class.
std::optional<double> overallSerial(Program& program, int lab);

}  // namespace facetrix
