// A changed crown height, diameter or bezel girdle under the locks.
#include "change_fixture.h"
#include "input/input_state.h"

#include <gtest/gtest.h>

namespace facetrix {
namespace {

using testing::ChangeFixture;
using Expected = std::initializer_list<std::pair<int, const char*>>;

// Crown angle 34.5, table 57, pavilion depth 43.1, bezel girdle 3.5, narrow minimum
// 2, total depth 61.5, reference girdle 3.5; the crown height changed from 14.5 to 15.
struct HeightStone : ChangeFixture {
    // The stone after the height was changed but before a rule has run. Its parts now add up to
    // 43.1 + 15 + 3.5 = 61.6, so the stored total depth of 61.5 is 0.1 short; that 0.1 is what the
    // girdle has to give in the rows with total depth and table locked.
    HeightStone() {
        set({{stone::CrownAngle, "34.5"},
             {stone::Table, "57"},
             {stone::PavilionDepth, "43.1"},
             {stone::CrownHeight, "15"},
             {stone::TotalDepth, "61.5"},
             {stone::Diameter, "6.45"}});
        set({{stone::GirdleBezel, "3.5"},
             {stone::GirdleBezelMin, "3.4"},
             {stone::GirdleBezelMax, "3.6"},
             {stone::GirdleBone, "3.7"},
             {stone::GirdleBoneMin, "3.6"},
             {stone::GirdleBoneMax, "3.8"},
             {stone::GirdleNarrow, "2.3"},
             {stone::GirdleNarrowMin, "2"},
             {stone::GirdleNarrowMax, "2.6"}});
        // The bezel girdle is compared with this reference. Equal to it, as here, the total depth
        // stays at 61.5; with a reference of 3.3 the girdle lies above it and the total depth
        // becomes the sum, 61.6.
        program.input.LoadedGirdle = 3.5;
        // The height to fall back on when the change is refused, which is why the refused row
        // expects 14.5 again.
        program.input.PrevCrownHeight = vb::Variant("14.5");
    }
    void expect(Expected expected, const char* name) {
        for (const auto& [i, text] : expected) EXPECT_EQ(P[i], text) << name << ", entry " << i;
    }
};

// With the angle locked the table follows: 100 - 2 x 15 / tan 34.5 = 56.35. With the table locked
// the angle follows: the arctangent of 15 / 21.5, turned into degrees with 180 x 7 / 22, is 34.89,
// where an exact pi would give 34.90. Without locks, or with the crown height itself locked,
// neither moves.
TEST(CrownHeightChange, UpdateDataLetsTheUnlockedValueFollow) {
    struct Case {
        const char* name;
        std::initializer_list<int> locks;
        double referenceGirdle;
        // Thinning by 0.1 turns 2 into 1.9, but would turn 0.05 into -0.05; that row must end with
        // the message, the old height and the untouched girdle.
        const char* narrowMin;
        Expected expected;
        bool message;
    };
    const Case cases[] = {
        {"total depth and angle locked",
         {stone::TotalDepth, stone::CrownAngle},
         3.5,
         "2",
         {{stone::Table, "56.35"}, {stone::TotalDepth, "61.5"}, {stone::CrownAngle, "34.5"}},
         false},
        {"the same above the reference girdle",
         {stone::TotalDepth, stone::CrownAngle},
         3.3,
         "2",
         {{stone::Table, "56.35"}, {stone::TotalDepth, "61.6"}},
         false},
        {"total depth and table locked",
         {stone::TotalDepth, stone::Table},
         3.5,
         "2",
         {{stone::CrownAngle, "34.89"},
          {stone::GirdleBezel, "3.4"},
          {stone::GirdleNarrowMin, "1.9"},
          {stone::TotalDepth, "61.6"},
          {stone::CrownHeight, "15"},
          {stone::Table, "57"}},
         false},
        {"narrow girdle would go below zero",
         {stone::TotalDepth, stone::Table},
         3.5,
         "0.05",
         {{stone::CrownAngle, "34.89"},
          {stone::CrownHeight, "14.5"},
          {stone::GirdleBezel, "3.5"},
          {stone::TotalDepth, "61.5"}},
         true},
        {"total depth with the crown-height lock",
         {stone::TotalDepth, stone::CrownHeight},
         3.5,
         "2",
         {{stone::Table, "57"}, {stone::CrownAngle, "34.5"}, {stone::TotalDepth, "61.5"}},
         false},
        {"free total depth, angle locked",
         {stone::CrownAngle},
         3.5,
         "2",
         {{stone::Table, "56.35"}, {stone::CrownAngle, "34.5"}, {stone::TotalDepth, "61.5"}},
         false},
        {"free total depth, table locked",
         {stone::Table},
         3.5,
         "2",
         {{stone::CrownAngle, "34.89"}, {stone::Table, "57"}, {stone::TotalDepth, "61.5"}},
         false},
        {"no lock",
         {},
         3.5,
         "2",
         {{stone::CrownAngle, "34.5"}, {stone::Table, "57"}, {stone::TotalDepth, "61.5"}},
         false},
    };
    for (const Case& c : cases) {
        // A new stone for each row, since the rules write into the entries and the dialogs collect
        // their prompts.
        HeightStone f;
        // Replaces the reference set by the constructor, so it has to come before the change is
        // run.
        f.program.input.LoadedGirdle = c.referenceGirdle;
        f.set({{stone::GirdleNarrowMin, c.narrowMin}});
        f.lock(c.locks);
        change::crownHeightChanged(f.st);
        f.expect(c.expected, c.name);
        // Checked for the quiet rows as well: a prompt where none is due fails the row even if its
        // numbers are right.
        EXPECT_EQ(f.t.dialogs.prompts().size(), c.message ? 1u : 0u) << c.name;
        if (c.message) {
            EXPECT_EQ(f.t.dialogs.prompts()[0], " You cannot Decrease the girdle Narrow below ZERO");
        }
    }
}

// The new crown height is the entry, typed or stepped; the box may still show the one
// before a step.
TEST(CrownHeightChange, UpdateManualTakesTheNewHeight) {
    // Both rounds ask for the total depth and table locks, and the angle lock alone makes the
    // difference: with it the table gives way to 56.35, without it the angle moves to 34.89.
    for (const bool angleLocked : {true, false}) {
        HeightStone f;
        f.set({{stone::CrownHeight, "15"}});
        f.lock({stone::TotalDepth, stone::Table});
        if (angleLocked) f.lock({stone::CrownAngle});
        // The box is left one step behind the entry, so a rule that read the box would end with
        // 14.5 and fail the check for 15.
        f.show(8, "14.5");
        change::crownHeightTyped(f.st);
        EXPECT_EQ(f.P[stone::CrownHeight], "15");
        EXPECT_EQ(f.P[stone::Table], angleLocked ? "56.35" : "57");
        EXPECT_EQ(f.P[stone::CrownAngle], angleLocked ? "34.5" : "34.89");
    }
}

// The deviation is the spread in percent of the mean: (6.55 - 6.4) / 6.45 = 2.33, and over 6.5 it
// is 2.31. Under the total-depth lock the 4 mm are held and the percentage is worked out again, 4
// / 6.45 = 62.02. A refused diameter goes back to 6.5 before any of this, so the old deviation of
// 0.31 and the depth of 61.5 remain.
TEST(DiameterChange, UpdateDataRefusesToGrowAndKeepsTheTotalDepthInMm) {
    struct Case {
        const char* name;
        const char* diameter;
        bool totalDepthLocked;
        Expected expected;
        bool message;
    };
    const Case cases[] = {
        {"smaller, free",
         "6.45",
         false,
         {{stone::DiameterDeviation, "2.33"}, {stone::TotalDepth, "61.5"}, {stone::Diameter, "6.45"}},
         false},
        {"smaller, total depth locked",
         "6.45",
         true,
         {{stone::DiameterDeviation, "2.33"}, {stone::TotalDepth, "62.02"}},
         false},
        {"the same as the reference, other text",
         "6.500",
         false,
         {{stone::DiameterDeviation, "2.31"}, {stone::Diameter, "6.500"}},
         false},
        {"larger",
         "6.6",
         true,
         {{stone::Diameter, "6.5"}, {stone::DiameterDeviation, "0.31"}, {stone::TotalDepth, "61.5"}},
         true},
    };
    for (const Case& c : cases) {
        HeightStone f;
        // The upper limit for the diameter. It is compared as a number, so the entry "6.500" is
        // not larger and keeps its own text.
        f.program.input.LoadedDiameter = vb::Variant(6.5);
        f.set({{stone::Diameter, c.diameter},
               {stone::DiameterMax, "6.55"},
               {stone::DiameterMin, "6.4"},
               {stone::TotalDepthMm, "4"},
               {stone::DiameterDeviation, "0.31"}});
        if (c.totalDepthLocked) f.lock({stone::TotalDepth});
        change::diameterChanged(f.st);
        f.expect(c.expected, c.name);
        // Fatal, unlike the checks of the entries, because the line below reads the first prompt
        // and needs one to be there.
        ASSERT_EQ(f.t.dialogs.prompts().size(), c.message ? 1u : 0u) << c.name;
        if (c.message) {
            EXPECT_EQ(f.t.dialogs.prompts()[0], " You cannot Increase the original diameter");
        }
    }
}

TEST(DiameterChange, LargestDiameterMayNotExceedTheLoadedOne) {
    // The accepted 6.5 gives (6.5 - 6.4) / 6.45 = 1.55; the refused 6.6 is above the stone's own
    // 6.55 and leaves the deviation at 0.31.
    for (const auto& [largest, deviation] : {std::pair{"6.5", "1.55"}, std::pair{"6.6", "0.31"}}) {
        HeightStone f;
        f.program.input.ActualParams[stone::DiameterMax] = "6.55";
        f.program.input.ActualParams[stone::DiameterMin] = "6.4";
        // The smallest diameter starts at 6.3, away from the stone's own 6.4, so the refused round
        // can show that both extremes are restored and not just the one that was too large.
        f.set({{stone::Diameter, "6.45"},
               {stone::DiameterMax, largest},
               {stone::DiameterMin, "6.3"},
               {stone::DiameterDeviation, "0.31"}});
        // Turned into a string first, because comparing two character pointers would compare
        // addresses and not the text.
        if (std::string(largest) == "6.5") f.set({{stone::DiameterMin, "6.4"}});
        change::largestDiameterChanged(f.st);
        EXPECT_EQ(f.P[stone::DiameterDeviation], deviation) << largest;
        if (std::string(largest) == "6.6") {
            EXPECT_EQ(f.P[stone::DiameterMax], "6.55");
            EXPECT_EQ(f.P[stone::DiameterMin], "6.4");
            EXPECT_EQ(f.t.dialogs.prompts().size(), 1u);
        }
    }
}

// One stone runs through the whole test, so the order of the steps matters: each diameter step
// starts from the extremes the one before has left.
TEST(BezelGirdleAndDiameterTyped, UpdateManualSetsTheExtremes) {
    HeightStone f;
    f.set({{stone::GirdleBezel, "3.5"}});
    change::bezelGirdleTyped(f.st);
    for (int i : {stone::GirdleBezelMin, stone::GirdleBezelMax, stone::GirdleBoneMin, stone::GirdleBoneMax})
        EXPECT_EQ(f.P[i], "3.5") << i;
    // The narrow extremes share one value as well, but a smaller one than the typed girdle.
    for (int i : {stone::GirdleNarrowMin, stone::GirdleNarrowMax}) EXPECT_EQ(f.P[i], "1.76") << i;

    // A new mean within the stone's own (typed, or stepped: the box may show the one before)
    // moves the largest and smallest with it, keeping the out-of-round; without them they
    // take the mean. One above the stone's own is refused in the words of the change rules,
    // and the diameters stay.
    f.program.input.LoadedDiameter = vb::Variant(6.5);
    f.set({{stone::Diameter, "6.6"}, {stone::DiameterMax, "6.46"}, {stone::DiameterMin, "6.44"}});
    f.show(1, "6.45");
    change::diameterTyped(f.st);
    // Comparing the whole list also shows that the girdle entry before it raised no prompt.
    EXPECT_EQ(f.t.dialogs.prompts(), std::vector<std::string>{" You cannot Increase the original diameter"});
    f.expect({{stone::DiameterMax, "6.46"}, {stone::DiameterMin, "6.44"}}, "6.6");
    // The mean goes down by 0.10 from 6.45, and so do both extremes: 6.46 to 6.36 and 6.44 to
    // 6.34, which keeps the spread of 0.02.
    f.set({{stone::Diameter, "6.35"}});
    change::diameterTyped(f.st);
    EXPECT_EQ(f.P[stone::Diameter], "6.35");
    EXPECT_EQ(f.P[stone::DiameterMax], "6.36");
    EXPECT_EQ(f.P[stone::DiameterMin], "6.34");
    // One missing extreme is enough to lose the spread: the smallest is still 6.34 here, yet it
    // takes the mean too.
    f.set({{stone::DiameterMax, "-"}});
    change::diameterTyped(f.st);
    for (int i : {stone::Diameter, stone::DiameterMax, stone::DiameterMin}) EXPECT_EQ(f.P[i], "6.35") << i;
}

}  // namespace
}  // namespace facetrix
