// Placeholders of the report commands; the report list, the multi-lab grading, the
// report refresh, the reports themselves and the user information are filled in by
// the report presentation.

#include "reports/report_commands.h"

#include "borderline/border_check.h"
#include "platform/hooks.h"
#include "program.h"
#include "reportdb/record_writers.h"
#include "reportdb/scan_import.h"
#include "reports/report_windows.h"
#include "vb/step.h"

namespace facetrix {

void chkpolish_Click(Program& program, int16_t /*Index*/) {
    if (!program.input.StoneLoaded) return;
}

void Command51_Click(Program& /*program*/) {}

void Command13_Click(Program& program) {
    if (program.borderline.BorderChecked == 0) LimitGridLayout::CheckCutBorder(program, 0);
    SetDBData(program, "YK08_RECUT", "RCT_");
    SaveFacetDat(program);
}

void Command5_Click(Program& program) {
    if (!program.folder.present("Reports.mdb")) {
        platform::MessageRequest message;
        message.prompt = "Reports.mdb Database not found.Please copy from backup";
        program.dialogs().msgBox(message);
        return;
    }
    auto& classes = program.common.ClassConnection;
    vb::step([&] {
        if (classes.isOpen()) classes.close();
    });
    vb::step([&] { classes.open(program.folder.find("Class.mdb")); });
    vb::step([&] { PolishMain(program); });
}

void cmdsd_Click(Program& /*program*/, int16_t /*Index*/) {}

void Command2_Click(Program& /*program*/) {}

void Command4_Click(Program& program) { program.forms.get<frmPrinterSetting>().Show(); }

void Command6_Click(Program& program) { platform::runHook(program.folder, "UserExport.bat"); }

void LoadUserData(Program& /*program*/) {}

}  // namespace facetrix
