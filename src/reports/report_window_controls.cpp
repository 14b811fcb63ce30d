// The report window's controls: report buttons and keys, the report list, "Load &Reports",
// print, export, the settings window and the way back to the main window.

#include "common/app_state.h"
#include "forms/forms.h"
#include "forms/windows/report_form.h"
#include "forms/windows/report_windows.h"
#include "input/input_state.h"
#include "platform/dialogs.h"
#include "platform/hooks.h"
#include "program.h"
#include "reports/operator_message.h"
#include "reports/report_file_export.h"
#include "reports/report_files.h"
#include "reports/report_renderer.h"
#include "reports/report_settings.h"
#include "reports/reports_state.h"
#include "reports/show_report.h"
#include "vb/step.h"

namespace facetrix {

using vb::step;

namespace {

// Turns the report window's buttons, keys and list picks into a report on display, and drives its
// printing. A button press looks up its settings row, a list pick builds the report name itself,
// and both set CurrentReportPath only after ShowReportOnReportWindow returns, so a show that
// throws leaves the earlier path in place. LastReportName carries a button's report to
// Command3_Click, which shows it again. Printing goes through printTimer: startPrint or a
// direct-print row starts it, and Timer2_Timer prints once the display is no longer busy.
void tellFailure(Program& program, const std::optional<std::string>& failure) {
    if (failure) tellOperator(program, *failure);
}

}  // namespace

// The index counts from 0 and the settings rows from 1: button 0 (F1) takes row 1, button 9 (F10)
// row 10. Buttons 7 and 9 do their own work first and then go on to the row lookup like the
// others.
void ReportForm::cmdsd_Click(int Index) {
    // A failure must not end the program: it is shown and the button comes back.
    tellFailure(program_, vb::firstFailureEnds([&] {
                    if (Index == 9) {
                        auto& main = *program_.app.reportPresentation;
                        if (main.userInformationShown()) {
                            main.showUserInformation(false);
                        } else {
                            main.showWindow();
                            main.openUserInformation();
                        }
                    }
                    if (Index == 7) {
                        cmdsd[7].setEnabled(false);
                        // Caught here so that the button is enabled again before the failure goes
                        // on. Thrown again, it ends the outer block: no report is shown and the
                        // button colours stay as they were.
                        const auto failure = vb::firstFailureEnds([&] {
                            runNeededHook(program_, "QR_code_ 0.bat");
                            runNeededHook(program_, "QR_code.bat");
                            BusyWait(program_, 1000000);
                        });
                        cmdsd[7].setEnabled(true);
                        if (failure) throw vb::Failure(*failure);
                    }
                    const auto row = settingsRowForKey(
                        OwnReportConnection, settingsKey(ReportShape, program_.input.SemiPolishedFlag), Index + 1);
                    // Without a row the report on display stays, and only the button colours
                    // change.
                    if (row) {
                        if (row->zoom) program_.reports.ReportZoom = *row->zoom;
                        LastReportName = row->reportName;
                        const std::string path = reportPath(program_, row->reportName).string();
                        ShowReportOnReportWindow(program_, path);
                        program_.reports.CurrentReportPath = path;
                        setTextQuietly(cboReportName, listTextOf(row->reportName));
                        if (row->direct) {
                            printTimer.setInterval(2500);
                            printTimer.setEnabled(true);
                        }
                    }
                    for (auto& button : cmdsd) button.setBackColor(forms::SystemColors::ButtonFace);
                    cmdsd[Index].setBackColor(0xFFFF00);
                }));
}

void ReportForm::cmdsd_MouseMove(int Index) {
    frmToolTip.setVisible(true);
    txtToolTip.setText(ReportButtonNames[Index] + "( F" + ReportButtonFids[Index] + " )");
}

void ReportForm::keyDown(int& KeyCode, int /*Shift*/) {
    switch (KeyCode) {
        case 27:
            userClose();
            break;
        case 80:  // P: as "&PRINT REPORT", unless it is typed into a list or box
            if (!typingIntoActiveControl()) startPrint();
            break;
        default:
            // F1 to F10; F11 to F13 have no button and do nothing.
            if (KeyCode >= 112 && KeyCode <= 121) cmdsd_Click(KeyCode - 112);
            break;
    }
}

void ReportForm::activateWindow() {
    step([&] { SetFocus(); });
}

void ReportForm::Command3_Click() {
    cmdsd[7].setEnabled(true);
    loadReportsButton.setCaption("Please wait..");
    GetCutSymGradeIvro();
    const std::string path = reportPath(program_, LastReportName).string();
    ShowReportOnReportWindow(program_, path);
    program_.reports.CurrentReportPath = path;
}

void ReportForm::Command_exp_Click() { ExportReportFile(program_, Display::ReportWindow); }

void ReportForm::FillReportList(int semi) { fillReportList(cboReportName, program_, ReportShape, semi); }

// Box 1 stands for semi-polished, as cboReportName_Click reads it, so the index serves directly as
// the semi argument.
void ReportForm::chkpolish_Click(int Index) { FillReportList(Index); }

// The list holds names without their shape prefix, which is put back here: for shape "Pear" the
// entry "A" becomes "Pear-A" when semi-polished and "Pear_A" otherwise.
void ReportForm::cboReportName_Click() {
    const bool semi = program_.input.SemiPolishedFlag == 1 || chkpolish[1].Value();
    const std::string path = reportPath(program_, ReportShape + (semi ? "-" : "_") + cboReportName.Text()).string();
    ShowReportOnReportWindow(program_, path);
    program_.reports.CurrentReportPath = path;
}

void ReportForm::CMDYK_Click() {
    // The way back to the main window: this window closes, the program and its working
    // export stay.
    backToMainWindow_ = true;
    // The flag is up only while Unload runs, and is lowered even when the window stays open, so
    // that a later ordinary close is not taken for a way back.
    const bool closed = Unload();
    backToMainWindow_ = false;
    if (closed) program_.app.reportPresentation->showWindow();
}

void ReportForm::startPrint() {
    step([&] { readAgainForPrint(program_, Display::ReportWindow); });
    printTimer.setInterval(2500);
    printTimer.setEnabled(true);
    if (reports::ReportRenderer* renderer = program_.reports.renderer) renderer->beginPrint();
}

void ReportForm::Timer2_Timer() {
    // Pages are drawn off the window thread, so a print may come due too early; it then waits
    // another interval.
    if (displayBusy(program_, Display::ReportWindow)) {
        printTimer.setInterval(2500);
        return;
    }
    printStep(program_, Display::ReportWindow);
}

}  // namespace facetrix
