// File operations beside the program. Names are matched without regard to case
// because the program spells one file several ways ("Test.txt", "TEST.txt").

#include "platform/fs.h"

#include "platform/file_stamp.h"
#include "platform/leftover_files.h"
#include "platform/plain_file.h"
#include "platform/text_case.h"
#include "vb/failure.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace facetrix::platform {
namespace {

namespace fs = std::filesystem;

// find and child refuse a name with the first of these; the second goes with a write, copy, rename
// or delete that the system turns down. Only writeFile raises the third, when the target's parent
// is no existing folder.
constexpr auto BadFileName = static_cast<vb::ErrorNumber>(52);
constexpr auto PathFileAccessError = static_cast<vb::ErrorNumber>(75);
constexpr auto PathNotFound = static_cast<vb::ErrorNumber>(76);

// Both separators split the name and empty parts are dropped, so "\Sub//Test.txt" gives "Sub" and
// "Test.txt". A "." or ".." part is passed on as it stands; refusing it is left to the caller, as
// ProgramFolder::find does.
std::vector<std::string> nameParts(std::string_view name) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : name) {
        if (c == '/' || c == '\\') {
            if (!part.empty()) parts.push_back(std::move(part));
            // A moved-from string has no promised content, so it is cleared before the next part
            // is gathered.
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty()) parts.push_back(std::move(part));
    return parts;
}

// Every entry of folder whose name equals name without regard to case, sorted ("." and
// ".." are no entries). The names are compared as the folder lists them, without making
// a path of each: a folder such as /tmp may hold many thousands.
std::vector<std::string> spellings(const fs::path& folder, std::string_view name) {
    std::vector<std::string> found;
    // A folder that cannot be opened gives the same empty result as one without a match.
    DIR* dir = folder.empty() ? nullptr : ::opendir(folder.c_str());
    if (!dir) return found;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view entryName(entry->d_name);
        if (entryName == "." || entryName == "..") continue;
        if (equalsIgnoreCase(entryName, name)) found.emplace_back(entryName);
    }
    ::closedir(dir);
    // The listing comes in no set order, so sorting makes the front, which findIgnoringCase takes,
    // the same on each run. The order is by bytes: "TEST.txt" comes before "Test.txt".
    std::sort(found.begin(), found.end());
    return found;
}

// Writes all of the bytes; false on an error.
bool writeAll(int fd, const char* data, std::size_t size) {
    // One write may take fewer bytes than asked: if 4 of 10 are taken, the pointer moves on by 4
    // and the next turn offers the remaining 6. A call interrupted by a signal is simply made
    // again.
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Writes to the file only when it is a plain file or none: a pipe in its place would
// hold the writer until someone reads it, a device would take the bytes somewhere else.
void writeFile(const fs::path& file, std::string_view bytes, int mode) {
    // mode is an open flag, O_TRUNC to replace or O_APPEND to add. The file is written in place,
    // so a symbolic link is followed, and a reader may meet a half-written file; replaceWithLines
    // is the way without that.
    forgetStamps();
    // O_NONBLOCK makes the open of a pipe without a reader fail at once instead of waiting, and
    // O_NOCTTY keeps a terminal from becoming the program's controlling one.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | mode, 0666);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        // The error is saved first, because close and the folder check below may overwrite errno.
        const int error = errno;
        if (fd >= 0) ::close(fd);
        std::error_code ec;
        const bool folderMissing = file.has_parent_path() && !fs::is_directory(file.parent_path(), ec);
        if (folderMissing) throw vb::Failure(PathNotFound, "Path not found: " + file.string());
        // With an open descriptor the kind comes from what was really opened; without one, as for
        // a pipe that nobody reads, the path is looked at instead. When neither names a kind, the
        // message falls back to the system's error text.
        const std::string kind = fd >= 0 ? notPlainKind(st.st_mode) : notPlainFileKind(file);
        throw vb::Failure(PathFileAccessError,
                          "Path/File access error: " + file.string() + " (" +
                              (kind.empty() ? std::strerror(error) : "it is " + kind + ", not a plain file") + ")");
    }
    const bool written = writeAll(fd, bytes.data(), bytes.size());
    // The reason is taken before close, which may set errno anew. The close below runs whether or
    // not the write succeeded, and its own failure counts too, as some file systems report a
    // failed write only then.
    const std::string why = written ? "" : std::strerror(errno);
    if (::close(fd) != 0 || !written)
        throw vb::Failure(PathFileAccessError, "Path/File access error: " + file.string() + " (" +
                                                   (written ? std::strerror(errno) : why) + ")");
}

std::string crLfLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

}  // namespace

fs::path driveRoot() {
    if (const char* root = std::getenv("FACETRIX_DRIVE_ROOT"); root && *root) return root;
    return "/";
}

// Works part by part: the given spelling is tried first, then the folder is listed for another
// one. With "/p/sub/Test.txt" on disk, folder "/p" and name "Sub\test.txt", "/p/Sub" is not found
// and becomes "/p/sub", then "test.txt" becomes "Test.txt". The listing is read only when the
// given spelling fails, which keeps the usual case cheap.
fs::path findIgnoringCase(const fs::path& folder, std::string_view name) {
    // The path is built as text, as `/` joins a part without a separator of its own (a
    // separator only after a file name), and made a path once per look: a path's parts
    // are split again at each copy.
    std::string result = folder.native();
    const auto append = [&result](std::string_view part) {
        if (!result.empty() && result.back() != '/') result += '/';
        result += part;
    };
    bool searching = true;
    for (const auto& part : nameParts(name)) {
        const std::size_t before = result.size();
        append(part);
        if (!searching) continue;
        // Inside a pass over the files, a name found once is taken as found.
        FileStamp stamp;
        if (passStampAt(result, stamp)) continue;
        // Takes off the part just tried together with its separator, so that the folder itself is
        // listed.
        result.resize(before);
        const auto found = spellings(fs::path(result), part);
        if (!found.empty()) {
            append(found.front());
            continue;
        }
        append(part);
        searching = false;  // nothing below a missing folder exists either
    }
    return fs::path(std::move(result));
}

bool existsInAnySpelling(const fs::path& file) {
    if (!file.is_absolute()) return false;
    // All matching folders are kept at each level, not just the first: if "/Data" and "/data" both
    // exist and only "/data" holds the file, following one of them could miss it.
    // findIgnoringCase, by contrast, settles on one spelling per part and does not go back.
    std::vector<fs::path> reached{file.root_path()};
    for (const auto& part : file.relative_path()) {
        if (part.empty()) continue;  // a closing separator
        std::vector<fs::path> next;
        for (const auto& folder : reached)
            for (const auto& name : spellings(folder, part.string())) next.push_back(folder / name);
        if (next.empty()) return false;
        reached = std::move(next);
    }
    return true;
}

ProgramFolder::ProgramFolder(fs::path folder, fs::path driveRoot)
    : path_(std::move(folder)), driveRoot_(std::move(driveRoot)) {}

fs::path ProgramFolder::executableFile() {
    std::error_code ec;
    auto exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe;
}

fs::path ProgramFolder::executableFolder() {
    const auto exe = executableFile();
    return exe.empty() ? fs::current_path() : exe.parent_path();
}

// The first matching argument wins. A "--home" that ends the command line has no folder after it
// and is passed over, and an empty FACETRIX_HOME counts as unset. Paths named by the user are made
// absolute, so a later change of the working folder does not move the program folder.
ProgramFolder ProgramFolder::locate(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--home" && i + 1 < argc) return ProgramFolder(fs::absolute(argv[i + 1]));
        if (arg.starts_with("--home=")) return ProgramFolder(fs::absolute(arg.substr(7)));
    }
    if (const char* home = std::getenv("FACETRIX_HOME"); home && *home) return ProgramFolder(fs::absolute(home));
    return ProgramFolder(executableFolder());
}

fs::path ProgramFolder::find(std::string_view name) const {
    // The check must come before the search, since findIgnoringCase would take ".." as an existing
    // entry and lead out of the folder.
    for (const auto& part : nameParts(name))
        if (part == "..") throw vb::Failure(BadFileName, "Bad file name: " + std::string(name));
    return findIgnoringCase(path_, name);
}

fs::path ProgramFolder::photoFolder() const { return findIgnoringCase(driveRoot_, "ReportPhoto"); }

bool ProgramFolder::present(std::string_view name) const {
    FileStamp stamp;
    // Inside a pass the answer rests on the stamp first seen there, until this program forgets it
    // by a change of its own.
    return passStampOf(find(name), stamp);
}

fs::path ProgramFolder::child(std::string_view name) const {
    // The length 3 is given because the set ends in a NUL, at which a plain C string would stop.
    // An empty name is refused as well: find would answer it with the program folder itself.
    const bool bad = name.empty() || name == "." || name == ".." ||
                     name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos;
    if (bad) throw vb::Failure(BadFileName, "Bad file name: " + std::string(name));
    return find(name);
}

bool ProgramFolder::deleteIfPresent(std::string_view name) const {
    const fs::path first = find(name);
    bool deleted = false;
    // find settles the folder, then each spelling of the last part in that folder is deleted. The
    // call stands before "|| deleted" so that it still runs after an earlier success; the other
    // way round, deletion would stop at the first file.
    for (const auto& spelling : spellings(first.parent_path(), first.filename().string()))
        deleted = platform::deleteIfPresent(first.parent_path() / spelling) || deleted;
    return deleted;
}

namespace {

// One hook for the whole process; while it is null, reached does nothing.
CrashPoint crashPoint = nullptr;

void reached(const char* step) {
    if (crashPoint) crashPoint(step);
}

void syncFolderOf(const fs::path& file) {
    // A bare file name has an empty parent, which cannot be opened, so the current folder stands
    // in for it. A rename is an entry in the folder, and flushing the file alone does not cover
    // it.
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        reached("sync the folder");
        ::fsync(dir);
        ::close(dir);
    }
}

[[noreturn]] void copyFailed(const fs::path& from, const fs::path& to, const std::string& why) {
    throw vb::Failure(PathFileAccessError, "Cannot copy " + from.string() + " to " + to.string() + ": " + why);
}

// The copy under a temporary name beside the target, renamed over it: the target's
// name is replaced, never written through (a symbolic link there is replaced, not
// followed), and a failed copy leaves the target as it was.
void copyReplacing(const fs::path& from, const fs::path& to, bool durable, bool working = false) {
    forgetStamps();
    const int in = ::open(from.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    struct stat st {};
    if (in < 0 || ::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (in >= 0) ::close(in);
        if (errno == ELOOP) copyFailed(from, to, "the source is a symbolic link");
        throw vb::Failure(vb::ErrorNumber::FileNotFound, "File not found: " + from.string());
    }
    // mkstemp writes the final name into this string, so temp names the real file from then on. It
    // lies beside the target because rename works only within one file system.
    std::string temp = copyInProgressTemplate(to);
    const int out = ::mkstemp(temp.data());
    if (out < 0) {
        const std::string why = std::strerror(errno);
        ::close(in);
        copyFailed(from, to, why);
    }
    bool ok = true;
    std::string why;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ok = false;
        // Zero is the end of the source and a negative count an error; ok tells the two apart
        // after the loop.
        if (n <= 0) break;
        reached("write the copy");
        if (!writeAll(out, buffer, static_cast<std::size_t>(n))) {
            ok = false;
            break;
        }
    }
    // errno is read before fchmod and close can change it. The copy then takes the source's
    // permission bits; a working copy adds the owner's read and write, so a 0444 source gives
    // 0644.
    if (!ok) why = std::strerror(errno);
    ::fchmod(out, (st.st_mode & 07777) | (working ? S_IRUSR | S_IWUSR : 0));
    // The content is flushed before the rename; in the other order, a crash could leave the
    // target's name on a file whose bytes never reached the disk.
    if (ok && durable) {
        reached("sync the copy");
        if (::fsync(out) != 0) ok = false, why = std::strerror(errno);
    }
    // The close is made in either case, but its error is kept only when nothing failed earlier, so
    // the message gives the first cause.
    if (::close(out) != 0 && ok) ok = false, why = std::strerror(errno);
    ::close(in);
    if (ok) {
        reached("rename the copy");
        if (::rename(temp.c_str(), to.c_str()) != 0) ok = false, why = std::strerror(errno);
    }
    if (!ok) {
        ::unlink(temp.c_str());
        copyFailed(from, to, why);
    }
    if (durable) syncFolderOf(to);
}

}  // namespace

void setCrashPoint(CrashPoint point) { crashPoint = point; }

std::string unwritableReason(const fs::path& file) {
    const fs::path folder = file.parent_path().empty() ? "." : file.parent_path();
    const std::string named = "the folder \"" + folder.string() + "\"";
    std::error_code ec;
    const auto status = fs::status(folder, ec);
    if (!fs::exists(status)) return named + " does not exist";
    if (!fs::is_directory(status)) return named + " is no folder";
    // Making or renaming an entry needs both write and search permission on the folder. A file
    // already there is not itself examined.
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        return named + " cannot be written to (" + std::strerror(errno) + ")";
    return "";
}

void writeWhole(const fs::path& target, const std::function<void(const fs::path&)>& write) {
    forgetStamps();
    std::string copy = copyInProgressTemplate(target);
    // mkstemp creates the file and so reserves the name; the descriptor serves only to set the
    // permissions, and write opens the copy by its path. write must have finished with the copy
    // when it returns, as the rename follows at once.
    const int fd = ::mkstemp(copy.data());
    if (fd < 0) throw vb::Failure(PathFileAccessError, "Cannot write " + target.string() + ": " + std::strerror(errno));
    // The file as one written in place would be: a file there keeps its permissions.
    struct stat st {};
    ::fchmod(fd, ::stat(target.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0644);
    ::close(fd);
    try {
        write(copy);
        reached("rename the new file");
        std::error_code ec;
        fs::rename(copy, target, ec);
        if (ec) throw vb::Failure(PathFileAccessError, "Cannot write " + target.string() + ": " + ec.message());
    } catch (...) {
        ::unlink(copy.c_str());
        throw;
    }
}

void copyFile(const fs::path& from, const fs::path& to) { copyReplacing(from, to, false); }

void copyFileDurably(const fs::path& from, const fs::path& to) { copyReplacing(from, to, true); }

void copyWorkingFile(const fs::path& from, const fs::path& to) { copyReplacing(from, to, false, true); }

// Both paths must lie on one file system, or the rename fails. On failure the file from is left
// where it is, unlike the temporary copies of the other functions, which are removed.
void replaceDurably(const fs::path& from, const fs::path& to) {
    forgetStamps();
    const int fd = ::open(from.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) throw vb::Failure(vb::ErrorNumber::FileNotFound, "File not found: " + from.string());
    reached("sync the new file");
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    if (!synced) throw vb::Failure(PathFileAccessError, "Cannot write " + from.string() + " to the disk");
    reached("rename the new file");
    if (::rename(from.c_str(), to.c_str()) != 0)
        throw vb::Failure(PathFileAccessError,
                          "Cannot rename " + from.string() + " to " + to.string() + ": " + std::strerror(errno));
    syncFolderOf(to);
}

void deleteFile(const fs::path& file) {
    forgetStamps();
    std::error_code ec;
    // symlink_status looks at the link itself, so a link is deleted rather than its target, even
    // when it leads nowhere. A folder is reported as a missing file and never removed.
    const auto status = fs::symlink_status(file, ec);
    if (!fs::exists(status) || fs::is_directory(status))
        throw vb::Failure(vb::ErrorNumber::FileNotFound, "File not found: " + file.string());
    // remove returns false without an error when the file vanished after the check; that is a
    // failure here, while deleteIfPresent just returns false.
    if (!fs::remove(file, ec) || ec)
        throw vb::Failure(PathFileAccessError, "Cannot delete " + file.string() + ": " + ec.message());
}

bool deleteIfPresent(const fs::path& file) {
    forgetStamps();
    std::error_code ec;
    const auto status = fs::symlink_status(file, ec);
    if (!fs::exists(status) || fs::is_directory(status)) return false;
    return fs::remove(file, ec) && !ec;
}

void writeLines(const fs::path& file, const std::vector<std::string>& lines) {
    writeFile(file, crLfLines(lines), O_TRUNC);
}

void replaceWithLines(const fs::path& file, const std::vector<std::string>& lines) {
    forgetStamps();
    const std::string bytes = crLfLines(lines);
    // Always throws, so nothing after a call to it runs.
    const auto failed = [&](const std::string& why) {
        throw vb::Failure(PathFileAccessError, "Path/File access error: " + file.string() + " (" + why + ")");
    };
    std::string temp = copyInProgressTemplate(file);
    const int out = ::mkstemp(temp.data());
    if (out < 0) failed(std::strerror(errno));
    struct stat st {};
    const mode_t mode = ::stat(file.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0644;
    // The chain stops at the first failure, so errno still belongs to that step when the reason is
    // read.
    bool ok = writeAll(out, bytes.data(), bytes.size()) && ::fchmod(out, mode) == 0;
    std::string why = ok ? "" : std::strerror(errno);
    if (::close(out) != 0 && ok) ok = false, why = std::strerror(errno);
    if (ok) {
        reached("rename the new file");
        if (::rename(temp.c_str(), file.c_str()) != 0) ok = false, why = std::strerror(errno);
    }
    if (!ok) {
        ::unlink(temp.c_str());
        failed(why);
    }
}

void appendLines(const fs::path& file, const std::vector<std::string>& lines) {
    writeFile(file, crLfLines(lines), O_APPEND);
}

void writeBytes(const fs::path& file, std::string_view bytes) { writeFile(file, bytes, O_TRUNC); }

std::string readBytes(const fs::path& file) { return readPlainFile(file); }

std::vector<std::string> listFiles(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) names.push_back(it->path().filename().string());
    // Names that differ only in letter case are ordered by their bytes, "TEST.txt" before
    // "Test.txt", so the result does not depend on the order of the listing.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const auto ua = toUpperAscii(a), ub = toUpperAscii(b);
        return ua != ub ? ua < ub : a < b;
    });
    return names;
}

std::string notPlainFileKind(const fs::path& path) {
    struct stat st {};
    // A missing entry and a link that leads nowhere both fail the stat and give "".
    return ::stat(path.c_str(), &st) == 0 ? notPlainKind(st.st_mode) : "";
}

std::optional<WrongFormFile> fileInWrongForm(const fs::path& folder, std::string_view except) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return std::nullopt;
    std::optional<WrongFormFile> found;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name(entry->d_name);
        if (name == "." || name == ".." || (!except.empty() && equalsIgnoreCase(name, except))) continue;
        // The folder's listing tells most entries' kind; a link is followed to what it leads to.
        if (entry->d_type == DT_REG) continue;
        const fs::path path = folder / name;
        std::string kind;
        // A link needs a stat to learn what it leads to, and some file systems leave the kind
        // unknown in the listing. For the rest DTTOIF turns the listed kind into mode bits, which
        // saves a look at the file.
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN)
            kind = notPlainFileKind(path);
        else
            kind = notPlainKind(DTTOIF(entry->d_type));
        if (kind.empty()) continue;
        const std::string extension = toUpperAscii(path.extension().string());
        const bool fileName = extension == ".TXT" || extension == ".MDB" || extension == ".INI" ||
                              extension == ".BAK" || extension == ".DAT" || extension == ".XLS" ||
                              extension == ".ENC" || extension == ".RPT" || extension == ".ENDED";
        // An ordinary subfolder is fine and passed over; a folder counts only under one of these
        // extensions, in any letter case, such as "Test.txt". A pipe, socket or device counts
        // under any name.
        if (kind != "a folder" || fileName) {
            found = WrongFormFile{path, kind};
            break;
        }
    }
    ::closedir(dir);
    return found;
}

}  // namespace facetrix::platform
