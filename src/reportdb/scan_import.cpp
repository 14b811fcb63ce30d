// The message for a missing working copy, the choice of the files to import with their
// hooks and modes, and the report pictures; the line-by-line import into the shape's
// tables is filled in by the import itself.

#include "reportdb/scan_import.h"

#include "app/program_end.h"
#include "app/report_pictures.h"
#include "app/splash_screen.h"
#include "platform/hooks.h"
#include "program.h"
#include "vb/step.h"

namespace facetrix {

void LoadPolishData(Program& program) {
    if (!program.folder.present("TEST.txt")) {
        platform::MessageRequest message;
        message.prompt = " PolishDataExport file not present.\r\nLOAD Project/MEASURE diamond Properly.";
        message.buttons = platform::MsgBoxButtons::OKCancel;
        message.icon = platform::MsgBoxIcon::Critical;
        message.title = "Confirmation";
        program.dialogs().msgBox(message);
        return;
    }
    if (platform::hookPresent(program.folder, "Data_End.bat")) {
        platform::runHook(program.folder, "Data_End.bat");
        endProgram();
    }
}

void PolishMain(Program& program) {
    const auto& folder = program.folder;
    bool any = false;
    if (folder.present("Test.txt")) {
        any = true;
        LoadPolishData(program);
    }
    if (folder.present("ROUGH_RECUT.txt")) {
        any = true;
        program.forms.get<Splash_Screen>().Show();
        platform::runHook(folder, "Rough_recut.bat");
    }
    if (folder.present("POLISH_RECUT.txt")) {
        any = true;
        program.forms.get<Splash_Screen>().Show();
        program.app.CuttingType = "SemiPolish";
        folder.deleteIfPresent("POLISH_RECUT.txt");
        platform::runHook(folder, "Polish_recut.bat");
    }
    if (folder.present("RoughValues.txt")) {
        any = true;
        program.app.CuttingType = "Rough";
        folder.deleteIfPresent("RoughValues.txt");
        platform::runHook(folder, "Roughvalues.bat");
    }
    if (any) return;
    platform::MessageRequest message;
    message.prompt = "No Data Files (txt) Files Found !!!\r\nLOAD Project/Re-MEASURE diamond Properly.";
    message.icon = platform::MsgBoxIcon::Critical;
    message.title = "Confirmation";
    program.dialogs().msgBox(message);
    endProgram();
}

void SavePictures(Program& program) { SetR7ProcessStatus::storeReportPictures(program, PictureErrors::Silent); }

}  // namespace facetrix
