// The main window's keys and tool bar: both only dispatch to the commands of other
// parts. The window sees every key before the focused control and leaves it to it.

#include "app/commands_on_stone_shown.h"
#include "app/frmgrading.h"
#include "app/main_window_shell.h"
#include "app/parameter_boxes.h"
#include "app/recut_commands.h"
#include "app/report_commands.h"
#include "app/scan_export_open.h"
#include "app/stone_commands.h"
#include "app/stone_file_open.h"
#include "borderline/border_check.h"
#include "borderline/border_viewer.h"
#include "common/app_state.h"
#include "common/common_state.h"
#include "engines/gia/facetware_entry.h"
#include "engines/gia/gia_state.h"
#include "forms/forms.h"
#include "forms/windows/report_windows.h"
#include "forms/windows/small_windows.h"
#include "grading/grading_dispatch.h"
#include "grading/linked_values.h"
#include "grading/parameter_sets.h"
#include "grading/stone_edit.h"
#include "input/input_state.h"
#include "input/stone_files.h"
#include "platform/dialogs.h"
#include "platform/fs.h"
#include "program.h"
#include "reportdb/export_refusal.h"
#include "reportdb/record_writers.h"
#include "symmetry/symmetry_windows.h"
#include "vb/step.h"

namespace facetrix {

namespace {

// The keys of the letter commands and of the User Information frame.
bool characterKey(int keyCode) { return (keyCode >= 'A' && keyCode <= 'Z') || keyCode == 192; }

bool functionKey(int keyCode) { return keyCode >= 112 && keyCode <= 123; }

// F1 to F10, the keys of the ten preset buttons.
bool presetKey(int keyCode) { return keyCode >= 112 && keyCode <= 121; }

}  // namespace

// Tool buttons 12 ("Actual Data") and 13 ("Recut Data") are enabled opposite to each other,
// whichever control chose the view.
void actualDataView(Program& program) {
    // Either view grades the stone shown again with its export's measurements.
    if (exportChangeRefused(program, "The actual view")) return;
    auto& w = program.forms.get<frmgrading>(program);
    w.ToolBar.Buttons(12).setEnabled(false);
    w.ToolBar.Buttons(13).setEnabled(true);
    showActualValues(program);
}

void recutDataView(Program& program) {
    if (exportChangeRefused(program, "The recut view")) return;
    auto& w = program.forms.get<frmgrading>(program);
    w.ToolBar.Buttons(12).setEnabled(true);
    w.ToolBar.Buttons(13).setEnabled(false);
    showRecutValues(program);
}

void frmgrading::Form_CommandChosen() {
    const forms::Control* focused = ActiveControl();
    for (auto& box : TeBox)
        if (&box == focused) {
            if (takeTypedValue(program(), static_cast<int16_t>(box.Index()))) stoneEdited(program());
            return;
        }
}

void frmgrading::Form_KeyDown(int& KeyCode, int Shift) {
    if (frmUserData.Visible() || UserDataOpen) return;
    // What is typed into a box edits the box: there no letter is a command.
    const bool typing = typingIntoActiveControl();
    if (Shift == 2) {
        // Ctrl+F1 to Ctrl+F10 press the preset buttons "CTRL+F1" to "CTRL+F10". Ctrl with
        // any other key (Ctrl alone, a copy in a box, a menu's shortcut) presses none of
        // them, so it ticks no "MANUAL ENTRY" and changes nothing of the stone. The key is
        // a left press on its button: the same command, which also stores what it shows.
        if (presetKey(KeyCode)) {
            Form_CommandChosen();
            auto& button = cmdF[KeyCode - 111];
            if (button.MouseDown) button.MouseDown(1, 0, 0, 0);
        }
        return;
    }
    if (typing && characterKey(KeyCode)) return;
    switch (KeyCode) {
        case 27:
            userClose();
            break;
        case 65:  // A
            runOnStone(program(), stoneCommand::actualView);
            break;
        case 66:  // B
            runOnStone(program(), stoneCommand::borderCheck);
            break;
        case 68:  // D
            openPrinterSettings(program());
            break;
        case 70:  // F
            openGiaFacetWare(program());
            break;
        case 76:  // L
            refreshReportsCommand(program());
            break;
        case 80:  // P
            runOnStone(program(), stoneCommand::print);
            break;
        case 82:  // R
            runOnStone(program(), stoneCommand::recutView);
            break;
        case 85:  // U
            recutToOriginalSymmetry(program());
            break;
        case 192:  // the back quote: the User Information frame
            UserDataOpen = true;
            LoadUserData(program());
            frmUserData.setVisible(true);
            UserBox[0].SetFocus();
            break;
        default:
            if (!functionKey(KeyCode)) break;
            // A report key shows and prints the stone with what a box holds typed.
            Form_CommandChosen();
            cmdsd_Click(program(), static_cast<int16_t>(KeyCode - 112));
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
        if (mainWindowHasStone(program)) Command13_Click(program);
    } else if (key == "ExpYKData") {
        runOnStone(program, stoneCommand::save);
    } else if (key == "ActData") {
        runOnStone(program, stoneCommand::actualView);
    } else if (key == "Open") {
        MnuOpen_Click(program);
    } else if (key == "RctData") {
        runOnStone(program, stoneCommand::recutView);
    } else if (key == "OpnAccess" || key == "PrintDir") {
        bool print = key == "PrintDir";
        ReportDirect(program, print);
    } else if (key == "DMview") {
        runOnStone(program, stoneCommand::diamCalc);
    } else if (key == "GiaFacet") {
        runOnStone(program, stoneCommand::facetWareFormAgain);
    } else if (key == "ChLmt") {
        runOnStone(program, stoneCommand::borderLimits);
    } else if (key == "AutoGRD") {
        searchRecutDirectly(program);
    } else if (key == "OptiSym") {
        showOpticalSymmetry(program);
    } else if (key == "NewReports") {
        // The stone graded on the report window, which "Facetrix" left for this one: its
        // window again, on the export that holds it.
        if (program.app.stoneOnReportWindow) {
            if (!workingExportRefused(program, "New Reports")) program.forms.get<ReportForm>(program).Show();
            return;
        }
        const NewStoneFromExport stone(program, "New Reports");
        if (!stone.goesOn()) return;
        // The report window imports and grades the working export: without one it would
        // grade the stone without its measurements.
        if (!program.folder.present("Test.txt")) {
            platform::MessageRequest message;
            message.prompt =
                "There is no scan export Test.txt beside the program: New Reports reads it, so "
                "nothing was graded or stored.";
            message.icon = platform::MsgBoxIcon::Exclamation;
            program.dialogs().msgBox(message);
            return;
        }
        // The FacetWare figures are the report window's, of the stone it grades: the stone as
        // recorded, never a proposal shown beside it (whose figures would stay for the stone
        // as loaded after RELOAD). The main window keeps its stone. The main window's reports
        // connection stays open: the report window's own load stores the GIA symmetry record
        // through it, and the main window's roads after it (Load Reports) write through it.
        fillRecordedStoneFacetWareFigures(program);
        program.forms.get<ReportForm>(program).Show();
    } else if (key == "RepSetting") {
        program.forms.get<frmPrinterSetting>(program).Show();
    } else if (key == "Exit") {
        w.userClose();
    }
}

}  // namespace facetrix
