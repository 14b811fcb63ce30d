// Puts the start-up road's backup of the reports database back in place.
// Entry point of the start-up pipeline.
#pragma once

namespace facetrix {

struct Program;

namespace SetR7ProcessStatus {
// Deletes "reports.mdb" beside the program and copies "1.bak" to that name, each step
// with errors ignored: a missing backup leaves no database file behind. Opens nothing.
void RestoreReportsDb(Program& program);
}  // namespace SetR7ProcessStatus

}  // namespace facetrix
