// Keeping the reports database "Reports.mdb" usable: compacted once per start with the
// previous file kept as "1.bak", opened when compaction failed, put back from the
// backup, and made sure of before pictures are stored.
#pragma once

#include <filesystem>

#include "reportdb/reports_db_restore.h"

namespace facetrix {

struct Program;

namespace SetR7ProcessStatus {

// Keeps the database at path usable: nothing when the file is missing; a damaged file
// (SQLite's quick check) offers the backup; a whole one is copied to "1.bak" and, when a
// quarter of its pages are free, compacted into "temp.mdb", checked and renamed over it.
// Every file is written under a temporary name, flushed and renamed, so a crash at any
// point leaves a whole database and a whole backup. A failing step runs OpenReportsDb.
void CompactReportsDb(Program& program, const std::filesystem::path& path);
// Opens ReportConnection on a whole database; when that cannot be done, offers the
// backup (Yes restores it and leaves the connection closed, No ends the program; a
// damaged database without a whole backup ends the run, AppState::runRefused).
void OpenReportsDb(Program& program);
// RestoreReportsDb (app/reports_db_restore.h) puts "1.bak" back in place.
// Offers the backup when "Reports.mdb" is missing (No returns), then (re)opens
// ReportConnection; every error ignored.
void EnsureReportsDb(Program& program);

}  // namespace SetR7ProcessStatus
}  // namespace facetrix
