// Records at every start whether the sibling grading program "YK08.exe" runs from the
// folder that "AGSPath" names: "R7xRun" under "SOFTWARE\Brillora\Settings" becomes
// "1" or "0". Nothing in this program reads it; it is a signal for other tools.
#pragma once

#include <string>
#include <vector>

namespace facetrix {

struct Program;

namespace SetR7ProcessStatus {

// Writes "R7xRun": "0" at once where no spelling of the sibling's program file exists,
// else from a walk over the running programs' files (an empty list writes nothing).
void SetProcessStatus(Program& program);
void SetProcessStatus(Program& program, const std::vector<std::string>& runningFiles);

}  // namespace SetR7ProcessStatus
}  // namespace facetrix
