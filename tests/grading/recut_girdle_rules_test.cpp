// While the recut search's values stand: girdle extremes, the bezel girdle, the
// semi-polished stone and the total depth and table that follow their parts.
#include "change_fixture.h"
#include "grading/linked_values.h"
#include "input/input_state.h"

#include <gtest/gtest.h>
#include <vector>

namespace facetrix {
namespace {

using testing::ChangeFixture;

// Bezel 3 / 3.6, bone 3.4 / 4, narrow 1.4 / 2, girdle as last graded 3.5, crown
// height 14.5, crown angle 34.5, pavilion depth 43.1, diameter 6.5.
struct RecutStone : ChangeFixture {
    RecutStone() {
        set({{stone::GirdleBezelMin, "3"},
             {stone::GirdleBezelMax, "3.6"},
             {stone::GirdleBoneMin, "3.4"},
             {stone::GirdleBoneMax, "4"},
             {stone::GirdleNarrowMin, "1.4"},
             {stone::GirdleNarrowMax, "2"},
             {stone::CrownHeight, "14.5"},
             {stone::CrownAngle, "34.5"},
             {stone::PavilionDepth, "43.1"},
             {stone::Diameter, "6.5"}});
        program.input.GradedParams = P;
        program.input.GradedParams[stone::GirdleBezel] = "3.5";
        program.input.FacetWareValuesSet = true;
    }
};

TEST(RecutGirdleRules, GirdleExtremeChangeLetsTheCrownHeightAbsorbIt) {
    for (const bool semiPolish : {false, true}) {
        RecutStone f;
        f.window.Semi_Polish.setValue(semiPolish ? 1 : 0);
        change::recutValuesChanged(f.st, 16);
        EXPECT_EQ(f.P[stone::CrownHeight], "14.52");
        EXPECT_EQ(f.P[stone::CrownHeightMm], "0.944");
        EXPECT_EQ(f.P[stone::GirdleBezel], semiPolish ? "3.30" : "3.48");
        EXPECT_EQ(f.P[stone::GirdleBone], semiPolish ? "3.70" : "3.7");
        EXPECT_EQ(f.P[stone::GirdleNarrow], semiPolish ? "1.70" : "1.7");
        EXPECT_EQ(f.P[stone::TotalDepth], semiPolish ? "60.92" : "61.10");
        EXPECT_EQ(f.P[stone::TotalDepthMm], semiPolish ? "3.960" : "3.972");
        EXPECT_EQ(f.P[stone::Table], "57.75");
    }
}

TEST(RecutGirdleRules, OnlyTheSumsFollowForOtherIndexesAndNothingWithoutRecutValues) {
    RecutStone f;
    f.set({{stone::GirdleBezel, "3.5"}, {stone::TotalDepth, "62"}});
    change::recutValuesChanged(f.st, 8);
    EXPECT_EQ(f.P[stone::GirdleBezel], "3.5");
    EXPECT_EQ(f.P[stone::CrownHeight], "14.5");
    EXPECT_EQ(f.P[stone::TotalDepth], "61.10");
    EXPECT_EQ(f.P[stone::Table], "57.81");

    RecutStone g;
    g.set({{stone::TotalDepth, "62"}});
    g.program.input.FacetWareValuesSet = false;
    g.changed(16);
    bool full = false;
    UpdateData(g.program, full);
    EXPECT_EQ(g.P[stone::TotalDepth], "62.00") << "only formatted by the derivation step";
}

TEST(RecutGirdleRules, ABezelGirdleChangeShiftsTheSetByTheChange) {
    RecutStone f;
    f.set({{stone::GirdleBezel, "3.3"}, {stone::GirdleBone, "3.7"}, {stone::GirdleNarrow, "1.7"}});
    f.show(12, "3.5 %");
    change::recutValuesChanged(f.st, 12);
    EXPECT_EQ(f.P[stone::GirdleBezel], "3.1") << "lowered by the 0.2 of the change, not by the whole girdle";
    EXPECT_EQ(f.P[stone::GirdleBone], "3.5");
    EXPECT_EQ(f.P[stone::GirdleBezelMin], "2.8");
}

// A value the grader holds keeps its value through the links: the crown height held, the total
// depth takes the girdle's change (or, held too, the pavilion, its angle following); the table
// held, the crown angle follows the crown height; a total depth held is reached by its parts
// (the semi-polished girdle, 3.30, gives 0.20 to the crown height). The search's own trials,
// which hold the crown height for themselves, take the links as they stand.
TEST(RecutGirdleRules, AHeldValueKeepsItsValue) {
    struct Case {
        const char* what;
        std::vector<int> held;
        bool search;
        bool semiPolish;
        const char *crownHeight, *crownAngle, *table, *totalDepth, *pavilionDepth;
    };
    const Case cases[] = {
        {"nothing held", {}, false, false, "14.52", "34.5", "57.75", "61.10", "43.1"},
        {"table", {stone::Table}, false, false, "14.52", "34.53", "57.81", "61.10", "43.1"},
        {"crown height", {stone::CrownHeight}, false, false, "14.5", "34.5", "57.81", "61.08", "43.1"},
        {"crown height and total depth",
         {stone::CrownHeight, stone::TotalDepth},
         false,
         false,
         "14.5",
         "34.5",
         "57.81",
         "61.10",
         "43.12"},
        {"the search's crown height", {stone::CrownHeight}, true, false, "14.52", "34.5", "57.75", "61.10", "43.1"},
        {"total depth, semi-polished", {stone::TotalDepth}, false, true, "14.7", "34.50", "57.22", "61.10", "43.1"},
    };
    for (const Case& c : cases) {
        RecutStone f;
        f.set({{stone::GirdleBezel, "3.5"}, {stone::Table, "57.81"}, {stone::TotalDepth, "61.10"}});
        for (int box : c.held) f.window.CheBx[box].setTag("1");
        f.program.grading.searchLocks = c.search;
        f.window.Semi_Polish.setValue(c.semiPolish ? 1 : 0);
        change::recutValuesChanged(f.st, c.semiPolish ? stone::CrownHeight : stone::GirdleBezelMax);
        EXPECT_EQ(f.P[stone::CrownHeight], c.crownHeight) << c.what;
        EXPECT_EQ(f.P[stone::CrownAngle], c.crownAngle) << c.what;
        EXPECT_EQ(f.P[stone::Table], c.table) << c.what;
        EXPECT_EQ(f.P[stone::TotalDepth], c.totalDepth) << c.what;
        EXPECT_EQ(f.P[stone::PavilionDepth], c.pavilionDepth) << c.what;
    }
}

}  // namespace
}  // namespace facetrix
