// The pool of kept SQLite handles, by path and file stamp.
#include "platform/db/handle_pool.h"

#include "platform/db/statement.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace facetrix::db {

bool keptStampOf(const std::filesystem::path& path, FileStamp& stamp) {
#ifdef _WIN32
    (void)path;
    (void)stamp;
    return false;
#else
    return platform::passStampOf(path, stamp);
#endif
}

}  // namespace facetrix::db

namespace facetrix::db::detail {

namespace {

// Bytes 24 to 39 of a database file's header: its change counter, page count and free
// list. SQLite compares them with what it last read at the start of every read and
// reads the file afresh where they moved.
using Header = std::array<unsigned char, 16>;

struct Pooled {
    std::string path;
    FileStamp stamp;
    bool headerKnown;
    Header header;  // as the file held it when the handle was kept
    bool readOnly;  // opened for reading only: never given to a writer
    sqlite3* handle;
};

struct Pool {
    std::mutex mutex;
    std::vector<Pooled> handles;  // oldest first
};

// Never destroyed: handles may still be given back while the process ends, and the
// operating system releases what is left.
Pool& pool() {
    static Pool* p = new Pool;
    return *p;
}

constexpr std::size_t kPerPath = 2;
constexpr std::size_t kInAll = 32;

}  // namespace

void closeHandle(sqlite3* handle) {
    if (!handle) return;
    releaseStatements(handle);
    sqlite3_close_v2(handle);
}

bool fileHasMoved(sqlite3* handle) {
    int moved = 0;
    return sqlite3_file_control(handle, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved != 0;
}

bool idleOnItsFile(sqlite3* handle) {
    return sqlite3_get_autocommit(handle) && temporarySchemaVersion(handle) == 0 && !fileHasMoved(handle);
}

namespace {

// The header through the handle's own open file: no descriptor of the file is opened or
// closed here (closing one would let go of the process's locks on it).
bool readHeader(sqlite3* handle, Header& header) {
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(handle, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file || !file->pMethods)
        return false;
    unsigned char bytes[40];
    if (file->pMethods->xRead(file, bytes, sizeof bytes, 0) != SQLITE_OK) return false;
    std::copy(bytes + 24, bytes + 40, header.begin());
    return true;
}

// Whether a kept handle still serves the file at its path. It does where the file is
// unchanged since; and where the same file (device and inode) was written in place and
// its header moved, as every commit through SQLite moves it: SQLite then reads the
// changed pages and schema again itself, as an open connection does. A file replaced,
// or changed while its header stayed as it was, needs a new handle.
bool stillServes(const Pooled& p, const FileStamp& now) {
    if (p.stamp == now) return true;
    if (!p.headerKnown || !now.regular || p.stamp.device != now.device || p.stamp.inode != now.inode) return false;
    Header header;
    return readHeader(p.handle, header) && header != p.header;
}

bool pooledFor(const std::string& key) {
    std::lock_guard lock(pool().mutex);
    const auto& handles = pool().handles;
    return std::any_of(handles.begin(), handles.end(), [&](const Pooled& p) { return p.path == key; });
}

// Which kept handles serve a taker: one that writes takes a handle that may write; one that
// only reads (its statements are checked to) takes any; one that opens its file for
// reading only takes a handle opened so.
enum class Taker { Writer, Reader, ReadOnly };

bool serves(const Pooled& p, Taker taker) {
    switch (taker) {
        case Taker::Writer:
            return !p.readOnly;
        case Taker::ReadOnly:
            return p.readOnly;
        case Taker::Reader:
            break;
    }
    return true;
}

sqlite3* take(const std::string& key, bool stamped, const FileStamp& now, Taker taker) {
    std::vector<sqlite3*> stale;
    sqlite3* found = nullptr;
    {
        std::lock_guard lock(pool().mutex);
        auto& handles = pool().handles;
        for (auto it = handles.begin(); it != handles.end();) {
            if (it->path != key) {
                ++it;
            } else if (!stamped || !stillServes(*it, now)) {
                stale.push_back(it->handle);  // the file was replaced, or changed unseen
                it = handles.erase(it);
            } else if (!found && serves(*it, taker) && !heldByAnotherThread(it->handle)) {
                found = it->handle;
                it = handles.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (sqlite3* h : stale) closeHandle(h);
    return found;
}

// The file stamped only where the pool holds a handle of it.
sqlite3* takeStampingNow(const std::filesystem::path& path, Taker taker) {
    const std::string key = path.string();
    if (!pooledFor(key)) return nullptr;
    FileStamp now;
    const bool stamped = keptStampOf(path, now);
    return take(key, stamped, now, taker);
}

sqlite3* takeStamped(const std::filesystem::path& path, const FileStamp& now, Taker taker) {
    const std::string key = path.string();
    return pooledFor(key) ? take(key, true, now, taker) : nullptr;
}

}  // namespace

sqlite3* takePooledHandle(const std::filesystem::path& path) { return takeStampingNow(path, Taker::Writer); }

sqlite3* takePooledHandle(const std::filesystem::path& path, const FileStamp& now) {
    return takeStamped(path, now, Taker::Writer);
}

sqlite3* takePooledHandleForReading(const std::filesystem::path& path) { return takeStampingNow(path, Taker::Reader); }

sqlite3* takePooledReadOnlyHandle(const std::filesystem::path& path, const FileStamp& now) {
    return takeStamped(path, now, Taker::ReadOnly);
}

unsigned dataVersion(sqlite3* handle) {
    unsigned version = 0;
    if (!handle || sqlite3_file_control(handle, "main", SQLITE_FCNTL_DATA_VERSION, &version) != SQLITE_OK) return 0;
    return version;
}

void poolOrClose(const std::filesystem::path& path, sqlite3* handle, const FileStamp* known) {
    FileStamp stamp;
    // A handle that holds its file's read lock for the open pass serves the pass's own
    // view of the file (its stamp as the pass first saw it): it is not looked at again.
    // Its header is not kept, so a change made in place after the pass needs a new handle.
    const bool held = handle && heldForOpenPass(handle);
    const bool idle = handle && (held ? sqlite3_get_autocommit(handle) && temporarySchemaVersion(handle) == 0
                                      : idleOnItsFile(handle));
    if (!idle || !(known ? (stamp = *known, true) : keptStampOf(path, stamp))) {
        closeHandle(handle);
        return;
    }
    Header header{};
    const bool headerKnown = !held && readHeader(handle, header);
    const bool readOnly = sqlite3_db_readonly(handle, "main") == 1;
    std::vector<sqlite3*> evicted;
    {
        std::lock_guard lock(pool().mutex);
        auto& handles = pool().handles;
        const auto samePath = [&](const Pooled& p) { return p.path == path.string(); };
        // The oldest handle of the same file goes first, then the oldest of all.
        while (std::count_if(handles.begin(), handles.end(), samePath) >= static_cast<std::ptrdiff_t>(kPerPath)) {
            const auto oldest = std::find_if(handles.begin(), handles.end(), samePath);
            evicted.push_back(oldest->handle);
            handles.erase(oldest);
        }
        while (handles.size() >= kInAll) {
            evicted.push_back(handles.front().handle);
            handles.erase(handles.begin());
        }
        handles.push_back({path.string(), stamp, headerKnown, header, readOnly, handle});
    }
    for (sqlite3* h : evicted) closeHandle(h);
}

}  // namespace facetrix::db::detail
