/*
 * Checks which of two value sets, the rounded or the measured one, is written into the stone's
 * entries. One helper fills both sets with different numbers, so the entries tell which was
 * applied. One handler is steered by the check box and the other by the grading mode; the last
 * test adds the case in which the stone keeps its own values.
 */
#include "grading/gia_value_switch.h"

#include "common/app_state.h"
#include "common/grading_state.h"
#include "grading_fixture.h"
#include "input/input_state.h"

#include <gtest/gtest.h>

using namespace facetrix;
using facetrix::testing::GradingFixture;

namespace {
// The numbers have more decimals than the entries keep, so the rounding shows too: 6.4567 becomes
// 6.457, and 34.504 becomes 34.5 without a trailing zero.
void sets(GradingFixture& f) {
    auto& R = f.program.input.GiaRoundedParams;
    auto& M = f.program.input.MeasuredParamSet;
    R.Diameter = 6.4567;
    R.CrownAngle = 34.456;
    R.Table = "abc";
    R.GirdleMax = 1.7;
    M.Diameter = 6.4512;
    M.CrownAngle = 34.504;
    M.Table = 56.3;
    M.GirdleMax = 1.75f;
}
}  // namespace

// The set the box chooses is the one the stone takes where a load or the "Actual" view
// applies it; ticking the box alone changes no value (it shows the set in the boxes).
TEST(GiaValueSwitch, TheBoxChoosesTheRoundedOrTheMeasuredSet) {
    GradingFixture f;
    sets(f);
    f.P(stone::TableMm) = "3.63";
    f.w.Gia_valu.setValue(1);
    EXPECT_EQ(f.P(stone::Diameter), "6.45");
    Gia_valu_Click(f.program);
    EXPECT_EQ(f.P(stone::Diameter), "6.457");
    EXPECT_EQ(f.P(stone::CrownAngle), "34.46");
    EXPECT_EQ(f.P(stone::Table), "0");  // no number reads as 0
    EXPECT_EQ(f.P(stone::GirdleNarrowMax), "1.7");
    f.w.Gia_valu.setValue(0);
    Gia_valu_Click(f.program);
    EXPECT_EQ(f.P(stone::Diameter), "6.451");
    EXPECT_EQ(f.P(stone::CrownAngle), "34.5");
    EXPECT_EQ(f.P(stone::Table), "56.3");
    EXPECT_EQ(f.P(stone::GirdleNarrowMax), "1.75");
    EXPECT_EQ(f.P(stone::TableMm), "3.63");  // not one of the fourteen
    EXPECT_EQ(f.P(stone::CuttingType), "Brilliant");
}

TEST(GiaValueSwitch, TheModeChoosesForTheGradingDispatch) {
    struct Case {
        int16_t mode;
        const char* diameter;
    };
    // Of the modes tried, 1 takes the rounded set; 2 gives the measured one just as 0 does.
    const Case cases[] = {{1, "6.457"}, {0, "6.451"}, {2, "6.451"}};
    for (const auto& c : cases) {
        GradingFixture f;
        sets(f);
        f.program.grading.GiaRoundedMode = c.mode;
        Gia_valu1_Click(f.program);
        EXPECT_EQ(f.P(stone::Diameter), c.diameter) << c.mode;
    }
}

TEST(GiaValueSwitch, ASemiPolishedStoneKeepsItsValuesWhenNotFast) {
    GradingFixture f;
    sets(f);
    f.program.input.SemiPolishedFlag = 1;
    f.program.app.OptFast = "0";
    f.w.Gia_valu.setValue(1);
    EXPECT_EQ(f.w.Gia_valu.Value(), 1);
    EXPECT_EQ(f.P(stone::Diameter), "6.45");
    f.program.grading.GiaRoundedMode = 1;
    Gia_valu1_Click(f.program);
    EXPECT_EQ(f.P(stone::CrownAngle), "34.5");
    // The flag is still set, so the fast option alone lets the rounded angle through.
    f.program.app.OptFast = "1";
    Gia_valu1_Click(f.program);
    EXPECT_EQ(f.P(stone::CrownAngle), "34.46");
}
