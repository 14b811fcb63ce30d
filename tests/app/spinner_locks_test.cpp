// The parameter spinners under each case of the lock boxes, on the sample stones after the
// start-up road, driven as the grader drives them: lock boxes clicked, one arrow pressed.
// A press runs the manual change once; each step leaves what the change rules give for it,
// every value under a lock keeps the value it showed and the free ones follow, and the
// grading that follows keeps it (a step counts as the grader's own change, as a typed
// value does).
#include "app/lock_boxes.h"
#include "common/grading_state.h"
#include "common/laboratory.h"
#include "engines/suggestion_panel.h"
#include "graded_home.h"
#include "input/input_state.h"
#include "one_stone_check.h"
#include "vb/number.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

using namespace facetrix;
using facetrix::testing::GradedHome;

namespace {

// The lock cases by the boxes held: one of table (2), crown angle (7) and crown height (8),
// and whether the total depth (31) is held.
struct Locks {
    int held;
    bool totalDepth;
};

void clickTo(frmgrading& w, Locks locks) {
    if (w.CheBx[locks.held].Tag() != "1") w.CheBx[locks.held].Click();
    if ((w.CheBx[stone::TotalDepth].Tag() == "1") != locks.totalDepth) w.CheBx[stone::TotalDepth].Click();
}

}  // namespace

TEST(SpinnerLocks, EachStepDoesWhatItsRulesSayAndStays) {
    GradedHome t("older_generation.txt");
    t.road();
    auto& w = t.window();
    auto& P = t.program.input.StoneParams;
    // Loaded: table 56.3, crown angle 34.50, crown height 15.02, total depth 61.49, bezel
    // girdle 3.40 (3.28 to 3.52), narrow girdle minimum 1.15, pavilion angle 40.80 and depth
    // 43.07, culet 0.20 % (0.01 mm shown), star 50.1, diameters 6.450 (6.460 and 6.440);
    // the step is 0.100. The press runs the manual change once, the box showing the value
    // before the step. The pavilion depth keeps 43.07 unless the pavilion is stepped; then
    // it follows the angle, less the 0.20 % culet's share 0.10. Under the total-depth lock
    // the total depth keeps 61.49 and the girdle (or, when the girdle was stepped, the crown
    // height or else the pavilion) takes up what the parts' sum moved. Each entry ends in the
    // form the next change keeps it in: the total depth and the angles with two decimals.
    struct Case {
        const char* what;
        Locks locks;
        int spinner;
        bool up;
        std::map<int, std::string> after;
    };
    const Case cases[] = {
        // Crown angle, total depth and table held: the height of the new angle at the held
        // table (21.85 x tan 34.6 = 15.07), the girdle giving the 0.05 the sum grew by.
        {"crown angle up, table and depth held",
         {stone::Table, true},
         stone::CrownAngle,
         true,
         {{stone::CrownAngle, "34.60"},
          {stone::CrownHeight, "15.07"},
          {stone::Table, "56.3"},
          {stone::GirdleBezel, "3.35"},
          {stone::TotalDepth, "61.49"}}},
        // Downward the height falls to 14.96 and the girdle thickens by the 0.06 it left.
        {"crown angle down, table and depth held",
         {stone::Table, true},
         stone::CrownAngle,
         false,
         {{stone::CrownAngle, "34.40"},
          {stone::CrownHeight, "14.96"},
          {stone::Table, "56.3"},
          {stone::GirdleBezel, "3.46"},
          {stone::TotalDepth, "61.49"}}},
        // Depth and height held: the table follows the angle, 56.4545 rounded through its
        // three-decimal text 56.455; the girdle and the total depth stay.
        {"crown angle up, depth held",
         {stone::CrownHeight, true},
         stone::CrownAngle,
         true,
         {{stone::CrownAngle, "34.60"},
          {stone::CrownHeight, "15.02"},
          {stone::Table, "56.46"},
          {stone::GirdleBezel, "3.40"},
          {stone::TotalDepth, "61.49"}}},
        // Table held, depth free, upward: the height of 34.6 (15.07) stored, then the girdle
        // gives the 0.05 the depth sum grew by (61.49 to 61.54) and the height rises by it
        // once more, to 15.12, the angle following from it (34.67).
        {"crown angle up, table held",
         {stone::Table, false},
         stone::CrownAngle,
         true,
         {{stone::CrownAngle, "34.67"},
          {stone::CrownHeight, "15.12"},
          {stone::Table, "56.3"},
          {stone::GirdleBezel, "3.35"},
          {stone::TotalDepth, "61.54"}}},
        // Downward the total depth follows the height of the new angle; the girdle stays.
        {"crown angle down, table held",
         {stone::Table, false},
         stone::CrownAngle,
         false,
         {{stone::CrownAngle, "34.40"},
          {stone::CrownHeight, "14.96"},
          {stone::Table, "56.3"},
          {stone::GirdleBezel, "3.40"},
          {stone::TotalDepth, "61.43"}}},
        // The crown height held alone: the angle takes the step and the table follows the two.
        {"crown angle up, crown height held",
         {stone::CrownHeight, false},
         stone::CrownAngle,
         true,
         {{stone::CrownAngle, "34.60"},
          {stone::CrownHeight, "15.02"},
          {stone::Table, "56.46"},
          {stone::GirdleBezel, "3.40"},
          {stone::TotalDepth, "61.49"}}},
        {"crown angle down, crown height held",
         {stone::CrownHeight, false},
         stone::CrownAngle,
         false,
         {{stone::CrownAngle, "34.40"}, {stone::CrownHeight, "15.02"}, {stone::Table, "56.13"}}},
        // A table step moves the table; the crown angle held, the height follows it (21.8 x
        // tan 34.5 = 14.98) and, the depth held, the girdle gives the 0.04 the sum lost;
        // otherwise the angle follows the height (arc(15.02 / 21.9) = 34.43).
        {"table up, crown angle and depth held",
         {stone::CrownAngle, true},
         stone::Table,
         true,
         {{stone::Table, "56.4"},
          {stone::CrownHeight, "14.98"},
          {stone::CrownAngle, "34.50"},
          {stone::GirdleBezel, "3.44"},
          {stone::TotalDepth, "61.49"}}},
        {"table down, crown height held",
         {stone::CrownHeight, false},
         stone::Table,
         false,
         {{stone::Table, "56.2"}, {stone::CrownHeight, "15.02"}, {stone::CrownAngle, "34.43"}}},
        // A crown-height step moves the height; with the crown angle held the table follows
        // it (100 - 2 x 15.12 / tan 34.5 = 56.0), the girdle giving the 0.10 under the held
        // depth.
        {"crown height up, crown angle and depth held",
         {stone::CrownAngle, true},
         stone::CrownHeight,
         true,
         {{stone::CrownHeight, "15.12"},
          {stone::CrownAngle, "34.50"},
          {stone::Table, "56"},
          {stone::GirdleBezel, "3.30"},
          {stone::TotalDepth, "61.49"}}},
        // Without the crown-angle lock the angle follows the height, whatever else is held.
        {"crown height down, table and depth held",
         {stone::Table, true},
         stone::CrownHeight,
         false,
         {{stone::CrownHeight, "14.92"},
          {stone::CrownAngle, "34.31"},
          {stone::Table, "56.3"},
          {stone::GirdleBezel, "3.50"},
          {stone::TotalDepth, "61.49"}}},
        // The pavilion angle takes the step; its depth follows it (43.31 less the 0.10 of the
        // culet), and the total depth with it, or, held, the girdle gives the 0.14.
        {"pavilion angle up, table held",
         {stone::Table, false},
         stone::PavilionAngle,
         true,
         {{stone::PavilionAngle, "40.90"}, {stone::PavilionDepth, "43.21"}, {stone::TotalDepth, "61.63"}}},
        {"pavilion angle up, table and depth held",
         {stone::Table, true},
         stone::PavilionAngle,
         true,
         {{stone::PavilionAngle, "40.90"},
          {stone::PavilionDepth, "43.21"},
          {stone::GirdleBezel, "3.26"},
          {stone::TotalDepth, "61.49"}}},
        // A step of a value outside the depth's sum keeps the held depth all the same.
        {"star up, depth held",
         {stone::CrownHeight, true},
         stone::Star,
         true,
         {{stone::Star, "50.2"},
          {stone::PavilionDepth, "43.07"},
          {stone::GirdleBezel, "3.40"},
          {stone::TotalDepth, "61.49"}}},
        // A diameter step moves the mean; the largest and smallest move with it, keeping the
        // stone's out-of-round.
        {"diameter down, table held",
         {stone::Table, false},
         stone::Diameter,
         false,
         {{stone::Diameter, "6.350"}, {stone::DiameterMax, "6.36"}, {stone::DiameterMin, "6.34"}}},
        // The bezel girdle sets the bezel and bone bounds and the narrow ones 1.74 below.
        // Under the depth lock the 0.10 it adds to the sum is taken by the crown height (14.92,
        // the angle or the table following it) or, with the crown height held, by the
        // pavilion: depth 42.97, whose angle is 40.74 (with the 0.013 mm culet the change
        // leaves).
        {"bezel girdle up, depth held",
         {stone::CrownHeight, true},
         stone::GirdleBezel,
         true,
         {{stone::GirdleBezel, "3.50"},
          {stone::GirdleBezelMin, "3.5"},
          {stone::GirdleNarrowMin, "1.76"},
          {stone::CrownHeight, "15.02"},
          {stone::PavilionDepth, "42.97"},
          {stone::PavilionAngle, "40.74"},
          {stone::TotalDepth, "61.49"}}},
        {"bezel girdle up, table and depth held",
         {stone::Table, true},
         stone::GirdleBezel,
         true,
         {{stone::GirdleBezel, "3.50"},
          {stone::CrownHeight, "14.92"},
          {stone::CrownAngle, "34.31"},
          {stone::Table, "56.3"},
          {stone::TotalDepth, "61.49"}}},
        {"bezel girdle up, crown angle and depth held",
         {stone::CrownAngle, true},
         stone::GirdleBezel,
         true,
         {{stone::GirdleBezel, "3.50"},
          {stone::CrownHeight, "14.92"},
          {stone::CrownAngle, "34.50"},
          {stone::Table, "56.58"},
          {stone::TotalDepth, "61.49"}}},
        {"bezel girdle up, table held",
         {stone::Table, false},
         stone::GirdleBezel,
         true,
         {{stone::GirdleBezel, "3.50"}, {stone::CrownHeight, "15.02"}, {stone::TotalDepth, "61.59"}}},
    };
    for (const Case& c : cases) {
        w.MnuActual.click();  // the stone as loaded again, manual entry off
        clickTo(w, c.locks);
        ASSERT_FALSE(t.program.grading.choices.manualEntry) << c.what;
        const int runs = t.program.grading.GradingRuns;
        w.UpDown[c.spinner].userStep(c.up);
        EXPECT_EQ(t.program.grading.GradingRuns, runs + 1) << c.what << ": one change, one grading";
        EXPECT_TRUE(t.program.grading.choices.manualEntry) << c.what;
        for (const auto& [entry, value] : c.after) {
            EXPECT_EQ(P[static_cast<std::size_t>(entry)], value) << c.what << ", entry " << entry;
            EXPECT_EQ(vb::Val(w.TeBox[entry].Text()), vb::Val(value)) << c.what << ", box " << entry;
        }
    }
}

// The arrows of the table, the crown height and the diameter, pressed as the grader presses
// them under the locks that leave them free: each moves its own value by the step (0.100),
// the free values following, and leaves one stone (shown, graded and stored alike, its parts
// adding up, the held values as they were, a tile click and "Refresh Reports" after it
// changing nothing). An arrow that cannot move its value (a diameter above the stone's own,
// a value the others give) says so and changes nothing, stored or shown.
TEST(SpinnerLocks, EachArrowMovesItsOwnValueAndLeavesOneStone) {
    struct Press {
        const char* what;
        const char* sample;
        Locks locks;
        int spinner;
        bool up;
        std::string refusal;  // empty: the step is taken
    };
    const std::string follows = " follows from the other values: its arrow cannot move it. Nothing was changed.";
    const Press presses[] = {
        {"table up, crown height and depth held",
         "older_generation.txt",
         {stone::CrownHeight, true},
         stone::Table,
         true,
         ""},
        {"table down, crown angle held", "poor_stone.txt", {stone::CrownAngle, false}, stone::Table, false, ""},
        {"crown height up, table held", "poor_stone.txt", {stone::Table, false}, stone::CrownHeight, true, ""},
        {"crown height down, crown angle and depth held",
         "older_generation.txt",
         {stone::CrownAngle, true},
         stone::CrownHeight,
         false,
         ""},
        {"diameter down, table and depth held",
         "older_generation.txt",
         {stone::Table, true},
         stone::Diameter,
         false,
         ""},
        {"diameter down, crown height held", "poor_stone.txt", {stone::CrownHeight, false}, stone::Diameter, false, ""},
        {"diameter up, above the stone's own",
         "older_generation.txt",
         {stone::CrownHeight, true},
         stone::Diameter,
         true,
         " You cannot Increase the original diameter"},
        // The largest diameter by the same rule, at once (the next tile put it back).
        {"largest diameter up, above the stone's own",
         "older_generation.txt",
         {stone::CrownHeight, true},
         stone::DiameterMax,
         true,
         " You cannot Increase the original diameter"},
        // The pavilion depth is its angle's, less the culet's share; a millimetre value is its
        // percentage's.
        {"pavilion depth up, depth held",
         "older_generation.txt",
         {stone::CrownHeight, true},
         stone::PavilionDepth,
         true,
         "PAVILION_DEPTH_PC" + follows},
        {"table in mm down", "poor_stone.txt", {stone::CrownHeight, true}, stone::TableMm, false, "TABLE_MM" + follows},
    };
    // Each press on a stone of its own; a case that cannot go on ends itself only.
    const auto pressOne = [](const Press& p) {
        GradedHome t(p.sample);
        t.road();
        auto& w = t.window();
        clickTo(w, p.locks);
        ASSERT_TRUE(w.UpDown[p.spinner].Enabled());
        const ParamArray before = t.program.input.StoneParams;
        const auto held = facetrix::testing::heldValues(t);
        const auto actual = t.reportRow("YK08_ACTUAL");
        const int runs = t.program.grading.GradingRuns;
        t.dialogs.clearCalls();
        w.UpDown[p.spinner].userStep(p.up);
        const auto at = static_cast<std::size_t>(p.spinner);
        if (!p.refusal.empty()) {
            EXPECT_EQ(t.dialogs.prompts(), std::vector<std::string>{p.refusal});
            EXPECT_EQ(t.program.input.StoneParams, before);
            EXPECT_EQ(t.program.grading.GradingRuns, runs);
            EXPECT_FALSE(t.program.grading.choices.manualEntry);
            EXPECT_EQ(t.reportRow("YK08_ACTUAL"), actual);
            return;
        }
        EXPECT_EQ(t.dialogs.prompts(), std::vector<std::string>{});
        EXPECT_NEAR(vb::Val(t.program.input.StoneParams.at(at)), vb::Val(before.at(at)) + (p.up ? 0.1 : -0.1), 1e-9);
        if (p.spinner == stone::Diameter) {  // the largest and smallest follow, the out-of-round kept
            EXPECT_NEAR(vb::Val(t.program.input.StoneParams[stone::DiameterMax]) -
                            vb::Val(t.program.input.StoneParams[stone::DiameterMin]),
                        vb::Val(before[stone::DiameterMax]) - vb::Val(before[stone::DiameterMin]), 1e-9);
        }
        facetrix::testing::expectOneStone(t, held, p.what);
    };
    for (const Press& p : presses) {
        SCOPED_TRACE(p.what);
        pressOne(p);
    }
}

// A typed value goes past the total-depth lock (with the table held a typed crown angle
// raises the crown height and the total depth follows), but the lock holds again after it,
// as its box goes on showing: the next arrow keeps the total depth the typed value left.
TEST(SpinnerLocks, ATypedValueLeavesTheTotalDepthLockAsItsBoxShowsIt) {
    GradedHome t("older_generation.txt");
    t.road();
    auto& w = t.window();
    auto& P = t.program.input.StoneParams;
    clickTo(w, {stone::Table, true});
    auto& crown = w.TeBox[stone::CrownAngle];
    w.focusMoved(&crown);
    crown.userEdit("34.8", 0);
    w.keyDown(&crown, 13, 0);
    ASSERT_NE(vb::Val(P[stone::TotalDepth]), 61.49) << "the typed value is not held by the lock";
    EXPECT_EQ(w.CheBx[stone::TotalDepth].Tag(), "1");
    const std::string depth = w.TeBox[stone::TotalDepth].Text();
    const double angle = vb::Val(P[stone::CrownAngle]);
    w.UpDown[stone::CrownAngle].userStep(true);
    EXPECT_DOUBLE_EQ(vb::Val(P[stone::CrownAngle]), angle + 0.1);
    EXPECT_EQ(vb::Val(w.TeBox[stone::TotalDepth].Text()), vb::Val(depth));
    EXPECT_EQ(P[stone::Table], "56.3");
}

// Every lock case with every spinner, up and down, press after press on the older sample
// and the poor stone: each value under a lock (the one of table, crown angle and crown
// height held, the total depth and the culet when held) shows after the press what it
// showed before it. The presses run the handlers of a press, without the records a press
// also writes.
TEST(SpinnerLocks, EveryLockedValueKeepsItsShownValueUnderEverySpinner) {
    for (const char* sample : {"older_generation.txt", "poor_stone.txt"}) {
        GradedHome t(sample);
        t.road();
        auto& w = t.window();
        for (int held : {stone::Table, stone::CrownAngle, stone::CrownHeight})
            for (bool totalDepth : {true, false}) {
                clickTo(w, {held, totalDepth});
                std::vector<int> locked;
                for (int i = 0; i <= 46; ++i)
                    if (w.CheBx[i].Tag() == "1") locked.push_back(i);
                for (int spinner = 1; spinner <= 46; ++spinner) {
                    if (!w.UpDown[spinner].Enabled()) continue;
                    for (bool up : {true, false}) {
                        std::map<int, double> shown;
                        for (int i : locked) shown[i] = vb::Val(w.TeBox[i].Text());
                        auto& arrows = w.UpDown[spinner];
                        const int runs = t.program.grading.GradingRuns;
                        arrows.setValue(arrows.Value() + (up ? 1 : -1));
                        const bool changed = up ? UpDown_Event11(t.program, static_cast<int16_t>(spinner))
                                                : UpDown_Event10(t.program, static_cast<int16_t>(spinner));
                        // A refused step (a diameter above the stone's own) changes nothing.
                        ASSERT_EQ(t.program.grading.GradingRuns, runs + (changed ? 1 : 0));
                        for (int i : locked)
                            EXPECT_EQ(vb::Val(w.TeBox[i].Text()), shown[i])
                                << sample << ": box " << i << " held, spinner " << spinner << (up ? " up" : " down")
                                << " under the lock of " << held << (totalDepth ? " and the total depth" : "");
                    }
                }
            }
    }
}

// A crown angle the grader picks from the suggestion list, on the poor stone edited (a step
// of the star): under the crown-height lock the crown height keeps the 7.8 it showed, with
// the total depth held or free, and the table follows the two angles' (100 - 2 x 7.8 / tan
// 32 = 75.04). The rules would raise it to the height of 32 degrees at the table, 10, the
// diameter giving way.
TEST(SpinnerLocks, APickedCrownAngleKeepsTheHeldCrownHeight) {
    for (bool totalDepth : {false, true}) {
        SCOPED_TRACE(totalDepth ? "total depth held" : "total depth free");
        GradedHome t("poor_stone.txt");
        t.road();
        auto& w = t.window();
        auto& P = t.program.input.StoneParams;
        clickTo(w, {stone::CrownHeight, totalDepth});
        w.UpDown[stone::Star].userStep(true);
        const ParamArray before = P;
        w.TbPic[lab::GIA].Click();
        auto& panel = *w.suggestions;
        panel.MnuTBC1.click();  // Crown
        ASSERT_EQ(panel.MSug.TextMatrix(1, 0), "32.00");
        panel.MSug.userClickCell(1, 0);
        EXPECT_EQ(vb::Val(P[stone::CrownAngle]), 32);
        EXPECT_EQ(P[stone::CrownHeight], "7.8");
        EXPECT_EQ(vb::Val(w.TeBox[stone::CrownHeight].Text()), 7.8);
        EXPECT_EQ(P[stone::Table], "75.04");
        for (int i : {stone::Diameter, stone::GirdleBezel, stone::TotalDepth, stone::TotalDepthMm})
            EXPECT_EQ(vb::Val(P[static_cast<std::size_t>(i)]), vb::Val(before[static_cast<std::size_t>(i)])) << i;
    }
}

// A value given with more decimals than every later change keeps it with is taken with
// those: typed, it is taken rounded and the values it gives follow it so (the bezel girdle's
// narrow extremes), or it changes nothing where that is the value held; an arrow whose step
// is finer says so and changes nothing. The tile click after it changes none of the stone
// (it rounded the graded angle 40.853 to 40.85 and the narrow girdle 1.564 to 1.56).
TEST(SpinnerLocks, AValueIsTakenWithTheDecimalsEveryLaterChangeKeeps) {
    struct Given {
        const char* what;
        int box;
        const char* typed;  // nullptr: its arrow pressed up with the step given
        const char* step;
        std::map<int, double> taken;  // the values after it; none: nothing changed
        std::string said;
    };
    const std::string finer =
        " is kept with fewer decimals than a step of 0.003: its arrow cannot move it. "
        "Nothing was changed.";
    const Given given[] = {
        {"pavilion angle typed with three decimals",
         stone::PavilionAngle,
         "40.853",
         "0.100",
         {{stone::PavilionAngle, 40.85}},
         ""},
        {"bezel girdle typed with three decimals",
         stone::GirdleBezel,
         "3.304",
         "0.100",
         {{stone::GirdleBezel, 3.3}, {stone::GirdleNarrowMin, 1.56}, {stone::GirdleNarrowMax, 1.56}},
         ""},
        {"diameter typed with four decimals", stone::Diameter, "6.4455", "0.100", {{stone::Diameter, 6.446}}, ""},
        {"the culet held, typed with a third decimal", stone::Culet, "0.203", "0.100", {}, ""},
        {"pavilion angle arrow, step 0.003", stone::PavilionAngle, nullptr, "0.003", {}, "PAVILION_ANGLE_DEG" + finer},
        {"total depth arrow, step 0.003", stone::TotalDepth, nullptr, "0.003", {}, "TOTAL_DEPTH_PC" + finer},
    };
    for (const Given& g : given) {
        SCOPED_TRACE(g.what);
        GradedHome t("older_generation.txt");
        t.road();
        auto& w = t.window();
        clickTo(w, {stone::CrownHeight, false});
        while (w.TeBox[stone::SpinStep].Text() != g.step && w.UpDown[stone::SpinStep].Value() > 0)
            w.UpDown[stone::SpinStep].userStep(false);
        ASSERT_EQ(w.TeBox[stone::SpinStep].Text(), g.step);
        const ParamArray before = t.program.input.StoneParams;
        const auto held = facetrix::testing::heldValues(t);
        const auto actual = t.reportRow("YK08_ACTUAL");
        t.dialogs.clearCalls();
        if (g.typed) {
            auto& box = w.TeBox[g.box];
            w.focusMoved(&box);
            box.userEdit(g.typed, 0);
            w.keyDown(&box, 13, 0);
        } else {
            w.UpDown[g.box].userStep(true);
        }
        EXPECT_EQ(t.dialogs.prompts(), g.said.empty() ? std::vector<std::string>{} : std::vector{g.said});
        if (g.taken.empty()) {
            EXPECT_EQ(t.program.input.StoneParams, before);
            EXPECT_FALSE(t.program.grading.choices.manualEntry);
            EXPECT_EQ(t.reportRow("YK08_ACTUAL"), actual);
            continue;
        }
        for (const auto& [i, value] : g.taken)
            EXPECT_EQ(vb::Val(t.program.input.StoneParams.at(static_cast<std::size_t>(i))), value) << "entry " << i;
        facetrix::testing::expectOneStone(t, held, g.what);
    }
}
