// A changed table under the two procedures and the locks.
#include <gtest/gtest.h>

#include "change_fixture.h"
#include "input/input_state.h"

namespace facetrix {
namespace {

using testing::ChangeFixture;
using Expected = std::initializer_list<std::pair<int, const char*>>;

TEST(TableChange, UpdateDataKeepsTheCrownAngle) {
    struct Case {
        const char* name;
        std::initializer_list<int> locks;
        const char* table;
        const char* loadedTotal;
        Expected expected;
    };
    // Crown angle 34.5, pavilion depth 43.16, girdle 3.0, total depth 61.2.
    const Case cases[] = {
        {"free total depth follows", {}, "57", "61.2", {{8, "14.78"}, {31, "60.94"}, {12, "3.0"}}},
        {"free total depth stays above the loaded one", {}, "57", "60.5", {{8, "15"}, {31, "61.2"}}},
        {"a missing loaded total depth lets it follow", {}, "57", "-", {{8, "14.78"}, {31, "60.94"}}},
        {"total depth locked alone: nothing", {31}, "57", "61.2", {{8, "15"}, {31, "61.2"}, {12, "3.0"}}},
        {"both locks: the girdle thins", {31, 7}, "55", "61.2",
         {{8, "15.46"}, {12, "2.58"}, {18, "2.78"}, {31, "61.20"}}},
        {"both locks, smaller crown: the girdle still thins", {31, 7}, "57", "61.2",
         {{8, "14.78"}, {12, "2.74"}, {31, "60.68"}}},
    };
    for (const Case& c : cases) {
        ChangeFixture f;
        f.set({{2, c.table}, {7, "34.5"}, {5, "43.16"}, {8, "15"}, {12, "3.0"}, {18, "3.2"}, {31, "61.2"}});
        f.program.input.ActualParams[31] = c.loadedTotal;
        f.lock(c.locks);
        change::tableChanged(f.st);
        for (const auto& [i, text] : c.expected) EXPECT_EQ(f.P[i], text) << c.name << ", entry " << i;
    }
}

TEST(TableChange, UpdateManualTakesTheShownTable) {
    struct Case {
        const char* name;
        bool angleLocked;
        const char* shown;
        Expected expected;
    };
    const Case cases[] = {
        {"typed, crown angle locked", true, "57", {{8, "14.78"}, {7, "34.5"}, {2, "57"}}},
        {"typed, crown angle free", false, "57", {{7, "34.49"}, {8, "14.78"}, {2, "57"}}},
        {"spinner step: the table before the step", true, "56", {{8, "15.12"}, {2, "56"}}},
    };
    for (const Case& c : cases) {
        ChangeFixture f;
        f.set({{2, "56.1"}, {7, "34.5"}, {8, "14.78"}});
        if (c.angleLocked) f.lock({7});
        f.show(2, c.shown);
        change::tableTyped(f.st);
        for (const auto& [i, text] : c.expected) EXPECT_EQ(f.P[i], text) << c.name << ", entry " << i;
    }
}

}  // namespace
}  // namespace facetrix
