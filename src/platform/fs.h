// The program folder and the file operations the program needs: names beside the
// program found without regard to case, copies, deletes, CR LF text files,
// folder listings and the drive root of the report pictures.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace facetrix::platform {

// The root under which the "ReportPhoto" folder lies: $FACETRIX_DRIVE_ROOT, else "/".
std::filesystem::path driveRoot();

// The file in folder whose relative name (parts separated by "/" or "\") equals
// name without regard to case, part by part; the exact spelling wins when several
// exist. Parts that exist in no spelling keep the spelling given, so the result
// is also the path to create. Leading separators do not count ("\Test.txt").
std::filesystem::path findIgnoringCase(const std::filesystem::path& folder, std::string_view name);
// Whether an absolute path exists in any spelling of its parts (letter case aside), each
// part naming an entry of the folder before it ("." and ".." name none); a relative path
// never does.
bool existsInAnySpelling(const std::filesystem::path& file);

class ProgramFolder {
public:
    explicit ProgramFolder(std::filesystem::path folder, std::filesystem::path driveRoot = platform::driveRoot());

    // "--home DIR" (or "--home=DIR") on the command line, else $FACETRIX_HOME,
    // else the folder of the running executable.
    static ProgramFolder locate(int argc, const char* const* argv);
    static std::filesystem::path executableFolder();
    // The running executable's own file; empty when the system does not say.
    static std::filesystem::path executableFile();

    const std::filesystem::path& path() const { return path_; }
    const std::filesystem::path& driveRoot() const { return driveRoot_; }
    // The folder "ReportPhoto" of the report pictures at the drive root, found without
    // regard to case; the path with the given spelling when none exists.
    std::filesystem::path photoFolder() const;

    // A file beside the program (or in a folder below it), found without regard
    // to case; the path with the given spelling when none exists.
    // vb::Failure for a name with a ".." part.
    std::filesystem::path find(std::string_view name) const;
    bool present(std::string_view name) const;
    // A plain file name that comes from data: refuses (vb::Failure) an empty name,
    // ".", "..", and names holding "/", "\" or NUL, so it cannot leave the folder.
    std::filesystem::path child(std::string_view name) const;
    // Deletes the file in every spelling present; no failure when there is none.
    // Returns whether something was deleted.
    bool deleteIfPresent(std::string_view name) const;

private:
    std::filesystem::path path_;
    std::filesystem::path driveRoot_;
};

// Copies a file, replacing the target. vb::Failure(FileNotFound) when the source
// is missing or no regular file, another vb::Failure when the copy cannot be made
// (the target is then unchanged) or the source is a symbolic link. The copy is made
// under a temporary name and renamed over the target, so a symbolic link in the
// target's place is replaced, never written through.
void copyFile(const std::filesystem::path& from, const std::filesystem::path& to);
// The same, and the copy and its name are on the disk before it returns (backups).
void copyFileDurably(const std::filesystem::path& from, const std::filesystem::path& to);
// The same for a copy that becomes the program's own working file: its owner may read and
// write it, whatever the source allowed (a read-only export stays read-only where it is).
void copyWorkingFile(const std::filesystem::path& from, const std::filesystem::path& to);
// Puts the file from in the place of to: from flushed to the disk, renamed over to,
// the folder flushed. vb::Failure when it cannot (to is then unchanged).
void replaceDurably(const std::filesystem::path& from, const std::filesystem::path& to);

// Why a file cannot be written where it is named, before anything is written: its folder
// missing, no folder, or closed to this user ("the folder \"...\" does not exist"); "" when
// it can be written.
std::string unwritableReason(const std::filesystem::path& file);

// Writes a file whole or not at all: `write` writes the copy it is given, beside target
// under target's name followed by kCopyInProgress, which is then renamed over target. A
// run cut short meanwhile leaves the copy alone, which a later start removes
// (removeLeftoverCopies); a failure of write, or of the rename, removes it and reaches the
// caller, target as it was.
void writeWhole(const std::filesystem::path& target, const std::function<void(const std::filesystem::path&)>& write);

// For tests of what a crash leaves: called with a short description at each step of
// the durable file operations above that changes the disk, before it is taken.
using CrashPoint = void (*)(const char* step);
void setCrashPoint(CrashPoint point);
// Deletes a file; vb::Failure(FileNotFound) when it is missing.
void deleteFile(const std::filesystem::path& file);
// Deletes a file when it exists; returns whether it did.
bool deleteIfPresent(const std::filesystem::path& file);

// Writes the lines, each ended by CR LF, replacing the file.
void writeLines(const std::filesystem::path& file, const std::vector<std::string>& lines);
// The same in one replace: the lines go to a copy beside the file (its name followed by
// kCopyInProgress), which is renamed over it, so the file holds its old text or the whole
// new one, whatever happens meanwhile; a link in its place is replaced, never written
// through. A file there keeps its permissions. vb::Failure when it cannot (the file is then
// as it was).
void replaceWithLines(const std::filesystem::path& file, const std::vector<std::string>& lines);
// Appends the lines, each ended by CR LF, creating the file when missing.
void appendLines(const std::filesystem::path& file, const std::vector<std::string>& lines);
// Writes the bytes as they stand, replacing the file.
void writeBytes(const std::filesystem::path& file, std::string_view bytes);
// The whole file as bytes; vb::Failure(FileNotFound) when it cannot be read.
std::string readBytes(const std::filesystem::path& file);

// The names of the plain files in a folder, ordered without regard to case as the
// platform lists them; none when the folder is missing.
std::vector<std::string> listFiles(const std::filesystem::path& folder);

// An entry of the folder where a file of the program would be that is no plain file, and
// what it is: a pipe, socket or device of any name (opening one waits for good, reading a
// device may give bytes without end), or a folder named as a file (".txt", ".mdb", ".ini",
// ".bak", ".dat", ".xls", ".enc", ".rpt", ".ended"). Null when there is none.
struct WrongFormFile {
    std::filesystem::path path;
    std::string kind;  // "a pipe", "a folder", ...
};
// A name given in except (any letter case) is left to the caller's own check.
std::optional<WrongFormFile> fileInWrongForm(const std::filesystem::path& folder, std::string_view except = {});
// What the entry at the path is when it exists and is no plain file (a symbolic link
// counts as what it leads to): "a folder", "a pipe", ...; "" otherwise.
std::string notPlainFileKind(const std::filesystem::path& path);

}  // namespace facetrix::platform
