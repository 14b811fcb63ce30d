// The program files of the running processes, so the program can tell whether a
// sibling program runs from a given folder; and whether another process has a file open.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace facetrix::platform {

// The full paths of the program files of the running processes that can be
// inspected, in process-number order; processes that cannot be read are skipped.
std::vector<std::string> runningProgramFiles();

// Whether a process other than this one, among those that can be inspected, has the file
// open (the same file, by device and inode, under any name). False for a missing file.
bool openedByAnotherProcess(const std::filesystem::path& file);

}  // namespace facetrix::platform
