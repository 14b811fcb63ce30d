// A changed crown height, diameter or bezel girdle under the locks.
#include <gtest/gtest.h>

#include "change_fixture.h"
#include "input/input_state.h"

namespace facetrix {
namespace {

using testing::ChangeFixture;
using Expected = std::initializer_list<std::pair<int, const char*>>;

// Crown angle 34.5, table 57, pavilion depth 43.1, bezel girdle 3.5, narrow minimum
// 2, total depth 61.5, reference girdle 3.5; the crown height changed from 14.5 to 15.
struct HeightStone : ChangeFixture {
    HeightStone() {
        set({{7, "34.5"}, {2, "57"}, {5, "43.1"}, {8, "15"}, {31, "61.5"}, {1, "6.45"}});
        set({{12, "3.5"}, {14, "3.4"}, {16, "3.6"}, {18, "3.7"}, {20, "3.6"}, {22, "3.8"},
             {24, "2.3"}, {26, "2"}, {28, "2.6"}});
        program.input.LoadedGirdle = 3.5;
        program.input.PrevCrownHeight = vb::Variant("14.5");
    }
    void expect(Expected expected, const char* name) {
        for (const auto& [i, text] : expected) EXPECT_EQ(P[i], text) << name << ", entry " << i;
    }
};

TEST(CrownHeightChange, UpdateDataLetsTheUnlockedValueFollow) {
    struct Case {
        const char* name;
        std::initializer_list<int> locks;
        double referenceGirdle;
        const char* narrowMin;
        Expected expected;
        bool message;
    };
    const Case cases[] = {
        {"total depth and angle locked", {31, 7}, 3.5, "2", {{2, "56.35"}, {31, "61.5"}, {7, "34.5"}}, false},
        {"the same above the reference girdle", {31, 7}, 3.3, "2", {{2, "56.35"}, {31, "61.6"}}, false},
        {"total depth and table locked", {31, 2}, 3.5, "2",
         {{7, "34.89"}, {12, "3.4"}, {26, "1.9"}, {31, "61.6"}, {8, "15"}, {2, "57"}}, false},
        {"narrow girdle would go below zero", {31, 2}, 3.5, "0.05",
         {{7, "34.89"}, {8, "14.5"}, {12, "3.5"}, {31, "61.5"}}, true},
        {"total depth with the crown-height lock", {31, 8}, 3.5, "2", {{2, "57"}, {7, "34.5"}, {31, "61.5"}}, false},
        {"free total depth, angle locked", {7}, 3.5, "2", {{2, "56.35"}, {7, "34.5"}, {31, "61.5"}}, false},
        {"free total depth, table locked", {2}, 3.5, "2", {{7, "34.89"}, {2, "57"}, {31, "61.5"}}, false},
        {"no lock", {}, 3.5, "2", {{7, "34.5"}, {2, "57"}, {31, "61.5"}}, false},
    };
    for (const Case& c : cases) {
        HeightStone f;
        f.program.input.LoadedGirdle = c.referenceGirdle;
        f.set({{26, c.narrowMin}});
        f.lock(c.locks);
        change::crownHeightChanged(f.st);
        f.expect(c.expected, c.name);
        EXPECT_EQ(f.t.dialogs.prompts().size(), c.message ? 1u : 0u) << c.name;
        if (c.message) {
            EXPECT_EQ(f.t.dialogs.prompts()[0], " You cannot Decrease the girdle Narrow below ZERO");
        }
    }
}

TEST(CrownHeightChange, UpdateManualTakesTheTypedHeight) {
    for (const bool angleLocked : {true, false}) {
        HeightStone f;
        f.set({{8, "14.5"}});
        f.lock({31, 2});
        if (angleLocked) f.lock({7});
        f.show(8, "15");
        change::crownHeightTyped(f.st);
        EXPECT_EQ(f.P[8], "15");
        EXPECT_EQ(f.P[2], angleLocked ? "56.35" : "57");
        EXPECT_EQ(f.P[7], angleLocked ? "34.5" : "34.89");
    }
}

TEST(DiameterChange, UpdateDataRefusesToGrowAndKeepsTheTotalDepthInMm) {
    struct Case {
        const char* name;
        const char* diameter;
        bool totalDepthLocked;
        Expected expected;
        bool message;
    };
    const Case cases[] = {
        {"smaller, free", "6.45", false, {{38, "2.33"}, {31, "61.5"}, {1, "6.45"}}, false},
        {"smaller, total depth locked", "6.45", true, {{38, "2.33"}, {31, "62.02"}}, false},
        {"the same as the reference, other text", "6.500", false, {{38, "2.31"}, {1, "6.500"}}, false},
        {"larger", "6.6", true, {{1, "6.5"}, {38, "0.31"}, {31, "61.5"}}, true},
    };
    for (const Case& c : cases) {
        HeightStone f;
        f.program.input.LoadedDiameter = vb::Variant(6.5);
        f.set({{1, c.diameter}, {37, "6.55"}, {51, "6.4"}, {32, "4"}, {38, "0.31"}});
        if (c.totalDepthLocked) f.lock({31});
        change::diameterChanged(f.st);
        f.expect(c.expected, c.name);
        ASSERT_EQ(f.t.dialogs.prompts().size(), c.message ? 1u : 0u) << c.name;
        if (c.message) {
            EXPECT_EQ(f.t.dialogs.prompts()[0], " You cannot Increase the original diameter");
        }
    }
}

TEST(DiameterChange, LargestDiameterMayNotExceedTheLoadedOne) {
    for (const auto& [largest, deviation] : {std::pair{"6.5", "1.55"}, std::pair{"6.6", "0.31"}}) {
        HeightStone f;
        f.program.input.ActualParams[37] = "6.55";
        f.program.input.ActualParams[51] = "6.4";
        f.set({{1, "6.45"}, {37, largest}, {51, "6.3"}, {38, "0.31"}});
        if (std::string(largest) == "6.5") f.set({{51, "6.4"}});
        change::largestDiameterChanged(f.st);
        EXPECT_EQ(f.P[38], deviation) << largest;
        if (std::string(largest) == "6.6") {
            EXPECT_EQ(f.P[37], "6.55");
            EXPECT_EQ(f.P[51], "6.4");
            EXPECT_EQ(f.t.dialogs.prompts().size(), 1u);
        }
    }
}

TEST(BezelGirdleAndDiameterTyped, UpdateManualSetsTheExtremes) {
    HeightStone f;
    f.set({{12, "3.5"}});
    change::bezelGirdleTyped(f.st);
    for (int i : {14, 16, 20, 22}) EXPECT_EQ(f.P[i], "3.5") << i;
    for (int i : {26, 28}) EXPECT_EQ(f.P[i], "1.76") << i;

    f.show(1, "6.45");
    change::diameterTyped(f.st);
    for (int i : {1, 37, 51}) EXPECT_EQ(f.P[i], "6.45") << i;
}

}  // namespace
}  // namespace facetrix
