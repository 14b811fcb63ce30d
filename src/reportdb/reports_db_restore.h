// Puts the start-up road's backup of the reports database back in place.
// Entry point of the start-up pipeline.
#pragma once

#include <filesystem>

namespace facetrix {

struct Program;

namespace SetR7ProcessStatus {
// The reports database beside the program: "Reports.mdb" in the spelling present, that
// name when there is none.
std::filesystem::path reportsDatabasePath(const Program& program);
// Puts "1.bak" in the place of the reports database when it is a whole database (copied
// under a temporary name and renamed over it), and only where the database is missing or
// really damaged: never over a whole one, one that another program keeps locked, or one
// that another program has open. Otherwise the database is left as it is, never deleted.
// Opens nothing; returns whether the backup was put back.
bool RestoreReportsDb(Program& program);
}  // namespace SetR7ProcessStatus

}  // namespace facetrix
