// What runs cut short left behind: each kind is found by the whole of the name the
// program gives it; a file another process still uses stays.

#include "app/leftover_cleanup.h"

#include "export/stone_data_window.h"
#include "platform/fs.h"
#include "platform/leftover_files.h"
#include "platform/settings.h"
#include "program.h"
#include "reports/report_file_export.h"
#include "reports/report_viewer.h"
#include "vb/step.h"

namespace facetrix {

void removeLeftovers(const Program& program) {
    vb::step([&] { platform::removeLeftoverCopies(program.folder.path()); });
    // A print killed before its PDF was whole: its copy under way, and the file of its own
    // name that the print dialog made (empty) to see it can be written, which would take
    // that name from the next print.
    vb::step([&] { platform::removeLeftoverCopies(program.folder.find("Printed")); });
    vb::step([&] { platform::removeUnfinishedPdfs(program.folder.find("Printed")); });
    vb::step([&] { platform::removeLeftoverCopiesOf(program.settings.file()); });
    // An export killed before its file was whole.
    vb::step([&] { removeKilledExports(program); });
    vb::step([] { reports::removePicturesOfEndedRuns(); });
    vb::step([] { removeScanCopiesOfEndedRuns(); });
    // A save of the stone-data export's workbook killed before it was whole.
    vb::step([&] { removeKilledStoneDataCopies(program); });
}

}  // namespace facetrix
