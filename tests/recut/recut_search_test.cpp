// The automatic recut search: its entry, the repairs and the frame of its rounds, the
// suggestion stage, the height steps and the round end, and the "G +" step.
#include "recut/recut_search.h"

#include "common/grading_state.h"
#include "common/laboratory.h"
#include "common/recut_state.h"
#include "input/input_state.h"
#include "recut_test_program.h"
#include "vb/failure.h"

#include <gtest/gtest.h>

namespace facetrix {
namespace {

using testing::RecutProgram;

// Runs the recut search against a fake grader, from the public entry down to single stages.
// AutoGrade turns away other shapes and records a stone that is already excellent; RecutSearch
// works in rounds, comparing the class reached with the target. The tests of one stage build a
// RecutSearch, set the fields an earlier stage or round would have left, and call that stage
// alone. State is shared through the program: the stone's texts in r.P, the lock boxes, the panel
// cells and RecutCandidates. r.grading supplies the class and the suggestion and counts the calls
// it gets.
TEST(AutoGrade, RefusesAStoneTheExportDoesNotNameBrilliant) {
    // The key must match as a whole: a missing key, a longer word that begins with Brilliant, and
    // another shape are all refused. The dialog names the shape from the stone's own text, and no
    // full regrade is run.
    for (const char* keys : {"", "CUTTING_TYPE=Brilliants\r\n", "CUTTING_TYPE=Oval\r\n"}) {
        RecutProgram r;
        r.writeExport(keys);
        r.P[stone::CuttingType] = "Oval";
        const ParamArray before = r.P;
        AutoGrade(r.program);
        ASSERT_EQ(r.t.dialogs.messages().size(), 1u) << keys;
        EXPECT_EQ(r.t.dialogs.messages()[0].prompt, "Shape - Oval - is currently not graded by GIA!");
        EXPECT_EQ(r.P, before);
        EXPECT_TRUE(r.program.input.FacetWareValuesSet);
        EXPECT_EQ(r.grading.fullUpdates, 0);
    }
}

TEST(AutoGrade, AStoneAlreadyExcellentIsRecordedOnceWithoutARound) {
    RecutProgram r;
    r.grading.cls = "0";
    // Recording needs a dash in the cell; a cell that already shows a weight is kept, as the
    // second half of the test checks.
    r.clearPanel();
    AutoGrade(r.program);
    EXPECT_EQ(r.cell(0), "0.9950C");
    EXPECT_EQ(r.program.recut.RecutCandidates[4][0], "40.80");
    EXPECT_EQ(r.grading.fullUpdates, 0);

    // With a weight already shown, nothing changes.
    mainwin::setRecutCell(r.program, 0, "1.0000C");
    // The pavilion angle is moved so that a second recording would show: parameter 4 of column 0
    // must still read 40.80.
    r.P[stone::PavilionAngle] = "41.00";
    AutoGrade(r.program);
    EXPECT_EQ(r.cell(0), "1.0000C");
    EXPECT_EQ(r.program.recut.RecutCandidates[4][0], "40.80");
}

TEST(AutoGrade, AClassEqualToTheTargetRunsNoRound) {
    RecutProgram r;
    // Equal is enough to skip the rounds; the class need not be better than the target. Column 2
    // keeps its dash, so the stone is not recorded either.
    r.grading.cls = "2";
    r.program.recut.RecutTarget = 2;
    r.clearPanel();
    RecutSearch search(r.program);
    search.run();
    EXPECT_EQ(search.RecutRound, 0);
    EXPECT_EQ(r.cell(2), "-");
    EXPECT_EQ(r.window().CheBx[7].Tag(), "1") << "the lock boxes are set before the rounds";
    EXPECT_EQ(r.window().CheBx[2].Tag(), "0");
}

TEST(AutoGrade, ASearchThatNeverImprovesStopsAfterNineteenRounds) {
    RecutProgram r;
    // Every full regrade gives 3 and the default suggestion "0" moves no angle, so no round can
    // improve and only the round count ends the search.
    r.grading.classOf = [](const ParamArray&) { return 3; };
    RecutSearch search(r.program);
    search.run();
    EXPECT_EQ(search.RecutRound, 19);
    EXPECT_EQ(r.grading.lastSteps, 1);
    EXPECT_EQ(r.grading.finalSteps, 1);
    EXPECT_EQ(r.program.input.RecutParams, r.P);
}

TEST(AutoGrade, ReachingTheTargetAfterTheClampsEndsTheRoundThere) {
    RecutProgram r;
    r.program.recut.RecutTarget = 1;
    r.clearPanel();
    // The class starts at 3 and becomes 1 with the first full regrade, so the target is met inside
    // round 1, before an engine is asked.
    r.grading.classOf = [](const ParamArray&) { return 1; };
    RecutSearch search(r.program);
    search.run();
    EXPECT_EQ(search.RecutRound, 1);
    EXPECT_TRUE(r.grading.asked.empty()) << "no suggestion after the target is reached";
    EXPECT_EQ(r.cell(1), "0.9950C");
    EXPECT_EQ(r.cell(5), "1.15 Cnt");
}

// The girdle step takes the girdle down whole, its means with its minima and maxima, so no
// mean is left above its maximum.
TEST(RecutRepairs, PaintingAboveTwoDegreesTakesTheGirdleStepOfTheSerials) {
    struct Case {
        const char* crown;
        const char* pavilion;
        const char* serial;
        int semi;
        const char* min;
        const char* mean;
    };
    // The step comes from the serial and the Semi_Polish box together: serial 1 gives 0.25 or 0.7,
    // serial 2 gives 0.4 or 1.0. With serial 1 and the box set, 3.28 - 0.7 = 2.58 and 3.40 - 0.7 =
    // 2.7. The sign of the painting does not matter, only its size above 2.
    const Case cases[] = {
        {"2", "-2", "1", 0, "3.28", "3.40"},     // at the bound: no reset, no step
        {"2.01", "0", "1", 1, "2.58", "2.7"},    // 0.7
        {"0", "-2.01", "1", 0, "3.03", "3.15"},  // 0.25
        {"3", "0", "2", 1, "2.28", "2.4"},       // 1.0
        {"3", "0", "2", 0, "2.88", "3"},         // 0.4
        {"3", "0", "0", 0, "3.28", "3.40"},      // no serial: the step stays 0
    };
    for (const auto& c : cases) {
        RecutProgram r;
        r.P[stone::CrownPainting] = c.crown;
        r.P[stone::PavilionPainting] = c.pavilion;
        // The pavilion case takes its 0.25 from this crown serial too, as the fake's pavilion
        // serial stays "0".
        r.grading.crownSerial = c.serial;
        r.window().Semi_Polish.setValue(c.semi);
        RecutSearch search(r.program);
        search.repairStage();
        EXPECT_EQ(r.P[stone::GirdleBezelMin], c.min) << c.crown << " " << c.serial << " " << c.semi;
        EXPECT_EQ(r.P[stone::GirdleBezel], c.mean) << "the mean comes down with its extremes";
        const bool reset = std::string(c.crown) != "2";
        EXPECT_EQ(r.P[stone::CrownPainting], reset ? "0" : c.crown);
    }
}

TEST(RecutRepairs, AnEarlierRoundsGirdleStepIsUsedAgain) {
    RecutProgram r;
    RecutSearch search(r.program);
    // The fake's crown serial is "0", which gives no step of its own, so the drop from 3.28 to
    // 2.88 can only come from the 0.4 kept here.
    search.GirdleStep = 0.4;
    r.P[stone::CrownPainting] = "3";
    search.repairStage();
    EXPECT_EQ(r.P[stone::GirdleBezelMin], "2.88");
    EXPECT_EQ(vb::Val(r.program.grading.ChangedParamIndex.toText()), 14);
}

TEST(RecutRepairs, StarAndLowerHalfOutsideTheirBoundsAreReset) {
    struct Case {
        const char* star;
        const char* lower;
        const char* starAfter;
        const char* lowerAfter;
        bool reset;
    };
    // The bounds themselves are already outside: 47.5 and 82.5 are reset, 47.51 and 82.49 stay.
    // Each value is reset on its own, so a star brought to 50 leaves a lower half of 78 as it is.
    const Case cases[] = {
        {"47.51", "76", "47.51", "76", false},
        {"52.49", "82.49", "52.49", "82.49", false},
        {"47.5", "78", "50", "78", true},
        {"50", "82.5", "50", "80", true},
    };
    for (const auto& c : cases) {
        RecutProgram r;
        r.P[stone::Star] = c.star;
        r.P[stone::LowerHalf] = c.lower;
        RecutSearch search(r.program);
        search.repairStage();
        EXPECT_EQ(r.P[stone::Star], c.starAfter) << c.star;
        EXPECT_EQ(r.P[stone::LowerHalf], c.lowerAfter) << c.lower;
        EXPECT_EQ(r.P[stone::GirdleBone], c.reset ? "3.31" : "3.36") << c.star;
        // The number is the same either way; "3.4" in place of "3.40" shows that the text was
        // derived again after a reset.
        EXPECT_EQ(r.P[stone::GirdleBezel], c.reset ? "3.4" : "3.40") << c.star;
        EXPECT_EQ(r.P[stone::TotalDepth], c.reset ? "61.49" : "61.49");
    }
}

TEST(RecutRepairs, OnlyACuletAboveOneAndAHalfIsCorrected) {
    // 1.5 is the bound and is still accepted; 2.5 brings the pavilion angle down to 40.01 and
    // leaves 6 in fBox.
    for (const char* culet : {"1.5", "2.5"}) {
        RecutProgram r;
        r.P[stone::Culet] = culet;
        RecutSearch search(r.program);
        search.repairStage();
        const bool corrected = std::string(culet) == "2.5";
        EXPECT_EQ(r.P[stone::PavilionAngle], corrected ? "40.01" : "40.80") << culet;
        EXPECT_EQ(r.program.grading.fBox, corrected ? 6 : 0) << culet;
    }
    RecutProgram r;
    r.P[stone::Culet] = "-";
    RecutSearch search(r.program);
    EXPECT_THROW(search.repairStage(), vb::Failure) << "a culet that is no number ends the search";
}

TEST(RecutSuggestion, AsksTheSelectedLaboratorysEngine) {
    struct Case {
        int16_t lab;
        bool asked;
        int16_t engine, cGrade, sLabs;
    };
    // Index 7 asks engine 7 but passes the same cGrade and sLabs as index 2. Indexes 4 to 6 ask no
    // engine at all.
    const Case cases[] = {
        {0, true, 0, 2, 0}, {1, true, 1, 2, 1},  {2, true, 2, 3, 2},  {3, true, 3, 2, 3},
        {7, true, 7, 3, 2}, {4, false, 0, 0, 0}, {5, false, 0, 0, 0}, {6, false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        RecutProgram r;
        r.program.grading.CutLabIndex = c.lab;
        RecutSearch search(r.program);
        // A marker value: where no engine is asked it must still be 7 afterwards, so the stage may
        // not clear it.
        search.SuggestedValue = 7;
        EXPECT_FALSE(search.suggestionStage());
        ASSERT_EQ(r.grading.asked.size(), c.asked ? 1u : 0u) << c.lab;
        if (c.asked) {
            EXPECT_EQ(r.grading.asked[0].lab, c.engine) << c.lab;
            EXPECT_EQ(r.grading.asked[0].cGrade, c.cGrade) << c.lab;
            EXPECT_EQ(r.grading.asked[0].sLabs, c.sLabs) << c.lab;
        } else {
            EXPECT_EQ(search.SuggestedValue, 7) << "keeps its value";
        }
    }
}

TEST(RecutSuggestion, APavilionAngleGoesToTheFarSideOfTheSuggestion) {
    struct Case {
        const char* pavilion;
        const char* suggestion;
        const char* after;
    };
    // The angle is set 0.08 away from the suggestion and not on it. From 41 it comes down to
    // 40.88; from 40.5, or from the suggestion itself, it goes to 40.72. A suggestion of "0" or an
    // empty one changes nothing.
    const Case cases[] = {{"40.80", "40.8", "40.72"},
                          {"41", "40.8", "40.88"},
                          {"40.5", "40.8", "40.72"},
                          {"40.80", "0", "40.80"},
                          {"40.80", "", "40.80"}};
    for (const auto& c : cases) {
        RecutProgram r;
        r.P[stone::PavilionAngle] = c.pavilion;
        r.grading.suggestion = c.suggestion;
        r.grading.suggestionBox = 1;
        RecutSearch search(r.program);
        EXPECT_FALSE(search.suggestionStage());
        EXPECT_EQ(r.P[stone::PavilionAngle], c.after) << c.pavilion << " " << c.suggestion;
    }
}

TEST(RecutSuggestion, ACrownAngleIsTriedWithTheTableFreeThenHeld) {
    // The class does not get better with the table free: the crown goes above the
    // suggestion and the table is held; when that helps, the table is freed again.
    for (int helpedWhenHeld : {0, 1}) {
        RecutProgram r;
        r.P[stone::CrownAngle] = "34.00";
        r.grading.suggestion = "34.5";
        r.grading.suggestionBox = 2;
        r.grading.cls = "3";
        int round = 0;
        // Counts the full regrades: the first is the try with the table free, the second the one
        // with the table held. Only the second can return the better class 1, and only when
        // helpedWhenHeld is set.
        r.grading.classOf = [&](const ParamArray&) { return ++round == 2 && helpedWhenHeld ? 1 : 3; };
        RecutSearch search(r.program);
        // The class to beat. Without it the stage could not tell that the first try, again 3,
        // brought nothing.
        search.LastClass = std::string("3");
        EXPECT_FALSE(search.suggestionStage());
        EXPECT_EQ(r.P[stone::CrownAngle], "34.72");
        EXPECT_EQ(r.P[stone::Table], "56.30");
        EXPECT_EQ(r.window().CheBx[2].Tag(), helpedWhenHeld ? "0" : "1");
        EXPECT_EQ(vb::Val(r.program.grading.ChangedParamIndex.toText()), 7);
    }
}

TEST(RecutSuggestion, NoSuggestionEndsTheSearch) {
    RecutProgram r;
    // This value ends the search in its first round, whereas "0" lets the rounds go on. The
    // closing height step, which a search of nineteen rounds takes once, is then left out.
    r.grading.suggestion = "-99999";
    r.grading.classOf = [](const ParamArray&) { return 3; };
    RecutSearch search(r.program);
    search.run();
    EXPECT_EQ(search.RecutRound, 1);
    EXPECT_EQ(r.grading.lastSteps, 0);
}

TEST(RecutHeight, TheTotalDepthIsCappedByTextAtTheTargetsLimit) {
    struct Case {
        const char* depth;
        bool capped;
    };
    // Row 3 ends at 68. The text "68" is taken as already capped, but "68.00" is the same number
    // in another text and is capped again. The crown height then takes up the whole difference:
    // 15.02 + (68 - 61.49) = 21.53.
    const Case cases[] = {{"68", false}, {"68.00", true}, {"68.01", true}, {"67.99", false}};
    for (const auto& c : cases) {
        RecutProgram r;
        RecutSearch search(r.program);
        selectLimitRow(search.Limits, 3);
        r.P[stone::TotalDepth] = c.depth;
        // Below the loaded height of 3.966, so the diameter step of the same stage has no cause to
        // act.
        r.P[stone::TotalDepthMm] = "3.900";
        search.heightStage();
        EXPECT_EQ(r.P[stone::TotalDepth], c.capped ? "68" : c.depth) << c.depth;
        EXPECT_EQ(r.P[stone::CrownHeight], c.capped ? "21.53" : "15.02") << c.depth;
    }
}

TEST(RecutHeight, AStoneTallerThanTheLoadedOneLosesDiameter) {
    // The loaded height is 3.966: equal is allowed, a thousandth more is not. 6.45 * 3.966 / 3.967
    // gives 6.448, and the largest and smallest diameters lose the same 0.002.
    for (const char* height : {"3.966", "3.967"}) {
        RecutProgram r;
        r.P[stone::TotalDepthMm] = height;
        // The height follows the diameter at the stone's total depth.
        r.grading.derive = [height](ParamArray& P) {
            P[stone::TotalDepthMm] = vb::Format(vb::Val(height) * vb::Val(P[stone::Diameter]) / 6.45, "0.000");
        };
        RecutSearch search(r.program);
        // Well above the stone's 61.49, so that the depth cap stays out of this test.
        search.Limits.depthMax = 70;
        search.heightStage();
        const bool scaled = std::string(height) == "3.967";
        EXPECT_EQ(r.P[stone::Diameter], scaled ? "6.448" : "6.450") << height;
        EXPECT_EQ(r.P[stone::DiameterMax], scaled ? "6.458" : "6.460") << height;
        EXPECT_EQ(r.P[stone::DiameterMin], scaled ? "6.438" : "6.440") << height;
    }
}

TEST(RecutHeight, RoundElevenLeavesTheTableHeldAndTheCrownAngleFree) {
    RecutProgram r;
    RecutSearch search(r.program);
    search.Limits.depthMax = 70;
    // The stage looks at the round number, so setting it is enough to reach the step of round 11
    // without running the ten before it.
    search.RecutRound = 11;
    search.heightStage();
    EXPECT_EQ(r.grading.finalSteps, 1);
    EXPECT_EQ(r.window().CheBx[2].Tag(), "1");
    EXPECT_EQ(r.window().CheBx[7].Tag(), "0");
}

TEST(RecutRoundEnd, AJumpPastTheTargetRecordsTheReachedColumnAndTheNext) {
    RecutProgram r;
    r.clearPanel();
    r.program.recut.RecutTarget = 2;
    // The round began at class 3 with target 2 and ends at 1, so columns 1 and 2 both take the
    // stone and column 3 keeps its dash.
    r.grading.cls = "1";
    RecutSearch search(r.program);
    search.RoundClass = 3;
    search.roundEnd();
    EXPECT_EQ(search.RoundClass, 1);
    EXPECT_EQ(r.cell(1), "0.9950C");
    EXPECT_EQ(r.cell(2), "0.9950C");
    EXPECT_EQ(r.cell(3), "-");
    EXPECT_EQ(r.program.recut.RecutCandidates[1][2], "6.450");
}

// On a stone as loaded too, the value applied takes the rules of its value at the regrade
// (the values no longer count as loaded), so its linked values follow it, as after an arrow.
TEST(GPlus, AppliesTheAgsSuggestionExactly) {
    struct Case {
        const char* suggestion;
        int16_t box;
        const char* pavilion;
        const char* crown;
        int regrades;
        bool rules;
    };
    // The suggested angle is used as it is, without the offset of the search: 40.75 stays 40.75. A
    // "0" changes no angle but still regrades once; "-99999" does not even regrade.
    const Case cases[] = {
        {"40.75", 1, "40.75", "34.50", 1, true},
        {"35.1", 2, "40.80", "35.1", 1, true},
        {"0", 1, "40.80", "34.50", 1, false},
        {"-99999", 1, "40.80", "34.50", 0, false},
    };
    for (const auto& c : cases) {
        RecutProgram r;
        r.grading.suggestion = c.suggestion;
        r.grading.suggestionBox = c.box;
        r.program.grading.CutLabIndex = lab::GIA;
        r.program.input.ScanValuesMode = true;
        bool rules = false;
        // Reads the mode during the regrade itself, since the rules apply at that moment and a
        // check afterwards would not show which mode the values were derived in.
        r.grading.derive = [&](ParamArray&) { rules = !r.program.input.ScanValuesMode; };
        Gplus_Click(r.program);
        EXPECT_EQ(rules, c.rules) << c.suggestion;
        ASSERT_EQ(r.grading.asked.size(), 1u);
        EXPECT_EQ(r.grading.asked[0].lab, 0) << "the AGS engine whatever laboratory is selected";
        EXPECT_EQ(r.P[stone::PavilionAngle], c.pavilion) << c.suggestion;
        EXPECT_EQ(r.P[stone::CrownAngle], c.crown) << c.suggestion;
        EXPECT_EQ(r.grading.fullUpdates, c.regrades) << c.suggestion;
        // A value applied is taken as the grader's change of that one value.
        EXPECT_EQ(r.grading.oneValues, c.rules ? 1 : 0) << c.suggestion;
        EXPECT_EQ(r.window().Manual_entry.Value(), 1);
    }
}

}  // namespace
}  // namespace facetrix
