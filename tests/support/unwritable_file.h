// A file or folder the system will not let the program write, for as long as the object
// lives: marked immutable when the test runs as root (whom permissions do not stop), else
// its write permissions taken away. Put back as it was at the end.
#pragma once

#include <fcntl.h>
#include <filesystem>
#include <linux/fs.h>
#include <string>
#include <sys/ioctl.h>
#include <unistd.h>

namespace facetrix::testing {

class Unwritable {
public:
    explicit Unwritable(std::filesystem::path path) : path_(std::move(path)) {
        namespace fs = std::filesystem;
        if (::geteuid() == 0) {
            immutable_ = setImmutable(true);
            made_ = immutable_;
        } else {
            std::error_code ec;
            mode_ = fs::status(path_, ec).permissions();
            fs::permissions(path_, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                            fs::perm_options::remove, ec);
            made_ = !ec;
        }
    }
    ~Unwritable() {
        if (immutable_)
            setImmutable(false);
        else if (made_) {
            std::error_code ec;
            std::filesystem::permissions(path_, mode_, ec);
        }
    }
    Unwritable(const Unwritable&) = delete;
    Unwritable& operator=(const Unwritable&) = delete;

    // Whether the file could be made unwritable.
    bool made() const { return made_; }
    // The words the program gives for the cause.
    std::string cause() const { return immutable_ ? "marked immutable" : "permission denied"; }

private:
    bool setImmutable(bool on) const {
        const int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(fd);
        return done;
    }

    std::filesystem::path path_;
    bool immutable_ = false, made_ = false;
    std::filesystem::perms mode_{};
};

}  // namespace facetrix::testing
