// SQLite's settings for this process, and the one way the layer opens a handle.
#pragma once

struct sqlite3;

namespace facetrix::db::detail {

// Opens a handle as sqlite3_open_v2 does, the process's settings made first. They are made
// at the start of the program, or at the first opening where another part of the program
// opened a database while the program was still being set up (before main).
int openSqlite(const char* name, sqlite3** handle, int flags);

}  // namespace facetrix::db::detail
