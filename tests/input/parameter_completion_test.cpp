// The recut and semi-polished completions of StoneParams.
#include "input/parameter_completion.h"

#include "common/app_state.h"
#include "input/input_state.h"
#include "input/main_window_link.h"
#include "input/weight_estimate.h"
#include "test_program.h"
#include "vb/failure.h"
#include "vb/number.h"

#include <cmath>
#include <gtest/gtest.h>

namespace facetrix {
namespace {

using testing::TestProgram;

// Puts one or a few odd values into a sample stone, runs completeForRecut or completeSemiPolished
// and compares the entries afterwards. Completed fills the stone and sets the options, 50 for the
// star, 80 for the lower half and Semi off, so a test changes entries only after construction. The
// two completions treat the same entries with different bounds and replacements. They write as
// they go, later values are derived from earlier ones, and a failure midway leaves the earlier
// writes in place.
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
    struct Case {
        int index;
        const char* in;
        int out;
        const char* recut;
        const char* semi;
    };
    // out: the entry compared afterwards (the star and lower half end in three-decimal
    // form after the recut completion's GIA step).
    const Case cases[] = {
        {stone::Star, "-", stone::Star, "50.000", "50"},
        {stone::Star, "70", stone::Star, "50.000", "50"},
        {stone::Star, "69.9", stone::Star, "69.900", "50"},
        {stone::Star, "44", stone::Star, "44.000", "50"},
        {stone::Star, "44.1", stone::Star, "44.100", "44.1"},
        {stone::Culet, "0", stone::Culet, "0", "1.4"},
        {stone::Culet, "1.41", stone::Culet, "1.41", "1.4"},
        {stone::Culet, "1.4", stone::Culet, "1.4", "1.4"},
        {stone::Table, "70", stone::Table, "60", "70"},
        {stone::Table, "81", stone::Table, "60", "58.49"},  // above 69 goes first
        {stone::PavilionAngle, "34", stone::PavilionAngle, "35", "40.8"},
        {stone::PavilionAngle, "49.5", stone::PavilionAngle, "49.5", "49"},
        {stone::CrownAngle, "51", stone::CrownAngle, "49.49", "35"},
        {stone::CrownAngle, "24", stone::CrownAngle, "25.51", "35"},
        {stone::LowerGirdleDepth, "-", stone::LowerGirdleDepth, "80", "80"},
        {stone::LowerHalf, "59", stone::LowerHalf, "80.000", "80"},
    };
    for (const auto& c : cases) {
        Completed recut;
        recut.P[c.index] = std::string(c.in);
        // ASSERT leaves the whole test on a throw, so the cases after a failing one do not run.
        ASSERT_NO_THROW(completeForRecut(recut.t.program)) << c.index << "=" << c.in;
        EXPECT_EQ(recut.P[c.out], c.recut) << "recut " << c.index << "=" << c.in;

        // The second completion needs its own stone, because the first has already rewritten
        // entries beyond the one under test.
        Completed semi;
        semi.P[c.index] = std::string(c.in);
        ASSERT_NO_THROW(completeSemiPolished(semi.t.program)) << c.index << "=" << c.in;
        EXPECT_EQ(semi.P[c.out], c.semi) << "semi " << c.index << "=" << c.in;
    }
}

TEST(Completion, StarOptionAndGiaStar) {
    Completed semi;
    // A value other than the usual 50 shows that the replacement comes from the option and is not
    // a constant.
    semi.t.program.app.OptStr = "52.0";
    semi.P[stone::Star] = "-";
    completeSemiPolished(semi.t.program);
    EXPECT_EQ(semi.P[stone::Star], "52");
    EXPECT_EQ(semi.t.program.input.GiaRoundedParams.Star, vb::Variant("52"));
    EXPECT_FALSE(mainwin::giaValuesVisible(semi.t.program));
    EXPECT_EQ(mainwin::boxText(semi.t.program, 11), "52");

    Completed recut;
    recut.P[stone::Star] = "-";
    completeForRecut(recut.t.program);
    // Here the rounded star is compared as a number, while the semi-polished completion above
    // leaves it as the text 52.
    EXPECT_DOUBLE_EQ(recut.t.program.input.GiaRoundedParams.Star.toNumber(), 50);
    EXPECT_EQ(mainwin::selectedPolishOption(recut.t.program), 0);
}

TEST(Completion, PavilionBelowRangeDerivesCuletCorrectedDepth) {
    Completed recut;
    recut.P[stone::PavilionAngle] = "34";
    recut.P[stone::CuletMm] = "0.013";
    completeForRecut(recut.t.program);
    // The depth starts from the raised angle 35, not from 34: 50 * tan(35) is rounded to 35.01
    // first, and only then is the culet's share 50 * 0.013 / 6.45 = 0.10 taken off, giving 34.91.
    // The 50 is half the diameter in percent.
    const double depth = std::round(50 * std::tan(35 * 3.14159265358979 / 180) * 100) / 100 - 50 * 0.013 / 6.45;
    EXPECT_EQ(recut.P[stone::PavilionDepth], vb::Format(depth, "0.00"));
}

TEST(Completion, RecutTableBelowFortyDerivesCrownAngleThenTable) {
    Completed recut;
    recut.P[stone::Table] = "39";
    completeForRecut(recut.t.program);
    // A table below 40 is taken as 41 for this step, which leaves (100 - 41) / 2 = 29.5 on each
    // side and a crown angle of 26.98.
    const double crown = std::atan(15.02 / ((100 - 41) * 0.5)) * 180 / 3.14159265358979;
    EXPECT_EQ(recut.P[stone::CrownAngle], vb::Format(crown, "0.00"));
    // The table is derived from the angle as stored with two decimals, so it ends at 40.99 and not
    // at 41.
    const double table = 100 - 2 * 15.02 / std::tan(vb::Val(recut.P[stone::CrownAngle]) * 3.14159265358979 / 180);
    EXPECT_EQ(recut.P[stone::Table], vb::Format(table, "0.00"));
}

TEST(Completion, RecutRebuildsTheGirdleFromTheDepths) {
    for (const char* semiMarker : {"0", "1"}) {
        Completed recut;
        recut.P[stone::SemiPolished] = semiMarker;
        // With the marker at 0 a missing girdle value is what sets off the rebuild; with the
        // marker at 1 the girdle is rebuilt although no value is missing.
        if (std::string(semiMarker) == "0") recut.P[stone::GirdleBoneMin] = "-";
        completeForRecut(recut.t.program);
        // Six wide values alike, the narrow ones the bezel less 1.74 with two decimals.
        for (int k : {14, 16, 18, 20, 22}) EXPECT_EQ(recut.P[k], recut.P[stone::GirdleBezel]) << k << " " << semiMarker;
        const std::string narrow = vb::Format(vb::Val(recut.P[stone::GirdleBezel]) - 1.74, "0.00");
        for (int k : {24, 26, 28}) EXPECT_EQ(recut.P[k], narrow) << k << " " << semiMarker;
        // The total depth comes from the mm values, 3.966 * 100 / 6.45 = 61.49.
        EXPECT_EQ(recut.P[stone::TotalDepth], vb::Format(3.966 * 100 / 6.45, "0.00"));
        EXPECT_EQ(mainwin::selectedPolishOption(recut.t.program), std::string(semiMarker) == "0" ? 0 : 1);
    }
}

TEST(Completion, SemiNarrowRangeAfterACorrection) {
    struct Case {
        const char* max;
        const char* expected;
    };
    // The narrow maximum may not end below the minimum: 1.8 stays above 1.2, but 0.4 is lifted to
    // 1.2.
    for (const Case c : {Case{"1.8", "1.8"}, Case{"0.4", "1.2"}}) {
        Completed semi;
        semi.P[stone::Star] = "60";  // replaced: sets the correction flag
        semi.P[stone::GirdleNarrowMin] = "1.2";
        semi.P[stone::GirdleNarrowMax] = c.max;
        completeSemiPolished(semi.t.program);
        EXPECT_EQ(semi.P[stone::GirdleNarrowMin], "1.2");
        EXPECT_EQ(semi.P[stone::GirdleNarrowMax], c.expected);
    }
}

TEST(Completion, SemiLowCrownIsRaisedAndTheLinkedValuesDerivedAgain) {
    Completed semi;
    semi.t.program.input.StoneLoaded = true;
    // 4 lies below the lowest crown height this completion accepts and is raised to the limit 5.
    semi.P[stone::CrownHeight] = "4";
    completeSemiPolished(semi.t.program);
    EXPECT_EQ(semi.P[stone::CrownHeight], "5");
    // The table in mm follows the table % and the diameter only through the derivation.
    EXPECT_EQ(semi.P[stone::TableMm],
              vb::Format(vb::Val(semi.P[stone::Table]) * vb::Val(semi.P[stone::Diameter]) / 100, "0.000"));
}

TEST(Completion, WeightIsCutAfterTheFourthDecimal) {
    Completed recut;
    // Making the main window sets the weight factor to 1, so the window comes first.
    mainwin::boxText(recut.t.program, 0);
    recut.t.program.input.WeightFactor = 0.99;
    completeForRecut(recut.t.program);
    ParamArray copy = recut.P;
    // The estimate is repeated on a separate InputState holding the completed entries, so the
    // expected weight comes from the final values and the program under test is not touched.
    InputState probe;
    probe.StoneParams = copy;
    const double w = xWGT::EstimateWeightSpread(probe, "", 6.45, vb::Val(copy[4]), 0, 0, vb::Val(copy[8]),
                                                vb::Val(copy[2]), 0, 0, 0, 0, 0);
    // Int drops the digits after the fourth decimal instead of rounding: a product of 0.93798
    // would become 9379.8, then 9379, and end as 0.9379, not 0.9380. The factor 0.99 is applied
    // before the cut.
    EXPECT_EQ(recut.P[stone::EstimatedWeight], vb::CStr(vb::Int(w * 0.99 * 10000) / 10000));
    EXPECT_DOUBLE_EQ(recut.t.program.input.LoadedGirdle, vb::Val(recut.P[stone::GirdleBezel]));
}

TEST(Completion, ZeroDiameterStopsAtTheFirstDivision) {
    Completed recut;
    recut.P[stone::Diameter] = "0";
    recut.P[stone::Star] = "-";
    recut.P[stone::PavilionAngle] = "34";
    EXPECT_THROW(completeForRecut(recut.t.program), vb::Failure);
    EXPECT_EQ(recut.P[stone::Star], "50");  // written before the division
    EXPECT_EQ(recut.P[stone::PavilionAngle], "35");
    // The culet's share of the depth is divided by the diameter, so the failure comes after the
    // angle is stored and before the depth is, which still has the sample's value. A caller that
    // catches the failure holds a partly completed stone.
    EXPECT_EQ(recut.P[stone::PavilionDepth], "43.07");
}

// The longer roads of the two completions on the sample stone, pinned entry by entry:
// a crown height above 25 that drags the table below 40, a table below 40 that makes
// the crown angle leave its range, the option Semi's girdle, a rebuilt girdle, and the
// derivations of a missing pavilion angle and crown height.
TEST(Completion, LongerRoadsEndWithTheseValues) {
    struct Case {
        const char* what;
        bool semi;  // completeSemiPolished, else completeForRecut
        std::vector<std::pair<int, const char*>> in;
        const char* optSemi;
        std::vector<std::pair<int, const char*>> out;
    };
    // In the first case the total depth is 25 + 3.40 + 43.07 = 71.47. In the second, 60 stands in
    // for the table of 39: the angle is arctan(15.02 / 20) = 36.91, and the table derived back
    // from that rounded angle is 60.01. Where the girdle is filled anew, the narrow values are the
    // bezel less 1.74, as 3.4 - 1.74 = 1.66 and 3.30 - 1.74 = 1.56.
    const Case cases[] = {
        // Cut to 25 with the table (27.25) and total depth that follow; the table below 40
        // then gives 60 and a crown angle of 51.34, which leaves its range.
        {"semi, crown height above 25",
         true,
         {{stone::CrownHeight, "26"}},
         "0",
         {{stone::CrownHeight, "25"},
          {stone::TotalDepth, "71.47"},
          {stone::Table, "60.00"},
          {stone::CrownAngle, "35"}}},
        {"semi, table below 40",
         true,
         {{stone::Table, "39"}},
         "0",
         {{stone::Table, "60.01"}, {stone::CrownAngle, "36.91"}}},
        {"semi, option Semi girdle",
         true,
         {},
         "1",
         {{stone::GirdleBezel, "3.4"},
          {stone::GirdleBezelMin, "3.4"},
          {stone::GirdleBezelMax, "3.4"},
          {stone::GirdleBone, "3.4"},
          {stone::GirdleBoneMin, "3.4"},
          {stone::GirdleBoneMax, "3.4"},
          {stone::GirdleNarrow, "1.66"},
          {stone::GirdleNarrowMin, "1.66"},
          {stone::GirdleNarrowMax, "1.66"}}},
        {"semi, missing bone girdle",
         true,
         {{stone::GirdleBoneMin, "-"}},
         "0",
         {{stone::PavilionDepth, "43.16"},
          {stone::GirdleBezel, "3.30"},
          {stone::GirdleBezelMin, "3.30"},
          {stone::GirdleBezelMax, "3.30"},
          {stone::GirdleBone, "3.30"},
          {stone::GirdleBoneMin, "3.30"},
          {stone::GirdleBoneMax, "3.30"},
          {stone::GirdleNarrow, "1.56"},
          {stone::GirdleNarrowMin, "1.56"},
          {stone::GirdleNarrowMax, "1.56"}}},
        {"semi, missing pavilion angle",
         true,
         {{stone::PavilionAngle, "-"}},
         "0",
         {{stone::PavilionAngle, "41.29"}, {stone::PavilionDepth, "43.91"}}},
        {"semi, crown height 0", true, {{stone::CrownHeight, "0"}}, "0", {{stone::CrownHeight, "15.02"}}},
        {"recut, missing crown height", false, {{stone::CrownHeight, "-"}}, "0", {{stone::CrownHeight, "15.02"}}},
        {"recut, missing pavilion angle",
         false,
         {{stone::PavilionAngle, "-"}},
         "0",
         {{stone::PavilionAngle, "41.29"}, {stone::PavilionDepth, "43.91"}}},
    };
    for (const auto& c : cases) {
        Completed s;
        s.t.program.app.OptSemi = std::string(c.optSemi);
        // The inputs overwrite the sample entries before the completion runs; afterwards only the
        // entries listed in out are compared, so other changes to the stone go unnoticed here.
        for (const auto& [i, v] : c.in) s.P[i] = v;
        ASSERT_NO_THROW(c.semi ? completeSemiPolished(s.t.program) : completeForRecut(s.t.program)) << c.what;
        for (const auto& [i, v] : c.out) EXPECT_EQ(s.P[i], v) << c.what << ", entry " << i;
    }
}

}  // namespace
}  // namespace facetrix
