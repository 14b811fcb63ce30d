// What tells one state of a file from another without reading it: its identity, size
// and times, and whether a change may hide behind an unchanged stamp.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

namespace facetrix::platform {

struct FileStamp {
    unsigned long long device = 0, inode = 0, size = 0;
    long long modified = 0, changed = 0;  // nanoseconds since the epoch
    bool regular = false;
    bool operator==(const FileStamp&) const = default;
};

// False when the file cannot be looked at.
bool stampOf(const std::filesystem::path& path, FileStamp& stamp);
bool stampOf(const char* path, FileStamp& stamp);
// The stamp as one line of text ended by a line feed, to be kept in a file: a line cut
// short never reads as a whole one.
std::string stampLine(const FileStamp& stamp);

// A pass of the program over its files: one road a user starts, or the start-up road.
// While one is open on a thread, each file's stamp is looked at once there, so that the
// many lookups of one file in a road cost one look; a change that another program makes
// meanwhile is seen at the next pass. A change this program makes forgets the stamps it
// may touch (forgetStamp, forgetStamps). Passes may nest; the outermost ends it.
class StampPass {
public:
    StampPass();
    ~StampPass();
    StampPass(const StampPass&) = delete;
    StampPass& operator=(const StampPass&) = delete;
};

// The number of the pass open on this thread, a new one for each outermost pass; 0 while
// none is open.
unsigned long long openPass();
// Called on this thread when its outermost pass ends, and when the pass waits (passWaits):
// the database layer lets go there of the read locks it held for the pass. One function
// for the process; a later call replaces it.
void whenPassLetsGo(void (*letGo)());
// The open pass waits for the user (a message or a window that holds the program until it
// is answered) or for another program it started: what it holds of its files is let go
// of, and taken again at the pass's next look at them.
void passWaits();

// The file's stamp, inside a pass as the pass first saw it. look receives a number that
// names the look taken: the same number again means the same look, the file not looked at
// anew since (outside a pass every call is a new look). False when the file cannot be
// looked at.
bool passStampOf(const std::filesystem::path& path, FileStamp& stamp, unsigned long long* look = nullptr);
// The same for a path given as its text, which is not split into a path's parts.
bool passStampAt(const std::string& path, FileStamp& stamp, unsigned long long* look = nullptr);
// This program changes the file: the open pass looks at it anew, as at every file of the
// same name (another spelling of its path may name it).
void forgetStamp(std::string_view path);
// This program changes files it does not name: the open pass looks at every file anew.
void forgetStamps();

// Whether the file, when its content was read at readAt with this stamp, may have been
// written again since without its stamp changing: file times follow the kernel's coarse
// clock (a few milliseconds a tick), so a write in the same tick as the one before it can
// leave size and times as they were. Such a file's content is compared anew until its
// last change is older than the reading by a margin.
bool changeMayHide(const FileStamp& stamp, std::chrono::system_clock::time_point readAt);

}  // namespace facetrix::platform
