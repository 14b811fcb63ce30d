// The report window's import of the rough planning export "ROUGH_RECUT.txt": its
// lines into roughdata1 to roughdata4, then the summary runs of roughdata5.

#include "forms/windows/report_form.h"
#include "platform/fs.h"
#include "program.h"
#include "reportdb/import_line_scheme.h"
#include "reportdb/report_window_import.h"
#include "reportdb/rough_recut_import.h"

#include <string>

namespace facetrix {

void SemiMainRough(ReportForm& form) {
    // An empty line is a piece of the key before it, as any line without "=".
    importRoughKeys(form.OwnReportConnection, importLines(form.program().folder.find("ROUGH_RECUT.txt")),
                    {.skipEmpty = false});
    LoadRoughSummary(form);
}

void LoadRoughSummary(ReportForm& form) {
    fillRoughSummary(form.OwnReportConnection, form.program().folder.find("ROUGH_RECUT.txt"));
}

}  // namespace facetrix
