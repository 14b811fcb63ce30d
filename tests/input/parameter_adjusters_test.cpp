// The adjusters of the proportion set: the culet correction, the girdle shift and
// the girdle-or-diameter procedures with their floors and branches.
#include "input/parameter_adjusters.h"

#include "engines/gia/gia_state.h"
#include "input/input_state.h"
#include "test_program.h"
#include "vb/failure.h"
#include "vb/number.h"

#include <gtest/gtest.h>

namespace facetrix {
namespace {

// Runs each adjuster on a well-cut sample stone and compares the texts left in StoneParams.
// Fixture gives each case a fresh stone, and P refers to the array inside t, so t has to be
// declared before it. The sample's percentages add up, 15.02 crown + 3.40 girdle + 43.07 pavilion
// = 61.49 total depth, and many expected values follow from that sum. The Reduce and Lower
// procedures either take the difference from the girdle or, when a girdle value would fall to its
// limit, keep the total depth in mm and shrink the diameter.
struct Fixture {
    testing::TestProgram t;
    ParamArray& P = t.program.input.StoneParams;
    Fixture() { testing::fillWellCutStone(P); }
};

TEST(ApplyCuletCorrection, TradesTheCuletForThePavilionAngle) {
    struct Case {
        const char* culet;
        const char* pavilion;
        const char* after;
    };
    // The angle drops by the arctangent of the culet's distance from 1.5, rounded to two decimals.
    // For 1.0 that is arctan(-0.5) = -0.46, so 41.0 becomes 41.46; for 1.5 it is 0 and the angle
    // stays.
    const Case cases[] = {
        {"2.5", "41.0", "40.21"},  // arctan(1) = 0.785 rad, taken as 0.79 degrees
        {"1.0", "41.0", "41.46"},  // a small culet raises the angle
        {"1.5", "40.8", "40.8"},
    };
    for (const auto& c : cases) {
        Fixture f;
        f.P[stone::Culet] = c.culet;
        f.P[stone::PavilionAngle] = c.pavilion;
        xPublicVar::ApplyCuletCorrection(f.t.program);
        EXPECT_EQ(f.P[stone::PavilionAngle], c.after) << c.culet;
        EXPECT_EQ(f.P[stone::Culet], "1.5") << c.culet;
        EXPECT_EQ(f.P[stone::PavilionDepth], "43.07") << "the depths are left for the caller";
    }
    // A culet that is no number has to fail before the first write, so both entries keep their
    // texts.
    Fixture f;
    f.P[stone::Culet] = "-";
    EXPECT_THROW(xPublicVar::ApplyCuletCorrection(f.t.program), vb::Failure);
    EXPECT_EQ(f.P[stone::PavilionAngle], "40.80");
    EXPECT_EQ(f.P[stone::Culet], "-");
}

TEST(ShiftGirdleValues, AlwaysLowersByTheDifference) {
    // Both orders of the arguments give the same 0.4 downwards: 3.40 to 3, 1.75 to 1.35 and 61.49
    // to 61.09. The total depth in mm follows as 61.09 * 6.45 / 100 = 3.940.
    for (const auto& args : {std::pair{62.0, 62.4}, std::pair{62.4, 62.0}}) {
        Fixture f;
        f.P[stone::GirdleNarrowMin] = "0.3";
        xPublicVar::ShiftGirdleValues(f.t.program, args.first, args.second);
        EXPECT_EQ(f.P[stone::GirdleBezel], "3");
        EXPECT_EQ(f.P[stone::GirdleNarrowMax], "1.35");
        EXPECT_EQ(f.P[stone::GirdleNarrowMin], "-0.1") << "no lower limit";
        EXPECT_EQ(f.P[stone::GirdleBezelMm], "0.219") << "the values in mm stay";
        EXPECT_EQ(f.P[stone::TotalDepth], "61.09");
        EXPECT_EQ(f.P[stone::TotalDepthMm], "3.940");
    }
}

TEST(ReduceGirdleForHeight, TakesTheHeightFromTheGirdleWhenEveryFloorHolds) {
    Fixture f;
    // Entries 24, 26 and 28 are the narrow girdle values. At 2.0 they can give up 0.48 and still
    // stand at 1.52, above their floors, so the diameter is left alone. The crown gains what the
    // girdle loses, which keeps the total depth at 61.49.
    for (int k : {24, 26, 28}) f.P[k] = "2.0";
    xPublicVar::ReduceGirdleForHeight(f.t.program, 15.02, 15.5);
    EXPECT_EQ(f.P[stone::GirdleBezel], "2.92");
    EXPECT_EQ(f.P[stone::GirdleNarrowMax], "1.52");
    EXPECT_EQ(f.P[stone::CrownHeight], "15.5");
    EXPECT_EQ(f.P[stone::TotalDepth], "61.49");
    EXPECT_EQ(f.P[stone::Diameter], "6.450");
}

TEST(ReduceGirdleForHeight, ALowerTargetLowersTheGirdleAllTheSame) {
    Fixture f;
    for (int k : {24, 26, 28}) f.P[k] = "2.0";
    // The size of the difference counts, not its sign: 0.5 comes off the girdle although the crown
    // drops by 0.5 as well.
    xPublicVar::ReduceGirdleForHeight(f.t.program, 15.02, 14.52);
    EXPECT_EQ(f.P[stone::GirdleBezel], "2.9");
    EXPECT_EQ(f.P[stone::CrownHeight], "14.52");
    EXPECT_EQ(f.P[stone::CrownAngle], "33.59") << "the crown angle follows the stored crown height";
}

TEST(ReduceGirdleForHeight, AValueAtItsFloorSendsTheCallToTheDiameter) {
    struct Case {
        int index;
        const char* value;
        double d;
    };
    // Each case brings just one value to its floor while the others stay clear of theirs, since
    // 2.0 - 0.5 = 1.5 and 3.40 - 0.5 = 2.9. A result equal to the floor already counts as too low.
    const Case cases[] = {
        {stone::GirdleNarrowMax, "1.3", 0.5},   // 0.8 is not above 0.8
        {stone::GirdleBezel, "2.91", 0.4},      // reads back from its text as 2.51
        {stone::GirdleNarrowMin, "1.51", 0.5},  // the narrow minimum's floor 1.01
    };
    for (const auto& c : cases) {
        Fixture f;
        for (int k : {24, 26, 28}) f.P[k] = "2.0";
        f.P[c.index] = c.value;
        xPublicVar::ReduceGirdleForHeight(f.t.program, 15, 15 + c.d);
        EXPECT_NE(f.P[stone::Diameter], "6.450") << c.index << " " << c.value;
        EXPECT_EQ(f.P[stone::TotalDepthMm], "3.966") << "the total depth in mm stays";
    }
}

TEST(ReduceGirdleForHeight, ShrinksTheDiameterWhenTheGirdleCannotGive) {
    Fixture f;
    // With the narrow values left as the sample has them, the girdle cannot give 0.48. The total
    // depth grows to 61.49 + 0.48 = 61.97 %, and the unchanged 3.966 mm then means a diameter of
    // 3.966 * 100 / 61.97 = 6.400.
    xPublicVar::ReduceGirdleForHeight(f.t.program, 15.02, 15.5);
    EXPECT_EQ(f.P[stone::Diameter], "6.400");
    EXPECT_EQ(f.P[stone::DiameterMax], "6.410");
    EXPECT_EQ(f.P[stone::DiameterMin], "6.390");
    EXPECT_EQ(f.P[stone::CrownHeight], "15.50");
    EXPECT_EQ(f.P[stone::TotalDepthMm], "3.966");  // the total depth in mm stays
}

TEST(ReduceGirdleForHeight, FailsOnAGirdleValueThatIsNoNumber) {
    Fixture f;
    // The bezel girdle still reads 3.40 afterwards, so the values are read as numbers before any
    // of them is lowered.
    f.P[stone::GirdleBoneMin] = "-";
    EXPECT_THROW(xPublicVar::ReduceGirdleForHeight(f.t.program, 15.02, 15.5), vb::Failure);
    EXPECT_EQ(f.P[stone::GirdleBezel], "3.40");
}

TEST(ReduceGirdleForHeight, RefusesTheDiameterBranchWithoutATotalDepthInMm) {
    for (const char* depth : {"0", "-"}) {
        Fixture f;
        f.P[stone::TotalDepthMm] = depth;
        // The diameter is derived from the total depth in mm, so this branch cannot work without
        // it. Comparing the whole array shows that the refusal comes before the first write.
        const ParamArray before = f.P;
        EXPECT_THROW(xPublicVar::ReduceGirdleForHeight(f.t.program, 15.02, 15.5), vb::Failure) << depth;
        EXPECT_EQ(f.P, before) << depth;
    }
}

TEST(ReduceGirdleForTotalDepth, RaisesTheCrownOnTopOfTheStoredValue) {
    Fixture f;
    for (int k : {24, 26, 28}) f.P[k] = "2.0";
    // Only the difference of the arguments, 0.5, is used: 15.5 + 0.5 = 16. The total depth is
    // summed again as 16 + 2.9 + 43.07 = 61.97 and so does not land on the 61.99 passed in.
    f.P[stone::CrownHeight] = "15.5";
    xPublicVar::ReduceGirdleForTotalDepth(f.t.program, 61.49, 61.99);
    EXPECT_EQ(f.P[stone::CrownHeight], "16");
    EXPECT_EQ(f.P[stone::GirdleBezel], "2.9");
    EXPECT_EQ(f.P[stone::TotalDepth], "61.97");

    Fixture g;  // the narrow minimum cannot give: the diameter shrinks, the crown still rises
    xPublicVar::ReduceGirdleForTotalDepth(g.t.program, 61.49, 61.99);
    EXPECT_EQ(g.P[stone::CrownHeight], "15.52");
    EXPECT_NE(g.P[stone::Diameter], "6.450");
}

TEST(LowerGirdleNarrow, LowersTheGirdleWhileBothNarrowExtremesStayAbove) {
    struct Case {
        const char* crown;
        const char* crownAfter;
    };
    // A crown height below 15 is raised to 15 along the way, while 15 and 15.02 are kept.
    const Case cases[] = {{"15", "15"}, {"14.5", "15"}, {"15.02", "15.02"}};
    for (const auto& c : cases) {
        Fixture f;
        // The narrow minimum has to lie above the target 1.25, or the call would take the diameter
        // branch tested below.
        f.P[stone::GirdleNarrowMin] = "1.5";
        f.P[stone::CrownHeight] = c.crown;
        xPublicVar::LowerGirdleNarrow(f.t.program, 1.75, 1.25);
        EXPECT_EQ(f.P[stone::GirdleBezel], "2.9") << c.crown;
        EXPECT_EQ(f.P[stone::GirdleNarrowMax], "1.25") << c.crown;
        EXPECT_EQ(f.P[stone::CrownHeight], c.crownAfter) << c.crown;
        EXPECT_EQ(f.P[stone::Diameter], "6.450") << c.crown;
    }
}

TEST(LowerGirdleNarrow, AValueNotAboveTheTargetTakesTheDiameterBranch) {
    struct Case {
        double a, b;
        const char* diameter;
    };
    // The difference is added to the total depth: 61.49 + 0.10 = 61.59 and 3.966 * 100 / 61.59 =
    // 6.439. With equal arguments nothing is added and the diameter comes out as 6.450 again.
    const Case cases[] = {{1.15, 1.25, "6.439"}, {1.25, 1.25, "6.450"}};
    for (const auto& c : cases) {
        Fixture f;
        xPublicVar::LowerGirdleNarrow(f.t.program, c.a, c.b);
        EXPECT_EQ(f.P[stone::Diameter], c.diameter) << c.a;
        EXPECT_EQ(f.P[stone::PavilionDepth], "43.16") << "the pavilion depth is derived again from its angle";
        EXPECT_EQ(f.P[stone::CrownHeight], "15.02") << "the crown height stays";
        EXPECT_EQ(f.P[stone::TotalDepthMm], "3.966");
    }
}

TEST(RecutServices, TheGiaEnginesReachTheAdjustersThroughTheProgram) {
    Fixture f;
    // An unset entry ends the test here, before it would be called.
    ASSERT_TRUE(f.t.program.gia.ApplyCuletCorrection);
    ASSERT_TRUE(f.t.program.gia.LowerGirdleNarrow);
    f.P[stone::Culet] = "2.5";
    f.t.program.gia.ApplyCuletCorrection(f.t.program);
    EXPECT_EQ(f.P[stone::Culet], "1.5");
    f.P[stone::GirdleNarrowMin] = "1.5";
    f.t.program.gia.LowerGirdleNarrow(f.t.program, 1.75, 1.25);
    EXPECT_EQ(f.P[stone::GirdleNarrowMax], "1.25");
}

}  // namespace
}  // namespace facetrix
