// The batch: a handle in a write transaction, lent to every connection that opens its
// file, that lets nothing reach the disk but its own commit.
#include "platform/db/write_batch.h"

#include "platform/db/connection.h"
#include "platform/db/deferred_read.h"
#include "platform/db/handle_pool.h"
#include "platform/db/sqlite_setup.h"
#include "platform/db/statement.h"
#include "platform/file_stamp.h"

#include <mutex>
#include <sqlite3.h>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace facetrix::db {

// What the batch's commit hook and the failure notes share.
struct WriteBatch::State {
    bool committing = false;  // the batch's own commit is running
    std::string spoiled;      // the first failure of the file itself; "" while none
    // Why the file cannot be written, found at the batch's start; "" when it can. The
    // batch then only reads, and its first write spoils it with this reason.
    std::string unwritable;
};

namespace {

using detail::FileId;

struct OpenBatch {
    FileId file;
    std::weak_ptr<sqlite3> handle;
    std::shared_ptr<WriteBatch::State> state;
};

std::mutex& batchesMutex() {
    static std::mutex m;
    return m;
}
std::vector<OpenBatch>& batches() {
    static std::vector<OpenBatch> open;
    return open;
}

bool run(sqlite3* handle, const char* sql) {
    platform::forgetStamps();  // a commit or a rollback writes the file
    return sqlite3_exec(handle, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Any commit on the batch's handle but the batch's own turns into a rollback: after
// SQLite gave the transaction up on an error, later statements would each commit alone.
int refuseOtherCommits(void* state) { return static_cast<WriteBatch::State*>(state)->committing ? 0 : 1; }

}  // namespace

WriteBatch::WriteBatch(const std::filesystem::path& file, Lock lock) : file_(file) {
    FileId id{};
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec) || !detail::fileIdOf(file, id)) return;
    sqlite3* raw = detail::takePooledHandle(file);
    if (!raw) {
        if (detail::openSqlite(file.c_str(), &raw, SQLITE_OPEN_READWRITE) != SQLITE_OK) {
            problem_ = raw ? sqlite3_errmsg(raw) : "out of memory";
            sqlite3_close_v2(raw);
            return;
        }
        sqlite3_busy_timeout(raw, kBusyWaitMilliseconds);
    }
    // Once the batch and every connection on it are done, the handle serves later openings.
    std::shared_ptr<sqlite3> handle(raw, [file](sqlite3* h) { detail::poolOrClose(file, h); });
    // A handle kept since before the file became read-only could still write it; SQLite
    // itself would find out only at the commit, and leave its journal behind.
    std::string unwritable = whyNotWritable(file).value_or("");
    if (unwritable.empty() && sqlite3_db_readonly(raw, "main") == 1) unwritable = fileProblem(SQLITE_READONLY, "");
    if (!unwritable.empty() && lock == Lock::Now) {
        problem_ = unwritable;
        return;
    }
    // The write lock now: another program's writer is waited for here, never halfway.
    if (!run(raw, lock == Lock::Now ? "BEGIN IMMEDIATE" : "BEGIN")) {
        problem_ = detail::problemOf(raw);
        return;
    }
    state_ = std::make_shared<State>();
    state_->unwritable = unwritable;
    // A batch on a file it cannot write reads, and refuses every write before it reaches
    // the file or a journal.
    if (!unwritable.empty()) run(raw, "PRAGMA query_only = ON");
    sqlite3_commit_hook(raw, refuseOtherCommits, state_.get());
    // The changes stay in memory until the commit: writing them out earlier would need
    // the file to itself while other programs read it.
    run(raw, "PRAGMA cache_spill = OFF");
    handle_ = std::move(handle);
    adopted_ = detail::lendToOpenSessions(
        [&](const std::string& path) {
            FileId other{};
            return detail::fileIdOf(path, other) && other == id;
        },
        handle_);
    std::lock_guard guard(batchesMutex());
    batches().push_back({id, handle_, state_});
}

WriteBatch::~WriteBatch() {
    if (!handle_) return;
    detail::beforeChange(handle_.get());
    run(handle_.get(), "ROLLBACK");
    end();
}

void WriteBatch::commit() {
    if (!handle_) return;
    // A commit that fails rolls the batch back: what reads see of the file changes then.
    detail::beforeChange(handle_.get());
    std::string why = state_->spoiled;
    // A file that became read-only since the start is not tried: the write would fail
    // halfway and leave SQLite's journal beside it, which other programs then trip on.
    if (why.empty() && sqlite3_txn_state(handle_.get(), "main") == SQLITE_TXN_WRITE)
        why = whyNotWritable(file_).value_or("");
    if (why.empty()) {
        state_->committing = true;
        if (!run(handle_.get(), "COMMIT")) why = detail::problemOf(handle_.get());
        state_->committing = false;
    }
    if (!why.empty()) {
        run(handle_.get(), "ROLLBACK");
        end();
        detail::fail("The changes could not be written: " + why);
    }
    end();
}

bool WriteBatch::holdsChanges() const {
    return handle_ && state_->spoiled.empty() && sqlite3_txn_state(handle_.get(), "main") == SQLITE_TXN_WRITE;
}

WriteBatch::Held WriteBatch::letGo() {
    if (!handle_) return Held::Nothing;
    sqlite3* h = handle_.get();
    if (holdsChanges()) return Held::Changes;
    if (sqlite3_txn_state(h, "main") == SQLITE_TXN_NONE) return Held::Nothing;
    detail::beforeChange(h);
    run(h, "ROLLBACK");
    run(h, "BEGIN");
    return Held::Nothing;
}

void WriteBatch::end() {
    {
        std::lock_guard lock(batchesMutex());
        auto& open = batches();
        std::erase_if(open, [&](const OpenBatch& b) { return b.handle.lock() == handle_ || b.handle.expired(); });
    }
    sqlite3_commit_hook(handle_.get(), nullptr, nullptr);
    run(handle_.get(), "PRAGMA cache_spill = ON");
    run(handle_.get(), "PRAGMA query_only = OFF");
    sqlite3_busy_timeout(handle_.get(), kBusyWaitMilliseconds);
    detail::takeBackLent(adopted_, handle_.get());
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
    if (!detail::fileIdOf(file, id)) return nullptr;
    return db::lentFor(id);
}

bool WriteBatch::spoiledOn(const std::filesystem::path& file) {
    std::lock_guard lock(batchesMutex());
    if (batches().empty()) return false;
    FileId id{};
    if (!detail::fileIdOf(file, id)) return false;
    for (const OpenBatch& b : batches())
        if (b.file == id && !b.handle.expired()) return !b.state->spoiled.empty();
    return false;
}

std::shared_ptr<sqlite3> WriteBatch::lentFor(const FileStamp& file) {
    std::lock_guard lock(batchesMutex());
    if (batches().empty()) return nullptr;
    return db::lentFor(FileId{static_cast<dev_t>(file.device), static_cast<ino_t>(file.inode)});
}

namespace detail {

bool fileIdOf(const std::filesystem::path& file, FileId& id) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) return false;
    id = {st.st_dev, st.st_ino};
    return true;
}

void noteFailure(sqlite3* handle) {
    const int code = sqlite3_extended_errcode(handle);
    if (!isFileProblem(code)) return;
    // A write through a handle whose file was taken away from under its name missed the
    // file there now: a batch on that file lost part of its writes too.
    FileId under{};
    const char* name = code == SQLITE_READONLY_DBMOVED ? sqlite3_db_filename(handle, "main") : nullptr;
    const bool moved = name && *name && fileIdOf(name, under);
    std::lock_guard lock(batchesMutex());
    for (const OpenBatch& b : batches()) {
        const auto batchHandle = b.handle.lock();
        if ((batchHandle.get() != handle && !(moved && b.file == under)) || !b.state->spoiled.empty()) continue;
        const bool refusedWrite = (code & 0xFF) == SQLITE_READONLY && !b.state->unwritable.empty();
        b.state->spoiled = refusedWrite ? b.state->unwritable : problemOf(handle);
        // Nothing of the batch will reach the file now: its later statements do not wait
        // for another program's lock again, so the grader waits once.
        if (batchHandle) sqlite3_busy_timeout(batchHandle.get(), 0);
    }
}

}  // namespace detail

}  // namespace facetrix::db
