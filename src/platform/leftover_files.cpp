// Leftover temporary files: recognised by the whole of their name, never by a part of it
// alone, so no file of the operator's or of another program is touched.

#include "platform/leftover_files.h"

#include "platform/processes.h"
#include "platform/text_case.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <fstream>
#include <signal.h>
#include <string>
#include <unistd.h>

namespace facetrix::platform {

namespace {

namespace fs = std::filesystem;

bool isLetterOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// The letters and digits that make a temporary name unique ("XXXXXX" of mkstemp).
constexpr std::size_t kUnique = 6;

// "<target>.copy-XXXXXX", the six characters as the system's temporary names make them.
bool isCopyInProgress(std::string_view name) {
    if (name.size() <= kCopyInProgress.size() + kUnique) return false;
    const std::size_t at = name.size() - kUnique - kCopyInProgress.size();
    if (name.substr(at, kCopyInProgress.size()) != kCopyInProgress) return false;
    const std::string_view unique = name.substr(name.size() - kUnique);
    return std::all_of(unique.begin(), unique.end(), isLetterOrDigit);
}

// The process number of a name prefix + number + "-" ... + suffix; 0 when it is none.
pid_t processOf(std::string_view name, std::string_view prefix, std::string_view suffix) {
    if (!name.starts_with(prefix) || !name.ends_with(suffix) || name.size() < prefix.size() + suffix.size()) return 0;
    const std::string_view rest = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
    if (error != std::errc() || end == rest.data() || end == rest.data() + rest.size() || *end != '-') return 0;
    return pid > 0 ? pid : 0;
}

// No process of that number runs (one of another user still counts as running).
bool hasEnded(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

// The plain files of folder (no links, no folders) whose name passes the test.
template <typename Test>
std::vector<fs::path> plainFiles(const fs::path& folder, Test test) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code statError;
        if (it->symlink_status(statError).type() == fs::file_type::regular && test(it->path().filename().string()))
            files.push_back(it->path());
    }
    return files;
}

// Removes the copies under way in folder that pass the test and that no other process has open.
template <typename Test>
std::vector<fs::path> removeUnusedCopies(const fs::path& folder, Test test) {
    std::vector<fs::path> removed;
    for (const auto& file : plainFiles(folder, test)) {
        std::error_code ec;
        if (!openedByAnotherProcess(file) && fs::remove(file, ec)) removed.push_back(file);
    }
    return removed;
}

// A PDF file written to its end: it begins with the PDF mark and ends with the end mark
// (followed at most by line ends).
bool isWholePdf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    char head[5] = {};
    if (!in.read(head, sizeof head) || std::string_view(head, sizeof head) != "%PDF-") return false;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    const std::streamoff tail = std::min<std::streamoff>(size, 64);
    std::string end(static_cast<std::size_t>(tail), '\0');
    in.seekg(size - tail);
    if (!in.read(end.data(), tail)) return false;
    while (!end.empty() && (end.back() == '\n' || end.back() == '\r')) end.pop_back();
    return end.ends_with("%%EOF");
}

bool hasPdfExtension(const std::string& name) { return equalsIgnoreCase(fs::path(name).extension().string(), ".pdf"); }

}  // namespace

std::string copyInProgressTemplate(const fs::path& target) {
    return target.string() + std::string(kCopyInProgress) + std::string(kUnique, 'X');
}

std::vector<fs::path> removeLeftoverCopies(const fs::path& folder) {
    return removeUnusedCopies(folder, isCopyInProgress);
}

std::vector<fs::path> removeLeftoverCopiesOf(const fs::path& target) {
    const std::string own = target.filename().string();
    return removeLeftoverCopiesIf(target.has_parent_path() ? target.parent_path() : fs::path("."),
                                  [&](std::string_view name) { return name == own; });
}

std::vector<fs::path> removeLeftoverCopiesIf(const fs::path& folder,
                                             const std::function<bool(std::string_view target)>& ofTarget) {
    const auto test = [&](const std::string& name) {
        return isCopyInProgress(name) &&
               ofTarget(std::string_view(name).substr(0, name.size() - kUnique - kCopyInProgress.size()));
    };
    return removeUnusedCopies(folder, test);
}

std::vector<fs::path> removeUnfinishedPdfs(const fs::path& folder) {
    std::vector<fs::path> removed;
    for (const auto& file : plainFiles(folder, hasPdfExtension)) {
        std::error_code ec;
        if (!isWholePdf(file) && !openedByAnotherProcess(file) && fs::remove(file, ec)) removed.push_back(file);
    }
    return removed;
}

std::vector<fs::path> removeFilesOfEndedProcesses(const fs::path& folder, std::string_view prefix,
                                                  std::string_view suffix) {
    const pid_t self = ::getpid();
    std::vector<fs::path> removed;
    const auto ofEnded = [&](const std::string& name) {
        const pid_t pid = processOf(name, prefix, suffix);
        return pid != 0 && pid != self && hasEnded(pid);
    };
    for (const auto& file : plainFiles(folder, ofEnded)) {
        std::error_code ec;
        if (fs::remove(file, ec)) removed.push_back(file);
    }
    return removed;
}

}  // namespace facetrix::platform
