// The main window's import of a semi-polished stone's recut plan "POLISH_RECUT.txt"
// into RecutRound1, item by item; the plan is removed once its records are stored.

#include "common/app_state.h"
#include "common/common_state.h"
#include "common/reportdb_state.h"
#include "platform/fs.h"
#include "program.h"
#include "reportdb/import_line_scheme.h"
#include "reportdb/plan_files.h"
#include "reportdb/reports_connection.h"
#include "reportdb/scan_import.h"
#include "vb/step.h"

#include <string>

namespace facetrix {

void SemiMainRecut(Program& program) {
    using vb::step;
    auto& connection = program.common.ReportConnection;
    auto& state = program.reportdb;
    const auto items = importItems(program.folder.find("POLISH_RECUT.TXT"));

    ImportTransaction transaction(connection);
    step([&] { connection.execute("Delete from RecutRound1"); });
    StoneTableRows recut;
    recut.open(connection, {"RecutRound1"});
    recut.begin(101);
    // The user-information row the polished import left current takes the run's mode.
    markUserDataShape(state.UserRec, 101, program.app.CuttingType);

    // Each item to the column of its key ("N/A" for an empty value); the pieces of a
    // value holding commas follow one another into its column. A blank line (an empty
    // item) carries nothing and is passed over.
    KeyValueSplit split;
    for (std::size_t i = 1; i < items.size(); ++i) {
        if (items[i].empty() || !split.split(items[i])) continue;
        recut.writeOrNA(split.key(), split.value());
    }
    if (items.size() > 1) recut.save();
    recut.close();

    step([&] { state.UserRec.update(); });
    step([&] { state.CutSymRec.update(); });
    planImported(program, "POLISH_RECUT.txt", true);
}

}  // namespace facetrix
