// One program at a time on a program folder. The lock is the kernel's own (flock on the
// folder itself): it goes with the process however the process ends, so a killed program
// leaves nothing that refuses the next start, and taking it writes nothing into the folder.
#pragma once

#include <filesystem>
#include <string>

namespace facetrix::platform {

class FolderLock {
public:
    // Takes the folder's lock without waiting. A folder that cannot be opened (missing) or
    // locked at all (a file system without locks) is not refused: the run goes on as
    // without the lock and meets the folder's own problem.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Whether another process holds the folder.
    bool refused() const { return refused_; }
    // Who holds it, as far as the system tells: "process 1234 (facetrix --gui, started
    // 2025-01-31 10:22:13)", else "another process".
    const std::string& holder() const { return holder_; }

private:
    int fd_ = -1;
    bool refused_ = false;
    std::string holder_;
};

// The process that holds the folder's lock, as the system's lock table lists it; 0 when
// none is listed.
long processHoldingFolder(const std::filesystem::path& folder);

}  // namespace facetrix::platform
