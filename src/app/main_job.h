// The unattended job on the scan export beside the program: what the start-up road
// does with "Test.txt" so far, with the results printed for the operator.
#pragma once

#include <ostream>

namespace facetrix {

struct Program;

// Runs the job on the program folder's "Test.txt"; returns the process exit code.
int runMainJob(Program& program, std::ostream& out);

}  // namespace facetrix
