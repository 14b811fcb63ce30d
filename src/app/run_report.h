// The report at the end of a run without windows: what the start-up road showed on the
// main window and stored in the reports database, graded nothing anew.
#pragma once

#include <ostream>

namespace facetrix {

struct Program;

// The exit code of a run whose road stored no grade for a laboratory (or, for a shape
// other than "Brilliant", no cut grade in the shape's result table).
constexpr int kMissingGrade = 5;

// Prints the report on out and what went wrong on err; returns the process exit code:
// 0, 1 when no stone could be read (no export, or one without the stone's diameter), or
// kMissingGrade.
int printRunReport(Program& program, std::ostream& out, std::ostream& err);

}  // namespace facetrix
