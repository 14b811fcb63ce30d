// The one check of every file the program reads: a plain file it may read, or refused at
// once with its name and the true cause. A pipe, socket, device or folder in a file's place
// is opened without waiting (or only looked at) and nothing is read from it: a pipe would
// hold the reader for good, a device such as /dev/zero would give bytes without end.
//
// A refusal is also noted for the run (refusedFiles), so that a road whose steps go on
// after a failed read still ends saying what it could not read.
#pragma once

#include "vb/failure.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace facetrix::platform {

// The error number of a refusal ("Path/File access error").
inline constexpr auto kFileRefused = static_cast<vb::ErrorNumber>(75);

// The most a file read whole may hold: a text the program reads (a report template, a
// list, a settings or options file) holds a few kilobytes, any other (a picture, a stone
// file) a few megabytes. A larger one is refused by name, never read.
inline constexpr long long kLargestTextFile = 1LL << 20;
inline constexpr long long kLargestReadFile = 64LL << 20;

// A file opened for reading, or why not. Closed with the object.
class OpenedFile {
public:
    // largest: a file of more bytes is refused (-1: any size, for a file read in part).
    explicit OpenedFile(const std::filesystem::path& file, long long largest = -1);
    ~OpenedFile();
    OpenedFile(const OpenedFile&) = delete;
    OpenedFile& operator=(const OpenedFile&) = delete;

    bool ok() const { return fd_ >= 0; }
    // No file of that name (nor a folder or anything else): no refusal, the caller's own case.
    bool missing() const { return missing_; }
    // Why an existing entry cannot be read: "it is a pipe, not a plain file",
    // "Permission denied", ...; "" when it is open or missing.
    const std::string& cause() const { return cause_; }
    // "The file /x/Report/Full.rpt cannot be read: it is a pipe, not a plain file."
    std::string refusal() const;
    // The refusal, noted for the run, when the file exists but cannot be read; else nothing.
    std::optional<std::string> noteRefusal() const;
    int fd() const { return fd_; }
    long long size() const { return size_; }
    // The rest of the file; vb::Failure when a read fails.
    std::string readAll();
    // The rest of the file block by block, for a large one; vb::Failure when a read fails.
    void readEach(const std::function<void(std::string_view block)>& take);

private:
    std::filesystem::path file_;
    int fd_ = -1;
    bool missing_ = false;
    std::string cause_;
    long long size_ = 0;
};

// The refusal of an existing file that cannot be read as a plain file, noted for the run;
// nothing when it can be read or is missing. It opens the file without waiting and closes
// it: for a file that another reader (the database engine, a library) then opens.
std::optional<std::string> plainFileRefusal(const std::filesystem::path& file);

// The whole file. vb::Failure(FileNotFound) "File not found: <file>" when it is missing;
// the refusal as a vb::Failure(kFileRefused) (the refusal noted) when it cannot be read as
// a plain file.
std::string readPlainFile(const std::filesystem::path& file, long long largest = kLargestReadFile);
// The same, nothing for a missing file.
std::optional<std::string> readPlainFileIfPresent(const std::filesystem::path& file,
                                                  long long largest = kLargestReadFile);

// What an entry of this mode (st_mode) is when it is no plain file: "a folder", "a pipe",
// "a socket", "a device"; "" for a plain file.
std::string notPlainKind(unsigned mode);

// The refusals noted since the last forgetRefusedFiles, each once, in their order.
std::vector<std::string> refusedFiles();
void forgetRefusedFiles();
// Forgets one refusal, which its reader's caller told the operator itself.
void forgetRefusedFile(const std::string& refusal);
// Notes a refusal that a reader of its own made (plainFileRefusal and the readers above
// note theirs).
void noteRefusedFile(const std::string& refusal);

}  // namespace facetrix::platform
