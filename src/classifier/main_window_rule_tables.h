// The main window's rule-table graders: one laboratory's cut or symmetry classes of
// the measured stone, or of the recut model, written into a row of the shape's
// result table of the reports database.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

namespace facetrix {

struct Program;

// Grades laboratory eLab ("Cut" or "Sym" tables, by pClassType) into row RID = eCnt
// of ResultTable, every failing statement skipped; returns the overall class name
// ("" when none is named). GetCutClass (src/multigrade) takes its steps before it.
std::string GetCutClass_H(Program& program, const std::string& pClassType, const std::string& eLab, int16_t eCnt);
// The grading GetCutClass_H gives the stone's pair row, written as a block of the grade
// export ("SERIAL=" line, parameter lines, overall line); the first failure ends it and
// reaches the caller. Returns "".
std::string writePairRowGradeLines(Program& program, std::ostream& out, const std::string& pClassType,
                                   const std::string& eLab, int16_t eCnt);
// The recut model's grading from RecutRound1: only a value other than 0 is searched,
// and the first failure ends the run with a message. Returns "".
std::string RecutGetCutClass(Program& program, const std::string& pClassType, const std::string& eLab, int16_t eCnt);

}  // namespace facetrix
