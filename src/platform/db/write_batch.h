// All writes to one database file as one transaction: while a batch is open on a file,
// every connection opened on that file shares the batch's handle, so their changes (and
// their reads of them) belong to the batch, and reach the disk together when it commits.
// A batch that goes without committing, or a process that dies in the middle, leaves the
// file as it was before the batch (SQLite's journal puts it back).
#pragma once

#include <filesystem>
#include <memory>

#include "platform/db/handle_pool.h"

struct sqlite3;

namespace facetrix::db {

class WriteBatch {
public:
    // Starts a batch on the file; none (active() false) when it cannot be opened.
    explicit WriteBatch(const std::filesystem::path& file);
    // Rolls back what was not committed.
    ~WriteBatch();
    WriteBatch(const WriteBatch&) = delete;
    WriteBatch& operator=(const WriteBatch&) = delete;

    bool active() const { return handle_ != nullptr; }
    // Writes the batch's changes to the disk; later opens of the file get handles of
    // their own again. vb::Failure(DatabaseError) when the commit fails (rolled back).
    void commit();

    // For Connection::open: the handle an open batch lends for the file, or null.
    static std::shared_ptr<sqlite3> lentFor(const std::filesystem::path& file);
    // The same for the file of this stamp, just read by the caller.
    static std::shared_ptr<sqlite3> lentFor(const FileStamp& file);

private:
    void end();
    std::shared_ptr<sqlite3> handle_;
};

}  // namespace facetrix::db
