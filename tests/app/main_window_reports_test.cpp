// What the record writers, the multi-grading and the report windows do to the main
// window's report list, laboratory lists, User Information frame and buttons reaches it,
// and only through the report presentation the program puts in place.

#include "app/report_commands.h"
#include "capturing_renderer.h"
#include "common/app_state.h"
#include "common/common_state.h"
#include "common/report_presentation.h"
#include "forms/windows/report_form.h"
#include "forms/windows/report_windows.h"
#include "graded_home.h"
#include "multigrade/lab_pair_grading.h"
#include "multigrade/multi_grading.h"
#include "platform/program_end.h"
#include "reportdb/reports_connection.h"
#include "reports/reports_state.h"
#include "reports/show_report.h"

#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <thread>
#include <utility>

using namespace facetrix;
using facetrix::testing::CapturingRenderer;
using facetrix::testing::GradedHome;

TEST(MainWindowReports, TheReportWindowsUserButtonOpensTheMainWindowsFrameFilledAndClosesIt) {
    GradedHome t("older_generation.txt");
    t.road();
    reportConnection(t.program).execute("Update UserData set LOT='L-17', KAPAN='K 4'");
    auto& w = t.window();
    w.frmUserData.setVisible(false);
    w.UserBox[0].setText("");
    w.Hide();
    auto& report = t.program.forms.get<ReportForm>(t.program);
    report.cmdsd_Click(9);
    EXPECT_TRUE(w.Visible());
    EXPECT_TRUE(w.frmUserData.Visible());
    EXPECT_EQ(w.UserBox[0].Text(), "L-17");
    EXPECT_EQ(w.UserBox[1].Text(), "K 4");
    report.cmdsd_Click(9);
    EXPECT_FALSE(w.frmUserData.Visible());
}

TEST(MainWindowReports, WithAPresentationThatShowsNothingTheWindowStaysAsItWas) {
    GradedHome t("older_generation.txt");
    t.road();
    auto& w = t.window();
    const int cutLabs = w.cboCutLab.ListCount();
    ASSERT_GT(cutLabs, 0);
    w.frmUserData.setVisible(false);
    w.multiGradeButton.setCaption("before");
    t.program.app.reportPresentation = std::make_unique<ReportPresentation>();
    t.program.app.ctype = "Pear";  // a shape no laboratory lists
    LoadLabLists(t.program);
    runMultiGrade(t.program);
    t.program.forms.get<ReportForm>(t.program).cmdsd_Click(9);
    EXPECT_EQ(w.cboCutLab.ListCount(), cutLabs);
    EXPECT_EQ(w.multiGradeButton.Caption(), "before");
    EXPECT_FALSE(w.frmUserData.Visible());
}

namespace {

// F1's report row set in the report settings window to print directly (without the printer
// dialog and ending the program after the print when `printAndExit`), saved, and the report
// shown again by the main window's "Load Reports": its print timer waits, the report drawn.
void armDirectPrintOfF1(GradedHome& t, bool printAndExit) {
    auto& w = t.window();
    auto& settings = t.program.forms.get<frmPrinterSetting>(t.program);
    settings.Show();
    settings.CboDirectPrint[0].setText("Yes");
    if (printAndExit)
        for (int box : {4, 5}) settings.chkopt[box].setValue(1);  // Prn_Dlg, Print & Exit
    settings.saveButton[8].click();
    settings.cmdExit.click();
    ASSERT_EQ(w.showReportAgainButton.Caption(), "Load Reports");
    w.showReportAgainButton.click();
    ASSERT_TRUE(w.printTimer.Enabled());
    while (displayBusy(t.program, Display::Main)) std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

}  // namespace

// A direct print that waits in its printer dialog is the one print of the report: the print
// timer, which the dialog's own loop lets tick on, starts no second one.
TEST(MainWindowReports, ATickWhileThePrinterDialogWaitsPrintsNoSecondTime) {
    GradedHome t("older_generation.txt");
    struct DialogPrinter : CapturingRenderer {
        std::function<void()> whileTheDialogWaits;
        reports::PrintResult print(const reports::LaidOutReport& report, bool dialog) override {
            if (auto tick = std::exchange(whileTheDialogWaits, nullptr)) tick();
            return CapturingRenderer::print(report, dialog);
        }
    } printer;
    t.program.reports.renderer = &printer;
    t.road();
    auto& w = t.window();
    armDirectPrintOfF1(t, false);
    if (HasFatalFailure()) return;
    printer.whileTheDialogWaits = [&] {
        if (w.printTimer.Enabled()) w.printTimer.Tick();
    };
    Timer2_Timer(t.program);
    EXPECT_EQ(printer.prints, 1);
    EXPECT_TRUE(printer.withDialog);
    EXPECT_FALSE(w.printTimer.Enabled());
}

// Report settings saved in their window take effect at once: F1 printed directly, without
// the printer dialog, and the program ending after the print. The window's "Load Reports"
// button (the report shown again) starts the print, which follows the settings saved, not
// those the start-up road read.
TEST(MainWindowReports, ReportSettingsSavedInTheirWindowHoldForTheNextPrint) {
    GradedHome t("older_generation.txt");
    CapturingRenderer printer;
    t.program.reports.renderer = &printer;
    t.road();
    armDirectPrintOfF1(t, true);
    if (HasFatalFailure()) return;
    bool ended = false;
    try {
        Timer2_Timer(t.program);
    } catch (const ProgramEnd&) {
        ended = true;
    }
    EXPECT_EQ(printer.prints, 1);
    EXPECT_FALSE(printer.withDialog);
    EXPECT_TRUE(ended) << "Print & Exit ends the program after the print";
}
