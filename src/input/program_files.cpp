// Case-insensitive lookup of a file beside the program.

#include "input/program_files.h"

#include "platform/fs.h"

namespace facetrix {

std::filesystem::path besideProgram(const std::filesystem::path& folder, const std::string& name) {
    return platform::findIgnoringCase(folder, name);
}

}  // namespace facetrix
