// Walks /proc for the program file and the open files of each process it may inspect.

#include "platform/processes.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace facetrix::platform {

namespace {

bool isNumber(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::vector<std::string> runningProgramFiles() {
    namespace fs = std::filesystem;
    std::vector<std::pair<long, std::string>> found;
    std::error_code ec;
    for (fs::directory_iterator it("/proc", ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!isNumber(name)) continue;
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

bool openedByAnotherProcess(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    struct stat target {};
    if (::stat(file.c_str(), &target) != 0) return false;
    const std::string self = std::to_string(::getpid());
    std::error_code ec;
    for (fs::directory_iterator it("/proc", ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!isNumber(name) || name == self) continue;
        // Each descriptor's link leads to the open file, renamed or deleted ones included.
        std::error_code fdError;
        for (fs::directory_iterator fd(it->path() / "fd", fdError), last; !fdError && fd != last;
             fd.increment(fdError)) {
            struct stat opened {};
            if (::stat(fd->path().c_str(), &opened) == 0 && opened.st_dev == target.st_dev &&
                opened.st_ino == target.st_ino)
                return true;
        }
    }
    return false;
}

}  // namespace facetrix::platform
