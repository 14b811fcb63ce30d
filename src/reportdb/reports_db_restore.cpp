// The restore of the reports database from the backup "1.bak" beside the program.

#include "reportdb/reports_db_restore.h"

#include "platform/db/connection.h"
#include "platform/fs.h"
#include "platform/processes.h"
#include "program.h"
#include "vb/step.h"

namespace facetrix::SetR7ProcessStatus {

std::filesystem::path reportsDatabasePath(const Program& program) { return program.folder.find("Reports.mdb"); }

namespace {

// A database file the backup may replace: none there, or one that is really damaged
// (locked by another program, or one this program may not read, is no damage) and that
// no other program has open.
bool replaceable(const std::filesystem::path& database) {
    std::error_code ec;
    if (!std::filesystem::exists(database, ec)) return true;
    return db::databaseState(database).damaged() && !platform::openedByAnotherProcess(database);
}

}  // namespace

bool RestoreReportsDb(Program& program) {
    // Only a backup that is a whole database replaces the file, in one rename: without
    // one the database stays as it is, whatever state it is in.
    const auto backup = program.folder.find("1.bak");
    const auto database = reportsDatabasePath(program);
    if (!db::databaseIsWhole(backup) || !replaceable(database)) return false;
    return vb::step([&] { platform::copyFileDurably(backup, database); });
}

}  // namespace facetrix::SetR7ProcessStatus
