// Walks /proc for the program file of each process it may inspect.

#include "platform/processes.h"

#include <algorithm>
#include <filesystem>

namespace facetrix::platform {

std::vector<std::string> runningProgramFiles() {
    namespace fs = std::filesystem;
    std::vector<std::pair<long, std::string>> found;
    std::error_code ec;
    for (fs::directory_iterator it("/proc", ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.empty() || !std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        std::error_code linkError;
        const fs::path exe = fs::read_symlink(it->path() / "exe", linkError);
        if (!linkError) found.emplace_back(std::stol(name), exe.string());
    }
    std::sort(found.begin(), found.end());
    std::vector<std::string> files;
    for (auto& [pid, file] : found) files.push_back(std::move(file));
    return files;
}

}  // namespace facetrix::platform
