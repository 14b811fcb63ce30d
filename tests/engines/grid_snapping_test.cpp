// Crown, pavilion and star values moved onto the laboratories' grids.
#include "engines/grid_snapping.h"

#include <gtest/gtest.h>

namespace facetrix {
namespace {

// The lab number chooses the rule, so one text can give several results: a crown of 34.5 becomes
// 34.4 for lab 0 but stays 34.5 for lab 2.
TEST(GridSnapping, CrownAndPavilionFollowTheLaboratoryRule) {
    enum Op { Crown, Pavilion, Pavilion1 };
    struct Case {
        Op op;
        const char* text;
        int16_t lab;
        // 0 stands both for a lab without a grid and for a text that is no number, so a caller
        // cannot tell the two apart.
        double out;
    };
    // In the first group an even first decimal just drops the rest (40.88 to 40.8), while an odd
    // one looks further: 34.504 goes down to 34.4 and 34.505 up to 34.6. The truncated rule
    // ignores the later digits, so 40.75 is cut to 40.7 and moves up to 40.8.
    const Case cases[] = {
        // even tenth, by the digits after an odd first decimal
        {Pavilion, "34.46", 0, 34.4},
        {Pavilion, "34.5", 0, 34.4},
        {Pavilion, "34.50", 0, 34.4},
        {Pavilion, "34.51", 0, 34.6},
        {Pavilion, "34.504", 0, 34.4},
        {Pavilion, "34.505", 0, 34.6},
        {Pavilion, "34.5999", 0, 34.4},
        {Pavilion, "34.91", 0, 35.0},
        {Pavilion, "40.88", 0, 40.8},
        {Pavilion, "40.75", 0, 40.8},
        {Pavilion, "40.705", 1, 40.8},
        // the strict variant sends exactly 0.005 down
        {Pavilion1, "34.505", 0, 34.4},
        {Pavilion1, "34.51", 1, 34.6},
        {Pavilion1, "40.705", 7, 40.6},
        {Pavilion1, "34.5999", 7, 34.4},
        // truncated even tenth
        {Pavilion, "40.75", 2, 40.8},
        {Pavilion, "40.69", 2, 40.6},
        {Pavilion, "40.7", 3, 40.8},
        {Pavilion, "40.89", 2, 40.8},
        {Pavilion, "40.9", 2, 41.0},
        {Pavilion1, "41.09", 3, 41.0},
        // half degree, quarter points up
        {Crown, "34.5", 2, 34.5},
        {Crown, "34.24", 1, 34},
        {Crown, "34.25", 2, 34.5},
        {Crown, "34.59", 3, 34.5},
        {Crown, "34.74", 2, 34.5},
        {Crown, "34.75", 2, 35},
        {Crown, "34.08", 2, 34},
        {Crown, "34.9999", 1, 35},
        {Crown, "34.5", 0, 34.4},
        {Crown, "34.9999", 0, 34.8},
        // a text without a point
        {Crown, "35", 0, 35},
        {Crown, "35", 2, 35},
        {Pavilion, "41", 2, 41},
        {Pavilion1, "41", 7, 41},
        // laboratories without a grid
        {Crown, "34.56", 7, 0},
        {Pavilion, "40.8", 7, 0},
        {Pavilion, "40.8", 4, 0},
        {Pavilion1, "40.8", 4, 0},
        // no number
        {Crown, "-", 0, 0},
        {Pavilion, "", 2, 0},
        {Crown, "-", 2, 0},
        {Pavilion1, "abc", 7, 0},
    };
    for (const auto& c : cases) {
        const double got = c.op == Crown      ? FormatCrown(c.text, c.lab)
                           : c.op == Pavilion ? FormatPavilion(c.text, c.lab)
                                              : FormatPavilion_1(c.text, c.lab);
        // The tolerance is needed because the results are sums of doubles that can miss the
        // decimal value by a tiny amount.
        EXPECT_NEAR(got, c.out, 1e-9) << c.op << " " << c.text << " lab " << c.lab;
    }
}

TEST(GridSnapping, SumsKeepTheirDoublePrecisionTail) {
    // The comparison is exact on purpose: the step of 0.1 is added and the sum is not rounded
    // again, so code that compares a result with 40.8 by equality would miss it.
    EXPECT_EQ(FormatPavilion("40.7", 2), 40.7 + 0.1);
    EXPECT_NE(FormatPavilion("40.7", 2), 40.8);
}

TEST(GridSnapping, StarGoesToTheNearestMultipleOfFive) {
    struct Case {
        const char* text;
        double out;
        double remainder;
    };
    // The remainder counts whole units above the multiple of five below, not the distance to the
    // result: 48 is 3 above 45 and goes up to 50. Halves round up first, so 52.5 counts as 53,
    // leaves 3 and gives 55, while 52.4 counts as 52, leaves 2 and gives 50.
    const Case cases[] = {
        {"52.4", 50, 2}, {"52.5", 55, 3}, {"47", 45, 2},   {"48", 50, 3},   {"57.5", 60, 3},
        {"57.4", 55, 2}, {"45", 45, 0},   {"62.4", 60, 2}, {"62.5", 65, 3},
    };
    for (const auto& c : cases) {
        // -1 is no possible remainder, so a call that failed to write it would show.
        double remainder = -1;
        EXPECT_EQ(FormatStar(c.text, remainder), c.out) << c.text;
        EXPECT_EQ(remainder, c.remainder) << c.text;
    }
    double remainder = 7;
    EXPECT_EQ(FormatStar("-", remainder), 0);
    EXPECT_EQ(remainder, 7) << "a missing value leaves the remainder as it was";
}

}  // namespace
}  // namespace facetrix
