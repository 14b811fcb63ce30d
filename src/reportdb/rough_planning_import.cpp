// The report window's import of the rough planning export "ROUGH_RECUT.txt": its
// lines into roughdata1 to roughdata4, then the summary runs of roughdata5.

#include "forms/windows/report_form.h"
#include "platform/fs.h"
#include "program.h"
#include "reportdb/import_line_scheme.h"
#include "reportdb/report_window_import.h"
#include "reportdb/rough_recut_import.h"
#include "vb/step.h"

#include <string>

namespace facetrix {

namespace {

// The first pass: every line after the first into roughdata1 to roughdata4; an empty
// UserData gets a row RID 101.
void importRoughLines(ReportForm& form) {
    using vb::step;
    Program& program = form.program();
    auto& connection = form.OwnReportConnection;
    const auto lines = importLines(program.folder.find("ROUGH_RECUT.txt"));
    ImportTransaction transaction(connection);
    for (const char* table : {"roughdata1", "roughdata2", "roughdata3", "roughdata4"})
        step([&] { connection.execute(std::string("Delete from ") + table); });
    StoneTableRows rows;
    rows.open(connection, {"RoughData1", "RoughData2", "RoughData3", "RoughData4"});
    db::Recordset userData;
    step([&] { userData.open(connection, "Select * from userdata"); });
    step([&] {
        if (userData.recordCount() == 0) {
            userData.addNew();
            userData.setField("RID", 101);
            userData.update();
        }
    });
    closeWhenOpen(userData);
    rows.begin(101);

    // An empty line is a piece of the key before it, as any line without "=".
    writeRoughKeys(rows, lines, false);
    if (lines.size() > 1) rows.save();
    rows.close();
}

}  // namespace

void SemiMainRough(ReportForm& form) {
    importRoughLines(form);
    LoadRoughSummary(form);
}

void LoadRoughSummary(ReportForm& form) {
    fillRoughSummary(form.OwnReportConnection, form.program().folder.find("ROUGH_RECUT.txt"));
}

}  // namespace facetrix
