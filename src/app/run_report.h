// The report at the end of a run without windows: the stone the start-up road graded
// (or, when the road ended before loading it, the stone of the scan export beside the
// program) with its main proportions, weight and laboratory grades.
#pragma once

#include <ostream>

namespace facetrix {

struct Program;

// Prints the report on out and what went wrong on err; returns the process exit code
// (1 when no stone could be read: no export, or one without the stone's diameter).
int printRunReport(Program& program, std::ostream& out, std::ostream& err);

}  // namespace facetrix
