// Reading a file only when it is a plain file the process may read: one open that never
// waits, one look at what was opened.
#include "platform/plain_file.h"

#include "vb/failure.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace facetrix::platform {

namespace {

// Opens a file once, decides from the opened descriptor whether it may be read, and collects the
// run's refusals in one list under a mutex. The OpenedFile constructor settles on one of three
// outcomes: open with a size, missing, or refused with a cause. The whole-file readers build on
// it: a missing file is sorted out first, a refusal is noted and thrown, and only then are the
// bytes read.
struct Refusals {
    std::mutex mutex;
    std::vector<std::string> list;
};

Refusals& refusals() {
    static auto* noted = new Refusals;  // never destroyed: readers may run at the process's end
    return *noted;
}

std::string notPlainCause(unsigned mode) { return "it is " + notPlainKind(mode) + ", not a plain file"; }

}  // namespace

// The mask drops the permission bits: a pipe of mode 0010644 leaves 0010000, which is S_IFIFO.
std::string notPlainKind(unsigned mode) {
    switch (mode & S_IFMT) {
        case S_IFDIR:
            return "a folder";
        case S_IFIFO:
            return "a pipe";
        case S_IFSOCK:
            return "a socket";
        case S_IFBLK:
        case S_IFCHR:
            return "a device";
        default:
            return "";
    }
}

OpenedFile::OpenedFile(const std::filesystem::path& file, long long largest) : file_(file) {
    // Without waiting: a pipe opens at once (and is then refused), a device gives nothing.
    fd_ = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat st {};
    if (fd_ < 0) {
        // Kept at once, since the stat below may set errno anew.
        const int error = errno;
        // ENOTDIR says that a parent in the path is no folder, so nothing of this name can exist
        // either.
        missing_ = error == ENOENT || error == ENOTDIR;
        // A socket, or a device without its driver, cannot be opened at all: the entry says what it is.
        if (!missing_)
            cause_ = ::stat(file.c_str(), &st) == 0 && !S_ISREG(st.st_mode) ? notPlainCause(st.st_mode)
                                                                            : std::strerror(error);
        return;
    }
    // The descriptor is examined, not the path, so the answer holds for the very file read later,
    // even if the name passes to another meanwhile.
    if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
        cause_ = S_ISREG(st.st_mode) ? std::strerror(errno) : notPlainCause(st.st_mode);
        ::close(fd_);
        fd_ = -1;
        return;
    }
    size_ = st.st_size;
    // A file of exactly largest bytes still passes; a negative largest turns the test off.
    if (largest >= 0 && size_ > largest) {
        cause_ = "it holds " + std::to_string(size_) + " bytes, more than the " + std::to_string(largest) +
                 " such a file may hold";
        ::close(fd_);
        // With -1, ok() is false and the destructor does not close the number a second time.
        fd_ = -1;
    }
}

OpenedFile::~OpenedFile() {
    if (fd_ >= 0) ::close(fd_);
}

std::string OpenedFile::refusal() const { return "The file " + file_.string() + " cannot be read: " + cause_ + "."; }

std::optional<std::string> OpenedFile::noteRefusal() const {
    if (ok() || missing_) return std::nullopt;
    noteRefusedFile(refusal());
    return refusal();
}

// Needs an open file. One buffer serves every block, so a view is valid only until take returns; a
// taker that keeps the bytes copies them, as readAll does.
void OpenedFile::readEach(const std::function<void(std::string_view block)>& take) {
    char block[65536];
    for (;;) {
        const ssize_t n = ::read(fd_, block, sizeof block);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0)
            throw vb::Failure(kFileRefused,
                              "The file " + file_.string() + " cannot be read: " + std::strerror(errno) + ".");
        if (n == 0) return;
        take(std::string_view(block, static_cast<std::size_t>(n)));
    }
}

std::string OpenedFile::readAll() {
    std::string bytes;
    // The size found at opening only reserves room; the read ends where read returns 0.
    bytes.reserve(static_cast<std::size_t>(std::max(size_, 0LL)));
    readEach([&](std::string_view block) { bytes.append(block); });
    return bytes;
}

std::optional<std::string> plainFileRefusal(const std::filesystem::path& file) {
    return OpenedFile(file).noteRefusal();
}

std::optional<std::string> readPlainFileIfPresent(const std::filesystem::path& file, long long largest) {
    OpenedFile opened(file, largest);
    if (opened.missing()) return std::nullopt;
    // A missing file has returned above, so no refusal here means that the file is open.
    if (const auto refusal = opened.noteRefusal()) throw vb::Failure(kFileRefused, *refusal);
    return opened.readAll();
}

std::string readPlainFile(const std::filesystem::path& file, long long largest) {
    auto bytes = readPlainFileIfPresent(file, largest);
    if (!bytes) throw vb::Failure(vb::ErrorNumber::FileNotFound, "File not found: " + file.string());
    return std::move(*bytes);
}

std::vector<std::string> refusedFiles() {
    auto& noted = refusals();
    std::lock_guard lock(noted.mutex);
    return noted.list;
}

void forgetRefusedFiles() {
    auto& noted = refusals();
    std::lock_guard lock(noted.mutex);
    noted.list.clear();
}

void forgetRefusedFile(const std::string& refusal) {
    auto& noted = refusals();
    std::lock_guard lock(noted.mutex);
    // Matched by its whole text, so the caller passes the sentence exactly as it was noted.
    std::erase(noted.list, refusal);
}

void noteRefusedFile(const std::string& refusal) {
    auto& noted = refusals();
    std::lock_guard lock(noted.mutex);
    if (std::find(noted.list.begin(), noted.list.end(), refusal) == noted.list.end()) noted.list.push_back(refusal);
}

}  // namespace facetrix::platform
