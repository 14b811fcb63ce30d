// The report at the end of a run without windows: the stone the start-up road graded
// (or, when the road ended before loading it, the stone of the scan export beside the
// program) with its main proportions, weight and laboratory grades.
#pragma once

#include <ostream>

namespace facetrix {

struct Program;

// Prints the report; returns the process exit code (1 when no stone could be read).
int printRunReport(Program& program, std::ostream& out);

}  // namespace facetrix
