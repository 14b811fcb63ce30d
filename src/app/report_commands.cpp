// The main window's report road: the report list and buttons, the refresh, "Load Reports"
// and the regrade after a laboratory change, and the print step with its timer.

#include "app/report_commands.h"

#include "app/commands_on_stone_shown.h"
#include "app/main_window_shell.h"
#include "app/stone_commands.h"
#include "borderline/border_check.h"
#include "classifier/shape_context.h"
#include "common/app_state.h"
#include "common/classifier_state.h"
#include "common/common_state.h"
#include "common/grading_state.h"
#include "common/laboratory.h"
#include "common/progress_display.h"
#include "common/shape_names.h"
#include "engines/gia/gia_state.h"
#include "engines/gia/gia_symmetry_tables.h"
#include "forms/forms.h"
#include "forms/windows/main_window_controls.h"
#include "forms/windows/report_form.h"
#include "forms/windows/report_windows.h"
#include "grading/cut_verdict_shown.h"
#include "grading/gia_value_switch.h"
#include "grading/graded_stones.h"
#include "grading/grading_dispatch.h"
#include "input/borderline_state.h"
#include "input/input_state.h"
#include "input/shown_stone.h"
#include "input/stone_params.h"
#include "multigrade/gia_symmetry_reuse.h"
#include "multigrade/lab_pair_grading.h"
#include "multigrade/multi_grading.h"
#include "multigrade/multigrade_state.h"
#include "platform/dialogs.h"
#include "platform/fs.h"
#include "platform/hooks.h"
#include "program.h"
#include "reportdb/edited_stone_import.h"
#include "reportdb/export_refusal.h"
#include "reportdb/record_writers.h"
#include "reportdb/reports_connection.h"
#include "reportdb/scan_import.h"
#include "reportdb/stone_record.h"
#include "reports/operator_message.h"
#include "reports/report_files.h"
#include "reports/report_settings.h"
#include "reports/reports_state.h"
#include "reports/show_report.h"
#include "symmetry/gia_symmetry_step.h"
#include "vb/failure.h"
#include "vb/number.h"
#include "vb/step.h"
#include "vb/text.h"

#include <optional>

namespace facetrix {

namespace {

using vb::step;

MainWindowControls& mainWindow(Program& program) { return program.forms.made<MainWindowControls>(); }

void status(Program& program, const char* text) {
    step([&] { mainWindow(program).statusLabel.setCaption(text); });
    step([&] { SetR7ProcessStatus::ShowProgressMain(program); });
}

std::string shapeKey(const Program& program) {
    return settingsKey(program.reports.ReportShape, program.input.SemiPolishedFlag);
}

// The laboratory lists: the first settings row's pair, or "Tarvo" for both without rows.
// keepChoice: with a row the operator's choice stays.
void settingsLabsIntoLists(Program& program, bool keepChoice) {
    auto& w = mainWindow(program);
    const auto labs = settingsLabs(program.common.ReportConnection, shapeKey(program));
    if (!labs) {
        setTextQuietly(w.cboCutLab, "Tarvo");
        setTextQuietly(w.cboSymLab, "Tarvo");
    } else if (!keepChoice) {
        setTextQuietly(w.cboCutLab, labs->first);
        setTextQuietly(w.cboSymLab, labs->second);
    }
}

// The buttons' hover arrays; returns whether any row asks for multi-grading.
bool readReportButtons(Program& program) {
    auto& r = program.reports;
    const auto rows = settingsButtons(program.common.ReportConnection, shapeKey(program));
    bool multi = false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i < r.ReportButtonFids.size()) {
            r.ReportButtonFids[i] = rows[i].fid;
            r.ReportButtonNames[i] = rows[i].name;
        }
        multi = multi || rows[i].multigrade;
    }
    return multi;
}

// The print settings of the default row (ExitPrint: a value that cannot be read counts as
// not set) and the option AutoID.
void takePrintSettings(Program& program, const DefaultReportRow& row) {
    auto& r = program.reports;
    r.UnloadAfterPrint = vb::Val(program.app.OptAutoID) == 1;
    r.PrintWithoutDialog = row.exitPrint.value_or(false);
}

// The default row's zoom, User Information frame and print settings.
std::optional<DefaultReportRow> applyDefaultRow(Program& program) {
    auto& r = program.reports;
    auto& w = mainWindow(program);
    const auto row = defaultSettingsRow(program.common.ReportConnection, shapeKey(program));
    if (!row) return row;
    if (row->zoom) r.ReportZoom = *row->zoom;
    if (row->userData.value_or(false)) {
        step([&] { LoadUserData(program); });
        step([&] { w.frmUserData.setVisible(true); });
        w.UserDataFocusPending = true;
    } else {
        w.UserDataFocusPending = false;
    }
    takePrintSettings(program, *row);
    return row;
}

// The main window's print step with the print settings as they stand when it prints: the
// report settings window may have changed them since the reports were loaded.
void printShownReport(Program& program) {
    step([&] {
        if (const auto row = defaultSettingsRow(program.common.ReportConnection, shapeKey(program)))
            takePrintSettings(program, *row);
    });
    printStep(program, Display::Main);
}

// The laboratory pairs the reports show: with multi-grading every pair of the shape
// first; then the pair in the lists takes row 101 and "UserData", so that the operator's
// choice is what is graded and shown.
void gradeReportPairs(Program& program) {
    const GiaSymmetryPass pass(program);
    if (readReportButtons(program)) MULTIGRADE(program);
    GetCutSymGradeIvro(program);
}

void startPrintTimer(MainWindowControls& w) {
    w.printTimer.setInterval(2500);
    w.printTimer.setEnabled(true);
}

}  // namespace

void FillReportList(Program& program, int semi) {
    fillReportList(mainWindow(program).cboReportName, program, program.reports.ReportShape, semi);
}

void chkpolish_Click(Program& program, int16_t Index) {
    if (!program.input.StoneLoaded) return;
    FillReportList(program, Index);
}

void cboReportName_Click(Program& program) {
    auto& w = mainWindow(program);
    program.reports.ShowByButton = 0;
    const bool semi = program.input.SemiPolishedFlag == 1 || program.grading.choices.polishOption == 1;
    const std::string path =
        reportPath(program, program.reports.ReportShape + (semi ? "-" : "_") + w.cboReportName.Text()).string();
    ShowReport(program, path);
    program.reports.CurrentReportPath = path;
}

namespace {

// The report of the button's settings row, when it has one; returns whether it had.
bool showButtonReport(Program& program, int16_t Index) {
    auto& w = mainWindow(program);
    auto& r = program.reports;
    const auto row = settingsRowForKey(program.common.ReportConnection, shapeKey(program), Index + 1);
    if (!row) return false;
    zoomDisplay(program, Display::Main, r.ReportZoom);
    const std::string path = reportPath(program, row->reportName).string();
    ShowReport(program, path);
    r.CurrentReportPath = path;
    // The report list names the report shown, which print and export take.
    setTextQuietly(w.cboReportName, listTextOf(row->reportName));
    if (row->direct) startPrintTimer(w);
    return true;
}

}  // namespace

void cmdsd_Click(Program& program, int16_t Index) {
    // A report key shows the stone's report: a window without a stone has none. "User Data"
    // (the last button) is the grader's own frame.
    if (Index < 12 && mainWindowStoneMissing(program, "The report key F" + std::to_string(Index + 1))) return;
    auto& w = mainWindow(program);
    auto& r = program.reports;
    bool closingUserData = false;
    // The scripts run: a failure there names the script, any other names its own file.
    bool runningScripts = false;
    const auto failure = vb::firstFailureEnds([&] {
        if (Index == 12) {
            if (w.frmUserData.Visible()) {
                leaveUserInformation(program);
                closingUserData = true;
            } else if (w.UserDataLeftForItsButton) {
                // The press took the focus from the frame's last box, which closed it.
                w.UserDataLeftForItsButton = false;
                closingUserData = true;
            } else {
                LoadUserData(program);
                w.frmUserData.setVisible(true);
                w.UserDataFocusPending = true;
            }
        }
        if (Index >= 8) {
            runningScripts = true;
            w.cmdsd[Index].setEnabled(false);
            if (closingUserData) {
                // The operator was told of a missing script when the frame opened.
                platform::runHook(program.folder, "QR_code_5.bat");
                platform::runHook(program.folder, "QR_code.bat");
            } else {
                runNeededHook(program, "QR_code_" + std::to_string(Index - 7) + ".bat");
                runNeededHook(program, "QR_code.bat");
            }
            BusyWait(program, 1000000);
            w.cmdsd[Index].setEnabled(true);
            runningScripts = false;
        }
        // "User Data" is the button whose report a refresh shows again only where it showed
        // one: a refresh shows the report, it does not open or close the frame.
        const auto current = [&] {
            r.ShowByButton = 1;
            w.CurrentButtonIndex = Index;
        };
        if (Index != 12) current();
        if (showButtonReport(program, Index) && Index == 12) current();
        for (auto& button : w.cmdsd) button.setBackColor(forms::SystemColors::ButtonFace);
        w.cmdsd[Index].setBackColor(0xAAFFAA);
    });
    if (failure) {
        // The script this installation runs for the button, as its hooks are named.
        const std::string script = platform::hookScriptName("QR_code_" + std::to_string(Index - 7) + ".bat");
        if (!runningScripts)
            tellOperator(program, (Index == 12 ? "User Data: " : "The report was not shown: ") + *failure);
        else if (Index == 12)
            tellOperator(program, "User Data: " + *failure + " (" + program.folder.path().string() +
                                      "), so the script did not run. The User Information frame works without it.");
        else
            tellOperator(program,
                         "File " + (program.folder.path() / script).string() + "  " + *failure + " : Facetrix");
        step([&] { w.cmdsd[Index].setEnabled(true); });
    }
}

void cmdsd_MouseMove(Program& program, int16_t Index) {
    const auto& r = program.reports;
    const auto at = static_cast<std::size_t>(Index);
    const std::string name = at < r.ReportButtonNames.size() ? r.ReportButtonNames[at] : "";
    const std::string fid = at < r.ReportButtonFids.size() ? r.ReportButtonFids[at] : "";
    mainWindow(program).txtToolTip.setText(name + "( F" + fid + " )");
}

void showReportAgain(Program& program) {
    const int16_t button = mainWindow(program).CurrentButtonIndex;
    if (program.reports.ShowByButton == 0) {
        cboReportName_Click(program);
    } else if (button == 12) {
        // The frame stays as the grader left it, and its scripts do not run again.
        const auto failure = vb::firstFailureEnds([&] { showButtonReport(program, button); });
        if (failure) tellOperator(program, "The report was not shown: " + *failure);
    } else {
        cmdsd_Click(program, button);
    }
}

void Command3_Click(Program& program) {
    // A window without a stone of its own has no report of it to show again.
    const std::string command = vb::Replace(mainWindow(program).showReportAgainButton.Caption(), "&", "");
    if (mainWindowStoneMissing(program, command)) return;
    showReportAgain(program);
}

bool catchUpEditedStone(Program& program) {
    auto& input = program.input;
    if (!input.StoneEdited || !input.StoneLoaded) return false;
    reportConnection(program);
    step([&] { importEditedStone(program); });
    step([&] { gradeReportPairs(program); });
    step([&] { SetDBData(program, "YK08_ACTUAL", "ACT_"); });
    input.StoneEdited = false;
    return true;
}

namespace {

// Beside a recut proposal the actual record takes the stone as recorded, graded as it is. The
// record is written from the window's grading (its tiles, its border verdict): that stone is
// shown, as the stone as loaded is shown (its values as its load took them, its own symmetry
// counting, GIA's rounded set where it holds the stone as loaded's proportions), for the length
// of its record; then the proposal is shown and graded again, and the symmetry record takes
// both sides.
void recordStoneAsRecorded(Program& program) {
    auto& in = program.input;
    auto& choices = program.grading.choices;
    const ParamArray proposal = in.StoneParams;
    const bool facetWareValuesSet = in.FacetWareValuesSet, scanValuesMode = in.ScanValuesMode,
               manualEntry = choices.manualEntry;
    in.StoneParams = in.ActualRecordParams;
    in.FacetWareValuesSet = false;
    in.ScanValuesMode = true;
    choices.manualEntry = !mainProportionsAsLoaded(program, in.ActualRecordParams);
    step([&] { FindClass(program, 1); });
    // The grading switched its values between GIA's rounded set and the measured one: the
    // record takes the stone as recorded, in its own texts.
    in.StoneParams = in.ActualRecordParams;
    // With the cut border verdict its check found, not the proposal's "not checked".
    step([&] { showCutVerdictOfStoneShown(program); });
    step([&] { SetDBData(program, "YK08_ACTUAL", "ACT_"); });
    in.StoneParams = proposal;
    in.FacetWareValuesSet = facetWareValuesSet;
    in.ScanValuesMode = scanValuesMode;
    choices.manualEntry = manualEntry;
    step([&] { FindClass(program, 1); });
    step([&] { refreshGiaSymmetry(program); });
}

}  // namespace

void storeShownStone(Program& program) {
    // A stone on the report window is no main-window stone: the main window's records are
    // not written for it. A step refused on that window took nothing from the tables its
    // load filled, and the window's next grading records its grades again.
    if (program.input.ShownIdentity.road == StoneRoad::ReportWindow) return;
    reportConnection(program);
    // The stone tables and the pairs take the stone the actual record holds.
    step([&] { LoadPolishData(program); });
    // Then as an edit catches up and "Refresh Reports" follows.
    if (program.input.EditsImported || program.input.StoneEdited) step([&] { importEditedStone(program); });
    step([&] { gradeReportPairs(program); });
    if (stoneAsRecordedAside(program))
        recordStoneAsRecorded(program);
    else
        step([&] { SetDBData(program, "YK08_ACTUAL", "ACT_"); });
    program.input.StoneEdited = false;
    step([&] { refreshReportRecords(program); });
}

void showEditedStone(Program& program) {
    const auto& input = program.input;
    const bool proposalEdited = input.ProposalShown && input.ProposalEdited;
    // The records of an edit are taken with the stone's export: not from another one.
    if ((input.StoneEdited || proposalEdited) &&
        exportChangeRefused(program, "The edit",
                            " is shown but not stored: the records and reports keep the stone as it was stored."))
        return;
    // An edited recut proposal goes to the recut record alone, as the recut put it there.
    if (proposalEdited || catchUpEditedStone(program)) step([&] { Command13_Click(program); });
}

void refreshReportsCommand(Program& program) {
    // The refresh stores the export's values in the extra fields.
    if (mainWindowImportRefused(program, "Refresh Reports")) return;
    catchUpEditedStone(program);
    Command13_Click(program);
}

void refreshReportRecords(Program& program) {
    reportConnection(program);  // opened again when the Reports window closed it
    mainWindow(program).cmdsd[7].setEnabled(true);
    checkCutBorderOfStoneShown(program, 0);
    CheckSymBorder(program, 0);
    // An actual record of the stone shown says what its border buttons say, checked again
    // since it was written (the border viewer's commands) or not; one kept as loaded beside
    // a recut proposal keeps the loaded stone's.
    const auto& in = program.input;
    if (in.StoneLoaded && sameStoneValues(in.ActualRecordParams, in.StoneParams)) storeActualBorderLines(program, true);
    // The symmetry border is the stone's own, from its scan, whatever proposal is shown.
    else if (in.StoneLoaded && in.ProposalShown)
        storeActualBorderLines(program, false);
    SetDBData(program, "YK08_RECUT", "RCT_");
    program.input.ProposalEdited = false;
    SetDBextr(program);
    SaveFacetDat(program);
}

void Command13_Click(Program& program) {
    refreshReportRecords(program);
    showReportAgain(program);
}

void refreshOpenedStoneReports(Program& program, bool rewriteActual) {
    bool refreshed = false;
    step([&] {
        refreshReportRecords(program);
        refreshed = true;
    });
    if (rewriteActual) step([&] { SetDBData(program, "YK08_ACTUAL", "ACT_"); });
    if (refreshed) step([&] { showReportAgain(program); });
}

void Command5_Click(Program& program, bool onStoneShown) {
    auto& r = program.reports;
    auto& w = mainWindow(program);
    // The entry fills the FacetWare window with the figures of the stone the actual record
    // holds, as "New Reports" does; the import and the pairs take the stone's values as the
    // other tabs leave them, not its GIA-rounded set.
    if (program.grading.CutLabIndex == lab::GIA) step([&] { fillRecordedStoneFacetWareFigures(program); });
    if (!program.folder.present("Reports.mdb")) {
        tellOperator(program, "Reports.mdb Database not found.Please copy from backup",
                     platform::MsgBoxIcon::Information);
        return;
    }
    auto& classes = program.common.ClassConnection;
    step([&] {
        if (classes.isOpen()) classes.close();
    });
    step([&] { classes.openForReading(program.folder.find("Class.mdb")); });
    status(program, "Updating Database Records ...");
    step([&] { PolishMain(program, onStoneShown); });
    if (program.input.EditsImported) step([&] { importEditedStone(program); });
    status(program, "Main Lab Grading...");
    step([&] { LoadLabLists(program); });
    step([&] {
        r.ReportShape = isShape(program.classifier.GradeShape, "Square Radiant") ? "Square Radiant" : program.app.ctype;
    });
    step([&] { settingsLabsIntoLists(program, false); });
    status(program, "Other Lab Grading...");
    step([&] { readReportButtons(program); });
    step([&] { w.TxtSumAB.setText(program.input.LgmValue); });
    step([&] { cmbLabs1_Click(program); });
    {
        const GiaSymmetryPass pass(program);
        status(program, "Grading Main Lab...");
        step([&] { gradeChosenPairBeforeMultiGrade(program); });
        status(program, "Now Multi Grading...");
        step([&] { MULTIGRADE(program); });
    }
    status(program, "Calulating Main Reports...");
    step([&] {
        if (const auto row = applyDefaultRow(program)) {
            r.DefaultReportName = row->reportName;
            if (row->fid) w.CurrentButtonIndex = static_cast<int16_t>(*row->fid - 1);
        }
    });
    step([&] { FillReportList(program, program.input.SemiPolishedFlag); });
    step([&] { w.loadReportsButton.setCaption("Load Reports"); });
    // The FacetWare figures of every stone the actual record holds, a semi-polished one's
    // too, whichever tab is chosen; the stone graded next is the one shown, not the
    // GIA-rounded set the entry fills in.
    step([&] { fillRecordedStoneFacetWareFigures(program); });
    step([&] { setTextQuietly(w.cboReportName, listTextOf(r.DefaultReportName)); });
    r.ShowByButton = 1;
}

void loadReportsCommand(Program& program) {
    const NewStoneFromExport stone(program, "Load Reports");
    if (stone.goesOn()) loadReportsOfStoneShown(program);
}

void loadReportsOfStoneShown(Program& program) {
    const ShownStone shown(program);
    Command5_Click(program, true);
    shown.putBack();
}

void regradeAfterLabChange(Program& program) {
    auto& classes = program.common.ClassConnection;
    if (classes.isOpen()) classes.close();
    classes.openForReading(program.folder.find("Class.mdb"));
    PolishMain(program, true);
    // The import gave the tables the export's values: an edited stone is put back.
    if (program.input.EditsImported) step([&] { importEditedStone(program); });
    program.reports.ReportShape = program.classifier.GradeShape;
    settingsLabsIntoLists(program, true);
    gradeReportPairs(program);
    if (const auto row = applyDefaultRow(program))
        if (row->direct) startPrintTimer(mainWindow(program));
}

void cboLab_Click(Program& program) {
    if (!program.input.StoneLoaded || mainWindowImportRefused(program, "The laboratory choice")) return;
    const auto failure = vb::firstFailureEnds([&] {
        regradeAfterLabChange(program);
        if (program.grading.choices.symLab == "GIA")
            fillgiasym(program, program.common.ReportConnection, program.multigrade.CurrentGradeRid);
        Command13_Click(program);
    });
    if (failure) {
        tellOperator(program, *failure);
    }
}

void printReport(Program& program) {
    showEditedStone(program);
    if (displayBusy(program, Display::Main)) {
        tellOperator(program, "Nothing to Print");
        return;
    }
    printShownReport(program);
}

void printWhenIdle(Program& program) {
    auto& w = mainWindow(program);
    showEditedStone(program);
    if (displayBusy(program, Display::Main)) {
        w.printTimer.setInterval(2500);
        return;
    }
    printShownReport(program);
}

void openPrinterSettings(Program& program) {
    mainWindow(program).printTimer.setEnabled(false);
    program.forms.get<frmPrinterSetting>(program).Show();
}

void focusReportList(Program& program) {
    step([&] { mainWindow(program).cboReportName.SetFocus(); });
}

void Command2_Click(Program& program) { runOnStone(program, stoneCommand::print); }

void Command4_Click(Program& program) { openPrinterSettings(program); }

void Command6_Click(Program& program) { runUserExport(program); }

void Command8_Click(Program& program) { focusReportList(program); }

void Timer2_Timer(Program& program) { printWhenIdle(program); }

void printWhatWaits(Program& program) {
    struct Waiting {
        forms::Form* window;
        forms::Timer* timer;
        Display display;
    };
    auto* report = program.forms.find<ReportForm>();
    const Waiting windows[] = {{&mainWindow(program), &mainWindow(program).printTimer, Display::Main},
                               {report, report ? &report->printTimer : nullptr, Display::ReportWindow}};
    for (const Waiting& w : windows) {
        const auto waits = [&] {
            return w.window && w.window->isLoaded() && w.timer->Enabled() && w.timer->Interval() > 0;
        };
        if (!waits()) continue;
        // The timer's own tick may print meanwhile; else its tick prints now.
        program.forms.loop().runUntil([&] { return !waits() || !displayBusy(program, w.display); });
        if (waits()) w.timer->Tick();
    }
}

}  // namespace facetrix
