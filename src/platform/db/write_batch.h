// All writes to one database file as one transaction: while a batch is open on a file,
// every connection opened on that file shares the batch's handle, so their changes (and
// their reads of them) belong to the batch, and reach the disk together when it commits.
// A batch that goes without committing, or a process that dies in the middle, leaves the
// file as it was before the batch (SQLite's journal puts it back).
//
// A batch around a step that may write nothing (Lock::AtFirstWrite, a window's step) keeps
// what the file does not take: when another program holds the file's write lock as the
// batch begins, or the file cannot be written, the batch works on a copy of the file in
// memory, so the step reads and writes as it would on the file; when its commit is refused
// (there, or on the file because other programs read it), the statements it ran are kept,
// and the next such batch on the file runs them first, so the file ends as if it had taken
// each batch in turn. A hold that begins after the batch's start and before its first
// write still spoils it, as below.
//
// The batch holds the file's write lock from its start, so no other program writes in
// between and the only wait left is the commit's, for other programs' readers. Nothing
// reaches the disk through the batch's handle but the batch's own commit; a failure of
// the file itself on the way (locked, read-only, full, damaged) spoils the batch, and its
// commit then fails with that reason instead of storing part of it.
#pragma once

#include "platform/db/handle_pool.h"

#include <filesystem>
#include <memory>
#include <string>
#include <sys/types.h>
#include <vector>

struct sqlite3;

namespace facetrix::db {

namespace detail {
struct Session;
struct FileId;
}  // namespace detail

class WriteBatch {
public:
    // When the batch takes the file's write lock: at once, or at its first write (a batch
    // around a step that may write nothing, which then locks nothing; its first read takes
    // the file's read lock until the batch ends).
    enum class Lock { Now, AtFirstWrite };
    // Starts a batch on the file; none (active() false) when it cannot be opened, or
    // cannot be written (problem() then says why). Connections of the file already open
    // with an idle handle of their own share the batch's handle while it lasts.
    explicit WriteBatch(const std::filesystem::path& file, Lock lock = Lock::Now);
    // Rolls back what was not committed.
    ~WriteBatch();
    WriteBatch(const WriteBatch&) = delete;
    WriteBatch& operator=(const WriteBatch&) = delete;

    bool active() const { return handle_ != nullptr; }
    // Why a batch could not begin on a file that exists (another program holds its write
    // lock, it is read-only, it is no database); "" when it began or there is no file.
    const std::string& problem() const { return problem_; }
    // Writes the batch's changes to the disk; later opens of the file get handles of
    // their own again. vb::Failure(DatabaseError) when the commit fails or the batch was
    // spoiled on the way (everything rolled back). A batch that keeps what the file does
    // not take keeps its statements then (keptForNext()); when it made no change of its
    // own and only carried the kept ones of earlier batches, it does not wait for the file
    // and fails quietly: they stay kept.
    void commit();
    // After a refused commit: whether everything the batch wrote is kept for the next batch.
    bool keptForNext() const { return keptForNext_; }
    // Whether the batch stored the writes it carried from earlier batches: as it began,
    // or with its own at its commit.
    bool storedKept() const { return storedKept_; }
    // Lets go of the file while the program waits for the grader (a message box, a file
    // dialog), so that no other program waits for it meanwhile: a batch that has read
    // only ends its read (its next statement reads the file as it then stands); a spoiled
    // one rolls back now (its commit still fails with the reason). A batch holding
    // changes keeps them, and the write lock that comes with them (other programs read
    // meanwhile); the result tells which.
    enum class Held { Nothing, Changes };
    Held letGo();
    // Whether the batch holds changes of its own its commit would write (it is not
    // spoiled); the kept writes of earlier batches it carries do not count.
    bool holdsChanges() const;

    // Whether the batch open on the file is spoiled: its commit will fail and say why, so
    // a step that failed with it need not say so itself.
    static bool spoiledOn(const std::filesystem::path& file);

    // For Connection::open: the handle an open batch lends for the file, or null.
    static std::shared_ptr<sqlite3> lentFor(const std::filesystem::path& file);
    // The same for the file of this stamp, just read by the caller.
    static std::shared_ptr<sqlite3> lentFor(const FileStamp& file);

    struct State;

private:
    void end();
    std::shared_ptr<sqlite3> copyOfFile(sqlite3* file);
    std::string storeCopy(bool waitForTheFile);
    bool madeChanges() const;
    bool ownChanges() const;
    std::filesystem::path file_;
    std::shared_ptr<sqlite3> handle_;
    // On a copy: the file's own handle, kept for the commit (handle_ is the copy's).
    std::shared_ptr<sqlite3> fileHandle_;
    bool keptForNext_ = false;
    bool storedKept_ = false;
    std::shared_ptr<State> state_;
    std::string problem_;
    std::vector<std::weak_ptr<detail::Session>> adopted_;
};

namespace detail {
// Told of every SQLite error a statement met on a handle: when the handle is an open
// batch's and the error is one of the file itself, the batch is spoiled with it.
void noteFailure(sqlite3* handle);

struct KeptWrite;
// Whether the handle is that of an open batch that keeps its writes (and is not running
// kept ones again): its statements that change the database are kept, as they ran.
bool keepsWrites(sqlite3* handle);
void keepWrite(sqlite3* handle, KeptWrite&& write);
// The file an open batch's handle stands for, its copy's too; false for any other handle.
bool fileOfBatchHandle(sqlite3* handle, FileId& id);

// The file a path names, whatever its spelling: its device and inode.
struct FileId {
    dev_t device;
    ino_t inode;
    bool operator==(const FileId&) const = default;
};
// False when the path names no file that can be looked at.
bool fileIdOf(const std::filesystem::path& file, FileId& id);
}  // namespace detail

}  // namespace facetrix::db
