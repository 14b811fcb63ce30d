// The restore of the reports database from the backup "1.bak" beside the program.

#include "app/reports_db_restore.h"

#include "platform/fs.h"
#include "program.h"
#include "vb/step.h"

namespace facetrix::SetR7ProcessStatus {

void RestoreReportsDb(Program& program) {
    // The database keeps the spelling it had beside the program.
    const auto database = program.folder.find("reports.mdb");
    vb::step([&] { platform::deleteFile(database); });
    vb::step([&] { platform::copyFile(program.folder.find("1.bak"), database); });
}

}  // namespace facetrix::SetR7ProcessStatus
