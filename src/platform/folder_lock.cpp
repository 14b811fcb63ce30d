// The program folder's lock, and the holder named from the system's lock table.
#include "platform/folder_lock.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace facetrix::platform {

namespace {

std::string fileText(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A file of the process's own folder under /proc.
std::string processFile(long pid, const char* name) {
    std::string file = "/proc/";
    file += std::to_string(pid);
    file += '/';
    file += name;
    return fileText(file);
}

// The process holding a whole-file lock on the file, from /proc/locks ("1: FLOCK ADVISORY
// WRITE 1234 fe:00:5678 0 EOF"); 0 when none is listed. A line with "->" is a waiter.
long lockHolder(const struct stat& file) {
    std::istringstream locks(fileText("/proc/locks"));
    char device[32];
    std::snprintf(device, sizeof device, "%02x:%02x:", major(file.st_dev), minor(file.st_dev));
    const std::string number = std::to_string(file.st_ino);
    const std::string exact = device + number;
    std::string inode(1, ':');
    inode += number;
    long byInode = 0;
    for (std::string line; std::getline(locks, line);) {
        std::istringstream fields(line);
        std::string number, kind, advisory, mode, pid, where;
        fields >> number >> kind;
        if (kind != "FLOCK") continue;
        fields >> advisory >> mode >> pid >> where;
        if (where == exact) return std::atol(pid.c_str());
        // A file system that reports its device otherwise: the inode alone.
        if (where.size() > inode.size() && where.ends_with(inode)) byInode = std::atol(pid.c_str());
    }
    return byInode;
}

// When the process started, as local time; "" when the system does not say.
std::string startOf(long pid) {
    const std::string stat = processFile(pid, "stat");
    const auto afterName = stat.rfind(')');
    if (afterName == std::string::npos) return "";
    std::istringstream fields(stat.substr(afterName + 1));
    std::string field;
    // The start is the 22nd field; the text after the name begins with the 3rd.
    for (int i = 3; i <= 22 && fields >> field; ++i) {}
    std::istringstream system(fileText("/proc/stat"));
    long long boot = 0;
    for (std::string name; system >> name;)
        if (name == "btime") {
            system >> boot;
            break;
        }
    const long ticks = ::sysconf(_SC_CLK_TCK);
    if (field.empty() || boot <= 0 || ticks <= 0) return "";
    const std::time_t started = static_cast<std::time_t>(boot + std::atoll(field.c_str()) / ticks);
    std::tm local{};
    char text[32];
    if (!::localtime_r(&started, &local) || !std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local)) return "";
    return text;
}

// "process 1234 (facetrix --gui, started 2025-01-31 10:22:13)".
std::string describe(long pid) {
    if (pid <= 0) return "another process";
    std::string command = processFile(pid, "cmdline");
    while (!command.empty() && command.back() == '\0') command.pop_back();
    for (char& c : command)
        if (c == '\0') c = ' ';
    const std::string started = startOf(pid);
    std::string about = command;
    if (!started.empty()) {
        if (!about.empty()) about += ", ";
        about += "started ";
        about += started;
    }
    std::string text = "process ";
    text += std::to_string(pid);
    if (!about.empty()) {
        text += " (";
        text += about;
        text += ')';
    }
    return text;
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) {
    fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) return;
    int taken;
    while ((taken = ::flock(fd_, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {}
    if (taken == 0) return;
    if (errno == EWOULDBLOCK) {
        refused_ = true;
        struct stat st {};
        holder_ = describe(::fstat(fd_, &st) == 0 ? lockHolder(st) : 0);
    }
    ::close(fd_);
    fd_ = -1;
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

long processHoldingFolder(const std::filesystem::path& folder) {
    struct stat st {};
    return ::stat(folder.c_str(), &st) == 0 ? lockHolder(st) : 0;
}

}  // namespace facetrix::platform
