// The main window's import dispatch: which scanner files lie beside the program,
// which import each one runs, the mode of the run and the hooks started after them.

#include "reportdb/scan_import.h"

#include "common/app_state.h"
#include "forms/forms.h"
#include "forms/windows/splash_screen.h"
#include "platform/dialogs.h"
#include "platform/fs.h"
#include "platform/hooks.h"
#include "platform/program_end.h"
#include "program.h"
#include "reportdb/plan_files.h"
#include "reportdb/polish_data_load.h"
#include "vb/step.h"
#include "vb/text.h"

namespace facetrix {
namespace {

void showSplash(Program& program) {
    vb::step([&] { program.forms.made<Splash_Screen>().Show(); });
}

// Hooks are started and left to run; a missing one starts nothing.
void startHook(Program& program, const char* batName) {
    vb::step([&] { platform::runHook(program.folder, batName); });
}

}  // namespace

void PolishMain(Program& program, bool onStoneShown) {
    using vb::step;
    auto& app = program.app;
    // The mode the recut plan or the rough mark gives the run; none on the stone shown.
    const auto takeMode = [&](const char* cutting, const char* shape) {
        if (onStoneShown) return;
        if (cutting) app.CuttingType = cutting;
        if (shape) app.ctype = shape;
    };
    bool found = false;
    bool splashShown = false;
    if (program.folder.present("TEST.TXT")) {
        step([&] { LoadPolishData(program); });
        found = true;
    }
    if (program.folder.present("ROUGH_RECUT.txt")) {
        takeMode(nullptr, "Brilliant");
        showSplash(program);
        splashShown = true;
        step([&] { SemiMainRough(program); });
        planImported(program, "ROUGH_RECUT.txt", false);
        startHook(program, "Rough_recut.bat");
        found = true;
    }
    if (program.folder.present("POLISH_RECUT.txt")) {
        takeMode(nullptr, "Brilliant");
        showSplash(program);
        splashShown = true;
        step([&] { SemiMainRecut(program); });
        takeMode("SemiPolish", nullptr);
        startHook(program, "Polish_recut.bat");
        found = true;
    }
    if (program.folder.present("RoughValues.txt")) {
        takeMode("Rough", "Rough");
        planImported(program, "RoughValues.txt", true);
        startHook(program, "Roughvalues.bat");
        found = true;
    }
    // The start-up road keeps the splash window to its end; a window command's import on the
    // stone shown takes it down, as nothing after it does, and left open it would keep the
    // keys from the main window.
    if (splashShown && onStoneShown) step([&] { program.forms.made<Splash_Screen>().Hide(); });
    if (!found) {
        app.nothingToRecord = true;
        platform::MessageRequest message;
        message.prompt = "No Data Files (txt) Files Found !!!\r\nLOAD Project/Re-MEASURE diamond Properly.";
        message.icon = platform::MsgBoxIcon::Critical;
        message.title = "Confirmation";
        program.dialogs().msgBox(message);
        endProgram();
    }
}

void LoadPolishData(Program& program) {
    if (!polishExportPresent(program)) return;
    loadShapeTables(program, program.app.ctype);
    endAtDataEndHook(program);
}

bool FieldExists(const db::Recordset& rs, const std::string& fieldName) {
    const std::string wanted = vb::UCase(fieldName);
    for (const auto& name : rs.fieldNames())
        if (vb::UCase(name) == wanted) return true;
    return false;
}

}  // namespace facetrix
