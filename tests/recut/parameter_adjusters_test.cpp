// Raising the crown height through the girdle, or through the diameter when the
// girdle cannot give more.
#include <gtest/gtest.h>

#include "../input/test_program.h"
#include "recut/parameter_adjusters.h"
#include "vb/failure.h"

namespace facetrix {
namespace {

TEST(ReduceGirdleForHeight, TakesTheHeightFromTheGirdleWhenEveryFloorHolds) {
    testing::TestProgram t;
    auto& P = t.program.input.StoneParams;
    testing::fillWellCutStone(P);
    // The same call on the stone as filled shrinks the diameter instead, so these three values of
    // 2.0 are what lets the girdle give the height.
    for (int k : {24, 26, 28}) P[k] = std::string("2.0");
    xPublicVar::ReduceGirdleForHeight(t.program, 15.02, 15.5);
    // The rise of 15.5 - 15.02 = 0.48 comes off the girdle: 3.40 - 0.48 = 2.92 here, and 2.0 -
    // 0.48 = 1.52 below.
    EXPECT_EQ(P[12], "2.92");
    EXPECT_EQ(P[28], "1.52");
    EXPECT_EQ(P[8], "15.5");
    EXPECT_EQ(P[31], "61.49");
    EXPECT_EQ(P[1], "6.450");
}

TEST(ReduceGirdleForHeight, ShrinksTheDiameterWhenTheGirdleCannotGive) {
    testing::TestProgram t;
    auto& P = t.program.input.StoneParams;
    testing::fillWellCutStone(P);
    xPublicVar::ReduceGirdleForHeight(t.program, 15.02, 15.5);
    EXPECT_EQ(P[1], "6.400");
    // Both stay 0.010 either side of the new 6.400.
    EXPECT_EQ(P[37], "6.410");
    EXPECT_EQ(P[51], "6.390");
    EXPECT_EQ(P[8], "15.50");
    EXPECT_EQ(P[32], "3.966");  // the total depth in mm stays
}

TEST(ReduceGirdleForHeight, FailsOnAGirdleValueThatIsNoNumber) {
    testing::TestProgram t;
    auto& P = t.program.input.StoneParams;
    testing::fillWellCutStone(P);
    P[20] = std::string("-");
    EXPECT_THROW(xPublicVar::ReduceGirdleForHeight(t.program, 15.02, 15.5), vb::Failure);
    // The throw must come before this value is lowered, so a failed call leaves it as filled.
    EXPECT_EQ(P[12], "3.40");
}

}  // namespace
}  // namespace facetrix
