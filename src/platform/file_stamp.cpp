// File stamps from the file's status.
#include "platform/file_stamp.h"

#include <atomic>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unordered_map>
#include <utility>

namespace facetrix::platform {

namespace {

// Reads a file's identity, size and times from its status and, while a StampPass is open on the
// thread, answers later requests for the same path string from the stamp already taken.
// passStampAt does this through the thread's passStamps, numbering new looks from a counter shared
// by all threads. After a write, forgetStamp or forgetStamps must run on that thread, or the pass
// keeps giving the old stamp.
constexpr std::chrono::milliseconds kRacyMargin{100};

long long nanoseconds(const timespec& t) { return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec; }

// The stamps of the pass open on this thread, by path, with the number of their look.
struct PassStamps {
    int depth = 0;
    unsigned long long number = 0;  // the open pass's; 0 while none is open
    std::unordered_map<std::string, std::pair<FileStamp, unsigned long long>> seen;
    // The file name last forgotten, while no stamp was taken since: none of it is left in
    // seen (a database's every write forgets its file again).
    std::optional<std::string> forgotten;
};
thread_local PassStamps passStamps;
std::atomic<unsigned long long> looks{0};
std::atomic<unsigned long long> passes{0};
std::atomic<void (*)()> letGoHook{nullptr};

void letGo() {
    if (auto* hook = letGoHook.load()) hook();
}

}  // namespace

StampPass::StampPass() {
    // Only the outermost pass draws a number; the first is 1, so 0 stays free for no open pass.
    if (passStamps.depth++ == 0) passStamps.number = ++passes;
}

StampPass::~StampPass() {
    if (--passStamps.depth != 0) return;
    // The depth is already 0, so passStampAt called from the hook looks at the file afresh, though
    // openPass still gives this pass's number.
    letGo();
    passStamps.number = 0;
    passStamps.seen.clear();
}

unsigned long long openPass() { return passStamps.number; }

void whenPassLetsGo(void (*hook)()) { letGoHook = hook; }

void passWaits() {
    if (passStamps.depth > 0) letGo();
}

bool passStampOf(const std::filesystem::path& path, FileStamp& stamp, unsigned long long* look) {
    return passStampAt(path.native(), stamp, look);
}

bool passStampAt(const std::string& path, FileStamp& stamp, unsigned long long* look) {
    if (passStamps.depth == 0) {
        if (look) *look = ++looks;
        return stampOf(path.c_str(), stamp);
    }
    if (const auto it = passStamps.seen.find(path); it != passStamps.seen.end()) {
        stamp = it->second.first;
        // The number of the look that took the stamp, so equal numbers mean one and the same look.
        if (look) *look = it->second.second;
        return true;
    }
    const unsigned long long number = ++looks;
    if (look) *look = number;
    if (!stampOf(path.c_str(), stamp)) return false;  // a missing file is looked for again
    passStamps.seen.emplace(path, std::make_pair(stamp, number));
    // The new stamp may bear the forgotten name, so forgetStamp's shortcut no longer holds.
    passStamps.forgotten.reset();
    return true;
}

void forgetStamp(std::string_view path) {
    if (passStamps.seen.empty()) return;
    const auto nameOf = [](std::string_view p) { return p.substr(p.find_last_of('/') + 1); };
    const std::string_view name = nameOf(path);
    if (passStamps.forgotten == name) return;
    // Matching the last path component drops every spelling of the file, "/a/x.db" and "../a/x.db"
    // alike; a namesake in another folder merely gets looked at again.
    std::erase_if(passStamps.seen, [&](const auto& entry) { return nameOf(entry.first) == name; });
    passStamps.forgotten = std::string(name);
}

void forgetStamps() { passStamps.seen.clear(); }

bool stampOf(const std::filesystem::path& path, FileStamp& stamp) { return stampOf(path.c_str(), stamp); }

bool stampOf(const char* path, FileStamp& stamp) {
    struct stat info {};
    if (::stat(path, &info) != 0) return false;
    stamp = {static_cast<unsigned long long>(info.st_dev),
             static_cast<unsigned long long>(info.st_ino),
             static_cast<unsigned long long>(info.st_size),
             nanoseconds(info.st_mtim),
             nanoseconds(info.st_ctim),
             S_ISREG(info.st_mode)};
    return true;
}

std::string stampLine(const FileStamp& stamp) {
    return std::to_string(stamp.device) + " " + std::to_string(stamp.inode) + " " + std::to_string(stamp.size) + " " +
           std::to_string(stamp.modified) + " " + std::to_string(stamp.changed) + (stamp.regular ? " file" : " other") +
           "\n";
}

bool changeMayHide(const FileStamp& stamp, std::chrono::system_clock::time_point readAt) {
    const auto changed = std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::nanoseconds(stamp.changed)));
    // With a change at 10.000 s, a read at 10.100 s still gives true and one at 10.101 s gives
    // false; a change time later than the read gives true as well.
    return !(changed + kRacyMargin < readAt);
}

}  // namespace facetrix::platform
