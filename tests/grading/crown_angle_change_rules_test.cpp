// A changed crown angle under the four lock cases, for both procedures.
#include <gtest/gtest.h>

#include "change_fixture.h"
#include "common/grading_state.h"

namespace facetrix {
namespace {

using testing::ChangeFixture;
using Expected = std::initializer_list<std::pair<int, const char*>>;

struct Case {
    const char* name;
    bool manual;
    std::initializer_list<int> locks;
    int spin;
    const char* shown;  // the crown angle the box shows
    Expected given;
    Expected expected;
};

// Table 57, pavilion depth 43.1, girdle 3.5 with room to spare, new crown angle 34.5.
void run(const Case& c) {
    ChangeFixture f;
    f.set({{2, "57"}, {5, "43.1"}, {7, "34.5"}, {8, "14.5"}, {31, "61.5"}, {1, "6.5"}, {32, "3.998"}});
    f.set({{12, "3.5"}, {14, "3.4"}, {16, "3.6"}, {18, "3.7"}, {20, "3.6"}, {22, "3.8"},
           {24, "2.0"}, {26, "1.8"}, {28, "2.2"}});
    f.set(c.given);
    f.lock(c.locks);
    f.program.grading.SpinDirection = static_cast<int16_t>(c.spin);
    f.show(7, c.shown);
    change::crownAngleChanged(f.st, c.manual);
    for (const auto& [i, text] : c.expected) EXPECT_EQ(f.P[i], text) << c.name << ", entry " << i;
}

TEST(CrownAngleChange, LocksChooseWhatFollows) {
    const Case cases[] = {
        {"both locks, within 0.5", false, {31, 2}, 0, "34.5", {}, {{8, "14.78"}, {31, "61.38"}, {2, "56.99"}}},
        {"both locks, too far", false, {31, 2}, 0, "34.5", {{31, "62"}}, {{8, "14.5"}, {31, "62"}, {2, "57"}}},
        {"both locks, no total depth", false, {31, 2}, 0, "34.5", {{31, "-"}},
         {{8, "14.78"}, {31, "61.38"}, {2, "56.99"}}},
        {"total depth locked: table follows, girdle shifts", false, {31}, 0, "34.5", {},
         {{2, "57.81"}, {8, "14.5"}, {12, "3.1"}, {26, "1.4"}, {31, "60.70"}}},
        {"table locked, step down", false, {2}, -1, "34.5", {{31, "60"}}, {{8, "14.78"}, {31, "61.38"}}},
        {"table locked, crown height falls", false, {2}, 1, "34.5", {{8, "15"}}, {{8, "14.78"}, {31, "61.5"}}},
        {"table locked, crown height rises", false, {2}, 0, "34.5", {{31, "61.1"}},
         {{8, "15.06"}, {12, "3.22"}, {2, "57"}}},
    };
    for (const Case& c : cases) run(c);
}

TEST(CrownAngleChange, ATypedEntryLeavesTheTotalDepthFree) {
    ChangeFixture f;
    f.set({{2, "57"}, {5, "43.1"}, {7, "34.5"}, {8, "15"}, {12, "3.5"}, {31, "61.5"}});
    f.lock({2});
    f.window.CheBx[31].setTag("10");
    f.show(7, "34.5");
    change::crownAngleChanged(f.st, true);
    EXPECT_EQ(f.P[8], "14.78");
    EXPECT_EQ(f.P[31], "61.5") << "the table-lock rule, not the one of both locks";
}

TEST(CrownAngleChange, WithoutLocksEachProcedureHasItsOwnRules) {
    const Case cases[] = {
        {"data, angle rises", false, {}, 0, "34", {}, {{8, "14.78"}, {12, "3.22"}, {7, "34.49"}, {2, "56.97"}}},
        {"data, angle falls", false, {}, 0, "34.5", {{7, "34"}, {8, "14.78"}}, {{8, "14.78"}, {2, "56.18"}}},
        {"data, angle unchanged", false, {}, 0, "34.5", {}, {{8, "14.5"}, {2, "57.81"}, {12, "3.5"}}},
        {"manual, typed", true, {}, 0, "34.5", {}, {{8, "14.78"}, {7, "34.5"}, {2, "56.99"}}},
        {"manual, step up", true, {}, 1, "34.5", {{7, "34.6"}, {8, "14.78"}},
         {{8, "14.83"}, {7, "34.5"}, {2, "56.84"}, {12, "3.45"}}},
        {"manual, step down", true, {}, -1, "34.5", {{7, "34.4"}, {8, "14.78"}},
         {{8, "14.78"}, {7, "34.5"}, {2, "56.99"}, {12, "3.44"}}},
    };
    for (const Case& c : cases) run(c);
}

}  // namespace
}  // namespace facetrix
