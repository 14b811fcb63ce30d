// The main window's creation, activation and closing: shared constants at creation,
// the User Information focus and the semi-polish colours at activation, and a close
// that unloads every window, closes the connections, empties the picture table,
// deletes the working files and ends the program.

#include "app/frmgrading.h"
#include "app/main_window_shell.h"
#include "app/unsaved_settings.h"
#include "common/app_state.h"
#include "common/common_state.h"
#include "common/grading_state.h"
#include "common/profile_readers.h"
#include "common/recut_state.h"
#include "forms/forms.h"
#include "input/input_state.h"
#include "platform/dialogs.h"
#include "platform/fs.h"
#include "platform/program_end.h"
#include "program.h"
#include "reportdb/plan_files.h"
#include "reportdb/reports_connection.h"
#include "reports/operator_message.h"
#include "vb/step.h"

namespace facetrix {

std::string appDriveOf(const std::string& folderPath) {
    const auto colon = folderPath.find(':');
    return colon == std::string::npos ? std::string() : folderPath.substr(0, colon + 1);
}

void frmgrading::Form_Initialize() {
    auto& app = program().app;
    app.AppDrive = appDriveOf(program().folder.path().string());
    CurrentButtonIndex = 0;
    program().input.SemiPolishedFlag = 0;
    program().input.WeightFactor = 1;
    app.ctype = GetString("NumericalParameters", "CUTTING_TYPE", program().folder.find("Test.txt"));
}

void frmgrading::Form_Activate() {
    vb::step([&] {
        if (UserDataFocusPending && frmUserData.Visible()) UserBox[0].SetFocus();
    });
    UserDataFocusPending = false;
    if (program().input.SemiPolishedFlag == 1) {
        vb::step([&] { semiPolishLabel.setBackColor(forms::rgb(255, 255, 200)); });
        vb::step([&] { semiPolishLabel.setForeColor(forms::rgb(255, 100, 100)); });
    }
}

namespace {

// The end of the program deletes the working copy "Test.txt": a stone that was changed,
// or is kept in no file of its own (the stone of the report window among them), is only
// given up when the operator says so.
bool closeConfirmed(Program& program) {
    const auto& input = program.input;
    const bool reportWindowStone = program.app.stoneOnReportWindow && program.folder.present("Test.txt");
    if (!reportWindowStone && (!input.StoneLoaded || input.StoneSaved)) return true;
    return programEndConfirmed(program);
}

}  // namespace

void frmgrading::Form_QueryUnload(int& cancel, int unloadMode) {
    // Every way out the operator takes (Esc, "Exit" of the tool bar and of the File menu,
    // the close box) asks alike before an edit is lost.
    if (unloadMode == forms::UnloadMode::FormControlMenu && !closeConfirmed(program())) {
        cancel = 1;
        return;
    }
    // The other windows close with this one; its own unload then ends the program.
    program().app.mainWindowClosing = true;
    program().forms.unloadAll(this);
    auto& common = program().common;
    for (db::Connection* connection : {&common.ReportConnection, &common.ClassConnection, &common.ClassNameConnection})
        if (connection->isOpen()) connection->close();
}

void frmgrading::Form_Unload(int& /*cancel*/) {
    auto& reports = program().common.ReportConnection;
    vb::step([&] {
        if (!reports.isOpen()) OpenConnection(program());
    });
    vb::step([&] { reports.execute("DELETE FROM IMAGES"); });
    vb::step([&] {
        if (program().app.gradeExport.is_open()) program().app.gradeExport.close();
    });
    // A plan whose records are still to be stored stays, to be imported again.
    for (const char* name : {"TEST.TXT", "RoughValues.txt", "Rough_recut.txt"})
        if (!planWaits(program(), name)) vb::step([&] { program().folder.deleteIfPresent(name); });
    sayUnsavedSettings(program());
    // The window goes back to its design, and the result panel, the recut panel, the boxes
    // and the grader's choices with it.
    program().grading.panel = ResultPanel{};
    program().recut.panel = RecutPanel{};
    program().input.ShownParams = {};
    program().grading.choices = WindowChoices{};
    endProgram();
}

void MnuExit_Click(Program& program) { program.forms.get<frmgrading>(program).userClose(); }

}  // namespace facetrix
