// The report the main window shows is the one its report list names, its Print prints,
// its Export writes, and the stone-data export writes as the stone's PDF: after a report
// key (F2 to F8), twice in a row, and after the master-stone check shows its own report.

#include "app/frmgrading.h"
#include "app/report_commands.h"
#include "capturing_renderer.h"
#include "export/stone_data_window.h"
#include "forms/forms.h"
#include "forms/windows/report_form.h"
#include "graded_home.h"
#include "reports/reports_state.h"
#include "reports/show_report.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <thread>

using namespace facetrix;
using facetrix::testing::CapturingRenderer;
using facetrix::testing::GradedHome;

namespace {

// The sample stone after the start-up road, with a printer that keeps what it received.
struct SampleShown : GradedHome {
    CapturingRenderer printer;
    SampleShown() : GradedHome("older_generation.txt") {
        road();
        program.reports.renderer = &printer;
        write("export_path.txt", (home() / "out").string() + "/\r\n.pdf\r\n");
        std::filesystem::create_directories(home() / "out");
    }
    void key(int code) {
        window().Form_KeyDown(code, 0);
        while (displayBusy(program, Display::Main)) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
};

struct ReportKey {
    int key;
    const char* listed;  // the report list's text
    const char* title;   // a text of the report's page
};

}  // namespace

TEST(ShownReport, ListPrintAndExportNameTheReportOfTheKey) {
    const ReportKey keys[] = {
        {113, "LabPairs.rpt", "LABORATORY PAIR COMPARISON"},  // F2
        {115, "Recut.rpt", "RECUT REPORT"},                   // F4
        {112, "Full.rpt", "GRADING REPORT"},                  // F1
    };
    SampleShown t;
    auto& w = t.window();
    ASSERT_EQ(w.cboReportName.Text(), "Full.rpt");
    for (const ReportKey& k : keys) {
        SCOPED_TRACE(k.listed);
        t.key(k.key);
        EXPECT_EQ(w.cboReportName.Text(), k.listed);
        Command2_Click(t.program);  // PRINT
        EXPECT_TRUE(t.printer.shows(k.title));
        for (int round = 0; round < 2; ++round) {
            t.printer.texts.clear();
            w.Command_exp.click();
            EXPECT_TRUE(t.printer.shows(k.title)) << "export " << round + 1;
        }
        EXPECT_EQ(w.cboReportName.Text(), k.listed);
    }
    EXPECT_TRUE(t.dialogs.prompts().empty()) << t.dialogs.prompts().front();
}

// The report window's keys name their report in its own list too.
TEST(ShownReport, TheReportWindowsListNamesTheReportOfTheKey) {
    SampleShown t;
    t.window().ToolBar.userClick(24);  // "New Reports"
    auto& form = t.program.forms.get<ReportForm>(t.program);
    for (const ReportKey& k : {ReportKey{113, "LabPairs.rpt", ""}, ReportKey{115, "Recut.rpt", ""}}) {
        int code = k.key;
        form.Form_KeyDown(code, 0);
        EXPECT_EQ(form.cboReportName.Text(), k.listed);
    }
    EXPECT_TRUE(t.dialogs.prompts().empty()) << t.dialogs.prompts().front();
}

// The stone-data export writes the stone's report the window showed last, not the
// master-stone check's page shown after it.
TEST(ShownReport, TheStoneDataPdfIsTheStonesReport) {
    SampleShown t;
    auto& w = t.window();
    t.key(113);  // F2: the laboratory pairs
    w.cmdMaster.click();
    while (displayBusy(t.program, Display::Main)) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    Command2_Click(t.program);
    ASSERT_TRUE(t.printer.shows("MASTER STONE CHECK")) << "the check shows its own page";

    t.printer.texts.clear();
    auto& data = t.program.forms.get<FrmStoneID>(t.program);
    data.chkDataEx.setValue(0);
    data.chkPDF.setValue(1);
    data.txtPDFExport.setText((t.home() / "out").string());
    data.TxtExport.setText((t.home() / "out").string());
    data.txtStoneID.setText("P-1");
    data.keyDown(&data.txtStoneID, 13, 0);
    EXPECT_TRUE(t.printer.shows("LABORATORY PAIR COMPARISON"));
    EXPECT_FALSE(t.printer.shows("MASTER STONE CHECK"));
}
