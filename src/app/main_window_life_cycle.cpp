// The main window's creation, activation and closing: shared constants at creation,
// the User Information focus and the semi-polish colours at activation, and a close
// that unloads every window, closes the connections, empties the picture table,
// deletes the working files and ends the program.

#include "app/main_window_shell.h"
#include "app/unsaved_settings.h"
#include "common/app_state.h"
#include "common/common_state.h"
#include "common/grading_state.h"
#include "common/profile_readers.h"
#include "forms/forms.h"
#include "forms/windows/frmgrading.h"
#include "input/input_state.h"
#include "platform/fs.h"
#include "platform/program_end.h"
#include "program.h"
#include "reportdb/reports_connection.h"
#include "vb/step.h"

namespace facetrix {

std::string appDriveOf(const std::string& folderPath) {
    const auto colon = folderPath.find(':');
    return colon == std::string::npos ? std::string() : folderPath.substr(0, colon + 1);
}

void frmgrading::Form_Initialize() {
    auto& app = program_.app;
    app.AppDrive = appDriveOf(program_.folder.path().string());
    CurrentButtonIndex = 0;
    program_.input.SemiPolishedFlag = 0;
    program_.input.WeightFactor = 1;
    app.ctype = GetString("NumericalParameters", "CUTTING_TYPE", program_.folder.find("Test.txt"));
}

void frmgrading::Form_Activate() {
    vb::step([&] {
        if (UserDataFocusPending && frmUserData.Visible()) UserBox[0].SetFocus();
    });
    UserDataFocusPending = false;
    if (program_.input.SemiPolishedFlag == 1) {
        vb::step([&] { semiPolishLabel.setBackColor(forms::rgb(255, 255, 200)); });
        vb::step([&] { semiPolishLabel.setForeColor(forms::rgb(255, 100, 100)); });
    }
}

void frmgrading::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) {
    // The other windows close with this one; its own unload then ends the program.
    program_.app.mainWindowClosing = true;
    program_.forms.unloadAll(this);
    auto& common = program_.common;
    for (db::Connection* connection : {&common.ReportConnection, &common.ClassConnection, &common.ClassNameConnection})
        if (connection->isOpen()) connection->close();
}

void frmgrading::Form_Unload(int& /*cancel*/) {
    auto& reports = program_.common.ReportConnection;
    vb::step([&] {
        if (!reports.isOpen()) OpenConnection(program_);
    });
    vb::step([&] { reports.execute("DELETE FROM IMAGES"); });
    vb::step([&] {
        if (program_.app.gradeExport.is_open()) program_.app.gradeExport.close();
    });
    for (const char* name : {"TEST.TXT", "RoughValues.txt", "Rough_recut.txt"})
        vb::step([&] { program_.folder.deleteIfPresent(name); });
    sayUnsavedSettings(program_);
    // The window goes back to its design, and the result panel with it.
    program_.grading.panel = ResultPanel{};
    endProgram();
}

void MnuExit_Click(Program& program) { program.forms.get<frmgrading>(program).Unload(); }

}  // namespace facetrix
