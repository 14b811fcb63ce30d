// The weight and spread estimate on a reference stone and with missing girdle values.
#include "input/weight_estimate.h"

#include "vb/failure.h"

#include <gtest/gtest.h>

namespace facetrix {
namespace {

TEST(EstimateWeightSpread, ReferenceStone) {
    InputState input;
    for (int i : {stone::GirdleBezel, stone::GirdleBezelMin, stone::GirdleBezelMax, stone::GirdleBone,
                  stone::GirdleBoneMin, stone::GirdleBoneMax})
        input.StoneParams[i] = "3.5";
    for (int i : {stone::GirdleNarrow, stone::GirdleNarrowMin, stone::GirdleNarrowMax}) input.StoneParams[i] = "1.5";
    const double w = xWGT::EstimateWeightSpread(input, "Brilliant", 6.47, 40.8, 0, 0, 15, 57, 0, 0, 0, 0, 0);
    EXPECT_DOUBLE_EQ(w, 1.018);
    EXPECT_DOUBLE_EQ(input.SpreadPercent, -1.8);
    // The same call again gives the same result; unused arguments change nothing.
    EXPECT_DOUBLE_EQ(xWGT::EstimateWeightSpread(input, "x", 6.47, 40.8, 9, 9, 15, 57, 9, 9, 9, 9, 9), w);
}

// The girdle entries are read, never written: a missing one counts as 0 and stays missing.
TEST(EstimateWeightSpread, MissingGirdleValuesCountAsZeroStayMissingAndNarrowStillAdds) {
    InputState input;
    for (int i = 12; i <= 28; i += 2) input.StoneParams[i] = i == 12 ? "0.00" : "-";
    const double w = xWGT::EstimateWeightSpread(input, "", 6.47, 40.8, 0, 0, 15, 57, 0, 0, 0, 0, 0);
    for (int i = 14; i <= 28; i += 2) EXPECT_EQ(input.StoneParams[i], "-") << i;
    EXPECT_EQ(input.StoneParams[12], "0.00");
    EXPECT_LT(w, 1.018);  // a girdle mean of 0.58 gives a negative girdle term
}

TEST(EstimateWeightSpread, ZeroDiameterFailsAndKeepsTheSpread) {
    InputState input;
    input.SpreadPercent = 3;
    EXPECT_THROW(xWGT::EstimateWeightSpread(input, "", 0, 40.8, 0, 0, 15, 57, 0, 0, 0, 0, 0), vb::Failure);
    EXPECT_EQ(input.SpreadPercent, 3);
}

}  // namespace
}  // namespace facetrix
