// Reads put off: each waits in a list of the process until its file changes or it is taken.
#include "platform/db/deferred_read.h"

#include "platform/db/connection.h"
#include "platform/db/handle_pool.h"
#include "platform/db/sqlite_setup.h"
#include "platform/db/write_batch.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <sqlite3.h>
#include <vector>

namespace facetrix::db {

struct DeferredRead::Watch {
    std::filesystem::path file;
    detail::FileId id{};  // the file the read was put off on
    // The file's pages as the read would have seen them, once it changed; null before.
    std::unique_ptr<unsigned char, void (*)(void*)> copy{nullptr, sqlite3_free};
    sqlite3_int64 size = 0;
    std::string copyFailure;  // why the copy could not be made
};

namespace {

std::mutex& watchesMutex() {
    static std::mutex m;
    return m;
}
std::vector<std::shared_ptr<DeferredRead::Watch>>& watches() {
    static std::vector<std::shared_ptr<DeferredRead::Watch>> waiting;
    return waiting;
}
std::atomic<int> waitingCount{0};

// The handle a read of the file would take now: the open batch's, else one for reading.
std::shared_ptr<sqlite3> readingHandle(const std::filesystem::path& file, int waitMilliseconds, std::string& why) {
    if (auto lent = WriteBatch::lentFor(file)) return lent;
    return handleForReading(file, waitMilliseconds, why);
}

// Keeps the file's pages as a read sees them now.
void keepCopy(DeferredRead::Watch& watch) {
    std::string why;
    const auto handle = readingHandle(watch.file, 2000, why);
    if (!handle) {
        watch.copyFailure = why;
        return;
    }
    sqlite3_int64 size = 0;
    unsigned char* bytes = sqlite3_serialize(handle.get(), "main", &size, 0);
    if (!bytes) {
        watch.copyFailure = sqlite3_errmsg(handle.get());
        return;
    }
    watch.copy.reset(bytes);
    watch.size = size;
}

void stopWatching(const std::shared_ptr<DeferredRead::Watch>& watch) {
    std::lock_guard lock(watchesMutex());
    auto& all = watches();
    const auto before = all.size();
    std::erase(all, watch);
    waitingCount -= static_cast<int>(before - all.size());
}

}  // namespace

DeferredRead::DeferredRead(const std::filesystem::path& file) : watch_(std::make_shared<Watch>()) {
    watch_->file = file;
    // A file that cannot be found now cannot change through a handle before the read.
    if (!detail::fileIdOf(file, watch_->id)) return;
    std::lock_guard lock(watchesMutex());
    watches().push_back(watch_);
    ++waitingCount;
}

DeferredRead::~DeferredRead() { stopWatching(watch_); }

bool DeferredRead::copied() const {
    std::lock_guard lock(watchesMutex());
    return watch_->copy != nullptr || !watch_->copyFailure.empty();
}

const std::filesystem::path& DeferredRead::file() const { return watch_->file; }

std::shared_ptr<sqlite3> DeferredRead::handle(int waitMilliseconds, std::string& why) {
    stopWatching(watch_);
    std::lock_guard lock(watchesMutex());
    if (!watch_->copyFailure.empty()) {
        why = "its state at the opening was not kept: " + watch_->copyFailure;
        return nullptr;
    }
    if (!watch_->copy) return readingHandle(watch_->file, waitMilliseconds, why);
    sqlite3* raw = nullptr;
    if (detail::openSqlite(":memory:", &raw, SQLITE_OPEN_READWRITE) != SQLITE_OK) {
        why = raw ? sqlite3_errmsg(raw) : "out of memory";
        sqlite3_close_v2(raw);
        return nullptr;
    }
    std::shared_ptr<sqlite3> memory(raw, detail::closeHandle);  // with the statements kept on it
    // The copy goes to the in-memory database, which frees it with itself; read only.
    const auto size = watch_->size;
    if (sqlite3_deserialize(raw, "main", watch_->copy.release(), size, size,
                            SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY) != SQLITE_OK) {
        why = sqlite3_errmsg(raw);
        return nullptr;
    }
    return memory;
}

namespace detail {

bool readsWaiting() { return waitingCount.load(std::memory_order_relaxed) != 0; }

void beforeChange(sqlite3* handle) {
    if (waitingCount.load() == 0 || !handle) return;
    const char* file = sqlite3_db_filename(handle, "main");
    detail::FileId id{};
    // A write batch's copy of its file stands for the file.
    if ((!file || !*file || !detail::fileIdOf(file, id)) && !detail::fileOfBatchHandle(handle, id)) return;
    std::vector<std::shared_ptr<DeferredRead::Watch>> changing;
    {
        std::lock_guard lock(watchesMutex());
        auto& all = watches();
        for (const auto& w : all)
            if (w->id == id) changing.push_back(w);
        std::erase_if(all, [&](const auto& w) { return w->id == id; });
        waitingCount -= static_cast<int>(changing.size());
    }
    for (const auto& w : changing) {
        std::lock_guard lock(watchesMutex());
        keepCopy(*w);
    }
}

}  // namespace detail

}  // namespace facetrix::db
