// A value the scan gives in two readings is read one way on every road: the stone's total
// depth as the export's percent, not as its millimetres over the diameter, and the
// millimetres of the values graded, not of the GIA-rounded set; GIA's grade is that of its
// rounded set, IIDGR's that of the measured values. So a laboratory's tile, its pair row,
// every record and the windowless printout give one grade at a band end, on the unattended
// road as after Ctrl+H, "Load Reports" and "New Reports".

#include "app/run_report.h"
#include "common/app_state.h"
#include "common/laboratory.h"
#include "forms/windows/report_form.h"
#include "graded_home.h"
#include "input/input_state.h"
#include "reportdb/stone_record.h"
#include "support/database_dump.h"

#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>

using namespace facetrix;
using facetrix::testing::databaseCells;
using facetrix::testing::GradedHome;
using facetrix::testing::kSamples;

namespace {

// The older sample 63.00 % deep by its percent and 4.064 mm on 6.450 mm (63.01 %) by its
// millimetres: on the last total depth of the user laboratory's and IGI's Excellent, which
// 63.01 leaves.
void atTheDepthBandEnd(GradedHome& t) {
    t.setKey("TOTAL_DEPTH_PC", "63.00");
    t.setKey("TOTAL_DEPTH_MM", "4.064");
}

std::map<std::string, std::string> cells(GradedHome& t) { return databaseCells(t.home() / "Reports.mdb"); }

// The cells of `after` that differ from `own`, "cell: after / own"; only the tables whose
// names start with `prefix`, and never the column that names the road (the window's open).
std::string differing(const std::map<std::string, std::string>& after, const std::map<std::string, std::string>& own,
                      const std::string& prefix = "") {
    std::string differ;
    for (const auto& [cell, value] : own) {
        if (!cell.starts_with(prefix) || cell.ends_with("_Load")) continue;
        const auto it = after.find(cell);
        const std::string there = it == after.end() ? "(none)" : it->second;
        if (there != value) differ += cell + ": " + there + " / " + value + "\n";
    }
    return differ;
}

std::string printout(GradedHome& t) {
    std::ostringstream printed, errors;
    printRunReport(t.program, printed, errors);
    return printed.str();
}

struct Laboratory {
    const char* cutLab;  // its name in the result table
    int tab;
    const char* table;  // its record
    const char* title;  // its heading in the printout
};

// A laboratory grades the stone once: its tile, its own row of the result table, its record
// and the printout say the same. Returns its row.
std::map<std::string, std::string> expectOneGrade(GradedHome& t, const Laboratory& lab, const std::string& printed) {
    const auto rows = t.reportRows(std::string("Select * from RoundCutSym where CUT_LAB = '") + lab.cutLab + "'");
    if (rows.size() != 1u) {
        ADD_FAILURE() << lab.cutLab << ": " << rows.size() << " rows";
        return {};
    }
    EXPECT_EQ(rows[0].at("CUT_OVER"), t.tabClass(lab.tab)) << lab.cutLab << ": its pair row and its tile";
    EXPECT_EQ(t.reportRow(lab.table).at("A_OVERALL"), t.tabClass(lab.tab)) << lab.cutLab << ": its record and its tile";
    EXPECT_NE(printed.find(std::string("\n") + lab.title + ": " + t.tabClass(lab.tab) + "\n"), std::string::npos)
        << lab.cutLab << ":\n"
        << printed;
    return rows[0];
}

// The user laboratory and IGI grade the stone once, and the total depth the window shows
// is the one the actual record and the stone tables hold.
void expectOneGradePerLaboratory(GradedHome& t, const std::string& road) {
    SCOPED_TRACE(road);
    const std::string printed = printout(t);
    for (const Laboratory& lab : {Laboratory{"USERLAB", lab::UserLab, "YK08_USERLAB", "User laboratory USERLAB"},
                                  Laboratory{"IGI", lab::IGI, "YK08_IGI", "IGI"}}) {
        const auto row = expectOneGrade(t, lab, printed);
        EXPECT_EQ(t.reportRow(lab.table).at("A_TOTAL_DEPTH"), row.at("Cut_TOTAL_DEPTH_PC")) << lab.cutLab;
    }
    EXPECT_EQ(t.tabClass(lab::UserLab), "Excellent") << "63.00 % is the user laboratory's last Excellent";
    const double shown = vb::Val(t.window().TeBox[stone::TotalDepth].Text());
    EXPECT_EQ(shown, 63.0);
    EXPECT_EQ(vb::Val(t.reportRow("YK08_ACTUAL").at("ACT_TOTAL_DEPTH_PC")), shown);
    EXPECT_EQ(vb::Val(t.reportRow("Round4").at("TOTAL_DEPTH_PC")), shown);
    // The girdle the rules compute: 63.00 less the pavilion depth 43.07 and the crown 15.02.
    EXPECT_EQ(t.reportRow("Round5").at("Calc_Grd"), "4.91");
}

}  // namespace

TEST(OneReading, ATotalDepthAtABandEndGradesOneWayOnEveryRoad) {
    GradedHome own("older_generation.txt");
    atTheDepthBandEnd(own);
    own.road();
    ASSERT_TRUE(own.program.app.runRefused.empty()) << own.program.app.runRefused;
    expectOneGradePerLaboratory(own, "the unattended road");
    const auto stored = cells(own);

    // "Load Reports" on the window the road left, and "New Reports" over it.
    own.program.forms.runUserRoad([&] { own.window().loadReportsButton.click(); });
    EXPECT_EQ(differing(cells(own), stored), "") << "Load Reports";
    expectOneGradePerLaboratory(own, "Load Reports");
    auto& bar = own.window().ToolBar;
    own.program.forms.runUserRoad([&] { bar.userClick(bar.Buttons("NewReports").Index()); });
    EXPECT_EQ(differing(cells(own), stored, "Round"), "") << "New Reports";

    // Ctrl+H of the same export in the window of another stone.
    GradedHome opened("poor_stone.txt");
    opened.road();
    opened.write("deep.txt", own.read("Test.txt"));
    opened.dialogs.answerOpenFile((opened.home() / "deep.txt").string());
    opened.program.forms.runUserRoad([&] { opened.window().MnuLoadHPData.click(); });
    EXPECT_EQ(differing(cells(opened), stored), "") << "Ctrl+H";
    expectOneGradePerLaboratory(opened, "Ctrl+H");
}

// The poor stone's pavilion depth in millimetres is 46.21 % of 6.450 mm, 2.981, where its
// GIA-rounded 46.2 % would give 2.980: the unattended road and Ctrl+H grade the values the
// boxes show and both records keep. (Under GIA's tab the symmetry check keeps GIA's rounded
// values as the ones graded.)
TEST(OneReading, ThePoorStoneIsGradedAsItIsShownAndStored) {
    for (const char* tab : {"0", "7"})
        for (const bool opened : {false, true}) {
            SCOPED_TRACE(std::string(opened ? "Ctrl+H" : "the unattended road") + ", tab " + tab);
            GradedHome t(opened ? "older_generation.txt" : "poor_stone.txt");
            t.setSetting("SOFTWARE\\Brillora\\Settings", "LastSelLab", tab);
            t.road();
            if (opened) {
                t.dialogs.answerOpenFile((kSamples / "poor_stone.txt").string());
                t.program.forms.runUserRoad([&] { t.window().MnuLoadHPData.click(); });
            }
            const ParamArray& P = t.program.input.StoneParams;
            EXPECT_EQ(P.at(stone::PavilionDepthMm), "2.981");
            const auto actual = t.reportRow("YK08_ACTUAL");
            for (const StoneColumn& c : kStoneColumns) {
                const auto i = static_cast<std::size_t>(c.index);
                EXPECT_EQ(vb::Val(t.program.input.GradedParams.at(i)), vb::Val(P.at(i))) << c.name << " graded";
                EXPECT_TRUE(facetrix::testing::sameShownValue(t.window().TeBox[c.index].Text(),
                                                              P.at(i) + t.program.input.ParamUnits.at(i)))
                    << c.name << " shown " << t.window().TeBox[c.index].Text();
                EXPECT_EQ(vb::Val(actual.at(std::string("ACT_") + c.name)), vb::Val(P.at(i))) << c.name << " stored";
            }
        }
}

namespace {

// Every pavilion facet at 40.46 degrees: GIA's rounded set (each facet to a tenth, then their
// mean) holds 40.5, an Excellent pavilion angle, where the measured 40.46 is a Very Good one.
void pavilionAtGiasBandEnd(GradedHome& t) {
    t.setKey("PAVILION_ANGLE_DEG", "40.46");
    for (int i = 1; i <= 8; ++i) t.setKey("PAVILION_ANGLE_DEG_" + std::to_string(i), "40.46");
}

// GIA grades its rounded set and IIDGR the measured values, each once: tile, pair row,
// record, the actual record's GIA block and the printout.
void expectOneGiaFamilyGrade(GradedHome& t, const std::string& road) {
    SCOPED_TRACE(road);
    const std::string printed = printout(t);
    expectOneGrade(t, {"GIA", lab::GIA, "YK08_GIA", "GIA"}, printed);
    expectOneGrade(t, {"IIDGR", lab::IIDGR, "YK08_IIDGR", "IIDGR"}, printed);
    EXPECT_EQ(t.tabClass(lab::GIA), "GIA-E");
    EXPECT_EQ(t.tabClass(lab::IIDGR), "Very Good");
    EXPECT_EQ(t.reportRow("YK08_ACTUAL").at("ACT_GIA_OVERALL_GRADE"), "GIA-E");
    EXPECT_EQ(printed.find("GIA-V"), std::string::npos) << printed;
}

}  // namespace

TEST(OneReading, GiaGradesItsRoundedSetOnEveryRoad) {
    for (const char* tab : {"0", "2", "7"}) {
        SCOPED_TRACE(std::string("tab ") + tab);
        GradedHome own("older_generation.txt");
        own.setSetting("SOFTWARE\\Brillora\\Settings", "LastSelLab", tab);
        pavilionAtGiasBandEnd(own);
        own.road();
        ASSERT_TRUE(own.program.app.runRefused.empty()) << own.program.app.runRefused;
        expectOneGiaFamilyGrade(own, "the unattended road");
        const auto stored = cells(own);

        own.program.forms.runUserRoad([&] { own.window().loadReportsButton.click(); });
        EXPECT_EQ(differing(cells(own), stored), "") << "Load Reports";
        expectOneGiaFamilyGrade(own, "Load Reports");
        // The report window grades the pairs again at its load and at its "Load Reports".
        auto& bar = own.window().ToolBar;
        own.program.forms.runUserRoad([&] { bar.userClick(bar.Buttons("NewReports").Index()); });
        EXPECT_EQ(differing(cells(own), stored, "Round"), "") << "New Reports";
        auto& report = own.program.forms.get<ReportForm>(own.program);
        own.program.forms.runUserRoad([&] { report.loadReportsButton.click(); });
        EXPECT_EQ(differing(cells(own), stored, "Round"), "") << "the report window's Load Reports";
        expectOneGiaFamilyGrade(own, "the report window's Load Reports");

        GradedHome opened("poor_stone.txt");
        opened.setSetting("SOFTWARE\\Brillora\\Settings", "LastSelLab", tab);
        opened.road();
        opened.write("pavilion.txt", own.read("Test.txt"));
        opened.dialogs.answerOpenFile((opened.home() / "pavilion.txt").string());
        opened.program.forms.runUserRoad([&] { opened.window().MnuLoadHPData.click(); });
        EXPECT_EQ(differing(cells(opened), stored), "") << "Ctrl+H";
        expectOneGiaFamilyGrade(opened, "Ctrl+H");
    }
}

// Beside a recut proposal, whose values are entered by hand, "Load Reports" grades the stone
// as recorded, the stone as loaded: GIA on its rounded set, IIDGR on its measured values, as
// the tiles of its own run did; under either tab.
TEST(OneReading, TheStoneAsLoadedBesideAProposalIsGradedOnGiasRoundedSet) {
    for (const char* tab : {"0", "2"}) {
        SCOPED_TRACE(std::string("tab ") + tab);
        GradedHome t("older_generation.txt");
        t.setSetting("SOFTWARE\\Brillora\\Settings", "LastSelLab", tab);
        pavilionAtGiasBandEnd(t);
        t.road();
        const auto stored = cells(t);
        t.program.forms.runUserRoad([&] { t.window().recutGradeSymButtons[0].click(); });
        ASSERT_NE(t.program.input.StoneParams.at(stone::PavilionAngle), "40.46") << "a proposal is shown";
        t.program.forms.runUserRoad([&] { t.window().loadReportsButton.click(); });
        EXPECT_EQ(differing(cells(t), stored, "Round"), "");
        for (const auto& [cutLab, grade] : {std::pair{"GIA", "GIA-E"}, std::pair{"IIDGR", "Very Good"}}) {
            const auto rows =
                t.reportRows(std::string("Select CUT_OVER from RoundCutSym where CUT_LAB = '") + cutLab + "'");
            ASSERT_EQ(rows.size(), 1u) << cutLab;
            EXPECT_EQ(rows[0].at("CUT_OVER"), grade) << cutLab << ": its pair row";
        }
        EXPECT_EQ(t.reportRow("YK08_ACTUAL").at("ACT_GIA_OVERALL_GRADE"), "GIA-E");
    }
}
