// The main window's grading of one laboratory into a row of the result table: the
// rule-table grading, with the steps the optical-symmetry and GIA gradings take first.
#pragma once

#include <cstdint>
#include <string>

namespace facetrix {

struct Program;

// Grades laboratory eLab ("Cut" or "Sym" tables, by pClassType) into row RID = eCnt
// of ResultTable, every failing statement skipped. Before it: with the option "Int"
// at 1 a cut grading runs GetCutClass_H instead; "OPT.SYM" cut grading refreshes the
// azimuth deviations first; "GIA" cut grading refreshes the GIA symmetry, saves the
// FacetWare record and writes the GIA symmetry table instead of any rule table.
// Returns the overall class name ("" when none is named, and after the "GIA" step);
// the "Int" road passes on the name GetCutClass_H returns.
std::string GetCutClass(Program& program, const std::string& pClassType, const std::string& eLab, int16_t eCnt);

}  // namespace facetrix
