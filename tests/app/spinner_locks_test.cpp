// The parameter spinners under each case of the lock boxes, on the sample stone after the
// start-up road, driven as the grader drives them: lock boxes clicked, one arrow pressed.
// Each step leaves what the change rules give for it, and the grading that follows keeps
// it (a step counts as the grader's own change, as a typed value does).
#include "common/grading_state.h"
#include "graded_home.h"
#include "input/input_state.h"
#include "vb/number.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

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
    // girdle 3.40, pavilion angle 40.80, culet 0.20 % (0.013 mm), diameters 6.450 (6.460 and
    // 6.440); the step is 0.100. An arrow runs the manual change twice (its change, then its
    // click), the box showing the value before the step; the total depth ends in the
    // three-decimal form the FacetWare girdle leaves it in.
    struct Case {
        const char* what;
        Locks locks;
        int spinner;
        bool up;
        std::map<int, std::string> after;
    };
    const Case cases[] = {
        // Crown angle, total depth and table held: height and table follow within 0.5 of the depth.
        {"crown angle up, table and depth held",
         {stone::Table, true},
         stone::CrownAngle,
         true,
         {{stone::CrownAngle, "34.6"}, {stone::CrownHeight, "15.07"}, {stone::Table, "56.31"}}},
        // Depth held, table free: the height stays, the table follows the angle. The table,
        // 56.4545, is rounded through its three-decimal text 56.455.
        {"crown angle up, depth held",
         {stone::CrownHeight, true},
         stone::CrownAngle,
         true,
         {{stone::CrownAngle, "34.6"}, {stone::CrownHeight, "15.02"}, {stone::Table, "56.46"}}},
        // Table held, depth free, upward: the height of 34.6 (15.07) stored, then the girdle
        // gives the 0.06 the depth sum grew by (61.49 to 61.55) and the height rises by it
        // once more, to 15.13, the angle following from it (34.69). The arrow's second run
        // finds the height above the one of 34.69 and takes that: 15.12.
        {"crown angle up, table held",
         {stone::Table, false},
         stone::CrownAngle,
         true,
         {{stone::CrownAngle, "34.69"},
          {stone::CrownHeight, "15.12"},
          {stone::Table, "56.3"},
          {stone::GirdleBezel, "3.34"},
          {stone::TotalDepth, "61.520"}}},
        // Downward the total depth follows the height of the new angle; the girdle stays.
        {"crown angle down, table held",
         {stone::Table, false},
         stone::CrownAngle,
         false,
         {{stone::CrownAngle, "34.4"},
          {stone::CrownHeight, "14.96"},
          {stone::Table, "56.3"},
          {stone::GirdleBezel, "3.4"}}},
        // Nothing held: the height of the stepped angle, the angle back to the one shown,
        // the table from the two.
        {"crown angle up, nothing held",
         {stone::CrownHeight, false},
         stone::CrownAngle,
         true,
         {{stone::CrownAngle, "34.5"}, {stone::CrownHeight, "15.07"}, {stone::Table, "56.15"}}},
        // A table step keeps the table shown; the crown angle held, the height follows it
        // (21.85 x tan 34.5 = 15.017), otherwise the angle follows the height.
        {"table up, crown angle held",
         {stone::CrownAngle, true},
         stone::Table,
         true,
         {{stone::Table, "56.3"}, {stone::CrownHeight, "15.02"}, {stone::CrownAngle, "34.50"}}},
        {"table down, crown height held",
         {stone::CrownHeight, false},
         stone::Table,
         false,
         {{stone::Table, "56.3"}, {stone::CrownHeight, "15.02"}, {stone::CrownAngle, "34.49"}}},
        // The crown-height rule takes the height the box shows; with the crown angle held
        // the table follows it (56.2915), and the angle keeps its own text.
        {"crown height up, crown angle held",
         {stone::CrownAngle, true},
         stone::CrownHeight,
         true,
         {{stone::CrownHeight, "15.02"}, {stone::CrownAngle, "34.50"}, {stone::Table, "56.29"}}},
        // Without the crown-angle lock the angle follows the height, whatever else is held.
        {"crown height down, table held",
         {stone::Table, true},
         stone::CrownHeight,
         false,
         {{stone::CrownHeight, "15.02"}, {stone::CrownAngle, "34.49"}, {stone::Table, "56.3"}}},
        // The pavilion angle takes the step; its depth follows it (43.31 less the culet's
        // 0.013 mm share of 6.45 mm), and the total depth with it.
        {"pavilion angle up, table held",
         {stone::Table, false},
         stone::PavilionAngle,
         true,
         {{stone::PavilionAngle, "40.9"}, {stone::PavilionDepth, "43.21"}, {stone::TotalDepth, "61.630"}}},
        // The pavilion depth is the angle's: a step of the depth alone does not stand.
        {"pavilion depth up, depth held",
         {stone::CrownHeight, true},
         stone::PavilionDepth,
         true,
         {{stone::PavilionAngle, "40.80"}, {stone::PavilionDepth, "43.06"}, {stone::TotalDepth, "61.480"}}},
        // The diameter rule takes the mean the box shows: the largest and smallest become it.
        {"diameter up",
         {stone::CrownHeight, true},
         stone::Diameter,
         true,
         {{stone::Diameter, "6.45"}, {stone::DiameterMax, "6.45"}, {stone::DiameterMin, "6.45"}}},
        {"diameter down, table held",
         {stone::Table, false},
         stone::Diameter,
         false,
         {{stone::Diameter, "6.45"}, {stone::DiameterMax, "6.45"}, {stone::DiameterMin, "6.45"}}},
        // The bezel girdle sets the bezel and bone bounds and the narrow ones 1.74 below.
        {"bezel girdle up",
         {stone::CrownHeight, true},
         stone::GirdleBezel,
         true,
         {{stone::GirdleBezel, "3.5"}, {stone::GirdleBezelMin, "3.5"}, {stone::GirdleNarrowMin, "1.76"}}},
    };
    for (const Case& c : cases) {
        w.MnuActual.click();  // the stone as loaded again, manual entry off
        clickTo(w, c.locks);
        ASSERT_FALSE(t.program.grading.choices.manualEntry) << c.what;
        w.UpDown[c.spinner].userStep(c.up);
        EXPECT_TRUE(t.program.grading.choices.manualEntry) << c.what;
        for (const auto& [entry, value] : c.after) {
            EXPECT_EQ(P[static_cast<std::size_t>(entry)], value) << c.what << ", entry " << entry;
            EXPECT_EQ(vb::Val(w.TeBox[entry].Text()), vb::Val(value)) << c.what << ", box " << entry;
        }
    }
}
