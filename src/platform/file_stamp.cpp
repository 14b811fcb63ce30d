// File stamps from the file's status.
#include "platform/file_stamp.h"

#include <sys/stat.h>

namespace facetrix::platform {

namespace {

constexpr std::chrono::milliseconds kRacyMargin{100};

long long nanoseconds(const timespec& t) { return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec; }

}  // namespace

bool stampOf(const std::filesystem::path& path, FileStamp& stamp) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return false;
    stamp = {static_cast<unsigned long long>(info.st_dev),
             static_cast<unsigned long long>(info.st_ino),
             static_cast<unsigned long long>(info.st_size),
             nanoseconds(info.st_mtim),
             nanoseconds(info.st_ctim),
             S_ISREG(info.st_mode)};
    return true;
}

bool changeMayHide(const FileStamp& stamp, std::chrono::system_clock::time_point readAt) {
    const auto changed = std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::nanoseconds(stamp.changed)));
    return !(changed + kRacyMargin < readAt);
}

}  // namespace facetrix::platform
