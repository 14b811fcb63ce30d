// Case-insensitive lookup of a file beside the program.

#include "input/program_files.h"

#include <algorithm>
#include <cctype>

namespace facetrix {

std::filesystem::path besideProgram(const std::filesystem::path& folder, const std::string& name) {
    const auto lower = [](std::string s) {
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
        return s;
    };
    const std::string wanted = lower(name);
    std::error_code ec;
    if (std::filesystem::exists(folder / name, ec)) return folder / name;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (lower(entry.path().filename().string()) == wanted) return entry.path();
    return folder / name;
}

}  // namespace facetrix
