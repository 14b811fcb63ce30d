// The stone shown recorded whole into a reports database copied back from its backup.

#include "app/records_from_backup.h"

#include "app/commands_on_stone_shown.h"
#include "common/app_state.h"
#include "common/common_state.h"
#include "common/recut_state.h"
#include "forms/forms.h"
#include "input/main_window_link.h"
#include "program.h"
#include "reportdb/reports_connection.h"
#include "reportdb/reports_db_restore.h"
#include "reportdb/stone_shown_tables.h"
#include "reports/show_report.h"
#include "vb/step.h"

namespace facetrix {

void followBackupCopy(Program& program) {
    auto& app = program.app;
    if (!mainWindowHasStone(program) || app.mainWindowClosing) return;
    // The step began without a file to write: what it writes from here on, the stone's
    // records with it, goes to the file copied back as one batch.
    program.forms.keepRoadSoFar();
    auto& reports = program.common.ReportConnection;
    vb::step([&] {
        if (reports.isOpen()) reports.close();
    });
    vb::step([&] { reports.open(SetR7ProcessStatus::reportsDatabasePath(program)); });
    emptyStoneShownTables(reports);
    program.recut.RecutCandidates = {};
    vb::step([&] { mainwin::clearRecutPanel(program); });
    app.shownNotStored =
        SetR7ProcessStatus::reportsDatabasePath(program).string() +
        " was copied from the backup 1.bak, which holds the records of an earlier run, not of the stone shown.";
    // The reports shown read the records as they stand once the step has stored the stone.
    followStoredState(program);
}

}  // namespace facetrix
