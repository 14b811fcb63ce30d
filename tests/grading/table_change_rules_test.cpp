// A changed table under the two procedures and the locks.
#include "change_fixture.h"
#include "input/input_state.h"

#include <gtest/gtest.h>

namespace facetrix {
namespace {

using testing::ChangeFixture;
using Expected = std::initializer_list<std::pair<int, const char*>>;

TEST(TableChange, UpdateDataKeepsTheCrownAngle) {
    struct Case {
        const char* name;
        std::initializer_list<int> locks;
        const char* table;
        // Total depth of the stone as loaded, kept apart from the current entry, which starts at
        // 61.2 in every case; "-" means there is none.
        const char* loadedTotal;
        Expected expected;
    };
    // Crown angle 34.5, pavilion depth 43.16, girdle 3.0, total depth 61.2.
    const Case cases[] = {
        {"free total depth follows",
         {},
         "57",
         "61.2",
         {{stone::CrownHeight, "14.78"}, {stone::TotalDepth, "60.94"}, {stone::GirdleBezel, "3.0"}}},
        {"free total depth stays above the loaded one",
         {},
         "57",
         "60.5",
         {{stone::CrownHeight, "15"}, {stone::TotalDepth, "61.2"}}},
        {"a missing loaded total depth lets it follow",
         {},
         "57",
         "-",
         {{stone::CrownHeight, "14.78"}, {stone::TotalDepth, "60.94"}}},
        {"total depth locked alone: nothing",
         {stone::TotalDepth},
         "57",
         "61.2",
         {{stone::CrownHeight, "15"}, {stone::TotalDepth, "61.2"}, {stone::GirdleBezel, "3.0"}}},
        {"both locks: the girdle thins",
         {stone::TotalDepth, stone::CrownAngle},
         "55",
         "61.2",
         {{stone::CrownHeight, "15.46"},
          {stone::GirdleBezel, "2.58"},
          {stone::GirdleBone, "2.78"},
          {stone::TotalDepth, "61.20"}}},
        {"both locks, smaller crown: the girdle still thins",
         {stone::TotalDepth, stone::CrownAngle},
         "57",
         "61.2",
         {{stone::CrownHeight, "14.78"}, {stone::GirdleBezel, "2.74"}, {stone::TotalDepth, "60.68"}}},
    };
    for (const Case& c : cases) {
        ChangeFixture f;
        f.set({{stone::Table, c.table},
               {stone::CrownAngle, "34.5"},
               {stone::PavilionDepth, "43.16"},
               {stone::CrownHeight, "15"},
               {stone::GirdleBezel, "3.0"},
               {stone::GirdleBone, "3.2"},
               {stone::TotalDepth, "61.2"}});
        f.program.input.ActualParams[stone::TotalDepth] = c.loadedTotal;
        // The locks have to stand before the change runs, because they decide which value gives
        // way.
        f.lock(c.locks);
        change::tableChanged(f.st);
        for (const auto& [i, text] : c.expected) EXPECT_EQ(f.P[i], text) << c.name << ", entry " << i;
    }
}

// The new table is the entry: the start of the change took a typed one from its box, and
// an arrow stepped it there while the box still shows the table before the step.
TEST(TableChange, UpdateManualTakesTheNewTable) {
    struct Case {
        const char* name;
        bool angleLocked;
        const char* table;
        const char* shown;
        Expected expected;
    };
    // With the crown angle locked the crown height follows: 21.95 * tan 34.5 is 15.09 for a table
    // of 56.1. With it free the height of 14.78 is kept and the angle gives way, falling to 33.94
    // because the smaller table leaves a wider crown slope for the same height.
    const Case cases[] = {
        {"typed, crown angle locked",
         true,
         "57",
         "57",
         {{stone::CrownHeight, "14.78"}, {stone::CrownAngle, "34.5"}, {stone::Table, "57"}}},
        {"typed, crown angle free",
         false,
         "57",
         "57",
         {{stone::CrownAngle, "34.49"}, {stone::CrownHeight, "14.78"}, {stone::Table, "57"}}},
        {"spinner step from 56, crown angle locked",
         true,
         "56.1",
         "56",
         {{stone::CrownHeight, "15.09"}, {stone::CrownAngle, "34.5"}, {stone::Table, "56.1"}}},
        {"spinner step from 56, crown angle free",
         false,
         "56.1",
         "56",
         {{stone::CrownAngle, "33.94"}, {stone::CrownHeight, "14.78"}, {stone::Table, "56.1"}}},
    };
    for (const Case& c : cases) {
        ChangeFixture f;
        f.set({{stone::Table, c.table}, {stone::CrownAngle, "34.5"}, {stone::CrownHeight, "14.78"}});
        if (c.angleLocked) f.lock({stone::CrownAngle});
        // Taking the table from this box instead of the entry would show in the spinner cases: 56
        // gives a crown height of 22 * tan 34.5 = 15.12, not 15.09.
        f.show(2, c.shown);
        change::tableTyped(f.st);
        for (const auto& [i, text] : c.expected) EXPECT_EQ(f.P[i], text) << c.name << ", entry " << i;
    }
}

}  // namespace
}  // namespace facetrix
