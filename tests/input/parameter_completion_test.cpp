// The recut and semi-polished completions of StoneParams.
#include <gtest/gtest.h>

#include <cmath>

#include "input/main_window_link.h"
#include "input/parameter_completion.h"
#include "input/weight_estimate.h"
#include "test_program.h"
#include "vb/failure.h"
#include "vb/number.h"

namespace facetrix {
namespace {

using testing::TestProgram;

struct Completed {
    TestProgram t;
    ParamArray& P = t.program.input.StoneParams;
    Completed() {
        testing::fillWellCutStone(P);
        t.program.app.OptStr = "50.0";
        t.program.app.OptUpr = "80.0";
        t.program.app.OptSemi = std::string("0");
    }
};

TEST(Completion, ReplacesOrKeepsEachValueByItsOwnBounds) {
    struct Case { int index; const char* in; int out; const char* recut; const char* semi; };
    // out: the entry compared afterwards (the star and lower half end in three-decimal
    // form after the recut completion's GIA step).
    const Case cases[] = {
        {11, "-", 11, "50.000", "50"},      {11, "70", 11, "50.000", "50"},   {11, "69.9", 11, "69.900", "50"},
        {11, "44", 11, "44.000", "50"},     {11, "44.1", 11, "44.100", "44.1"},
        {33, "0", 33, "0", "1.4"},          {33, "1.41", 33, "1.41", "1.4"},  {33, "1.4", 33, "1.4", "1.4"},
        {2, "70", 2, "60", "70"},           {2, "81", 2, "60", "58.49"},  // above 69 goes first
        {4, "34", 4, "35", "40.8"},         {4, "49.5", 4, "49.5", "49"},
        {7, "51", 7, "49.49", "35"},        {7, "24", 7, "25.51", "35"},
        {10, "-", 10, "80", "80"},          {43, "59", 43, "80.000", "80"},
    };
    for (const auto& c : cases) {
        Completed recut;
        recut.P[c.index] = std::string(c.in);
        ASSERT_NO_THROW(recccc(recut.t.program)) << c.index << "=" << c.in;
        EXPECT_EQ(recut.P[c.out], c.recut) << "recut " << c.index << "=" << c.in;

        Completed semi;
        semi.P[c.index] = std::string(c.in);
        ASSERT_NO_THROW(recccc_1(semi.t.program)) << c.index << "=" << c.in;
        EXPECT_EQ(semi.P[c.out], c.semi) << "semi " << c.index << "=" << c.in;
    }
}

TEST(Completion, StarOptionAndGiaStar) {
    Completed semi;
    semi.t.program.app.OptStr = "52.0";
    semi.P[11] = "-";
    recccc_1(semi.t.program);
    EXPECT_EQ(semi.P[11], "52");
    EXPECT_EQ(semi.t.program.input.GiaRoundedParams.Star, vb::Variant("52"));
    EXPECT_FALSE(mainwin::giaValuesVisible(semi.t.program));
    EXPECT_EQ(mainwin::boxText(semi.t.program, 11), "52");

    Completed recut;
    recut.P[11] = "-";
    recccc(recut.t.program);
    EXPECT_DOUBLE_EQ(recut.t.program.input.GiaRoundedParams.Star.toNumber(), 50);
    EXPECT_EQ(mainwin::selectedPolishOption(recut.t.program), 0);
}

TEST(Completion, PavilionBelowRangeDerivesCuletCorrectedDepth) {
    Completed recut;
    recut.P[4] = "34";
    recut.P[34] = "0.013";
    recccc(recut.t.program);
    const double depth = std::round(50 * std::tan(35 * 3.14159265358979 / 180) * 100) / 100 - 50 * 0.013 / 6.45;
    EXPECT_EQ(recut.P[5], vb::Format(depth, "0.00"));
}

TEST(Completion, RecutTableBelowFortyDerivesCrownAngleThenTable) {
    Completed recut;
    recut.P[2] = "39";
    recccc(recut.t.program);
    const double crown = std::atan(15.02 / ((100 - 41) * 0.5)) * 180 / 3.14159265358979;
    EXPECT_EQ(recut.P[7], vb::Format(crown, "0.00"));
    const double table = 100 - 2 * 15.02 / std::tan(vb::Val(recut.P[7]) * 3.14159265358979 / 180);
    EXPECT_EQ(recut.P[2], vb::Format(table, "0.00"));
}

TEST(Completion, RecutRebuildsTheGirdleFromTheDepths) {
    for (const char* semiMarker : {"0", "1"}) {
        Completed recut;
        recut.P[44] = semiMarker;
        if (std::string(semiMarker) == "0") recut.P[20] = "-";
        recccc(recut.t.program);
        // Six wide values alike, the narrow ones the bezel less 1.74 with two decimals.
        for (int k : {14, 16, 18, 20, 22}) EXPECT_EQ(recut.P[k], recut.P[12]) << k << " " << semiMarker;
        const std::string narrow = vb::Format(vb::Val(recut.P[12]) - 1.74, "0.00");
        for (int k : {24, 26, 28}) EXPECT_EQ(recut.P[k], narrow) << k << " " << semiMarker;
        EXPECT_EQ(recut.P[31], vb::Format(3.966 * 100 / 6.45, "0.00"));
        EXPECT_EQ(mainwin::selectedPolishOption(recut.t.program), std::string(semiMarker) == "0" ? 0 : 1);
    }
}

TEST(Completion, SemiNarrowRangeAfterACorrection) {
    struct Case { const char* max; const char* expected; };
    for (const Case c : {Case{"1.8", "1.8"}, Case{"0.4", "1.2"}}) {
        Completed semi;
        semi.P[11] = "60";  // replaced: sets the correction flag
        semi.P[26] = "1.2";
        semi.P[28] = c.max;
        recccc_1(semi.t.program);
        EXPECT_EQ(semi.P[26], "1.2");
        EXPECT_EQ(semi.P[28], c.expected);
    }
}

TEST(Completion, SemiLowCrownIsRaisedAndTheLinkedValuesDerivedAgain) {
    Completed semi;
    semi.t.program.input.StoneLoaded = true;
    semi.P[8] = "4";
    recccc_1(semi.t.program);
    EXPECT_EQ(semi.P[8], "5");
    // The table in mm follows the table % and the diameter only through the derivation.
    EXPECT_EQ(semi.P[3], vb::Format(vb::Val(semi.P[2]) * vb::Val(semi.P[1]) / 100, "0.000"));
}

TEST(Completion, WeightIsCutAfterTheFourthDecimal) {
    Completed recut;
    // Making the main window sets the weight factor to 1, so the window comes first.
    mainwin::boxText(recut.t.program, 0);
    recut.t.program.input.WeightFactor = 0.99;
    recccc(recut.t.program);
    ParamArray copy = recut.P;
    InputState probe;
    probe.StoneParams = copy;
    const double w = xWGT::EstimateWeightSpread(probe, "", 6.45, vb::Val(copy[4]), 0, 0, vb::Val(copy[8]),
                                                vb::Val(copy[2]), 0, 0, 0, 0, 0);
    EXPECT_EQ(recut.P[40], vb::CStr(vb::Int(w * 0.99 * 10000) / 10000));
    EXPECT_DOUBLE_EQ(recut.t.program.input.LoadedGirdle, vb::Val(recut.P[12]));
}

TEST(Completion, ZeroDiameterStopsAtTheFirstDivision) {
    Completed recut;
    recut.P[1] = "0";
    recut.P[11] = "-";
    recut.P[4] = "34";
    EXPECT_THROW(recccc(recut.t.program), vb::Failure);
    EXPECT_EQ(recut.P[11], "50");  // written before the division
    EXPECT_EQ(recut.P[4], "35");
    EXPECT_EQ(recut.P[5], "43.07");
}

// The longer roads of the two completions on the sample stone, pinned entry by entry:
// a crown height above 25 that drags the table below 40, a table below 40 that makes
// the crown angle leave its range, the option Semi's girdle, a rebuilt girdle, and the
// derivations of a missing pavilion angle and crown height.
TEST(Completion, LongerRoadsEndWithTheseValues) {
    struct Case {
        const char* what;
        bool semi;  // recccc_1, else recccc
        std::vector<std::pair<int, const char*>> in;
        const char* optSemi;
        std::vector<std::pair<int, const char*>> out;
    };
    const Case cases[] = {
        // Cut to 25 with the table (27.25) and total depth that follow; the table below 40
        // then gives 60 and a crown angle of 51.34, which leaves its range.
        {"semi, crown height above 25", true, {{8, "26"}}, "0", {{8, "25"}, {31, "71.47"}, {2, "60.00"}, {7, "35"}}},
        {"semi, table below 40", true, {{2, "39"}}, "0", {{2, "60.01"}, {7, "36.91"}}},
        {"semi, option Semi girdle", true, {}, "1",
         {{12, "3.4"}, {14, "3.4"}, {16, "3.4"}, {18, "3.4"}, {20, "3.4"}, {22, "3.4"}, {24, "1.66"}, {26, "1.66"},
          {28, "1.66"}}},
        {"semi, missing bone girdle", true, {{20, "-"}}, "0",
         {{5, "43.16"}, {12, "3.30"}, {14, "3.30"}, {16, "3.30"}, {18, "3.30"}, {20, "3.30"}, {22, "3.30"},
          {24, "1.56"}, {26, "1.56"}, {28, "1.56"}}},
        {"semi, missing pavilion angle", true, {{4, "-"}}, "0", {{4, "41.29"}, {5, "43.91"}}},
        {"semi, crown height 0", true, {{8, "0"}}, "0", {{8, "15.02"}}},
        {"recut, missing crown height", false, {{8, "-"}}, "0", {{8, "15.02"}}},
        {"recut, missing pavilion angle", false, {{4, "-"}}, "0", {{4, "41.29"}, {5, "43.91"}}},
    };
    for (const auto& c : cases) {
        Completed s;
        s.t.program.app.OptSemi = std::string(c.optSemi);
        for (const auto& [i, v] : c.in) s.P[i] = v;
        ASSERT_NO_THROW(c.semi ? recccc_1(s.t.program) : recccc(s.t.program)) << c.what;
        for (const auto& [i, v] : c.out) EXPECT_EQ(s.P[i], v) << c.what << ", entry " << i;
    }
}

}  // namespace
}  // namespace facetrix
