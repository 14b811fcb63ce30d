// The small command handlers of the main window: the symmetry laboratory box and its
// details button, the border buttons, the reload and layout buttons, the tool and help
// launchers, the menu entries of the small dialogs, the help line and the size toggle
// of the User Information frame, "Disable Color". None handles errors of its own.

#include "app/colour_dialog.h"
#include "app/commands_on_stone_shown.h"
#include "app/frmgrading.h"
#include "app/main_window_shell.h"
#include "app/parameter_boxes.h"
#include "app/report_commands.h"
#include "borderline/border_check.h"
#include "borderline/border_viewer.h"
#include "common/common_state.h"
#include "engines/gia/facetware_entry.h"
#include "engines/gia/facetware_window.h"
#include "engines/gia/gia_state.h"
#include "engines/suggestion_panel.h"
#include "export/stone_data_window.h"
#include "forms/forms.h"
#include "forms/windows/lab_combination_dialog.h"
#include "forms/windows/small_windows.h"
#include "grading/graded_stones.h"
#include "grading/grading_dispatch.h"
#include "grading/linked_values.h"
#include "grading/parameter_sets.h"
#include "input/input_state.h"
#include "input/shown_stone.h"
#include "input/stone_files.h"
#include "platform/dialogs.h"
#include "platform/fs.h"
#include "platform/hooks.h"
#include "program.h"
#include "reportdb/export_refusal.h"
#include "reports/report_files.h"
#include "symmetry/gia_symmetry_step.h"
#include "symmetry/symmetry_windows.h"
#include "vb/failure.h"
#include "vb/failure_trace.h"
#include "vb/step.h"
#include "vb/text.h"

#include <functional>

namespace facetrix {

namespace {

frmgrading& mainWindow(Program& program) { return program.forms.get<frmgrading>(program); }

}  // namespace

// Starts a tool or help batch file beside the program without waiting; a missing file
// is told in a message box that names the command.
void startLauncher(Program& program, const char* batName, const std::string& what) {
    platform::runHookOrSay(program.folder, program.dialogs(), batName, what);
}

void AGSLabs_Click(Program& program) {
    const std::string lab = mainWindow(program).AGSLabs.Text();
    program.common.SettingsApi.RegMakeKey("AgsSymLab", lab, HKEY_CURRENT_USER, "SOFTWARE\\Brillora\\Settings");
    // The choice is kept; a window without a stone of its own grades nothing with it.
    if (!mainWindowHasStone(program)) return;
    refreshGiaSymmetry(program);
    if (lab != "GIA") mainWindow(program).aSYM.setText(GetSymClass(program, lab));
}

void BtnDetailsAGS_Click(Program& program) {
    auto& w = mainWindow(program);
    const std::string lab = w.AGSLabs.Text();
    if (lab == "GIA") {
        showGiaSymmetryDetails(program);
    } else {
        w.aSYM.setText(GetSymClass(program, lab));
        showSymmetryDetails(program);
    }
    CheckSymBorder(program, 0);
}

void GIAFWUTIL_Click(Program& program) { openGiaFacetWare(program); }

namespace {

// The entry puts the GIA-rounded values into the array and the boxes for its figures; the
// window keeps the stone it grades, also when the entry fails.
void fillFigures(Program& program, const std::function<void()>& entry) {
    const ShownStone shown(program);
    program.gia.FacetWareFormShown = true;
    try {
        entry();
    } catch (...) {
        shown.putBack();
        throw;
    }
    shown.putBack();
}

}  // namespace

void fillFacetWareFigures(Program& program) {
    fillFigures(program, [&] { MnuGiaFacetWareData_Click(program); });
}

void fillRecordedStoneFacetWareFigures(Program& program) {
    ParamArray recorded = recordedStoneValues(program);
    // The stone as recorded is no recut proposal: its values are the entry's own.
    const bool recutValues = !stoneAsRecordedAside(program) && program.input.FacetWareValuesSet;
    fillFigures(program, [&] { facetWareEntry(program, recorded, recutValues); });
}

void showFacetWareForm(Program& program) {
    const bool show = !program.gia.FacetWareFormShown;
    fillFacetWareFigures(program);
    if (show) program.forms.get<FrmGiaFCT>(program).Show(forms::ShowMode::Modal);
}

void BtnHideSug_Click(Program& program) { mainWindow(program).suggestions->BtnHideSug_Click(); }

void borderCheckOnStoneShown(Program& program) {
    if (!exportChangeRefused(program, "The border check")) Border_line_Click(program);
}

void resizeWindow(Program& program) {
    // A short or malformed layout file keeps what was placed before the bad value and
    // tells the operator which value it stopped at.
    try {
        setwindowsize(program);
    } catch (const vb::Failure& failure) {
        vb::noteCaught(failure);
        platform::MessageRequest message;
        message.prompt = "winpos.txt: " + failure.description();
        message.icon = platform::MsgBoxIcon::Information;
        program.dialogs().msgBox(message);
    }
}

void Command14_Click(Program& program) { resizeWindow(program); }

void Command15_Click(Program& program) { openGiaFacetWare(program); }

void Command16_Click(Program& program) { startLauncher(program, "HP_Secure.bat", "HP Secure"); }

void expDatautil_Click(Program& program) { runUserExport(program); }

void MnuStoneDataExport_Click(Program& program) {
    // The window appends the stone's grades to the working export and exports its values.
    if (refusedWithoutScanExport(program, "\"Vuvide Data Export...\"")) return;
    // Its boxes are filled from the working export and its Enter reads it again: one the
    // scanner wrote over the stone shown, or one that cannot be graded, does not open it.
    if (workingExportRefused(program, "The stone-data export")) return;
    program.forms.get<FrmStoneID>(program).Show(forms::ShowMode::Modal);
}

void labce_Click(Program& program) { startLauncher(program, "class.bat", "Lab Creation and Editing"); }

void MnuContents_Click(Program& program) { startLauncher(program, "YK_HELP.bat", "The help manual"); }

void MnuAboutYK_Click(Program& program) { program.forms.get<FrmAbout>(program).Show(forms::ShowMode::Modal); }

void MnuColors_Click(Program& program) { program.forms.get<FrmColor>(program).Show(forms::ShowMode::Modal); }

void MnuCombinations_Click(Program& program) { program.forms.get<FrmLabCombi>(program).Show(forms::ShowMode::Modal); }

void MnuEnableColor_Click(Program& program) {
    auto& menu = mainWindow(program).MnuEnableColor;
    menu.setChecked(!menu.Checked());
    vb::step([&] {
        program.common.SettingsApi.RegMakeKey("EnableColor", menu.Checked() ? "-1" : "0", HKEY_CURRENT_USER,
                                              "SOFTWARE\\Brillora\\Tools");
    });
    bool full = false;
    UpdateData(program, full);
    if (program.input.StoneLoaded) FindColor(program);
}

void FinalGrade_MouseMove(Program& program) {
    auto& w = mainWindow(program);
    w.CapInfo.setCaption(helpLine(w.FinalGrade.ToolTipText()));
}

void pat_grade_MouseMove(Program& program) {
    auto& w = mainWindow(program);
    w.CapInfo.setCaption(helpLine(w.pat_grade.ToolTipText()));
}

void frmUserData_DblClick(Program& program) {
    auto& w = mainWindow(program);
    if (!w.UserFrameSmall) {
        w.frmUserData.setHeight(500);
        w.frmUserData.setWidth(500);
        w.UserFrameSmall = true;
    } else {
        w.frmUserData.setHeight(3375);
        w.frmUserData.setWidth(8895);
        w.UserFrameSmall = false;
    }
}

}  // namespace facetrix
