// The engines' steps of the recut search: the girdle adjustment, the suggestions, the
// automatic suggestion and the total-height corrections.

#include "engines/gia/gia_state.h"
#include "gia/gia_test_program.h"
#include "input/input_state.h"
#include "input/main_window_link.h"
#include "vb/failure.h"

#include <gtest/gtest.h>

namespace facetrix {
namespace {

using test::GiaTestProgram;

// Each case sets the class and the measures by hand in a fresh program, with no grading first.
// GirdleDescClass_Ivro returns 1 when it moved the pavilion or called the narrow adjuster, and 0
// when it did neither.
TEST(RecutGirdle, AppliesTheFirstRuleOfTheStonesClass) {
    struct Case {
        const char* cls;
        const char *totalDepth, *girdle, *pavilion, *narrowMin, *narrowMax;
        int result;
        const char* newPavilion;
        std::vector<double> narrowCall;  // value and bound passed to the narrow adjuster
    };
    // The narrow bounds show best at class 1: a minimum of 1.1 is passed on with the bound 1.25,
    // though the maximum of 3.1 is also above the 2.94 that the last row lets through. The ends
    // 1.25 and 2.94 themselves call nothing.
    const Case cases[] = {
        {"1", "62.7", "4.7", "41.5", "1.3", "2.0", 1, "40.69", {}},
        {"1", "62.7", "4.5", "40.65", "1.3", "2.0", 1, "40.71", {}},
        {"2", "63.5", "6", "40.5", "1.3", "2.0", 1, "40.6", {}},
        {"1", "61", "3", "40.7", "1.3", "2.0", 0, "40.7", {}},
        {"3", "61", "3", "40.59", "1.3", "2.0", 1, "40.6", {}},
        {"1", "61", "3", "40.8", "1.1", "3.1", 1, "40.8", {1.1, 1.25}},
        {"2", "61", "3", "41", "1.3", "4.2", 1, "41", {4.2, 4.14}},
        {"1", "61", "3", "40.8", "1.25", "2.94", 0, "40.8", {}},
    };
    for (const auto& c : cases) {
        GiaTestProgram t;
        MainGIA& gia = t.program.gia.GIAEngine(t.program);
        std::vector<double> narrowCall;
        // Replaces the narrow adjuster, so the call is recorded and the narrow girdle stays as
        // set. The vector keeps the last call, and stays empty when there was none.
        t.program.gia.LowerGirdleNarrow = [&](Program&, double value, double bound) { narrowCall = {value, bound}; };
        gia.result.serial = c.cls;
        t.param(stone::TotalDepth) = c.totalDepth, t.param(stone::GirdleBezel) = c.girdle,
        t.param(stone::PavilionAngle) = c.pavilion;
        t.param(stone::GirdleNarrowMin) = c.narrowMin, t.param(stone::GirdleNarrowMax) = c.narrowMax;
        std::string a, b, n;
        EXPECT_EQ(gia.GirdleDescClass_Ivro(a, b, n), c.result) << c.cls << " " << c.pavilion;
        EXPECT_EQ(t.param(stone::PavilionAngle), c.newPavilion) << c.cls << " " << c.pavilion;
        // The window hears of a moved pavilion once, with index 4. A case that only calls the
        // narrow adjuster returns 1 as well but leaves both window fields at 0.
        EXPECT_EQ(t.window.updates, t.param(stone::PavilionAngle) != c.pavilion ? 1 : 0) << c.cls << " " << c.pavilion;
        EXPECT_EQ(t.window.changedParamIndex, t.param(stone::PavilionAngle) != c.pavilion ? 4 : 0)
            << c.cls << " " << c.pavilion;
        EXPECT_EQ(narrowCall, c.narrowCall) << c.cls << " " << c.pavilion;
    }
}

TEST(RecutGirdle, AMissingTotalDepthFailsBeforeAnyChange) {
    GiaTestProgram t;
    MainGIA& gia = t.program.gia.GIAEngine(t.program);
    gia.result.serial = "1";
    t.param(stone::TotalDepth) = "-";
    std::string a, b, n;
    EXPECT_THROW(gia.GirdleDescClass_Ivro(a, b, n), vb::Failure);
    // The trailing zero matters: a pavilion written back by the method would read 40.8, as its
    // results above read 40.6, so this text shows the field was not rewritten.
    EXPECT_EQ(t.param(stone::PavilionAngle), "40.80");
}

TEST(Suggestions, ListTheBetterCrownsOfTheStonesTableAndPavilion) {
    GiaTestProgram t;
    MainGIA& gia = t.program.gia.GIAEngine(t.program);
    t.grade(gia);
    // Puts the work table on 57, the rounded 57.3, which is the table the suggestions are then
    // asked for.
    gia.AGSGClass(57.3, "40.8", "34.5");
    const auto rows = gia.eGetSuggestion(57.3, 40.85, 34.5, 1.0, 50, 2, 2, 1).rows;
    // Has to stop the test here, because the checks below index the row before the last. The list
    // ends in one blank row, so its last suggestion is at size - 2.
    ASSERT_GT(rows.size(), 1u);
    ASSERT_LT(rows.size(), 100u);
    EXPECT_EQ(rows.back(), (std::array<std::string, 3>{}));
    EXPECT_EQ(rows.front()[1], "GIA-V");  // the least improvement first
    EXPECT_EQ(rows[rows.size() - 2][1], "GIA-E");
    // Only the class argument differs from the call above, 0 for 2. With no better crown to list,
    // the last row stays at 99 and the list is not cut to its length.
    EXPECT_EQ(gia.eGetSuggestion(57.3, 40.85, 34.5, 1.0, 50, 0, 2, 1).lastRow(), 99);  // nothing below 0
}

TEST(AutoSuggestion, CorrectsTheSubGradesThatHoldTheGradeDown) {
    GiaTestProgram t;
    MainGIA& gia = t.program.gia.GIAEngine(t.program);
    t.grade(gia);
    int culetCorrections = 0;
    // Counts the calls and corrects nothing, so the culet's serial stays as the test sets it.
    t.program.gia.ApplyCuletCorrection = [&](Program&) { ++culetCorrections; };

    // A star of serial 4 at the grade: first to the nearer bound of serial 1, then of serial 0.
    gia.result.serial = "4";
    // A sub-grade is corrected when its serial equals the stone's own, so the star is put at 4 and
    // the others at 0 to leave it the only one.
    gia.result[gradeItem::Star].serial = "4";
    gia.result[gradeItem::LowerHalf].serial = gia.result[gradeItem::Culet].serial =
        gia.result[gradeItem::Spread].serial = "0";
    t.param(stone::Star) = "78";
    EXPECT_EQ(gia.eAutoSuggestion(57, 40.8, 34.5, 15, 1, 78, 0, 2, 1, 0), 0);
    EXPECT_EQ(t.param(stone::Star), "65");
    // The serial ends at 1 although 65 is already the bound of serial 0: the call moves the value
    // without grading the star anew.
    EXPECT_EQ(gia.result[gradeItem::Star].serial, "1");

    // Lower half and culet at the grade: the lower half moves, the culet is corrected.
    gia.result.serial = "1";
    // The call before left the star at 1, which would now equal the stone's grade and have it
    // corrected again.
    gia.result[gradeItem::Star].serial = "0";
    gia.result[gradeItem::LowerHalf].serial = gia.result[gradeItem::Culet].serial = "1";
    t.param(stone::LowerHalf) = "92";
    EXPECT_EQ(gia.eAutoSuggestion(57, 40.8, 34.5, 15, 1, 50, 0, 2, 1, 0), 0);
    EXPECT_EQ(t.param(stone::LowerHalf), "85");
    EXPECT_EQ(culetCorrections, 1);
    EXPECT_EQ(t.window.fBox, 6);

    // Nothing at the grade and the grade not the grid's: nothing to do.
    gia.result[gradeItem::LowerHalf].serial = gia.result[gradeItem::Culet].serial = "0";
    // The final girdle was not set by hand until here; at 0 it cannot match the stone's 1.
    gia.result[gradeItem::FinalGirdle].serial = "0";
    EXPECT_EQ(gia.eAutoSuggestion(57, 40.8, 34.5, 15, 1, 50, 0, 2, 1, 0), 0);
}

// The spread step thins the nine girdle values 0.2 % a pass until the spread reaches its
// target; it stops before any girdle would go below 0, and after 25 passes at most.
TEST(AutoSuggestion, TheSpreadStepThinsTheGirdleButNeverBelowZero) {
    using Params = std::vector<std::pair<int, const char*>>;
    struct Case {
        const char* what;
        Params stone;
        double spread;            // the stone's spread before the step
        const char* bezelAfter;   // StoneParams 12
        const char* narrowAfter;  // StoneParams 26
    };
    // The narrow girdle of 0.35 decides this case: one pass brings it to 0.15 and the bezel from 8
    // to 7.8, and a second would bring it to -0.05, so the thinning stops for all nine values.
    const Params heavy = {
        {stone::PavilionDepth, "48"},  {stone::CrownHeight, "18"},       {stone::TotalDepth, "74"},
        {stone::GirdleBezel, "8"},     {stone::GirdleBezelMin, "8"},     {stone::GirdleBezelMax, "8"},
        {stone::GirdleBone, "8"},      {stone::GirdleBoneMin, "8"},      {stone::GirdleBoneMax, "8"},
        {stone::GirdleNarrow, "0.35"}, {stone::GirdleNarrowMin, "0.35"}, {stone::GirdleNarrowMax, "0.35"}};
    const Case cases[] = {
        {"a spread already inside its target: not thinned", {}, 0, "3.40", "1.15"},
        {"a heavy stone thinned until it reaches its target", {{stone::PavilionAngle, "43.8"}}, -12, "3", "0.75"},
        {"a target thinning cannot reach: stops at a girdle of 0", heavy, -25, "7.8", "0.15"},
    };
    for (const auto& c : cases) {
        GiaTestProgram t;
        MainGIA& gia = t.program.gia.GIAEngine(t.program);
        t.grade(gia);
        // Laid over the default stone after grading, so the serials below are set by hand and do
        // not follow from these measures. Only the spread is left at the stone's grade of 2.
        for (const auto& [i, v] : c.stone) t.param(i) = v;
        gia.result.serial = "2";
        gia.result[gradeItem::Star].serial = gia.result[gradeItem::LowerHalf].serial =
            gia.result[gradeItem::Culet].serial = "0";
        gia.result[gradeItem::FinalGirdle].serial = "0";
        gia.result[gradeItem::Spread].serial = "2";
        // The step starts from this value, so each case sets how far the spread is from its
        // target.
        t.program.input.SpreadPercent = c.spread;
        EXPECT_EQ(gia.eAutoSuggestion(57, 40.8, 34.5, 15, 1, 50, 0, 2, 1, 0), 899) << c.what;
        EXPECT_EQ(t.window.fBox, 6) << c.what;
        // The second case takes two passes: the bezel goes from 3.40 to 3 and the narrow minimum
        // from 1.15 to 0.75, 0.4 each. Untouched values keep their text, as 3.40 does in the first
        // case.
        EXPECT_EQ(t.param(stone::GirdleBezel), c.bezelAfter) << c.what;
        EXPECT_EQ(t.param(stone::GirdleNarrowMin), c.narrowAfter) << c.what;
        // The even indexes 12 to 28 are the nine girdle values; the two checks above see only two
        // of them.
        for (int i = 12; i <= 28; i += 2) EXPECT_GE(vb::Val(t.param(i)), 0) << c.what << " " << i;
        EXPECT_EQ(t.param(stone::Spread), vb::CStr(t.program.input.SpreadPercent)) << c.what;
    }
}

TEST(TotalHeightCorrections, LowerThePavilionOrTheCrownByTheShownDepth) {
    GiaTestProgram t;
    MainGIA& gia = t.program.gia.GIAEngine(t.program);
    // With these seven at 0, the total depth set below is the one sub-grade that holds the stone
    // down.
    for (std::string* s : {&gia.result[gradeItem::GirdleBezel].serial, &gia.result[gradeItem::GirdleBone].serial,
                           &gia.result[gradeItem::GirdleNarrow].serial, &gia.result[gradeItem::Star].serial,
                           &gia.result[gradeItem::LowerHalf].serial, &gia.result[gradeItem::Culet].serial,
                           &gia.result[gradeItem::Spread].serial})
        *s = std::string("0");
    gia.result[gradeItem::TotalDepth].serial = "1";
    // The corrections take the depth from the text of this box, percent sign included, so the test
    // changes the box between calls.
    mainwin::setBoxText(t.program, 31, "64.5 %");
    t.param(stone::TotalDepth) = "62.4";
    gia.Decr_TotalHgt_AtLAst(false);
    EXPECT_EQ(t.param(stone::PavilionAngle), "38.6");  // 40.8 - 22 steps of 0.1
    gia.Decr_TotalHgt_AtLAst(true);
    EXPECT_EQ(t.param(stone::PavilionAngle), "38.6");

    mainwin::setBoxText(t.program, 31, "63 %");
    gia.Decr_TotalHgt_AtFinal(false);
    // At 63 the crown is left as it was. At 64.5 the excess is 1.5 / 64.5 = 2.33 %, and 16 steps
    // of 0.1 take 15.02 down to 13.42.
    EXPECT_EQ(t.param(stone::CrownHeight), "15.02");
    mainwin::setBoxText(t.program, 31, "64.5 %");
    gia.Decr_TotalHgt_AtFinal(false);
    EXPECT_EQ(t.param(stone::CrownHeight), "13.42");  // 2.33 % off 63: 16 steps
    // The box still shows 64.5, so what the test changes for this call is the serial alone, and at
    // 2 the crown stays.
    gia.result[gradeItem::TotalDepth].serial = "2";
    gia.Decr_TotalHgt_AtFinal(false);
    EXPECT_EQ(t.param(stone::CrownHeight), "13.42");
}

}  // namespace
}  // namespace facetrix
