// The main window's report road on the sample stone, in-process: Load Reports, the
// refresh and the report buttons, the default row's settings, the hand-over to an
// installation's display program, and the User Information frame.
#include "app/frmgrading.h"
#include "app/report_commands.h"
#include "common/app_state.h"
#include "forms/forms.h"
#include "forms/windows/main_window_controls.h"
#include "forms/windows/report_form.h"
#include "input/input_state.h"
#include "platform/db/recordset.h"
#include "platform/program_end.h"
#include "program.h"
#include "qt/report_drawing.h"
#include "reports/reports_state.h"
#include "reports/show_report.h"
#include "support/command_output.h"
#include "support/temp_program.h"

#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>

namespace facetrix {
namespace {

class ReportRoadUnits : public ::testing::Test {
protected:
    TempProgram t;
    qt::ReportDrawing drawing{t.program};
    db::Connection reports;

    void SetUp() override {
        for (const char* name :
             {"Reports.mdb", "Class.mdb", "Class_name.mdb", "Report", "Test.txt", "Shapes.txt", "AGS2006.mdb",
              "AGSGOLD.mdb", "GIA2006.mdb", "HA2008.mdb", "IIDGR2016.mdb", "hrd_2020.enc", "YKExportParam.txt"})
            t.install(name);
        t.loadedWindow();
        // The window shows the stone of the installed export: its report commands act on it.
        t.program.input.StoneLoaded = true;
        reports.open(t.home() / "Reports.mdb");
    }
    frmgrading& window() { return t.program.forms.get<frmgrading>(t.program); }
    int count(const std::string& query) {
        db::Recordset rs;
        rs.open(reports, query);
        return rs.field(0).isNull() ? 0 : static_cast<int>(rs.field(0).toNumber());
    }
};

TEST_F(ReportRoadUnits, LoadReportsGradesThePairsAndTheRefreshShowsTheDefaultReport) {
    auto& w = window();
    auto& r = t.program.reports;
    Command5_Click(t.program);
    EXPECT_EQ(r.ReportShape, "Brilliant");
    EXPECT_GE(count("select count(*) from RoundCutSym"), 4);  // one row per pair of the shape
    EXPECT_GE(count("select count(*) from Roundcutsym_1"), 1);
    EXPECT_EQ(w.cboCutLab.Text(), "GIA");
    EXPECT_EQ(r.ReportButtonNames[0], "Brilliant_Full.rpt");
    EXPECT_EQ(r.ReportButtonFids[11], "12");
    EXPECT_EQ(r.DefaultReportName, "Brilliant_Full.rpt");
    EXPECT_EQ(w.cboReportName.Text(), "Full.rpt");
    EXPECT_GT(w.cboReportName.ListCount(), 5);
    EXPECT_EQ(r.ShowByButton, 1);
    EXPECT_EQ(w.CurrentButtonIndex, 0);
    EXPECT_EQ(w.loadReportsButton.Caption(), "Load Reports");
    EXPECT_FALSE(r.CurrentReportObject);  // Load Reports shows no report itself

    Command13_Click(t.program);
    EXPECT_EQ(r.CurrentReportPath, (t.home() / "Report" / "Brilliant_Full.rpt").string());
    ASSERT_TRUE(r.CurrentReportObject);
    EXPECT_EQ(w.cmdsd[0].BackColor(), 0xAAFFAAu);
    EXPECT_EQ(w.cmdsd[2].BackColor(), forms::SystemColors::ButtonFace);
    EXPECT_FALSE(w.printTimer.Enabled());
    EXPECT_TRUE(w.cmdsd[7].Enabled());
    EXPECT_NE(w.Caption().find("Tarvo Facetrix-"), std::string::npos);

    // F3, then a button whose row is gone: the report stays, the button is the current one.
    cmdsd_Click(t.program, 2);
    EXPECT_EQ(r.CurrentReportPath, (t.home() / "Report" / "Brilliant_BorderLine.rpt").string());
    EXPECT_EQ(w.cmdsd[2].BackColor(), 0xAAFFAAu);
    EXPECT_EQ(w.cmdsd[0].BackColor(), forms::SystemColors::ButtonFace);
    reports.execute("delete from NewReportSetting where shape='Brilliant' and FID=5");
    cmdsd_Click(t.program, 4);
    EXPECT_EQ(r.CurrentReportPath, (t.home() / "Report" / "Brilliant_BorderLine.rpt").string());
    EXPECT_EQ(w.CurrentButtonIndex, 4);
    cmdsd_MouseMove(t.program, 5);
    EXPECT_EQ(w.txtToolTip.Text(), "Brilliant_StoneData.rpt( F6 )");
    // A choice in the list shows its report; a refresh shows it again.
    w.cboReportName.setText("Recut.rpt");
    EXPECT_EQ(r.CurrentReportPath, (t.home() / "Report" / "Brilliant_Recut.rpt").string());
    EXPECT_EQ(r.ShowByButton, 0);
}

// The report shown is printed as the reports database stood when it was shown: a record
// changed in the database afterwards reaches the report shown next, not this print.
TEST_F(ReportRoadUnits, APrintShowsTheRecordsAsTheyStoodWhenTheReportWasShown) {
    auto& r = t.program.reports;
    Command5_Click(t.program);
    reports.execute("insert into YK08_ACTUAL (RID, ACT_STONE_ID) values (101, 'BEFORE-1')");
    Command13_Click(t.program);
    ASSERT_TRUE(r.CurrentReportObject);
    EXPECT_EQ(reports.execute("update YK08_ACTUAL set ACT_STONE_ID = 'AFTER-1'"), 1);
    r.PrintWithoutDialog = true;  // no printer here: the report becomes a PDF
    printStep(t.program, Display::Main);
    const std::string printed = pdfTextOf(t.home() / "Printed" / "SAMPLE-001.pdf");
    EXPECT_NE(printed.find("BEFORE-1"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("AFTER-1"), std::string::npos) << printed;

    ShowReport(t.program, r.CurrentReportPath);
    printStep(t.program, Display::Main);
    const std::string afresh = pdfTextOf(t.home() / "Printed" / "SAMPLE-001(1).pdf");
    EXPECT_NE(afresh.find("AFTER-1"), std::string::npos) << afresh;
}

// Without a printer the report becomes a PDF and the print says where it went: in a message
// box to a grader at the desk; a print nobody waits at (it ends the program, or the run is
// unattended) says it in the status line and on standard error, and holds nothing.
TEST_F(ReportRoadUnits, APrintNobodyWaitsAtSaysWhereThePdfWentWithoutAMessageBox) {
    auto& r = t.program.reports;
    Command5_Click(t.program);
    Command13_Click(t.program);
    ASSERT_TRUE(r.CurrentReportObject);
    r.PrintWithoutDialog = true;
    struct Case {
        const char* what;
        bool exitAfterPrint;
        int16_t hiddenRun;
        const char* pdf;
        bool box;
    };
    // The program ends after the last case's print.
    const Case cases[] = {{"a grader at the desk", false, 0, "SAMPLE-001.pdf", true},
                          {"an unattended run", false, 1, "SAMPLE-001(1).pdf", false},
                          {"exit after print", true, 0, "SAMPLE-001(2).pdf", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        t.dialogs.clearCalls();
        r.UnloadAfterPrint = c.exitAfterPrint;
        t.program.app.HiddenRun = c.hiddenRun;
        ::testing::internal::CaptureStderr();
        bool ended = false;
        try {
            printStep(t.program, Display::Main);
        } catch (const ProgramEnd&) {
            ended = true;
        }
        EXPECT_EQ(ended, c.exitAfterPrint) << "the print ends the program";
        const std::string err = ::testing::internal::GetCapturedStderr();
        const std::string said =
            "No printer is installed: the report was written to " + (t.home() / "Printed" / c.pdf).string();
        EXPECT_TRUE(std::filesystem::exists(t.home() / "Printed" / c.pdf));
        EXPECT_EQ(t.dialogs.prompts(), c.box ? std::vector<std::string>{said} : std::vector<std::string>{});
        EXPECT_EQ(err.find(said) != std::string::npos, !c.box) << err;
        if (!c.box) {
            EXPECT_EQ(t.program.app.statusViews->statusText(), said);
        }
    }
}

TEST_F(ReportRoadUnits, TheDefaultRowDecidesPrintingAndAnUnreadableValueCountsAsNotSet) {
    auto& r = t.program.reports;
    t.program.app.OptAutoID = "1";
    reports.execute(
        "update NewReportSetting set ExitPrint=1, RDirect='Yes', RUserData=1 where shape='Brilliant' and RDef='Yes'");
    Command5_Click(t.program);
    EXPECT_TRUE(r.PrintWithoutDialog);
    EXPECT_TRUE(r.UnloadAfterPrint);
    EXPECT_TRUE(window().frmUserData.Visible());
    EXPECT_FALSE(window().printTimer.Enabled());  // Load Reports alone starts no print

    reports.execute("alter table NewReportSetting drop column ExitPrint");
    reports.execute("alter table NewReportSetting drop column RUserData");
    window().frmUserData.setVisible(false);
    r.PrintWithoutDialog = true;
    t.program.app.OptAutoID = "0";
    Command5_Click(t.program);
    EXPECT_FALSE(r.PrintWithoutDialog);
    EXPECT_FALSE(r.UnloadAfterPrint);
    EXPECT_FALSE(window().frmUserData.Visible());
}

TEST_F(ReportRoadUnits, AnInstallationsDisplayProgramGetsTheBareFileName) {
    t.write("Load_reports.sh", "exit 0\n");
    Command5_Click(t.program);
    Command13_Click(t.program);
    std::ifstream in(t.home() / "Load_reports.txt", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "Brilliant_Full.rpt\r\n");
    EXPECT_FALSE(t.program.reports.CurrentReportObject);
}

TEST_F(ReportRoadUnits, AQrButtonWithoutItsScriptSaysWhich) {
    Command5_Click(t.program);
    t.dialogs.clearCalls();  // what the grading said of this folder's GIA parts
    cmdsd_Click(t.program, 9);
    const auto prompts = t.dialogs.prompts();
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0], "File " + (t.home() / "QR_code_2.sh").string() +
                              "  \"QR_code_2.sh\" is missing beside the program : Facetrix");
    EXPECT_TRUE(window().cmdsd[9].Enabled());
}

TEST_F(ReportRoadUnits, UserDataSaysOnceThatItsScriptIsMissing) {
    Command5_Click(t.program);
    t.dialogs.clearCalls();      // what the grading said of this folder's GIA parts
    cmdsd_Click(t.program, 12);  // opens the frame
    EXPECT_TRUE(window().frmUserData.Visible());
    cmdsd_Click(t.program, 12);  // closes it
    EXPECT_FALSE(window().frmUserData.Visible());
    const auto prompts = t.dialogs.prompts();
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0], "User Data: \"QR_code_5.sh\" is missing beside the program (" + t.home().string() +
                              "), so the script did not run. The User Information frame works without it.");
    EXPECT_TRUE(window().cmdsd[12].Enabled());
}

TEST_F(ReportRoadUnits, TheUserFrameKeepsItsListsAndSavesTheFirstRow) {
    auto& w = window();
    Command5_Click(t.program);  // the import makes the UserData row
    reports.execute("update UserData set LOT = NULL, COLOR = 'F'");
    LoadUserData(t.program);
    LoadUserData(t.program);
    EXPECT_EQ(w.UserComboOpt[1].ListCount(), 10);
    EXPECT_EQ(w.UserComboOpt[3].ListCount(), w.UserComboOpt[4].ListCount());
    EXPECT_EQ(w.UserBox[0].Text(), "");
    EXPECT_EQ(w.UserComboOpt[1].Text(), "F");
    w.UserBox[0].setText("LOT-7");
    w.UserComboOpt[2].setText("VS1");
    w.frmUserData.setVisible(true);
    UserComboOpt_LostFocus(t.program, 2);
    EXPECT_TRUE(w.frmUserData.Visible());
    db::Recordset rs;
    rs.open(reports, "select LOT, CLARITY from UserData");
    EXPECT_EQ(rs.field(0).toText(), "LOT-7");
    EXPECT_EQ(rs.field(1).toText(), "VS1");
    rs.close();
    UserComboOpt_LostFocus(t.program, 4);
    EXPECT_FALSE(w.frmUserData.Visible());
    EXPECT_EQ(t.program.reports.CurrentReportObject->path(), t.home() / "Report" / "Brilliant_Full.rpt");

    t.dialogs.answerInput("O'Brien");
    Command7_Click(t.program);
    LoadUserData(t.program);
    EXPECT_EQ(w.UserComboOpt[0].List(w.UserComboOpt[0].ListCount() - 1), "O'Brien");
}

TEST_F(ReportRoadUnits, TheReportWindowRunsTheRoadOfAnOval) {
    std::filesystem::copy_file(std::filesystem::path(FACETRIX_SAMPLES) / "oval.txt", t.home() / "Test.txt",
                               std::filesystem::copy_options::overwrite_existing);
    t.program.app.CuttingType = "Oval";
    t.program.app.OptExCutSym = 1;
    auto& f = t.program.forms.get<ReportForm>(t.program);
    f.Show();
    // The shipped rows ask for multi-grading: every pair of the shape, in its result table.
    EXPECT_EQ(f.ResultTable, "FancyRoundCutSym");
    EXPECT_EQ(count("select count(*) from FancyRoundCutSym where CUT_LAB = 'IGI' and CUT_OVER = 'Excellent'"), 1);
    // The settings name GIA, which the oval's list does not offer: the list names the
    // oval's own laboratory.
    EXPECT_EQ(f.cboCutLab.Text(), "IGI");
    EXPECT_EQ(f.LastReportName, "Oval_Full.rpt");
    ASSERT_TRUE(t.program.reports.CurrentReportObject);
    EXPECT_EQ(t.program.reports.CurrentReportObject->path(), t.home() / "Report" / "Oval_Full.rpt");
    EXPECT_FALSE(f.printTimer.Enabled());
    EXPECT_TRUE(f.chkpolish[0].Value());
    EXPECT_GT(f.cboReportName.ListCount(), 5);
    EXPECT_EQ(f.cboReportName.List(0), "BorderLine.rpt");
    // The graph buttons, "&X - SHORT CUTS" and "&REPORTS" have no command: shown disabled.
    for (auto& graph : f.graphButtons) EXPECT_FALSE(graph.Enabled()) << graph.Caption();
    EXPECT_FALSE(f.Commandx.Enabled());
    EXPECT_FALSE(f.reportsButton.Enabled());
    // "&PRINT REPORT" never prints at once: it starts the print timer, whose first tick that
    // finds the display idle prints the report shown.
    int printed = 0;
    t.program.reports.afterPrintStep = [&] { ++printed; };
    t.program.reports.PrintWithoutDialog = true;  // no printer here: the report becomes a PDF
    f.printReportButton.click();
    EXPECT_EQ(printed, 0);
    EXPECT_TRUE(f.printTimer.Enabled());
    EXPECT_EQ(f.printTimer.Interval(), 2500);
    for (int wait = 0; wait < 600 && displayBusy(t.program, Display::ReportWindow); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    f.Timer2_Timer();
    EXPECT_EQ(printed, 1);
    EXPECT_FALSE(f.printTimer.Enabled());
    EXPECT_TRUE(std::filesystem::exists(t.home() / "Printed" / "SAMPLE-OVAL.pdf"));
    ASSERT_EQ(t.dialogs.prompts().size(), 1u);  // where the report went
    EXPECT_NE(t.dialogs.prompts()[0].find("SAMPLE-OVAL.pdf"), std::string::npos);
    t.dialogs.clearCalls();
    f.GradeFileStream.flush();
    std::ifstream in(t.home() / "Grade.txt", std::ios::binary);
    const std::string grades((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(grades.rfind("[GRADE]\r\nSTONE_ID=SAMPLE-OVAL\r\n", 0), 0u) << grades;
    EXPECT_NE(grades.find("SERIAL=IGI_101"), std::string::npos) << grades;

    // F11 has no button: nothing happens. F3 shows its row and turns cyan.
    int key = 122;
    f.Form_KeyDown(key, 0);
    EXPECT_EQ(f.LastReportName, "Oval_Full.rpt");
    EXPECT_TRUE(t.dialogs.prompts().empty());
    key = 114;
    f.Form_KeyDown(key, 0);
    EXPECT_EQ(f.LastReportName, "Oval_BorderLine.rpt");
    EXPECT_EQ(f.cmdsd[2].BackColor(), 0xFFFF00u);
    // "Load &Reports" grades the chosen pair again and shows the button's report again.
    f.loadReportsButton.click();
    EXPECT_EQ(f.loadReportsButton.Caption(), "Load Reports");
    EXPECT_EQ(t.program.reports.CurrentReportPath, (t.home() / "Report" / "Oval_BorderLine.rpt").string());
    // "&User Data " opens the main window's frame; leaving its last field saves the details
    // and, with no default report of the main window's road named, shows no report and no
    // message; the report window's next report carries them.
    f.cmdsd_Click(9);
    auto& main = t.program.forms.made<MainWindowControls>();
    ASSERT_TRUE(main.frmUserData.Visible());
    t.dialogs.clearCalls();
    main.UserBox[0].setText("OV-77");
    UserComboOpt_LostFocus(t.program, 4);
    EXPECT_FALSE(main.frmUserData.Visible());
    EXPECT_TRUE(t.dialogs.prompts().empty()) << ::testing::PrintToString(t.dialogs.prompts());
    EXPECT_EQ(count("select count(*) from UserData where LOT = 'OV-77'"), 1);
    key = 112;
    f.Form_KeyDown(key, 0);
    EXPECT_EQ(t.program.reports.CurrentReportPath, (t.home() / "Report" / "Oval_Full.rpt").string());
    EXPECT_TRUE(t.dialogs.prompts().empty());
    // Closing the window ends the program for an oval, without the working export.
    EXPECT_THROW(f.Unload(), ProgramEnd);
    EXPECT_FALSE(std::filesystem::exists(t.home() / "Test.txt"));
}

}  // namespace
}  // namespace facetrix
