// The restore of the reports database from the backup "1.bak" beside the program.

#include "reportdb/reports_db_restore.h"

#include "platform/db/connection.h"
#include "platform/fs.h"
#include "program.h"
#include "vb/step.h"

namespace facetrix::SetR7ProcessStatus {

std::filesystem::path reportsDatabasePath(const Program& program) { return program.folder.find("Reports.mdb"); }

bool RestoreReportsDb(Program& program) {
    // Only a backup that is a whole database replaces the file, in one rename: without
    // one the database stays as it is, whatever state it is in.
    const auto backup = program.folder.find("1.bak");
    if (!db::databaseIsWhole(backup)) return false;
    return vb::step([&] { platform::copyFileDurably(backup, reportsDatabasePath(program)); });
}

}  // namespace facetrix::SetR7ProcessStatus
