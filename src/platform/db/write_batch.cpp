// The batch: a handle in a transaction, lent to every connection that opens its file.
#include "platform/db/write_batch.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <mutex>
#include <utility>
#include <vector>

#include "platform/db/handle_pool.h"
#include "platform/db/statement.h"

namespace facetrix::db {

namespace {

struct FileId {
    dev_t device;
    ino_t inode;
    bool operator==(const FileId&) const = default;
};

bool idOf(const std::filesystem::path& file, FileId& id) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) return false;
    id = {st.st_dev, st.st_ino};
    return true;
}

struct OpenBatch {
    FileId file;
    std::weak_ptr<sqlite3> handle;
};

std::mutex& batchesMutex() {
    static std::mutex m;
    return m;
}
std::vector<OpenBatch>& batches() {
    static std::vector<OpenBatch> open;
    return open;
}

bool run(sqlite3* handle, const char* sql) { return sqlite3_exec(handle, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

}  // namespace

WriteBatch::WriteBatch(const std::filesystem::path& file) {
    FileId id{};
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec) || !idOf(file, id)) return;
    sqlite3* raw = detail::takePooledHandle(file);
    if (!raw) {
        if (sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            sqlite3_close_v2(raw);
            return;
        }
        sqlite3_busy_timeout(raw, 5000);
    }
    // Once the batch and every connection on it are done, the handle serves later openings.
    std::shared_ptr<sqlite3> handle(raw, [file](sqlite3* h) { detail::poolOrClose(file, h); });
    if (!run(raw, "BEGIN")) return;
    handle_ = std::move(handle);
    std::lock_guard lock(batchesMutex());
    batches().push_back({id, handle_});
}

WriteBatch::~WriteBatch() {
    if (!handle_) return;
    run(handle_.get(), "ROLLBACK");
    end();
}

void WriteBatch::commit() {
    if (!handle_) return;
    const bool ok = run(handle_.get(), "COMMIT");
    if (!ok) {
        const std::string why = sqlite3_errmsg(handle_.get());
        run(handle_.get(), "ROLLBACK");
        end();
        detail::fail("The changes could not be written: " + why);
    }
    end();
}

void WriteBatch::end() {
    {
        std::lock_guard lock(batchesMutex());
        auto& open = batches();
        std::erase_if(open, [&](const OpenBatch& b) { return b.handle.lock() == handle_ || b.handle.expired(); });
    }
    handle_.reset();  // connections still open on it keep it until they close
}

namespace {

std::shared_ptr<sqlite3> lentFor(const FileId& id) {
    for (const OpenBatch& b : batches())
        if (b.file == id)
            if (auto handle = b.handle.lock()) return handle;
    return nullptr;
}

}  // namespace

std::shared_ptr<sqlite3> WriteBatch::lentFor(const std::filesystem::path& file) {
    std::lock_guard lock(batchesMutex());
    if (batches().empty()) return nullptr;
    FileId id{};
    if (!idOf(file, id)) return nullptr;
    return db::lentFor(id);
}

std::shared_ptr<sqlite3> WriteBatch::lentFor(const FileStamp& file) {
    std::lock_guard lock(batchesMutex());
    if (batches().empty()) return nullptr;
    return db::lentFor(FileId{static_cast<dev_t>(file.device), static_cast<ino_t>(file.inode)});
}

}  // namespace facetrix::db
