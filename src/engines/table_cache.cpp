// The rows of the small band, description and class tables of a grading database,
// read once and kept while the database file is unchanged.

#include "engines/table_cache.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

#include "platform/db/handle_pool.h"
#include "platform/file_stamp.h"
#include "vb/failure.h"
#include "vb/text.h"

namespace facetrix {

namespace {

// Table names compare as the database compares them: ASCII letter case aside. Shorter
// names come first, so that most comparisons end at the length.
struct NoCaseLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const {
        if (a.size() != b.size()) return a.size() < b.size();
        for (size_t i = 0; i < a.size(); ++i) {
            const unsigned char x = vb::lowerAsciiByte(a[i]), y = vb::lowerAsciiByte(b[i]);
            if (x != y) return x < y;
        }
        return false;
    }
};

// SQLite orders NULL before numbers before texts.
int rank(const vb::Variant& v) { return v.isNull() || v.isEmpty() ? 0 : v.isNumber() ? 1 : 2; }

bool serialBefore(const vb::Variant& a, const vb::Variant& b) {
    if (rank(a) != rank(b)) return rank(a) < rank(b);
    if (rank(a) == 1) return a.number() < b.number();
    if (rank(a) == 2) return vb::compareNoCase(a.text(), b.text()) < 0;
    return false;
}

}  // namespace

std::optional<size_t> CachedTable::find(std::string_view name) const {
    for (size_t i = 0; i < names.size(); ++i)
        if (vb::equalsNoCase(names[i], name)) return i;
    return std::nullopt;
}

size_t CachedTable::column(std::string_view name) const {
    if (const auto at = find(name)) return *at;
    throw vb::Failure(vb::ErrorNumber::DatabaseError, "Item cannot be found: " + std::string(name));
}

// What tells one state of a database file from another: its identity, size and
// times, and the change counter in its header, which every commit moves on. The counter
// is read only while a write may hide behind an unchanged stamp (platform/file_stamp.h).
struct TableCache::FileWatch {
    struct Stamp {
        db::FileStamp file;
        unsigned char counter[4] = {};
        bool operator==(const Stamp& o) const { return file == o.file && std::equal(counter, counter + 4, o.counter); }
    };
    std::filesystem::path path;  // made once: a lookup makes no path of the text
    int fd = -1;
    unsigned long long fdInode = 0;
    Stamp last;
    bool known = false;
    std::chrono::system_clock::time_point counterReadAt;  // when last.counter was read
    unsigned long long look = 0;                          // the look of the pass that gave last
    std::uint64_t version = 0;
    struct Entry {
        std::uint64_t version = 0;
        std::unique_ptr<CachedTable> table;
    };
    std::map<std::string, Entry, NoCaseLess> tables;

    ~FileWatch() { closeFile(); }
    void closeFile() {
#ifndef _WIN32
        if (fd >= 0) ::close(fd);
#endif
        fd = -1;
    }

    // False when the file cannot be watched: then nothing of it is kept.
    bool stamp(Stamp& out) {
#ifdef _WIN32
        (void)out;
        return false;
#else
        unsigned long long thisLook = 0;
        if (!platform::passStampOf(path, out.file, &thisLook)) return false;
        const bool sameLook = known && thisLook == look;  // nothing looked at anew in this pass
        look = thisLook;
        if (known && out.file == last.file && (sameLook || !platform::changeMayHide(out.file, counterReadAt))) {
            std::copy(last.counter, last.counter + 4, out.counter);  // no write since the last reading
            return true;
        }
        counterReadAt = std::chrono::system_clock::now();
        if (fd < 0 || fdInode != out.file.inode) {
            closeFile();
            fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
            if (fd < 0) return false;
            fdInode = out.file.inode;
        }
        return ::pread(fd, out.counter, 4, 24) == 4;
#endif
    }

    // The version of the file's content: bumped whenever its stamp changed.
    std::uint64_t currentVersion() {
        Stamp now;
        if (!stamp(now)) {
            known = false;
            return ++version;  // never equal to a kept entry's version
        }
        if (!known || !(now == last)) {
            last = now;
            known = true;
            ++version;
        }
        return version;
    }
};

TableCache::TableCache() = default;
TableCache::~TableCache() = default;

const CachedTable& TableCache::table(const db::Connection& con, std::string_view name) {
    if (!con.isOpen()) throw vb::Failure(vb::ErrorNumber::DatabaseError, "The connection is closed.");
    const std::string& path = con.connectionText();
    auto file = files_.find(path);
    if (file == files_.end()) {
        file = files_.emplace(path, std::make_unique<FileWatch>()).first;
        file->second->path = path;
    }
    FileWatch& watch = *file->second;
    const std::uint64_t version = watch.currentVersion();
    auto kept = watch.tables.find(name);
    if (kept == watch.tables.end()) kept = watch.tables.emplace(std::string(name), FileWatch::Entry{}).first;
    FileWatch::Entry& entry = kept->second;
    if (entry.table && entry.version == version) return *entry.table;

    auto fresh = std::make_unique<CachedTable>();
    db::Connection::WholeTable whole = con.readWhole(name);
    fresh->names = std::move(whole.names);
    fresh->rows = std::move(whole.rows);
    for (size_t i = 0; i < fresh->rows.size(); ++i) fresh->bySerial.push_back(i);
    const auto it = std::find_if(fresh->names.begin(), fresh->names.end(),
                                 [](const std::string& n) { return vb::equalsNoCase(n, "Serial"); });
    if (it != fresh->names.end()) {
        const size_t s = static_cast<size_t>(it - fresh->names.begin());
        std::stable_sort(fresh->bySerial.begin(), fresh->bySerial.end(),
                         [&](size_t a, size_t b) { return serialBefore(fresh->rows[a][s], fresh->rows[b][s]); });
    }
    entry.version = version;
    entry.table = std::move(fresh);
    return *entry.table;
}

}  // namespace facetrix
