// The proportion limits of the recut search: the rows per target column and the
// clamps that force a stone into a row.
#include "recut/recut_limits.h"

#include "input/input_state.h"
#include "recut_test_program.h"

#include <cmath>
#include <gtest/gtest.h>
#include <utility>

namespace facetrix {
namespace {

using testing::RecutProgram;

// Checks how the proportion limits of a target column are chosen and then forced onto a stone's
// texts. Most tests go through clamp: it starts from a default ProportionLimits, has
// selectLimitRow fill it for the target, and then lets applyProportionLimits change r.P in place.
// That order matters, because the second call works from what the first one filled in. The last
// argument is true for target 0 alone, the EX row. The tests put one or a few texts of the
// well-cut stone out of bounds and compare the texts that come back.
void clamp(RecutProgram& r, int16_t target) {
    ProportionLimits limits;
    selectLimitRow(limits, target);
    applyProportionLimits(r.program, limits, target == 0);
}

TEST(ProportionLimits, RowsPerTargetAndNoneBeyondFive) {
    ProportionLimits limits;
    selectLimitRow(limits, 0);
    EXPECT_EQ(limits.depthMax, 63.85);
    EXPECT_EQ(limits.pavilionMin, 40.51);
    selectLimitRow(limits, 5);
    EXPECT_EQ(limits.crownMax, 43);
    selectLimitRow(limits, 6);  // no row: the limits of the row before stay
    EXPECT_EQ(limits.crownMax, 43);
    // The same limits object is used throughout, so 70 here is still the maximum depth of row 5: a
    // negative target has no row either.
    selectLimitRow(limits, -1);
    EXPECT_EQ(limits.depthMax, 70);
}

// Every limit of every target's row, from a stone at the limit (left as it was: a limit holds
// its end) and one a hundredth beyond it (brought back: the stone changes).
TEST(ProportionLimits, EachLimitOfEachRowKeepsItsEndAndClampsAHundredthBeyond) {
    // The rows' limits in their order: crown height, girdle, pavilion, crown, table and
    // total depth, each minimum then maximum; the rows EX (0) to 5.
    const std::pair<int, const char*> limited[] = {
        {stone::CrownHeight, "crown height"}, {stone::GirdleBezel, "girdle"}, {stone::PavilionAngle, "pavilion"},
        {stone::CrownAngle, "crown"},         {stone::Table, "table"},        {stone::TotalDepth, "total depth"}};
    // Column k belongs to limited[k / 2]; an even k is its minimum and an odd k its maximum. So k
    // = 5 is the pavilion maximum, 41.7 in the EX row.
    const double rows[6][12] = {
        {11.4, 16.8, 2.92, 4.64, 40.51, 41.7, 31, 37, 52.51, 62.49, 57, 63.85},
        {10.5, 17.8, 2.5, 5.74, 40, 42, 31, 38, 53, 64, 55, 64.5},
        {10, 19, 2.5, 6.7, 40, 42, 29, 40, 50, 65, 53, 66.5},
        {10, 20, 2.5, 6.7, 40, 42, 28, 41, 47, 65, 52, 68},
        {10, 20, 2.5, 7, 40, 45, 27, 42, 47, 65, 52, 69},
        {10, 20, 2.5, 7, 40, 45, 26, 43, 47, 65, 52, 70},
    };
    RecutProgram r;
    const ParamArray wellCut = r.P;
    for (int16_t target = 0; target < 6; ++target)
        for (int k = 0; k < 12; ++k)
            for (const bool beyond : {false, true}) {
                const bool maximum = k % 2 == 1;
                const double step = beyond ? (maximum ? 0.01 : -0.01) : 0;
                const auto [index, name] = limited[k / 2];
                // One program serves all 144 runs (6 rows, 12 limits, at and beyond), so the stone
                // is restored first; otherwise a change made by the run before would carry over.
                r.P = wellCut;
                // Binary sums leave a tail, so the value is rounded to hundredths before it
                // becomes text: 40.51 - 0.01 must enter as 40.5.
                r.P[index] = vb::CStr(std::round((rows[target][k] + step) * 100) / 100);
                const ParamArray before = r.P;
                clamp(r, target);
                EXPECT_EQ(r.P == before, !beyond) << "row " << target << ", " << name
                                                  << (maximum ? " maximum" : " minimum") << " at " << before[index];
            }
}

TEST(ProportionLimits, AWellCutStoneIsLeftAlone) {
    for (int16_t target = 0; target <= 3; ++target) {
        RecutProgram r;
        const ParamArray before = r.P;
        clamp(r, target);
        EXPECT_EQ(r.P, before) << target;
    }
}

TEST(ProportionLimits, AnglesAndTableAreBroughtInsideTheirBounds) {
    struct Case {
        int16_t target;
        int index;
        const char* value;
        const char* after;
    };
    // A value out of bounds does not simply land on the limit: 37.2 is over the EX crown maximum
    // of 37 and becomes 35.74, while row 1 allows 38 and leaves it alone.
    const Case cases[] = {
        {0, 4, "40.51", "40.51"},  // at the minimum: bounds are strict
        {0, 4, "40.5", "40.69"},   // the EX pavilion text
        {1, 4, "39.9", "40"},     {3, 4, "42.5", "42"},  {1, 7, "37.2", "37.2"},
        {0, 7, "37.2", "35.74"},  {2, 7, "41", "39.49"}, {0, 7, "30", "31.51"},
        {0, 2, "63", "58.49"},    {1, 2, "64.5", "63"},  {1, 2, "64", "64"},
    };
    for (const auto& c : cases) {
        RecutProgram r;
        r.P[c.index] = c.value;
        clamp(r, c.target);
        EXPECT_EQ(r.P[c.index], c.after) << c.target << " " << c.index << " " << c.value;
    }
}

TEST(ProportionLimits, ASmallTableIsDerivedAgainFromTheCrownHeight) {
    RecutProgram r;
    // 46 is under row 3's table minimum of 47.
    r.P[stone::Table] = "46";
    clamp(r, 3);
    EXPECT_EQ(r.P[stone::CrownAngle], "30.01");  // the crown angle that 15.02 % gives over a 48 % table
    EXPECT_EQ(r.P[stone::Table], "47.99");       // the table that angle gives back
}

TEST(ProportionLimits, AWideGirdleSpreadIsNarrowedAndTheSetDerivedAgain) {
    RecutProgram r;
    // The spread of 1.0 is narrowed although the girdle, 3.40, lies inside row 1's 2.5 to 5.74;
    // the spread of 0.7 further down is left alone.
    r.P[stone::GirdleBezelMin] = "2.0";
    r.P[stone::GirdleBezelMax] = "3.0";
    clamp(r, 1);
    EXPECT_EQ(r.P[stone::GirdleBezelMin], r.P[stone::GirdleBezelMax])
        << "bezel and bone values all become the girdle thickness";
    EXPECT_EQ(r.P[stone::GirdleBezel], r.P[stone::GirdleBoneMax]);
    EXPECT_NE(r.P[stone::GirdleBezel], "3.40");

    RecutProgram s;
    s.P[stone::GirdleBezelMin] = "2.0";
    s.P[stone::GirdleBezelMax] = "2.7";
    clamp(s, 1);
    EXPECT_EQ(s.P[stone::GirdleBezelMax], "2.7");
    EXPECT_EQ(s.P[stone::GirdleBezel], "3.40");
}

TEST(ProportionLimits, AnExcellentDepthExcessBringsTheNarrowMaximumDown) {
    RecutProgram r;
    // 64 is over the EX depth maximum of 63.85, while the girdle of 4.0 is inside 2.92 to 4.64, so
    // the lowering comes from the depth and not from the girdle's own limit.
    r.P[stone::TotalDepth] = "64";
    r.P[stone::PavilionAngle] = "41.2";
    r.P[stone::GirdleBezel] = "4.0";
    r.P[stone::GirdleNarrowMin] = "2.6";
    r.P[stone::GirdleNarrowMax] = "3.2";
    clamp(r, 0);
    EXPECT_EQ(r.P[stone::GirdleBezel], "3.74") << "lowered by 0.26, not raised to the maximum";
    EXPECT_EQ(r.P[stone::GirdleNarrowMax], "2.94");
    EXPECT_EQ(r.P[stone::GirdleNarrowMin], "2.34");
    EXPECT_EQ(r.P[stone::CrownHeight], "16.49") << "the crown takes up the height";
}

TEST(ProportionLimits, ALowTotalDepthChangesTheDiameterOnlyWhenTheProportionsFallShort) {
    // With 43.07 the parts add up to 10.6 + 43.07 + 3.4 = 57.07, enough for row 1's minimum of 55,
    // so the depth text is set and the diameter stays.
    for (const char* pavilionDepth : {"43.07", "40"}) {
        RecutProgram r;
        r.P[stone::TotalDepth] = "54";
        r.P[stone::TotalDepthMm] = "3.483";  // 54 % of the diameter
        r.P[stone::CrownHeight] = "10.6";
        r.P[stone::PavilionDepth] = pavilionDepth;
        clamp(r, 1);
        const bool short_ = std::string(pavilionDepth) == "40";  // 10.6 + 40 + 3.4 < 55
        EXPECT_EQ(r.P[stone::Diameter] != "6.450", short_) << pavilionDepth;
        if (!short_) {
            EXPECT_EQ(r.P[stone::TotalDepth], "55");
        }
    }
}

TEST(ProportionLimits, AStoneTallerThanTheLoadedOneIsScaledDown) {
    RecutProgram r;
    // The well-cut stone is 61.49 % of 6.450, or 3.966 mm, so a loaded height of 3.9 makes it too
    // tall. 3.9 / 0.6149 gives 6.343, and the maximum diameter drops by the same 0.107.
    r.program.input.LoadedTotalDepthMm = 3.9;
    r.grading.derive = [](ParamArray& P) {
        P[stone::TotalDepthMm] = vb::Format(vb::Val(P[stone::TotalDepth]) * vb::Val(P[stone::Diameter]) / 100, "0.000");
    };
    clamp(r, 1);
    EXPECT_EQ(r.P[stone::Diameter], "6.343");
    EXPECT_EQ(r.P[stone::DiameterMax], "6.353");
}

}  // namespace
}  // namespace facetrix
