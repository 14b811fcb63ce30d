// What tells one state of a file from another without reading it: its identity, size
// and times, and whether a change may hide behind an unchanged stamp.
#pragma once

#include <chrono>
#include <filesystem>

namespace facetrix::platform {

struct FileStamp {
    unsigned long long device = 0, inode = 0, size = 0;
    long long modified = 0, changed = 0;  // nanoseconds since the epoch
    bool regular = false;
    bool operator==(const FileStamp&) const = default;
};

// False when the file cannot be looked at.
bool stampOf(const std::filesystem::path& path, FileStamp& stamp);

// Whether the file, when its content was read at readAt with this stamp, may have been
// written again since without its stamp changing: file times follow the kernel's coarse
// clock (a few milliseconds a tick), so a write in the same tick as the one before it can
// leave size and times as they were. Such a file's content is compared anew until its
// last change is older than the reading by a margin.
bool changeMayHide(const FileStamp& stamp, std::chrono::system_clock::time_point readAt);

}  // namespace facetrix::platform
