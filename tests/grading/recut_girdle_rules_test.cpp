// While the recut search's values stand: girdle extremes, the bezel girdle, the
// semi-polished stone and the total depth and table that follow their parts.
#include <gtest/gtest.h>

#include "change_fixture.h"
#include "grading/linked_values.h"
#include "input/input_state.h"

namespace facetrix {
namespace {

using testing::ChangeFixture;

// Bezel 3 / 3.6, bone 3.4 / 4, narrow 1.4 / 2, girdle as last graded 3.5, crown
// height 14.5, crown angle 34.5, pavilion depth 43.1, diameter 6.5.
struct RecutStone : ChangeFixture {
    RecutStone() {
        set({{14, "3"}, {16, "3.6"}, {20, "3.4"}, {22, "4"}, {26, "1.4"}, {28, "2"}, {8, "14.5"}, {7, "34.5"},
             {5, "43.1"}, {1, "6.5"}});
        program.input.GradedParams = P;
        program.input.GradedParams[12] = "3.5";
        program.input.FacetWareValuesSet = true;
    }
};

TEST(RecutGirdleRules, GirdleExtremeChangeLetsTheCrownHeightAbsorbIt) {
    for (const bool semiPolish : {false, true}) {
        RecutStone f;
        f.window.Semi_Polish.setValue(semiPolish ? 1 : 0);
        change::recutValuesChanged(f.st, 16);
        EXPECT_EQ(f.P[8], "14.52");
        EXPECT_EQ(f.P[9], "0.944");
        EXPECT_EQ(f.P[12], semiPolish ? "3.30" : "3.48");
        EXPECT_EQ(f.P[18], semiPolish ? "3.70" : "3.7");
        EXPECT_EQ(f.P[24], semiPolish ? "1.70" : "1.7");
        EXPECT_EQ(f.P[31], semiPolish ? "60.92" : "61.10");
        EXPECT_EQ(f.P[32], semiPolish ? "3.960" : "3.972");
        EXPECT_EQ(f.P[2], "57.75");
    }
}

TEST(RecutGirdleRules, OnlyTheSumsFollowForOtherIndexesAndNothingWithoutRecutValues) {
    RecutStone f;
    f.set({{12, "3.5"}, {31, "62"}});
    change::recutValuesChanged(f.st, 8);
    EXPECT_EQ(f.P[12], "3.5");
    EXPECT_EQ(f.P[8], "14.5");
    EXPECT_EQ(f.P[31], "61.10");
    EXPECT_EQ(f.P[2], "57.81");

    RecutStone g;
    g.set({{31, "62"}});
    g.program.input.FacetWareValuesSet = false;
    g.changed(16);
    bool full = false;
    UpdateData(g.program, full);
    EXPECT_EQ(g.P[31], "62.00") << "only formatted by the derivation step";
}

TEST(RecutGirdleRules, ABezelGirdleChangeShiftsTheSetByTheChange) {
    RecutStone f;
    f.set({{12, "3.3"}, {18, "3.7"}, {24, "1.7"}});
    f.show(12, "3.5 %");
    change::recutValuesChanged(f.st, 12);
    EXPECT_EQ(f.P[12], "3.1") << "lowered by the 0.2 of the change, not by the whole girdle";
    EXPECT_EQ(f.P[18], "3.5");
    EXPECT_EQ(f.P[14], "2.8");
}

}  // namespace
}  // namespace facetrix
