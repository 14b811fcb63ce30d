#include "app/lock_boxes.h"

#include "app/app_home.h"
#include "common/grading_state.h"
#include "grading_fixture.h"
#include "input/input_state.h"
#include "platform/settings.h"

#include <gtest/gtest.h>

using namespace facetrix;
using facetrix::testing::AppHome;
using facetrix::testing::GradingFixture;

namespace {
constexpr const char* kLockKey = "SOFTWARE\\Brillora\\CheBx";

std::string tags(frmgrading& w) { return w.CheBx[2].Tag() + w.CheBx[7].Tag() + w.CheBx[8].Tag(); }
}  // namespace

TEST(LockBoxes, ExactlyOneOfTableCrownAngleAndCrownHeightStaysLocked) {
    struct Case {
        const char* before;
        int click;
        const char* after;
    };
    // Tags of boxes 2, 7 and 8 before and after the click.
    const Case cases[] = {
        {"010", 2, "100"}, {"100", 2, "010"}, {"001", 8, "100"},
        {"100", 7, "010"}, {"010", 7, "100"}, {"100", 8, "001"},
    };
    const int group[] = {2, 7, 8};
    for (const auto& c : cases) {
        GradingFixture f;
        for (int k = 0; k < 3; ++k) f.w.CheBx[group[k]].setTag(std::string(1, c.before[k]));
        f.w.CheBx[c.click].Click();
        EXPECT_EQ(tags(f.w), c.after) << c.before << " click " << c.click;
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(f.w.UpDown[group[k]].Enabled(), c.after[k] == '0') << c.before << " click " << c.click;
    }
}

TEST(LockBoxes, OnlyTheClickedBoxIsStoredOnceValuesWereEdited) {
    GradingFixture f;
    f.program.input.ScanValuesMode = true;
    f.w.CheBx[2].Click();
    EXPECT_EQ(f.setting(kLockKey, "CB-2"), "");
    f.program.input.ScanValuesMode = false;
    f.program.settings.set(kLockKey, "CB-7", "1");
    f.w.CheBx[7].setTag("1");
    f.w.CheBx[2].setTag("0");
    f.w.CheBx[2].Click();  // frees 7
    EXPECT_EQ(f.setting(kLockKey, "CB-2"), "1");
    EXPECT_EQ(f.setting(kLockKey, "CB-7"), "1");
    // A box that keeps no state is stored as clicked and freed at once.
    f.w.CheBx[13].Click();
    EXPECT_EQ(f.setting(kLockKey, "CB-13"), "1");
    EXPECT_EQ(f.w.CheBx[13].Tag(), "0");
    EXPECT_TRUE(f.w.UpDown[13].Enabled());
}

TEST(LockBoxes, TheTypedEntryMarkAndTheFreeSpinnersAreLeftAlone) {
    GradingFixture f;
    f.w.CheBx[31].setTag("10");
    f.w.UpDown[31].setEnabled(false);
    for (int i : {6, 9, 34, 38, 42}) {
        f.w.CheBx[i].setTag("1");
        f.w.UpDown[i].setEnabled(i != 34);
    }
    f.w.CheBx[5].Click();
    EXPECT_EQ(f.w.CheBx[31].Tag(), "10");
    EXPECT_FALSE(f.w.UpDown[31].Enabled());
    for (int i : {6, 9, 34, 38, 42}) {
        EXPECT_EQ(f.w.CheBx[i].Tag(), "0") << i;
        EXPECT_EQ(f.w.UpDown[i].Enabled(), i != 34) << i;
    }
    f.w.CheBx[31].Click();  // 10 does not read as 1
    EXPECT_EQ(f.w.CheBx[31].Tag(), "1");
    EXPECT_FALSE(f.w.UpDown[31].Enabled());
}

TEST(LockBoxes, FirstStartLocksCrownHeightTotalDepthAndCulet) {
    AppHome t;
    auto& w = t.loadedWindow();
    EXPECT_EQ(w.CheBx[2].Tag(), "0");
    EXPECT_EQ(w.CheBx[7].Tag(), "0");
    EXPECT_EQ(w.CheBx[8].Tag(), "1");
    EXPECT_EQ(w.CheBx[31].Tag(), "1");
    EXPECT_EQ(w.CheBx[33].Tag(), "1");
    EXPECT_FALSE(w.UpDown[8].Enabled());
    EXPECT_TRUE(w.UpDown[2].Enabled());
    EXPECT_EQ(t.setting(kLockKey, "CB-8"), "");  // the load stores nothing
}

TEST(Spinners, TheStepSpinnerChoosesTheStepSize) {
    AppHome t;
    auto& w = t.loadedWindow();
    w.UpDown[0].setValue(6);
    EXPECT_EQ(t.program.input.StoneParams[stone::SpinStep], "0.100");
    EXPECT_EQ(w.TeBox[0].Text(), "0.100");
    EXPECT_EQ(t.setting("SOFTWARE\\Brillora\\Settings", "LastSteps"), "6");
    EXPECT_EQ(w.UpDown[0].Tag(), "6");
}

TEST(Spinners, AStepMovesTheEntryInTheSpinnersDirection) {
    GradingFixture f;  // entry 0 holds the step "0.100"
    f.w.UpDown[7].userStep(true);
    EXPECT_EQ(f.P(stone::CrownAngle), "34.6");
    EXPECT_EQ(f.program.grading.SpinDirection, 1);
    EXPECT_EQ(f.changed(), 7);
    EXPECT_EQ(f.w.UpDown[7].Tag(), "1");
    EXPECT_EQ(f.program.input.PrevCrownAngle, 34.5);
    f.w.UpDown[4].userStep(false);
    EXPECT_EQ(f.P(stone::PavilionAngle), "40.7");
    EXPECT_EQ(f.program.grading.SpinDirection, -1);
    EXPECT_EQ(f.program.input.PrevPavilionAngle.toText(), "40.8");
    // An entry that is no number stays: the arrow says so and runs no change.
    f.P(stone::SemiPolished) = "-";
    const int runs = f.program.grading.GradingRuns;
    f.w.UpDown[44].userStep(true);
    EXPECT_EQ(f.P(stone::SemiPolished), "-");
    EXPECT_EQ(f.changed(), 4);
    EXPECT_EQ(f.program.grading.GradingRuns, runs);
    EXPECT_EQ(f.dialogs.prompts(),
              std::vector<std::string>{"This value holds no number to step. Nothing was changed."});
}

TEST(Spinners, StarAndLowerHalfArrowsMoveByFive) {
    GradingFixture f;
    f.P(stone::Star) = "50";
    f.P(stone::LowerGirdleDepth) = "45";
    f.P(stone::LowerHalf) = "80";
    f.w.UpDown[47].userStep(true);
    EXPECT_EQ(f.P(stone::Star), "55");
    f.w.UpDown[48].userStep(false);
    EXPECT_EQ(f.P(stone::LowerGirdleDepth), "40");
    EXPECT_EQ(f.P(stone::LowerHalf), "75");
}
