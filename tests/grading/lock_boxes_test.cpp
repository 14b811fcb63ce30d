#include "app/lock_boxes.h"

#include "app/app_home.h"
#include "common/grading_state.h"
#include "grading_fixture.h"
#include "input/input_state.h"
#include "platform/settings.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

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

// A click stores every box that keeps its state as it now stands, the partners it moved
// too, whether or not the values were edited; a box that keeps none is freed and stored
// not at all.
TEST(LockBoxes, AClickStoresEveryBoxThatKeepsItsState) {
    for (bool scanValues : {true, false}) {
        GradingFixture f;
        f.program.input.ScanValuesMode = scanValues;
        f.w.CheBx[7].setTag("1");
        f.w.CheBx[2].setTag("0");
        f.w.CheBx[2].Click();  // frees 7
        EXPECT_EQ(f.setting(kLockKey, "CB-2"), "1") << scanValues;
        EXPECT_EQ(f.setting(kLockKey, "CB-7"), "0") << scanValues;
        EXPECT_EQ(f.setting(kLockKey, "CB-8"), "0") << scanValues;
        EXPECT_EQ(f.setting(kLockKey, "CB-31"), f.w.CheBx[31].Tag()) << scanValues;
        EXPECT_EQ(f.setting(kLockKey, "CB-33"), f.w.CheBx[33].Tag()) << scanValues;
        f.w.CheBx[13].Click();
        EXPECT_EQ(f.setting(kLockKey, "CB-13"), "") << scanValues;
        EXPECT_EQ(f.w.CheBx[13].Tag(), "0");
        EXPECT_TRUE(f.w.UpDown[13].Enabled());
    }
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

// The load shows the stored locks, each box without a stored state as the installation
// holds it (crown height, total depth and culet), and exactly one of table, crown angle and
// crown height held (the first, where settings of an earlier version hold several); it
// stores nothing.
TEST(LockBoxes, TheLoadShowsTheStoredLocks) {
    struct Case {
        std::vector<std::pair<const char*, const char*>> stored;
        const char* tags;  // boxes 2, 7, 8, 31, 33
    };
    const Case cases[] = {
        {{}, "00111"},
        {{{"CB-2", "1"}, {"CB-7", "0"}, {"CB-8", "0"}, {"CB-31", "0"}}, "10001"},
        {{{"CB-7", "1"}, {"CB-8", "1"}, {"CB-33", "0"}}, "01010"},
        {{{"CB-8", "0"}}, "00111"},
    };
    for (const Case& c : cases) {
        AppHome t;
        for (const auto& [name, value] : c.stored) t.setSetting(kLockKey, name, value);
        const auto before = c.stored.size();
        auto& w = t.loadedWindow();
        std::string tags;
        for (int i : {2, 7, 8, 31, 33}) {
            tags += w.CheBx[i].Tag();
            EXPECT_EQ(w.UpDown[i].Enabled(), w.CheBx[i].Tag() == "0") << c.tags << " box " << i;
        }
        EXPECT_EQ(tags, c.tags);
        std::size_t storedNow = 0;
        for (int i = 0; i <= 46; ++i) storedNow += t.program.settings.has(kLockKey, "CB-" + std::to_string(i)) ? 1 : 0;
        EXPECT_EQ(storedNow, before) << "the load stores nothing";
    }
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
    EXPECT_EQ(f.P(stone::CrownAngle), "34.60");
    EXPECT_EQ(f.program.grading.SpinDirection, 1);
    EXPECT_EQ(f.changed(), 7);
    EXPECT_EQ(f.w.UpDown[7].Tag(), "1");
    EXPECT_EQ(f.program.input.PrevCrownAngle, 34.5);
    f.w.UpDown[4].userStep(false);
    EXPECT_EQ(f.P(stone::PavilionAngle), "40.70");
    EXPECT_EQ(f.program.grading.SpinDirection, -1);
    EXPECT_EQ(f.program.input.PrevPavilionAngle.toText(), "40.80");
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
