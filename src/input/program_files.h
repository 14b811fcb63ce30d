// Files beside the program, found without regard to the case of their names.
#pragma once

#include <filesystem>
#include <string>

namespace facetrix {

// The file named name in folder, whatever the case of its name on disk; the plain
// path folder/name when there is none.
std::filesystem::path besideProgram(const std::filesystem::path& folder, const std::string& name);

}  // namespace facetrix
