// Keeping the reports database "Reports.mdb" usable: compacted once per start with the
// previous file kept as "1.bak", opened when compaction failed, put back from the
// backup, and made sure of before pictures are stored.
#pragma once

#include <filesystem>

#include "app/reports_db_restore.h"

namespace facetrix {

struct Program;

namespace SetR7ProcessStatus {

// Compacts the database at path through "temp.mdb", keeping the old file as "1.bak";
// nothing when the file is missing. A failing step runs OpenReportsDb.
void CompactReportsDb(Program& program, const std::filesystem::path& path);
// Opens ReportConnection; when that cannot be done, offers the backup (Yes restores it
// and leaves the connection closed, No ends the program).
void OpenReportsDb(Program& program);
// RestoreReportsDb (app/reports_db_restore.h) puts "1.bak" back in place.
// Offers the backup when "Reports.mdb" is missing (No returns), then (re)opens
// ReportConnection; every error ignored.
void EnsureReportsDb(Program& program);

}  // namespace SetR7ProcessStatus
}  // namespace facetrix
