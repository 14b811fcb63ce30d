// The locks a process holds on a file, as the system lists them (/proc/locks): what a
// test asks when it must know that the program lets go of a database while it waits.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#include <vector>

namespace facetrix::testing {

// The lines of /proc/locks of the process pid (this one by default) on the file, e.g.
// "POSIX ADVISORY READ"; none when it holds no lock on it.
inline std::vector<std::string> locksOn(const std::filesystem::path& file, pid_t pid = ::getpid()) {
    std::vector<std::string> held;
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) return held;
    const std::string inode = ":" + std::to_string(st.st_ino);
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);) {
        std::istringstream in(line);
        std::string number, kind, mode, access, owner, id;
        in >> number;
        if (number == "->") in >> number;  // a lock that waits for this one
        in >> kind >> mode >> access >> owner >> id;
        if (owner == std::to_string(pid) && id.size() > inode.size() && id.ends_with(inode))
            held.push_back(kind + " " + mode + " " + access);
    }
    return held;
}

}  // namespace facetrix::testing
