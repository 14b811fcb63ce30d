// The program files of the running processes, so the program can tell whether a
// sibling program runs from a given folder.
#pragma once

#include <string>
#include <vector>

namespace facetrix::platform {

// The full paths of the program files of the running processes that can be
// inspected, in process-number order; processes that cannot be read are skipped.
std::vector<std::string> runningProgramFiles();

}  // namespace facetrix::platform
