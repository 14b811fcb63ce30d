// SQLite handles of closed connections, kept for the next opening of the same file by
// any connection of the process: reading a large schema again costs milliseconds.
#pragma once

#include "platform/file_stamp.h"

#include <filesystem>

struct sqlite3;

namespace facetrix::db {

// The state of a file as last seen, to tell whether it changed since.
using platform::FileStamp;
// False where the file cannot be read, and on platforms where a handle kept open would
// lock the file against copies and renames.
bool keptStampOf(const std::filesystem::path& path, FileStamp& stamp);

}  // namespace facetrix::db

namespace facetrix::db::detail {

// Finalizes the statements kept for the handle and closes it.
void closeHandle(sqlite3* handle);
// Whether the handle's file was deleted, renamed away or replaced under its name since the
// handle opened it: what it would write then goes where no one reads it again.
bool fileHasMoved(sqlite3* handle);
// Whether the handle may serve another use of its file's name: outside a transaction, holding
// no temporary objects (they would hide the file's tables of the same name) and its file still
// under the name. Such a handle is kept in the pool and lent to readings.
bool idleOnItsFile(sqlite3* handle);

// A kept handle of the file at this path, taken out of the pool, when the file is the one
// it was kept for and unchanged since (same device, inode, size and time), or the same
// file written in place since, its header moved (SQLite reads what changed again); else
// null. Handles opened for reading only are not given out here.
sqlite3* takePooledHandle(const std::filesystem::path& path);
// The same, with the file's stamp just read by the caller.
sqlite3* takePooledHandle(const std::filesystem::path& path, const FileStamp& now);
// The same for a taker that only reads: a handle opened for reading only serves it too.
sqlite3* takePooledHandleForReading(const std::filesystem::path& path);
// A kept handle opened for reading only, for a connection that opens its file so.
sqlite3* takePooledReadOnlyHandle(const std::filesystem::path& path, const FileStamp& now);
// Keeps a handle for the file at this path when it holds no transaction and no temporary
// objects (those belong to the connection that made them); closes it otherwise. known is
// the file's stamp when the caller knows the handle's file has not changed through it
// since that stamp was read (a later change by others only makes the handle stale
// sooner); else the file is stamped now.
void poolOrClose(const std::filesystem::path& path, sqlite3* handle, const FileStamp* known = nullptr);
// A number that changes whenever the handle's file changed through it, or was seen to
// have changed by another (SQLite's data version); 0 where it cannot be read.
unsigned dataVersion(sqlite3* handle);

}  // namespace facetrix::db::detail
