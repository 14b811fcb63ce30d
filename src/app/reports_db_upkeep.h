// Keeping the reports database "Reports.mdb" usable: compacted once per start with the
// previous file kept as "1.bak", opened when compaction failed, put back from the
// backup, and made sure of before pictures are stored.
#pragma once

#include "reportdb/reports_db_restore.h"

#include <filesystem>

namespace facetrix {

struct Program;

namespace SetR7ProcessStatus {

// Keeps the database at path usable: nothing when the file is missing; a damaged file
// (SQLite's quick check) offers the backup; a whole one is copied to "1.bak" (under its
// read lock, flushed and renamed into place) and, when a quarter of its pages are free,
// compacted in place in one transaction, so a crash at any point leaves a whole database
// and a whole backup, and other programs that have it open keep a valid file. A file
// another program keeps locked past the wait is in use, not damaged: the run ends
// (reportsDatabaseFailed) and nothing is copied over it. One that cannot be opened for
// another reason (no permission to read it, a folder or a device in its place) is no
// damage either: the run is refused (AppState::runRefused) and the file left as it is.
// A failing step runs OpenReportsDb.
// SQLite's quick check of every page runs only when the file may have changed since
// this program last left it: the previous run did not end cleanly (noteCleanEnd), or
// the file, its identity or its times changed since, or a journal waits beside it.
void CompactReportsDb(Program& program, const std::filesystem::path& path);
// Keeps the reports database's stamp as this run leaves it, at the clean end of a run
// (no transaction open): the next start checks its pages only when the file changed
// since. Every error ignored (the next start then checks).
void noteCleanEnd(Program& program);
// A start whose database is missing, with no whole backup "1.bak" to take its place, is
// refused before anything is graded (AppState::runRefused, told in the window): the stone
// could be recorded nowhere. With a whole backup the main window's load offers it.
void refuseMissingWithoutBackup(Program& program);
// Opens ReportConnection on a whole database; when it is missing or damaged, offers the
// backup (Yes restores it and leaves the connection closed, No ends the program; a
// damaged database without a whole backup ends the run, AppState::runRefused). A
// database in use by another program ends the run (reportsDatabaseFailed), one that
// cannot be opened for another reason is refused as above.
void OpenReportsDb(Program& program);
// reportsDatabaseFailed (reportdb/reports_connection.h) ends a run the database cannot take.
// RestoreReportsDb (app/reports_db_restore.h) puts "1.bak" back in place.

}  // namespace SetR7ProcessStatus
}  // namespace facetrix
