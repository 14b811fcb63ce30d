// The report window's design, its load (the report road of the stone), the clock, the
// layout file and the unload.

#include "forms/windows/report_form.h"

#include "common/app_state.h"
#include "common/common_state.h"
#include "common/grade_export_file.h"
#include "common/profile_readers.h"
#include "common/progress_display.h"
#include "common/shape_names.h"
#include "forms/forms.h"
#include "forms/windows/report_windows.h"
#include "forms/windows/splash_screen.h"
#include "input/input_state.h"
#include "multigrade/multigrade_state.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/fs.h"
#include "platform/plain_file.h"
#include "platform/program_end.h"
#include "program.h"
#include "reportdb/edited_stone_import.h"
#include "reportdb/export_refusal.h"
#include "reportdb/report_window_import.h"
#include "reportdb/reports_connection.h"
#include "reports/operator_message.h"
#include "reports/report_files.h"
#include "reports/report_settings.h"
#include "reports/report_viewer.h"
#include "reports/reports_state.h"
#include "reports/show_report.h"
#include "vb/number.h"
#include "vb/step.h"
#include "vb/text.h"

#include <sstream>

namespace facetrix {

using vb::step;

// Lays out the controls and connects the handlers; files and databases wait until loadWindow.
// Captions and widths are picked from the local tables by each button's Index, so a table needs an
// entry for every index of its control array, in the same order.
ReportForm::ReportForm(Program& program) : Form("ReportForm"), program_(program) {
    setCaption("Vuvide Polish Reports");
    Move(60, 750, 16800, 11400);
    setKeyPreview(true);
    const char* graphs[] = {"&CROWN ANGLE",   "PAVILION &ANGLE", "&GIRLDE GRAPH", "A&ZIMUTH",
                            "A&ZIMUTH IDEAL", "&MIC GRAPH",      "&TWIST"};
    const int graphWidths[] = {1440, 1620, 1500, 1050, 1560, 1170, 900};
    // Four rows: the graphs and the clock; the report keys; the laboratory pair, the
    // polish choice and the commands; the report list. The display below them.
    int left = 120;
    // Places controls left to right on a row, 30 twips apart.
    const auto rowAt = [&left](int top, int height) {
        // left is held by reference and shared by the rows, so each control moves the starting
        // point of the next: one at 120 with width 1440 puts the next at 1590. A new row has to
        // set left again first.
        return [&left, top, height](forms::Control& c, int width) {
            c.Move(left, top, width, height);
            left += width + 30;
        };
    };
    const auto topRow = rowAt(120, 400);
    // The graph buttons, "&X - SHORT CUTS" and "&REPORTS" have no command: they are
    // shown disabled.
    for (auto& b : graphButtons) {
        b.setCaption(graphs[b.Index()]);
        b.setEnabled(false);
        topRow(b, graphWidths[b.Index()]);
    }
    btnRecut.setCaption("&RECUT");
    topRow(btnRecut, 900);
    // The label takes what the row leaves up to 16680. After the seven graph widths and the recut
    // button left is 10500, so the label starts at 10620 and is 6060 wide.
    Label_Time.Move(left + 120, 120, 16680 - left - 120, 400);

    left = 120;
    const auto secondRow = rowAt(600, 495);
    setDefaultButton.setCaption("Set &Default");
    secondRow(setDefaultButton, 1200);
    const char* keys[] = {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "&QR CODE", "F9", "&User Data "};
    for (auto& b : cmdsd) {
        b.setCaption(keys[b.Index()]);
        secondRow(b, b.Index() >= 7 ? 1000 : 600);
    }
    // Hidden after it was placed, so its 1000 twips stay as a gap before "&User Data ".
    cmdsd[8].setVisible(false);
    command_exp.setCaption("&Export");
    secondRow(command_exp, 800);
    CMDYK.setCaption("Facetrix");
    secondRow(CMDYK, 1000);
    exitButton.setCaption("&EXIT");
    secondRow(exitButton, 800);
    frm_wait.setCaption("Label1");
    frm_wait.Move(120, 1102, 16560, 30);

    RptPictureForm.Move(120, 1140, 6000, 500);
    loadReportsButton.setContainer(RptPictureForm);
    cboCutLab.setContainer(RptPictureForm);
    cboSymLab.setContainer(RptPictureForm);
    cboCutLab.setToolTipText("Cut Institute");
    cboSymLab.setToolTipText("Sym Institute");
    cboCutLab.Move(60, 60, 2000, 315);
    cboSymLab.Move(2160, 60, 2000, 315);
    loadReportsButton.setCaption("Load &Reports");
    loadReportsButton.Move(4260, 30, 1500, 400);
    FramePolish.Move(6180, 1140, 2880, 500);
    const char* polish[] = {"Polish", "Semi Polish"};
    for (auto& o : chkpolish) {
        o.setContainer(FramePolish);
        o.setCaption(polish[o.Index()]);
        o.Move(60 + o.Index() * 1400, 120, 1300, 255);
    }
    left = 9180;
    const auto thirdRow = rowAt(1140, 495);
    Commandx.setCaption("&X - SHORT CUTS");
    Commandx.setEnabled(false);
    thirdRow(Commandx, 1560);
    exportDataButton.setCaption("EXPORT &DATA");
    thirdRow(exportDataButton, 1380);
    printReportButton.setCaption("&PRINT REPORT");
    thirdRow(printReportButton, 1440);
    reportsButton.setCaption("&REPORTS");
    reportsButton.setEnabled(false);
    thirdRow(reportsButton, 1020);
    resizeWindowButton.setCaption("Resize Window");
    resizeWindowButton.setToolTipText("Change Winpos and Click here to adjust the windows");
    thirdRow(resizeWindowButton, 1500);
    multiGradeButton.setCaption("MULTIGRADE");
    multiGradeButton.Move(120, 1710, 1400, 495);
    selectReportButton.setCaption("&SELECT REPORT");
    selectReportButton.Move(1560, 1710, 1560, 495);
    cboReportName.Move(3180, 1750, 6000, 315);
    frmToolTip.Move(9240, 1710, 5000, 495);
    frmToolTip.setVisible(false);
    txtToolTip.setContainer(frmToolTip);
    txtToolTip.Move(60, 120, 4800, 315);
    cViewer.Move(120, 2280, 10815, 8940);
    fileMenu.setCaption("&File");

    printTimer.setInterval(5000);
    // Off at first; loadWindow turns it on, with a shorter interval, when the default settings row
    // has direct set.
    printTimer.setEnabled(false);
    clockTimer.setInterval(1000);

    // The window's gradings read the working export again: not once it holds another stone.
    multiGradeButton.Click = [this] {
        if (!workingExportRefused(program_, "MULTIGRADE")) Command9_Click();
    };
    btnRecut.Click = [this] {
        if (!workingExportRefused(program_, "RECUT")) btnRecut_Click();
    };
    cmdsd.on(&forms::CommandButton::Click, [this](int i) { cmdsd_Click(i); });
    cmdsd.on(&forms::CommandButton::MouseMove, [this](int i, int, int, double, double) { cmdsd_MouseMove(i); });
    // The casts give the braced list one element type, which the range loop needs for its
    // deduction. Moving the pointer over one of these three controls hides the tool tip frame.
    for (forms::Control* c :
         {static_cast<forms::Control*>(&RptPictureForm), static_cast<forms::Control*>(&printReportButton),
          static_cast<forms::Control*>(&txtToolTip)})
        c->MouseMove = [this](int, int, double, double) { step([&] { frmToolTip.setVisible(false); }); };
    loadReportsButton.Click = [this] {
        if (!workingExportRefused(program_, "Load Reports")) Command3_Click();
    };
    command_exp.Click = [this] { Command_exp_Click(); };
    cboReportName.Click = [this] { cboReportName_Click(); };
    chkpolish.on(&forms::OptionButton::Click, [this](int i) { chkpolish_Click(i); });
    CMDYK.Click = [this] { CMDYK_Click(); };
    exitButton.Click = [this] { userClose(); };
    resizeWindowButton.Click = [this] { setwindowsize1(); };
    selectReportButton.Click = [this] { step([&] { cboReportName.SetFocus(); }); };
    printTimer.Tick = [this] { Timer2_Timer(); };
    setDefaultButton.Click = [this] { program_.forms.get<frmPrinterSetting>(program_).Show(); };
    exportDataButton.Click = [this] { runUserExport(program_); };
    printReportButton.Click = [this] { startPrint(); };
    clockTimer.Tick = [this] { Timer4_Timer(); };
}

// Runs its stages in the order they depend on each other: connections, import, edited stone,
// shape, laboratory lists, settings, grading, default report, report list and the optional
// "Grade.txt". Later stages read what earlier ones left in members, tables and program state, so
// they cannot be freely reordered.
void ReportForm::loadWindow() {
    Program& program = program_;
    auto& reports = program.reports;
    const auto clock = [&] { step([&] { SetR7ProcessStatus::ShowProgressReport(program); }); };

    if (program.app.HiddenRun == 1) step([&] { program.forms.made<Splash_Screen>().Show(); });
    clock();
    // backupCopyWanted is called only when "Reports.mdb" is missing, and a false result ends the
    // program before a connection is opened.
    if (!program.folder.present("Reports.mdb") && !backupCopyWanted(program)) endProgram();
    step([&] {
        if (OwnReportConnection.isOpen()) OwnReportConnection.close();
        OwnReportConnection.open(program.folder.find("Reports.mdb"));
    });
    step([&] {
        if (OwnClassConnection.isOpen()) OwnClassConnection.close();
        OwnClassConnection.openForReading(program.folder.find("Class.mdb"));
    });
    clock();
    step([&] { LoadGraphCaptions(); });
    step([&] { PolishMain(*this); });
    // The import gave the tables the export's values: the stone the main window shows,
    // edited, is put back, so the window grades and shows that stone.
    if (program.input.EditsImported) step([&] { importEditedStone(program, OwnReportConnection); });
    clock();
    // The lists offer the laboratories of the stone's shape, as the import recorded it.
    step([&] { loadShapeContext(); });
    step([&] { LoadLabLists(); });
    clock();
    ReportShape = program.app.CuttingType;
    clock();
    // One key, made from the shape and the semi-polished flag, selects the laboratories, the
    // report buttons and the default report, so the three come from matching settings.
    const std::string key = settingsKey(ReportShape, program.input.SemiPolishedFlag);
    step([&] {
        const auto labs = settingsLabs(OwnReportConnection, key);
        // Needs the lists filled, because a laboratory missing from its list is replaced by the
        // list's first one. That holds as well for "Tarvo", the name used when the settings give
        // no laboratories.
        chooseListedLaboratory(cboCutLab, labs ? labs->first : "Tarvo");
        chooseListedLaboratory(cboSymLab, labs ? labs->second : "Tarvo");
    });
    bool multi = false;
    step([&] {
        const auto rows = settingsButtons(OwnReportConnection, key);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // Rows beyond the button arrays are not stored, yet they still count for multi: one
            // multigrade row anywhere makes the load take MULTIGRADE instead of
            // GetCutSymGradeIvro.
            if (i < ReportButtonFids.size()) {
                ReportButtonFids[i] = rows[i].fid;
                ReportButtonNames[i] = rows[i].name;
            }
            multi = multi || rows[i].multigrade;
        }
    });
    clock();
    if (multi) {
        // The multi-grading writes into the shape's result table, chosen above.
        step([&] { MULTIGRADE(); });
    } else {
        step([&] { GetCutSymGradeIvro(); });
    }
    step([&] {
        const auto row = defaultSettingsRow(OwnReportConnection, key);
        clock();
        // Without a default row this step shows no report and leaves the print timer off; the zoom
        // and the print options keep their former values.
        if (!row) return;
        if (row->zoom) reports.ReportZoom = *row->zoom;
        LastReportName = row->reportName;
        const std::string path = reportPath(program, row->reportName).string();
        ShowReportOnReportWindow(program, path);
        reports.CurrentReportPath = path;
        reports.UnloadAfterPrint = vb::Val(program.app.OptAutoID) == 1;
        reports.PrintWithoutDialog = row->exitPrint.value_or(false);
        if (row->direct) {
            printTimer.setInterval(2500);
            printTimer.setEnabled(true);
        }
    });
    clock();
    step([&] {
        // Any nonzero flag becomes 1, as the value is an index into the polish options. If that
        // option is already chosen, the list is filled by a direct call instead of setting the
        // option again.
        const int semi = program.input.SemiPolishedFlag != 0 ? 1 : 0;
        if (chkpolish[semi].Value())
            FillReportList(semi);
        else
            chkpolish[semi].setValue(true);
    });
    clock();
    if (program.app.OptExCutSym == 1) {
        writeGradeExport(program, GradeFileStream, [&] {
            // Opening a file stream that is already open fails, so a file left open is closed
            // first.
            if (GradeFileStream.is_open()) GradeFileStream.close();
            // Binary mode keeps the written "\r\n" as it is, where text mode on Windows would make
            // it "\r\r\n". Truncation drops what an earlier export left in the file.
            GradeFileStream.open(program.folder.find("Grade.txt"), std::ios::binary | std::ios::trunc);
            if (!GradeFileStream) throw vb::Failure("the file cannot be made");
            GradeFileStream << "[GRADE]\r\n"
                            << "STONE_ID=" << xProfileString::ReadNumericalParameter(program, "Stone_ID") << "\r\n";
            ExportCutSymRows();
        });
        clock();
    }
    step([&] { setwindowsize1(); });
    step([&] { focusWhenShown(); });
}

// The file is read as pairs: a line whose fifth character is the digit expected next, then the
// caption itself. "abcd0" followed by "&Crown" renames graph button 0, and the search goes on for
// digit 1. Without the file the designed captions stay.
void ReportForm::LoadGraphCaptions() {
    const auto options =
        platform::readPlainFileIfPresent(program_.folder.find("YKExportParam.txt"), platform::kLargestTextFile);
    if (!options) return;
    std::istringstream in(*options);
    int n = 0;
    std::string line;
    for (int read = 0; read < 51 && std::getline(in, line); ++read) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // The length is tested first because line[4] must exist. A digit out of turn is skipped,
        // so with 0, 1 and 3 in the file the renaming stops after button 1.
        if (line.size() < 5 || line[4] < '0' || line[4] > '9' || line[4] - '0' != n) continue;
        std::string caption;
        if (!std::getline(in, caption)) break;
        // The caption line counts towards the limit too, so no further numbered line is looked for
        // once 51 lines have been read.
        ++read;
        if (!caption.empty() && caption.back() == '\r') caption.pop_back();
        // An expected number without a button still uses up its caption line and moves n on.
        if (graphButtons.has(n)) graphButtons[n].setCaption(caption);
        ++n;
    }
}

void ReportForm::LoadLabLists() {
    // Opening and filling form one unit: if the database cannot be opened, the lists are not
    // touched, and the failure is told to the operator below.
    const auto failure = vb::firstFailureEnds([&] {
        if (OwnClassConnection.isOpen()) OwnClassConnection.close();
        OwnClassConnection.openForReading(program_.folder.find("Class.mdb"));
        fillLaboratoryLists(cboCutLab, cboSymLab, OwnClassConnection, GradeShape);
    });
    if (failure) {
        tellOperator(program_, *failure);
    }
}

// Adds the laboratory blocks to GradeFileStream, which loadWindow has already opened and given its
// header, in one pass for each row of the result table. A laboratory name without an entry in
// LabAliases is used as it stands, which is what coalesce is for.
void ReportForm::ExportCutSymRows() {
    db::Recordset rs;
    // The rows name some laboratories by their printed names ("AGS GOLD"): each by its code.
    rs.open(OwnReportConnection,
            "Select RID, coalesce((Select Code from LabAliases where Alias=CUT_LAB), CUT_LAB) as CUT_LAB, "
            "coalesce((Select Code from LabAliases where Alias=SYM_LAB), SYM_LAB) as SYM_LAB from " +
                OwnReportConnection.checkedTable(ResultTable));
    auto& m = program_.multigrade;
    for (; !rs.isEOF(); rs.moveNext()) {
        const std::string cut = rs.field("CUT_LAB").toText(), sym = rs.field("SYM_LAB").toText();
        // Each row under its own RID, so the blocks tell the pairs apart.
        const auto rid = vb::CInt(rs.field("RID").toNumber());
        m.CurrentSymLab = sym;
        m.CurrentCutLab = cut;
        // Each laboratory's blocks as the main window's export writes them.
        const auto ruleTableBlock = [&](const std::string& kind, const std::string& lab) {
            GetCutClass_Velt(kind, lab, rid);
        };
        // If gradeExportPairBlocks is set, it takes over the row and receives ruleTableBlock to
        // call for the rule table blocks; otherwise the cut block is written, then the symmetry
        // block.
        if (const auto& blocks = program_.reports.gradeExportPairBlocks) {
            blocks(GradeFileStream, OwnClassConnection, GradeShape, cut, sym, rid, ruleTableBlock);
        } else {
            ruleTableBlock("Cut", cut);
            ruleTableBlock("Sym", sym);
        }
    }
}

// Takes eight numbers from the file: left, top, width and height of the window, then the same four
// for the viewer. Without the file the present layout stays.
void ReportForm::setwindowsize1() {
    auto kept = platform::readPlainFileIfPresent(program_.folder.find("winpos1.txt"), platform::kLargestTextFile);
    if (!kept) return;
    std::string& text = *kept;
    for (char& c : text)
        if (c == ',' || c == '\r' || c == '\n' || c == '\t') c = ' ';
    const auto items = vb::Split(vb::Trim(text), " ");
    std::vector<double> numbers;
    for (const auto& item : items)
        if (!item.empty()) numbers.push_back(vb::Val(item));
    double last = 0;
    // A missing number repeats the last one: "60,750,16800,11400" alone gives the viewer 11400 for
    // all four values, and a file without numbers gives 0 throughout. The calls must therefore go
    // upwards from index 0.
    const auto next = [&](std::size_t i) {
        if (i < numbers.size()) last = numbers[i];
        return last;
    };
    step([&] { setLeft(next(0)); });
    step([&] { setTop(next(1)); });
    step([&] { setWidth(next(2)); });
    step([&] { setHeight(next(3)); });
    step([&] { cViewer.setLeft(next(4)); });
    step([&] { cViewer.setTop(next(5)); });
    step([&] { cViewer.setWidth(next(6)); });
    step([&] { cViewer.setHeight(next(7)); });
}

void ReportForm::Timer4_Timer() {
    // Comes first because the caption below shows the ElapsedSeconds it works out.
    SetR7ProcessStatus::computeElapsedSeconds(program_);
    const auto now = program_.clock().now();
    Label_Time.setCaption(shortDateText(now) + "-" + timeText(now) + "--Tot--" +
                          std::to_string(program_.app.ElapsedSeconds) + "  Sec");
}

void ReportForm::unloadWindow(int& /*cancel*/) {
    step([&] {
        if (reportViewer) reportViewer->setReportSource(nullptr);
    });
    // The recordsets are closed before the connections they read from, and after the viewer has
    // let go of its report source.
    for (db::Recordset* rs : {&ParaRec, &WorkRec, &ReportFormUserData, &ReportFormResultSet, &FancyQRSet, &PairRec,
                              &LabPairRecordset, &LookupRec})
        step([&] {
            if (rs->isOpen()) rs->close();
        });
    for (db::Connection* c : {&OwnReportConnection, &OwnClassConnection, &program_.common.ClassNameConnection})
        step([&] {
            if (c->isOpen()) c->close();
        });
    step([&] {
        if (GradeFileStream.is_open()) GradeFileStream.close();
    });
    // When the program goes on, "TEST.TXT" is left in place; here it is deleted only on the way to
    // endProgram.
    if (!closeEndsProgram()) return;
    step([&] { program_.folder.deleteIfPresent("TEST.TXT"); });
    endProgram();
}

// Asked by both queryUnload and unloadWindow, so the operator is questioned only about a close
// that would end the program. A brilliant, or a return to the main window, leaves the program
// running.
bool ReportForm::closeEndsProgram() const {
    // Closed with the main window, whose unload cleans up and ends the program itself.
    return !isBrilliant(program_.app.CuttingType) && !program_.app.mainWindowClosing && !backToMainWindow_;
}

void ReportForm::queryUnload(int& cancel, int unloadMode) {
    // A way out the grader takes (the close box, "&EXIT", Esc) asks before it ends the
    // program and deletes the stone's export; an unattended run's close and the close
    // after a direct print, the installation's choice, do not.
    if (unloadMode != forms::UnloadMode::FormControlMenu || !closeEndsProgram() || program_.app.HiddenRun == 1) return;
    if (!programEndConfirmed(program_)) cancel = 1;
}

}  // namespace facetrix
