// The pool of kept SQLite handles, by path and file stamp.
#include "platform/db/handle_pool.h"

#include <sqlite3.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "platform/db/statement.h"

namespace facetrix::db {

bool keptStampOf(const std::filesystem::path& path, FileStamp& stamp) {
#ifdef _WIN32
    (void)path;
    (void)stamp;
    return false;
#else
    return platform::stampOf(path, stamp);
#endif
}

}  // namespace facetrix::db

namespace facetrix::db::detail {

namespace {

struct Pooled {
    std::string path;
    FileStamp stamp;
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

namespace {

bool pooledFor(const std::string& key) {
    std::lock_guard lock(pool().mutex);
    const auto& handles = pool().handles;
    return std::any_of(handles.begin(), handles.end(), [&](const Pooled& p) { return p.path == key; });
}

sqlite3* take(const std::string& key, bool stamped, const FileStamp& now) {
    std::vector<sqlite3*> stale;
    sqlite3* found = nullptr;
    {
        std::lock_guard lock(pool().mutex);
        auto& handles = pool().handles;
        for (auto it = handles.begin(); it != handles.end();) {
            if (it->path != key) {
                ++it;
            } else if (!found && stamped && it->stamp == now) {
                found = it->handle;
                it = handles.erase(it);
            } else if (!stamped || it->stamp != now) {
                stale.push_back(it->handle);  // the file was changed or replaced since
                it = handles.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (sqlite3* h : stale) closeHandle(h);
    return found;
}

}  // namespace

sqlite3* takePooledHandle(const std::filesystem::path& path) {
    const std::string key = path.string();
    if (!pooledFor(key)) return nullptr;
    FileStamp now;
    const bool stamped = keptStampOf(path, now);
    return take(key, stamped, now);
}

sqlite3* takePooledHandle(const std::filesystem::path& path, const FileStamp& now) {
    const std::string key = path.string();
    return pooledFor(key) ? take(key, true, now) : nullptr;
}

unsigned dataVersion(sqlite3* handle) {
    unsigned version = 0;
    if (!handle || sqlite3_file_control(handle, "main", SQLITE_FCNTL_DATA_VERSION, &version) != SQLITE_OK) return 0;
    return version;
}

void poolOrClose(const std::filesystem::path& path, sqlite3* handle, const FileStamp* known) {
    FileStamp stamp;
    if (!handle || !sqlite3_get_autocommit(handle) || temporarySchemaVersion(handle) != 0 ||
        !(known ? (stamp = *known, true) : keptStampOf(path, stamp))) {
        closeHandle(handle);
        return;
    }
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
        handles.push_back({path.string(), stamp, handle});
    }
    for (sqlite3* h : evicted) closeHandle(h);
}

}  // namespace facetrix::db::detail
