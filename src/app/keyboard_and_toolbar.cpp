// The main window's keys and tool bar: both only dispatch to the commands of other
// parts. The window sees every key before the focused control and leaves it to it.

#include "forms/windows/frmgrading.h"
#include "app/main_window_shell.h"
#include "grading/grading_dispatch.h"
#include "grading/linked_values.h"
#include "grading/parameter_boxes.h"
#include "grading/parameter_sets.h"
#include "borderline/border_check.h"
#include "borderline/border_viewer.h"
#include "engines/gia/facetware_entry.h"
#include "app/scan_export_open.h"
#include "app/stone_file_open.h"
#include "input/stone_files.h"
#include "program.h"
#include "app/recut_commands.h"
#include "reportdb/record_writers.h"
#include "reports/report_commands.h"
#include "forms/windows/report_windows.h"
#include "symmetry/symmetry_windows.h"
#include "forms/windows/small_windows.h"
#include "vb/step.h"

namespace facetrix {

namespace {

// Tool buttons 12 ("Actual Data") and 13 ("Recut Data") are enabled opposite to each other.
void showActualView(frmgrading& w) {
    w.ToolBar.Buttons(12).setEnabled(false);
    w.ToolBar.Buttons(13).setEnabled(true);
    MnuActual_Click(w.program());
}

void showRecutView(frmgrading& w) {
    w.ToolBar.Buttons(12).setEnabled(true);
    w.ToolBar.Buttons(13).setEnabled(false);
    MnuRecut_Click(w.program());
}

}  // namespace

void frmgrading::Form_KeyDown(int& KeyCode, int Shift) {
    if (frmUserData.Visible() || UserDataOpen) return;
    if (Shift == 2) {
        cmdF_MouseDown(program_, static_cast<int16_t>(KeyCode - 111), 1, 0, 0, 0);
        return;
    }
    switch (KeyCode) {
        case 27:
            Unload();
            break;
        case 65:  // A
            showActualView(*this);
            break;
        case 66:  // B
            Border_line_Click(program_);
            break;
        case 68:  // D
            Command4_Click(program_);
            break;
        case 70:  // F
            Image9_DblClick(program_);
            break;
        case 76:  // L
            refreshReportsCommand(program_);
            break;
        case 80:  // P
            Command2_Click(program_);
            break;
        case 82:  // R
            showRecutView(*this);
            break;
        case 85:  // U
            Command1_Click(program_);
            break;
        case 192:  // the back quote: the User Information frame
            UserDataOpen = true;
            LoadUserData(program_);
            frmUserData.setVisible(true);
            UserBox[0].SetFocus();
            break;
        default:
            if (KeyCode >= 112 && KeyCode <= 123) cmdsd_Click(program_, static_cast<int16_t>(KeyCode - 112));
            break;
    }
}

void frmgrading::Form_KeyPress(int& KeyAscii) {
    // Enter moves on to the next control, as a Tab would.
    if (KeyAscii == 13) vb::step([&] { focusNext(); });
}

void ToolBar_ButtonClick(Program& program, const forms::ToolbarButton& Button) {
    auto& w = program.forms.get<frmgrading>(program);
    const std::string& key = Button.Key();
    if (key == "HPData") {
        MnuLoadHPData_Click(program);
        Command13_Click(program);
    } else if (key == "ExpYKData") {
        MnuSaveYKData_Click(program);
    } else if (key == "ActData") {
        showActualView(w);
    } else if (key == "Open") {
        MnuOpen_Click(program);
    } else if (key == "RctData") {
        showRecutView(w);
    } else if (key == "OpnAccess" || key == "PrintDir") {
        bool print = key == "PrintDir";
        ReportDirect(program, print);
    } else if (key == "DMview") {
        showDiamCalcViewer(program);
    } else if (key == "GiaFacet") {
        program.gia.FacetWareFormShown = false;
        MnuGiaFacetWareData_Click(program);
    } else if (key == "ChLmt") {
        program.app.OptBorderlineChecking = std::string(1, '1');
        LimitGridLayout::CheckCutBorder(program, -1);
    } else if (key == "AutoGRD") {
        AutoGrade(program);
    } else if (key == "OptiSym") {
        showOpticalSymmetry(program);
    } else if (key == "NewReports") {
        program.gia.FacetWareFormShown = true;
        MnuGiaFacetWareData_Click(program);
        if (program.common.ReportConnection.isOpen()) program.common.ReportConnection.close();
        program.forms.get<ReportForm>(program).Show();
    } else if (key == "RepSetting") {
        program.forms.get<frmPrinterSetting>(program).Show();
    } else if (key == "Exit") {
        w.Unload();
    }
}

}  // namespace facetrix
