// The report window's import of the recut model's export "TEST_RECUT.TXT" into
// RecutRound1, with the run's cutting type in the UserData row; the export is removed once
// its records are stored.

#include "common/app_state.h"
#include "forms/windows/report_form.h"
#include "platform/fs.h"
#include "program.h"
#include "reportdb/import_line_scheme.h"
#include "reportdb/plan_files.h"
#include "reportdb/report_window_import.h"
#include "vb/step.h"

#include <string>

namespace facetrix {

void SemiMainRecut(ReportForm& form) {
    using vb::step;
    Program& program = form.program();
    auto& connection = form.OwnReportConnection;
    const auto lines = importLines(program.folder.find("TEST_RECUT.TXT"));

    ImportTransaction transaction(connection);
    step([&] { connection.execute("Delete from RecutRound1"); });
    StoneTableRows recut;
    recut.open(connection, {"RecutRound1"});
    recut.begin(101);
    markUserDataShape(form.ReportFormUserData, 101, program.app.CuttingType);

    // Each line after the first by its key ("N/A" for an empty value); a line without
    // "=" is a further piece of the key before it.
    KeyValueSplit split;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (!split.split(lines[i])) continue;
        recut.writeOrNA(split.key(), split.value());
    }
    if (lines.size() > 1) recut.save();
    recut.close();

    step([&] { form.ReportFormUserData.update(); });
    step([&] { form.ReportFormResultSet.update(); });
    planImported(program, "TEST_RECUT.txt", true);
}

}  // namespace facetrix
