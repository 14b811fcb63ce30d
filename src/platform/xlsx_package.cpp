// The workbook's package through minizip: parts unpacked by name, and a copy that takes
// the unchanged parts' compressed bytes over as they are (no unpacking and packing again).

#include "platform/xlsx_package.h"

#include "vb/failure.h"

#include <algorithm>
#include <ctime>
#include <memory>
#include <minizip/unzip.h>
#include <minizip/zip.h>
#include <utility>

namespace facetrix::platform {

namespace {

namespace fs = std::filesystem;

// A part larger than this is no part of a workbook the program writes into.
constexpr ZPOS64_T kLargestPart = 256u << 20;

// Every failure here carries the same error number, so only the message tells them apart. Those
// about reading are clauses without the file's name ("it is no zip package"); the ones about
// writing name the target.
[[noreturn]] void fail(const std::string& message) { throw vb::Failure(vb::ErrorNumber::FileNotFound, message); }

// Lets unique_ptr own the minizip handle, so the package is also closed when fail() throws halfway
// through a read.
struct Closer {
    void operator()(void* zip) const { unzClose(zip); }
};
using Reader = std::unique_ptr<void, Closer>;

Reader openReader(const fs::path& file) {
    Reader zip(unzOpen64(file.c_str()));
    if (!zip) fail("it is no zip package");
    return zip;
}

// What the package's central directory says of a part. The extra field in the part's own local
// header is a separate one and is held in Stored.
struct Entry {
    unz_file_info64 info{};
    std::string name, globalExtra, comment;
};

// Describes the entry the handle stands on and does not move it. The first call learns the lengths
// of the three texts, the second fills the buffers sized from them.
Entry current(unzFile zip) {
    Entry e;
    if (unzGetCurrentFileInfo64(zip, &e.info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
        fail("its list of parts cannot be read");
    e.name.resize(e.info.size_filename);
    e.globalExtra.resize(e.info.size_file_extra);
    e.comment.resize(e.info.size_file_comment);
    if (unzGetCurrentFileInfo64(zip, &e.info, e.name.data(), e.name.size(), e.globalExtra.data(), e.globalExtra.size(),
                                e.comment.data(), e.comment.size()) != UNZ_OK)
        fail("its list of parts cannot be read");
    return e;
}

// Works only while the current entry is open, which is why readCurrent calls it between opening
// and closing. Asked with no buffer, minizip returns the field's length.
std::string localExtra(unzFile zip) {
    const int size = unzGetLocalExtrafield(zip, nullptr, 0);
    if (size <= 0) return {};
    std::string extra(static_cast<size_t>(size), '\0');
    unzGetLocalExtrafield(zip, extra.data(), static_cast<unsigned>(size));
    return extra;
}

// The way an entry is stored: its compression method and level, its local extra field.
struct Stored {
    int method = 0, level = 0;
    std::string localExtra;
};

// The entry's bytes as they are read from the package: unpacked, or raw (as stored, and
// then how they are stored).
std::string readCurrent(unzFile zip, const Entry& entry, bool raw, Stored* stored = nullptr) {
    const ZPOS64_T size = raw ? entry.info.compressed_size : entry.info.uncompressed_size;
    // Checked before the buffer is allocated, since the size is only what the package claims.
    if (size > kLargestPart) fail("its part \"" + entry.name + "\" is too large");
    int method = 0, level = 0;
    if (unzOpenCurrentFile2(zip, &method, &level, raw ? 1 : 0) != UNZ_OK)
        fail("its part \"" + entry.name + "\" cannot be read");
    if (stored) *stored = {method, level, localExtra(zip)};
    std::string bytes(static_cast<size_t>(size), '\0');
    size_t done = 0;
    // Reads at most 1 MiB at a time, as one read may return less than asked. An error or an early
    // end leaves done short, which the completeness check below turns into a failure.
    while (done < bytes.size()) {
        const unsigned chunk = static_cast<unsigned>(std::min<size_t>(bytes.size() - done, 1u << 20));
        const int n = unzReadCurrentFile(zip, bytes.data() + done, chunk);
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    // One more read must return 0: a part that holds more bytes than its entry declares is refused
    // as well as one that holds fewer.
    char extra = 0;
    const bool complete = done == bytes.size() && unzReadCurrentFile(zip, &extra, 1) == 0;
    // Closing an unpacked entry checks its checksum.
    const bool sound = unzCloseCurrentFile(zip) == UNZ_OK;
    if (!complete || !sound) fail("its part \"" + entry.name + "\" is damaged");
    return bytes;
}

zip_fileinfo now() {
    zip_fileinfo info{};
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    // dosDate stays 0, which makes minizip take the time from tmz_date. The month keeps its count
    // from 0, while the year is written in full: a tm_year of 126 becomes 2026.
    info.tmz_date = {static_cast<uInt>(local.tm_sec),  static_cast<uInt>(local.tm_min),
                     static_cast<uInt>(local.tm_hour), static_cast<uInt>(local.tm_mday),
                     static_cast<uInt>(local.tm_mon),  static_cast<uInt>(local.tm_year + 1900)};
    return info;
}

// Writes one package from start to end: add() and copy() append parts in the order of the calls,
// then close() finishes the file. Any minizip error ends the work with a failure that names the
// target.
class Writer {
public:
    explicit Writer(const fs::path& to) : to_(to), zip_(zipOpen64(to.c_str(), APPEND_STATUS_CREATE)) {
        if (!zip_) fail("Cannot write the workbook '" + to.string() + "'");
    }
    // Reached with an open handle only when close() was not called, as after a failure. The result
    // is dropped because a destructor must not throw, and the file stays on disk.
    ~Writer() {
        if (zip_) zipClose(zip_, nullptr);
    }
    // A part with new content, packed anew.
    void add(const std::string& name, const std::string& content) {
        zip_fileinfo info = now();
        check(zipOpenNewFileInZip64(zip_, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                    Z_DEFAULT_COMPRESSION, content.size() >= 0xffffffffu));
        check(zipWriteInFileInZip(zip_, content.data(), static_cast<unsigned>(content.size())));
        check(zipCloseFileInZip(zip_));
    }
    // A part as the other package holds it: its compressed bytes, time and attributes.
    void copy(unzFile from, const Entry& entry) {
        Stored stored;
        const std::string raw = readCurrent(from, entry, true, &stored);
        const std::string& local = stored.localExtra;
        // Only dosDate is set for the time: minizip prefers it to tmz_date when it is not 0, so
        // the part keeps its old time.
        zip_fileinfo info{};
        info.dosDate = entry.info.dosDate;
        info.internal_fa = entry.info.internal_fa;
        info.external_fa = entry.info.external_fa;
        check(zipOpenNewFileInZip2_64(
            zip_, entry.name.c_str(), &info, local.empty() ? nullptr : local.data(), static_cast<uInt>(local.size()),
            entry.globalExtra.empty() ? nullptr : entry.globalExtra.data(), static_cast<uInt>(entry.globalExtra.size()),
            entry.comment.empty() ? nullptr : entry.comment.c_str(), stored.method, stored.level, 1,
            entry.info.uncompressed_size >= 0xffffffffu));
        // readCurrent has refused anything above kLargestPart, so the length fits the unsigned
        // count.
        check(zipWriteInFileInZip(zip_, raw.data(), static_cast<unsigned>(raw.size())));
        // minizip sees only compressed bytes here and cannot work out the unpacked size and
        // checksum itself, so both come from the source entry.
        check(zipCloseFileInZipRaw64(zip_, entry.info.uncompressed_size, entry.info.crc));
    }
    void close(const std::string& comment) {
        const int result = zipClose(zip_, comment.empty() ? nullptr : comment.c_str());
        // Cleared before the result is checked: zipClose has released the handle even when it
        // reports an error, and the destructor would otherwise close it again.
        zip_ = nullptr;
        check(result);
    }

private:
    void check(int result) const {
        if (result != ZIP_OK)
            fail("Cannot write the workbook '" + to_.string() + "' (zip error " + std::to_string(result) + ")");
    }
    fs::path to_;
    zipFile zip_;
};

std::string globalComment(unzFile zip) {
    unz_global_info64 global{};
    if (unzGetGlobalInfo64(zip, &global) != UNZ_OK || global.size_comment == 0) return {};
    std::string comment(global.size_comment, '\0');
    const int n = unzGetGlobalComment(zip, comment.data(), comment.size());
    // Cuts the buffer to the bytes read; an error code, being negative, gives an empty comment.
    comment.resize(n > 0 ? static_cast<size_t>(n) : 0);
    return comment;
}

}  // namespace

// Keeps only the names, in package order. The handle closes when the constructor ends, and part()
// and writeCopy() open the file anew, so it must stay in place while this object is used.
XlsxPackage::XlsxPackage(fs::path file) : file_(std::move(file)) {
    const Reader zip = openReader(file_);
    for (int r = unzGoToFirstFile(zip.get()); r == UNZ_OK; r = unzGoToNextFile(zip.get()))
        names_.push_back(current(zip.get()).name);
}

// A name that was not listed at construction gives nullopt without opening the file. The 1 asks
// minizip for a case-sensitive match, in line with the exact comparison in names_.
std::optional<std::string> XlsxPackage::part(const std::string& name) const {
    if (std::find(names_.begin(), names_.end(), name) == names_.end()) return std::nullopt;
    const Reader zip = openReader(file_);
    if (unzLocateFile(zip.get(), name.c_str(), 1) != UNZ_OK) return std::nullopt;
    return readCurrent(zip.get(), current(zip.get()), false);
}

// The target must be a different file from the source, because Writer creates it empty while the
// source is still being read. Existing parts keep their order.
void XlsxPackage::writeCopy(const fs::path& to, const std::map<std::string, std::string>& changed,
                            const std::vector<std::string>& removed) const {
    const Reader from = openReader(file_);
    Writer writer(to);
    for (int r = unzGoToFirstFile(from.get()); r == UNZ_OK; r = unzGoToNextFile(from.get())) {
        const Entry entry = current(from.get());
        // Tested before the changes, so an existing part named in both lists is left out.
        if (std::find(removed.begin(), removed.end(), entry.name) != removed.end()) continue;
        const auto anew = changed.find(entry.name);
        if (anew != changed.end())
            writer.add(entry.name, anew->second);
        else
            writer.copy(from.get(), entry);
    }
    // Changes whose names the package did not have are appended last, in the map's name order.
    for (const auto& [name, content] : changed)
        if (std::find(names_.begin(), names_.end(), name) == names_.end()) writer.add(name, content);
    // Closed explicitly so that an error in writing the final directory is reported; the
    // destructor would ignore it.
    writer.close(globalComment(from.get()));
}

}  // namespace facetrix::platform
