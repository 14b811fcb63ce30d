// Walks /proc for the program file of each process it may inspect.

#include "platform/processes.h"

#include <unistd.h>

#include <algorithm>
#include <climits>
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
        // readlink alone: the library's read_symlink looks at the link first, a second
        // call for each of the machine's processes.
        char exe[PATH_MAX];
        const ssize_t length = ::readlink((it->path() / "exe").c_str(), exe, sizeof exe);
        if (length > 0 && static_cast<size_t>(length) < sizeof exe)
            found.emplace_back(std::stol(name), std::string(exe, static_cast<size_t>(length)));
    }
    std::sort(found.begin(), found.end());
    std::vector<std::string> files;
    for (auto& [pid, file] : found) files.push_back(std::move(file));
    return files;
}

}  // namespace facetrix::platform
