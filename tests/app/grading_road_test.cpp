// The start-up road on the sample stones with the installed grading databases: every
// laboratory graded, its class on its tab and in the reports database, the selected
// laboratory's results coloured.

#include <gtest/gtest.h>

#include <filesystem>
#include <array>
#include <map>
#include <sstream>

#include "platform/program_end.h"
#include "app/run_report.h"
#include "app/startup_road.h"
#include "graded_home.h"
#include "engines/gia/gia_engine.h"
#include "export/master_stone_check.h"
#include "grading/grading_dispatch.h"
#include "app/stone_file_open.h"
#include "input/stone_files.h"
#include "app/recut_commands.h"
#include "reports/report_commands.h"
#include "platform/db/recordset.h"
#include "vb/number.h"

using namespace facetrix;
using facetrix::testing::GradedHome;

namespace {

const char* const kTabNames[] = {"AGS", "AGS-GOLD", "GIA", "HRD", "HRD[N]", "IGI", "", "IIDGR"};

}  // namespace

constexpr forms::Color kAgsBest = forms::rgb(0, 160, 0), kAgsWorst = forms::rgb(210, 20, 20);
constexpr forms::Color kGiaBest = forms::rgb(0, 176, 80), kGiaFair = forms::rgb(255, 192, 0);
constexpr forms::Color kRuleMark = forms::rgb(216, 254, 236), kHrdGood = forms::rgb(240, 200, 40);

// Per sample: the class of each tab and the colour its pavilion result takes when the tab
// is selected (the class colour of the laboratory's own table; IGI and the user
// laboratory mark their graded fields).
struct Sample {
    const char* file;
    std::array<const char*, 8> classes;
    std::array<forms::Color, 8> pavilion;
    int16_t giaSerial;
};
const Sample kSamples3[] = {
    {"older_generation.txt",
     {"0 Ideal", "0 Ideal", "GIA-E", "Excellent", "Excellent", "Ideal", "Excellent", "Excellent"},
     {kAgsBest, kAgsBest, kGiaBest, kAgsBest, kAgsBest, kRuleMark, kRuleMark, kGiaBest},
     0},
    {"newer_generation.txt",
     {"0 Ideal", "0 Ideal", "GIA-E", "Excellent", "Excellent", "Ideal", "Excellent", "Excellent"},
     {kAgsBest, kAgsBest, kGiaBest, kAgsBest, kAgsBest, kRuleMark, kRuleMark, kGiaBest},
     0},
    {"poor_stone.txt",
     {"10 Poor", "10 Poor", "GIA-F", "Unusual", "Unusual", "Poor", "Fair", "Fair"},
     {kAgsWorst, kAgsWorst, kGiaFair, kAgsWorst, kHrdGood, kRuleMark, kRuleMark, kGiaFair},
     3},
};

TEST(GradingRoad, EveryLaboratoryGradedOnTheTabsAndInTheReports) {
    const char* const tables[] = {"YK08_AGS", "YK08_AGSGOLD", "YK08_GIA", "YK08_HA",
                                  "YK08_HRD09", "YK08_IGI", "YK08_USERLAB", "YK08_IIDGR"};
    for (const Sample& c : kSamples3) {
        GradedHome t(c.file);
        t.setSetting("SOFTWARE\\Brillora\\Settings", "LastCnvLab", "UserLab");
        t.road();
        auto& w = t.window();
        for (int i = 0; i <= 7; ++i) {
            const std::string name = i == 6 ? "USERLAB" : kTabNames[i];
            EXPECT_EQ(w.ScLabo[i].Caption(), name + "\r" + c.classes[i]) << c.file << " tab " << i;
            EXPECT_EQ(t.reportRow(tables[i])["A_OVERALL"], c.classes[i]) << c.file << " " << tables[i];
        }
        // Laboratory 0 (no "LastSelLab") was shown first.
        EXPECT_EQ(w.FinalGrade.Caption(), c.classes[0]) << c.file;
        const auto actual = t.reportRow("YK08_ACTUAL");
        EXPECT_EQ(actual.at("ACT_AGS_OVERALL_GRADE"), c.classes[0]) << c.file;
        EXPECT_EQ(actual.at("ACT_GIA_OVERALL_GRADE"), c.classes[2]) << c.file;
        // The unattended run's report prints what the road graded.
        std::ostringstream report, errors;
        EXPECT_EQ(printRunReport(t.program, report, errors), 0) << errors.str();
        for (const auto& [title, lab] : {std::pair{"AGS: ", 0}, std::pair{"HRD 2009: ", 4}, std::pair{"GIA: ", 2},
                                         std::pair{"IIDGR: ", 7}})
            EXPECT_NE(report.str().find(std::string("\n") + title + c.classes[lab] + "\n"), std::string::npos)
                << c.file << " " << title;
        // The first GIA grading is kept for the GIA tab's restore.
        EXPECT_EQ(t.program.app.StartGiaClass, c.classes[2]) << c.file;
        EXPECT_EQ(t.program.app.StartGiaSerial, c.giaSerial) << c.file;

        for (int16_t i = 0; i <= 7; ++i) {
            ScLabo_Click(t.program, i);
            EXPECT_EQ(w.FinalGrade.Caption(), c.classes[i]) << c.file << " tab " << i;
            EXPECT_EQ(w.Pavilion.BackColor(), c.pavilion[i]) << c.file << " tab " << i;
            // IIDGR paints its pavilion label only; the others the box of the angle too.
            EXPECT_EQ(w.TeBox[4].BackColor(), i == 7 ? forms::rgb(255, 255, 255) : c.pavilion[i])
                << c.file << " tab " << i;
            EXPECT_EQ(t.setting("SOFTWARE\\Brillora\\Settings", "LastSelLab"), std::to_string(i));
            EXPECT_EQ(w.ScLabo[i].ForeColor(), forms::rgb(50, 50, 255));
            EXPECT_EQ(w.ScLabo[(i + 1) % 8].ForeColor(), forms::rgb(255, 255, 255));
        }
    }
}

// The automatic recut in EX symmetry after the road, under a table-lookup and under the
// GIA laboratory: every round regrades for real, and the columns from the stone's class
// down to the reached one are recorded without a failure.
TEST(GradingRoad, RecutInExSymmetryRecordsItsColumns) {
    struct Case { int16_t lab; int firstColumn; };
    for (const Case c : {Case{0, 1}, Case{2, 0}}) {
        GradedHome t("poor_stone.txt");
        t.road();
        ScLabo_Click(t.program, c.lab);
        int16_t ex = 0;
        Command11_Click(t.program, ex);
        EXPECT_TRUE(t.dialogs.messages().empty()) << t.dialogs.messages()[0].prompt;
        auto& w = t.window();
        // Each reached column shows a proposal's weight, and its candidate row holds the same.
        for (int column = c.firstColumn; column <= 2; ++column) {
            const std::string cell = w.Rct[column].Caption();
            ASSERT_EQ(cell.size(), 7u) << "lab " << c.lab << " column " << column << ": " << cell;
            EXPECT_EQ(cell.back(), 'C');
            EXPECT_GT(vb::Val(cell), 0.5);
            EXPECT_EQ(t.reportRow("YK08_AutoGrade_" + std::to_string(column))["RCT_Weight"], cell.substr(0, 6))
                << "lab " << c.lab << " column " << column;
        }
        EXPECT_EQ(w.Rct[3].Caption(), "-") << "the stone's own class is no proposal";
    }
}

// File > Open on the scan export itself refuses it: the graded stone and its DiamCalc
// files stay as the road left them.
TEST(GradingRoad, OpeningAScanExportAsAStoneFileChangesNothing) {
    GradedHome t("poor_stone.txt");
    t.road();
    const std::string original = t.read("DMC_Original.txt"), recut = t.read("DMC_Recut.txt");
    const std::string weight = t.window().Org_wt.Caption();
    ASSERT_FALSE(original.empty());
    t.dialogs.clearCalls();
    t.dialogs.answerOpenFile(t.program.folder.find("Test.txt").string());
    MnuOpen_Click(t.program);
    ASSERT_EQ(t.dialogs.prompts().size(), 1u);
    EXPECT_EQ(t.dialogs.prompts()[0].rfind("This is not a stone file:", 0), 0u);
    EXPECT_EQ(t.read("DMC_Original.txt"), original);
    EXPECT_EQ(t.read("DMC_Recut.txt"), recut);
    EXPECT_EQ(t.window().Org_wt.Caption(), weight);
}

// The Reports window closes the shared reports connection as it opens; the main
// window's commands that write the reports database open it again.
TEST(GradingRoad, CommandsReopenTheReportsConnectionTheReportsWindowClosed) {
    GradedHome t("older_generation.txt");
    t.road();
    t.program.common.ReportConnection.close();
    t.dialogs.clearCalls();
    cmdMaster_Click(t.program);
    ASSERT_EQ(t.dialogs.prompts().size(), 1u);
    EXPECT_EQ(t.dialogs.prompts()[0].rfind("Congratulations", 0), 0u) << t.dialogs.prompts()[0];

    t.program.common.ReportConnection.close();
    {
        db::Connection con;
        con.open(t.home() / "Reports.mdb");
        con.execute("DELETE FROM YK08_RECUT");
    }
    Command13_Click(t.program);  // RECUT record
    EXPECT_EQ(t.reportRow("YK08_RECUT")["RID"], "101");
    EXPECT_TRUE(t.program.common.ReportConnection.isOpen());
}

// A stone saved after the road and opened again from the File menu lands in the recut
// column of the GIA class its grading left, and that column's record is written.
TEST(GradingRoad, OpenedStoneFileFillsTheColumnOfItsGiaClass) {
    GradedHome t("poor_stone.txt");
    t.road();
    auto& w = t.window();
    t.dialogs.answerSaveFile((t.home() / "poor.ykd").string());
    w.MnuSaveYKData.click();
    t.dialogs.answerOpenFile((t.home() / "poor.ykd").string());
    w.MnuOpen.click();
    // The weight estimated again on opening (0.8960), scaled by the weight factor that
    // opening set (weight / estimate) as the change procedure re-estimates it.
    EXPECT_EQ(w.Rct[3].Caption(), "0.9379C");
    EXPECT_EQ(w.Label_RECT.Caption(), w.Rct1[3].Caption());
    EXPECT_EQ(t.reportRow("YK08_AutoGrade_3")["RCT_Weight"], "0.9379");
    for (int column : {0, 1, 2}) EXPECT_EQ(w.Rct[column].Caption(), "-");
}
