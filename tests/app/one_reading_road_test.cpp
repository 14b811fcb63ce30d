// A value the scan gives in two readings is read one way on every road: the stone's total
// depth as the export's percent, not as its millimetres over the diameter, and the
// millimetres of the values graded, not of the GIA-rounded set; so a laboratory's tile, its
// pair row, every record and the windowless printout give one grade at a band end, on the
// unattended road as after Ctrl+H, "Load Reports" and "New Reports".

#include "app/run_report.h"
#include "common/app_state.h"
#include "common/laboratory.h"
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

// The user laboratory and IGI grade the stone once: the tile, the laboratory's own row of
// the result table, its table of sub-grades and the printout say the same, and the total
// depth the window shows is the one the actual record and the stone tables hold.
void expectOneGradePerLaboratory(GradedHome& t, const std::string& road) {
    SCOPED_TRACE(road);
    std::ostringstream printed, errors;
    printRunReport(t.program, printed, errors);
    for (const auto& [laboratory, tab, table, title] :
         {std::tuple{"USERLAB", lab::UserLab, "YK08_USERLAB", "User laboratory USERLAB"},
          std::tuple{"IGI", lab::IGI, "YK08_IGI", "IGI"}}) {
        const auto rows = t.reportRows(std::string("Select CUT_OVER, Cut_TOTAL_DEPTH_PC from RoundCutSym where "
                                                   "CUT_LAB = '") +
                                       laboratory + "'");
        ASSERT_EQ(rows.size(), 1u) << laboratory;
        const auto record = t.reportRow(table);
        EXPECT_EQ(rows[0].at("CUT_OVER"), t.tabClass(tab)) << laboratory << ": its pair row and its tile";
        EXPECT_EQ(record.at("A_OVERALL"), t.tabClass(tab)) << laboratory << ": its record and its tile";
        EXPECT_EQ(record.at("A_TOTAL_DEPTH"), rows[0].at("Cut_TOTAL_DEPTH_PC")) << laboratory << ": total depth";
        EXPECT_NE(printed.str().find(std::string(title) + ": " + t.tabClass(tab) + "\n"), std::string::npos)
            << laboratory << ":\n"
            << printed.str();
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
