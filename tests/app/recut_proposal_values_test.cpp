// What the recut roads propose and store is a stone a grader could have typed: the AGS
// culet's bound in millimetres reaches the culet box as a percentage, every girdle measure
// of a proposal keeps its minimum, mean and maximum in order, and the print of an edited
// stone gives the weight estimated for it, named so.

#include "capturing_renderer.h"
#include "common/recut_panel.h"
#include "common/recut_state.h"
#include "graded_home.h"
#include "input/input_state.h"
#include "reports/reports_state.h"
#include "stone_variants.h"
#include "support/main_window_load.h"
#include "vb/number.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <utility>
#include <vector>

using namespace facetrix;
using facetrix::testing::CapturingRenderer;
using facetrix::testing::GradedHome;
using facetrix::testing::moveKeys;
using facetrix::testing::printShown;

namespace {

// The girdle measures in order, as a stone's values or a record's columns name them.
struct Measure {
    int low, mean, high;
    const char* column;  // the record's column without prefix and unit ("GIRDLE_NARROW")
};
constexpr Measure kGirdle[] = {
    {stone::GirdleBezelMin, stone::GirdleBezel, stone::GirdleBezelMax, "GIRDLE_BEZEL"},
    {stone::GirdleBoneMin, stone::GirdleBone, stone::GirdleBoneMax, "GIRDLE_BONE"},
    {stone::GirdleNarrowMin, stone::GirdleNarrow, stone::GirdleNarrowMax, "GIRDLE_NARROW"},
};

void expectInOrder(double low, double mean, double high, const std::string& what) {
    EXPECT_LE(low, mean) << what;
    EXPECT_LE(mean, high) << what;
}

void expectGirdleInOrder(const ParamArray& P, const std::string& what) {
    for (const Measure& m : kGirdle)
        expectInOrder(vb::Val(P[static_cast<std::size_t>(m.low)]), vb::Val(P[static_cast<std::size_t>(m.mean)]),
                      vb::Val(P[static_cast<std::size_t>(m.high)]), what + ", " + m.column);
}

void expectGirdleInOrder(const std::map<std::string, std::string>& row, const std::string& what) {
    for (const Measure& m : kGirdle) {
        const std::string c = std::string("RCT_") + m.column;
        expectInOrder(vb::Val(row.at(c + "_MIN_PC")), vb::Val(row.at(c + "_PC")), vb::Val(row.at(c + "_MAX_PC")),
                      what + ", " + m.column);
    }
}

// The stone shown, every recut column of the panel, every candidate record and the recut
// record hold their girdle measures in order.
void expectEveryProposalInOrder(GradedHome& t, const std::string& what) {
    expectGirdleInOrder(t.program.input.StoneParams, what + ": shown");
    const auto& candidates = t.program.recut.RecutCandidates;
    for (int c = 0; c < 4; ++c) {
        if (t.program.recut.panel.cell(recutCell::at(recutCell::Weight, c)) == "-") continue;
        ParamArray column(candidates.size());
        for (std::size_t i = 0; i < column.size(); ++i) column[i] = candidates.at(i).at(static_cast<std::size_t>(c));
        expectGirdleInOrder(column, what + ": column " + std::to_string(c));
    }
    for (int c = 0; c < 4; ++c)
        for (const auto& row : t.reportRows("Select * from YK08_AutoGrade_" + std::to_string(c)))
            expectGirdleInOrder(row, what + ": YK08_AutoGrade_" + std::to_string(c));
    expectGirdleInOrder(t.reportRow("YK08_RECUT"), what + ": YK08_RECUT");
}

// The older sample with its girdle thinned at the narrow points by 0.5 %: 0.95 % (0.65 to
// 1.25 %), which AGS grades thin.
void thinNarrowGirdle(GradedHome& t) { moveKeys(t, {{"GIRDLE_NARROW", -0.5}, {"GIRDLE_NARROW_MM", -0.032}}); }

}  // namespace

// "G +" with the culet free on the older sample with a culet of 1.50 % (0.097 mm, AGS's
// band of 0.09 to 0.22 mm): AGS's better band ends at 0.09 mm, which on a diameter of 6.450 mm
// is 1.39 % (rounded into the band). The box, the grades and the records take 1.39 %, not
// the 0.09 of the millimetre bound read as a percentage.
TEST(GPlusRoad, TheAgsCuletBoundInMillimetresIsTakenAsItsPercentage) {
    GradedHome t("older_generation.txt");
    moveKeys(t, {{"CULET_PC", 1.3}, {"CULET_MM", 0.084}});
    t.road();
    auto& w = t.window();
    if (w.CheBx[stone::Culet].Tag() == "1") w.CheBx[stone::Culet].Click();
    w.TbPic[0].Click();
    const ParamArray& P = t.program.input.StoneParams;
    ASSERT_EQ(vb::Val(P[stone::Culet]), 1.5);
    t.dialogs.clearCalls();
    w.Gplus.Click();
    EXPECT_TRUE(t.dialogs.prompts().empty()) << t.dialogs.prompts().front();
    EXPECT_EQ(P[stone::Culet], "1.39");
    EXPECT_EQ(vb::Val(P[stone::CuletMm]), 0.09);
    EXPECT_EQ(vb::Val(w.TeBox[stone::Culet].Text()), 1.39);
    EXPECT_EQ(vb::Val(t.reportRow("YK08_ACTUAL").at("ACT_CULET_PC")), 1.39);
    EXPECT_EQ(vb::Val(t.reportRow("YK08_RECUT").at("RCT_CULET_PC")), 1.39);
}

// A stone with a thin girdle at the narrow points: every recut road (the
// tool bar's recut, "Recut in [EX] Sym", key U, the start-up road's automatic recut) proposes,
// shows and stores only girdles whose minimum lies at or below the mean and the mean at or
// below the maximum (AGS's bound of 1.00 % for the narrow minimum was put above a mean of
// 0.95 %, and the EX column proposed it), under AGS's tab and GIA's; on a stone painted at
// the crown too (the girdle step of its painting reset took the minima and maxima down and
// left the means; "Recut in [EX] Sym" showed and stored a bezel mean of 2.90 % under its
// minimum of 3.02 %).
// "G +" proposes none either.
TEST(RecutRoad, EveryRoadProposesGirdlesInOrderOnAThinGirdle) {
    const std::pair<const char*, std::function<void(frmgrading&)>> roads[] = {
        {"the tool bar's recut", [](frmgrading& w) { w.ToolBar.userClick(w.ToolBar.Buttons("AutoGRD").Index()); }},
        {"Recut in [EX] Sym", [](frmgrading& w) { w.recutGradeSymButtons[0].click(); }},
        {"key U",
         [](frmgrading& w) {
             int key = 85;
             w.Form_KeyDown(key, 0);
         }},
        {"G +", [](frmgrading& w) { w.Gplus.Click(); }},
    };
    // Painted at the crown as well (4.35 degrees), its painting reset takes the girdle step.
    for (const bool painted : {false, true})
        for (const char* lab : {"0", "2"}) {
            const auto stoneFor = [&](GradedHome& t) {
                thinNarrowGirdle(t);
                if (painted) moveKeys(t, {{"CRN_PAINTING_DEG_AVG", 4.0}});
                t.setSetting("SOFTWARE\\Brillora\\Settings", "LastSelLab", lab);
            };
            const std::string stone = std::string(painted ? "painted, " : "") + "tab " + lab + ", ";
            for (const auto& [road, press] : roads) {
                GradedHome t("older_generation.txt");
                stoneFor(t);
                t.road();
                auto& w = t.window();
                w.TbPic[vb::CInt(lab)].Click();
                ASSERT_EQ(t.program.input.StoneParams[stone::GirdleNarrowMin], "0.65");
                press(w);
                expectEveryProposalInOrder(t, stone + road);
            }
            GradedHome t("older_generation.txt");
            stoneFor(t);
            t.options({{"AutoRecut", "1"}});
            t.road();
            expectEveryProposalInOrder(t, stone + "the start-up road's recut");
        }
}

// The poor stone with 6.300 mm typed for its diameter (6.450 as loaded): the Full report
// printed gives the weight the edit estimated for the stone it describes, as the actual
// record holds it and names it edited with the weight as loaded (0.94), and calls it the
// estimated weight (it printed "Weight 0.940 ct" beside "6.290 - 6.310 mm").
TEST(PrintedValues, AnEditedStonesPrintGivesItsEstimatedWeightNamedSo) {
    GradedHome t("poor_stone.txt");
    CapturingRenderer printer;
    t.program.reports.renderer = &printer;
    t.road();
    auto& w = t.window();
    typeIntoBox(w, stone::Diameter, "6.300");
    const ParamArray& P = t.program.input.StoneParams;
    ASSERT_EQ(P[stone::Diameter], "6.300");
    const auto actual = t.reportRow("YK08_ACTUAL");
    EXPECT_EQ(actual.at("ACT_Weight"), P[stone::EstimatedWeight]);
    std::map<std::string, std::string> edits;
    for (const auto& row : t.reportRows("Select * from YK08_ACTUAL_EDITS")) edits[row.at("FIELD")] = row.at("LOADED");
    EXPECT_EQ(edits["Weight"], "0.94");
    printShown(t);
    ASSERT_EQ(printer.prints, 1);
    EXPECT_TRUE(printer.showsWhole("Estimated weight"));
    EXPECT_TRUE(printer.showsWhole(vb::Format(vb::Val(P[stone::EstimatedWeight]), "0.000") + " ct"))
        << P[stone::EstimatedWeight];
    EXPECT_FALSE(printer.shows("0.940 ct"));
    // Taken back as loaded, the stone is printed with its own weight again.
    w.reloadActualButton.click();
    printShown(t);
    EXPECT_TRUE(printer.showsWhole("Weight"));
    EXPECT_FALSE(printer.showsWhole("Estimated weight"));
    EXPECT_TRUE(printer.showsWhole("0.940 ct"));
}

// "G +" under AGS on the older sample with its bezel girdle typed to 4.60 to 5.00 %: AGS
// grades the maximum worse than its best band, whose nearest bound is 4.5 %. The bound is
// taken with the minimum and the mean carried down to it, a whole girdle of 4.5 % at the
// bezels, graded AGS "0 Ideal" and stored (the bound alone lay under the minimum 4.60 and
// the mean 4.80, which "G +" refused).
TEST(GPlusRoad, ABezelMaximumMovedUnderItsMeanCarriesTheMeanAndMinimumAlong) {
    GradedHome t("older_generation.txt");
    t.road();
    auto& w = t.window();
    w.TbPic[0].Click();
    typeIntoBox(w, stone::GirdleBezelMax, "5.00");
    typeIntoBox(w, stone::GirdleBezelMin, "4.60");
    const ParamArray& P = t.program.input.StoneParams;
    ASSERT_EQ(vb::Val(P[stone::GirdleBezel]), 4.8);
    t.dialogs.clearCalls();
    w.Gplus.Click();
    EXPECT_TRUE(t.dialogs.prompts().empty()) << t.dialogs.prompts().front();
    for (int i : {stone::GirdleBezelMin, stone::GirdleBezel, stone::GirdleBezelMax}) EXPECT_EQ(vb::Val(P[i]), 4.5) << i;
    EXPECT_EQ(t.tabClass(0), "0 Ideal");
    const auto actual = t.reportRow("YK08_ACTUAL");
    for (const char* c : {"ACT_GIRDLE_BEZEL_MIN_PC", "ACT_GIRDLE_BEZEL_PC", "ACT_GIRDLE_BEZEL_MAX_PC"})
        EXPECT_EQ(vb::Val(actual.at(c)), 4.5) << c;
}

// "Recut in [EX] Sym" on the thin girdle under AGS: the narrow minimum takes AGS's bound and
// carries the mean with it, which is written as the bound is, in its box and the column (the
// mean was written "1", the box showing "1 %" beside the minimum's "1.00 %").
TEST(RecutRoad, AGirdleMeanCarriedByItsBoundIsWrittenAsTheBound) {
    GradedHome t("older_generation.txt");
    thinNarrowGirdle(t);
    t.setSetting("SOFTWARE\\Brillora\\Settings", "LastSelLab", "0");
    t.road();
    auto& w = t.window();
    w.TbPic[0].Click();
    w.recutGradeSymButtons[0].click();
    const ParamArray& P = t.program.input.StoneParams;
    ASSERT_EQ(vb::Val(P[stone::GirdleNarrow]), vb::Val(P[stone::GirdleNarrowMin]));
    EXPECT_EQ(P[stone::GirdleNarrow], P[stone::GirdleNarrowMin]);
    EXPECT_EQ(w.TeBox[stone::GirdleNarrow].Text(), w.TeBox[stone::GirdleNarrowMin].Text());
    const auto& candidates = t.program.recut.RecutCandidates;
    for (int c = 0; c < 4; ++c) {
        if (t.program.recut.panel.cell(recutCell::at(recutCell::Weight, c)) == "-") continue;
        const auto cell = [&](int i) {
            return candidates.at(static_cast<std::size_t>(i)).at(static_cast<std::size_t>(c));
        };
        if (vb::Val(cell(stone::GirdleNarrow)) == vb::Val(cell(stone::GirdleNarrowMin))) {
            EXPECT_EQ(cell(stone::GirdleNarrow), cell(stone::GirdleNarrowMin)) << "column " << c;
        }
    }
}
