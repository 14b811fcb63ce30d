// The derivation step of both change procedures: millimetre values, the decimals of
// the main proportions and the total depth that the closing steps work with.
#include <gtest/gtest.h>

#include "change_fixture.h"
#include "common/grading_state.h"
#include "input/input_state.h"

namespace facetrix {
namespace {

using testing::ChangeFixture;
using Expected = std::initializer_list<std::pair<int, const char*>>;

TEST(DerivedProportions, BothVersionsWriteTheirOwnForms) {
    struct Case {
        const char* name;
        bool manual;
        Expected given;
        Expected expected;
    };
    const Case cases[] = {
        {"data: table rounded before its mm value", false, {{2, "57.456"}, {1, "6.5"}},
         {{2, "57.46"}, {3, "3.735"}, {1, "6.500"}}},
        {"data: culet in mm ends with two decimals", false, {{33, "1.2"}, {1, "6.5"}}, {{34, "0.08"}, {33, "1.20"}}},
        {"manual: culet in mm plain", true, {{33, "1.2"}, {1, "6.5"}}, {{34, "0.078"}, {33, "1.2"}}},
        {"data: girdle mm fixed", false, {{12, "2"}, {1, "6.5"}}, {{13, "0.130"}, {12, "2.00"}}},
        {"manual: girdle mm plain", true, {{14, "2"}, {16, "2"}, {1, "6.5"}}, {{12, "2"}, {13, "0.13"}}},
        {"manual: bezel girdle unrounded", true, {{14, "2.55"}, {16, "3.1"}}, {{12, "2.825"}}},
        {"manual: total depth from its parts", true, {{5, "43.1"}, {8, "15.2"}, {14, "3"}, {16, "3"}},
         {{12, "3"}, {31, "61.3"}}},
        {"manual: diameter deviation", true, {{37, "6.55"}, {51, "6.45"}, {1, "6.5"}}, {{38, "1.54"}}},
        {"manual: zero diameter", true, {{1, "0"}, {38, "0.31"}},
         {{38, "0.31"}, {3, "0.000"}, {6, "0.000"}, {9, "0.000"}, {13, "0"}, {34, "0"}}},
        {"data: missing bezel girdle", false, {{12, "-"}}, {{13, "0.000"}, {12, "-"}}},
        {"data: main proportions and total depth", false, {{4, "40.8"}, {7, "34.456"}, {31, "61.5"}, {32, "3.96"}},
         {{4, "40.80"}, {7, "34.46"}, {31, "61.50"}, {32, "3.960"}, {26, "1.15"}, {28, "1.75"}}},
    };
    for (const Case& c : cases) {
        ChangeFixture f;
        f.set(c.given);
        c.manual ? change::deriveAfterManual(f.st) : change::deriveAfterData(f.st);
        for (const auto& [i, text] : c.expected) EXPECT_EQ(f.P[i], text) << c.name << ", entry " << i;
    }
}

TEST(DerivedProportions, WorkTotalDepthIsTheStoredOneOnlyWhileTheValuesAreThoseLoaded) {
    for (const bool scanValues : {true, false}) {
        ChangeFixture f;
        f.set({{5, "43.1"}, {8, "15"}, {12, "3.5"}, {31, "62"}});
        f.program.input.ScanValuesMode = scanValues;
        change::deriveAfterData(f.st);
        EXPECT_DOUBLE_EQ(f.program.grading.WorkTotalDepth, scanValues ? 62 : 61.6);
    }
}

}  // namespace
}  // namespace facetrix
