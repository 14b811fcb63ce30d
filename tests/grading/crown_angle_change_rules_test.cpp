// A changed crown angle under the four lock cases, for both procedures.
#include "change_fixture.h"
#include "common/grading_state.h"

#include <gtest/gtest.h>

namespace facetrix {
namespace {

using testing::ChangeFixture;
using Expected = std::initializer_list<std::pair<int, const char*>>;

// One row of the rule tables: what differs from the common stone, the locks, the direction of the
// change and the entries to check afterwards. The lists are initializer lists, which do not own
// their elements, so a row may be used only while the table it was written in is alive; both tests
// loop by reference over a local array.
struct Case {
    const char* name;
    bool manual;
    std::initializer_list<int> locks;
    // Copied to SpinDirection: 1 for a step up, -1 for a step down, 0 for a change without a step.
    int spin;
    // In the unlocked data rows this is the angle before the change: 34 in the box against 34.5 in
    // the entry is a rise, 34.5 against 34 a fall, and equal numbers leave the crown height at
    // 14.5.
    const char* shown;  // the crown angle the box shows
    Expected given;
    Expected expected;
    // Last and defaulted, so rows may leave it out. The row that sets it holds the crown height
    // too, yet expects the rising angle to lift it from 14.5 to 14.78.
    bool searchLocks = false;  // the locks are the recut search's, not the grader's
};

// Table 57, pavilion depth 43.1, girdle 3.5 with room to spare, new crown angle 34.5.
void run(const Case& c) {
    ChangeFixture f;
    // The parts add up to 43.1 + 14.5 + 3.5 = 61.1, 0.4 below the stored total depth, and the
    // crown height does not fit the new angle: at table 57 that is (100 - 57) / 2 x tan 34.5 =
    // 14.78. The expected numbers rest on these two gaps, so a new value here shifts many rows.
    f.set({{stone::Table, "57"},
           {stone::PavilionDepth, "43.1"},
           {stone::CrownAngle, "34.5"},
           {stone::CrownHeight, "14.5"},
           {stone::TotalDepth, "61.5"},
           {stone::Diameter, "6.5"},
           {stone::TotalDepthMm, "3.998"}});
    // The narrow minimum is the smallest girdle value and would reach zero first when the girdle
    // is thinned; the largest thinning in the rows, 0.4, still leaves it at 1.4.
    f.set({{stone::GirdleBezel, "3.5"},
           {stone::GirdleBezelMin, "3.4"},
           {stone::GirdleBezelMax, "3.6"},
           {stone::GirdleBone, "3.7"},
           {stone::GirdleBoneMin, "3.6"},
           {stone::GirdleBoneMax, "3.8"},
           {stone::GirdleNarrow, "2.0"},
           {stone::GirdleNarrowMin, "1.8"},
           {stone::GirdleNarrowMax, "2.2"}});
    // Set after the common values so that the row wins: a total depth of 62 replaces 61.5, and a
    // dash makes the entry a missing one.
    f.set(c.given);
    f.lock(c.locks);
    f.program.grading.SpinDirection = static_cast<int16_t>(c.spin);
    f.program.grading.searchLocks = c.searchLocks;
    f.show(7, c.shown);
    change::crownAngleChanged(f.st, c.manual);
    // The entries are compared as text, so the number of decimals counts: "60.70" and "60.7" are
    // different results.
    for (const auto& [i, text] : c.expected) EXPECT_EQ(f.P[i], text) << c.name << ", entry " << i;
}

// With both locks the gap between the held total depth and the new depth sum decides. At 61.5 -
// 61.38 = 0.12 the girdle takes it up, and the narrow minimum moves along from 1.8 to 1.92; at 62
// the gap is 0.62, above the limit of 0.5, and the stone stays as it was.
TEST(CrownAngleChange, LocksChooseWhatFollows) {
    const Case cases[] = {
        // Both held values keep theirs: the crown height of the new angle at the held table,
        // the girdle 0.12 thicker for the depth sum of 61.38 to make the held 61.5.
        {"both locks, within 0.5",
         false,
         {stone::TotalDepth, stone::Table},
         0,
         "34.5",
         {},
         {{stone::CrownHeight, "14.78"},
          {stone::TotalDepth, "61.5"},
          {stone::Table, "57"},
          {stone::GirdleBezel, "3.62"},
          {stone::GirdleNarrowMin, "1.92"}}},
        {"both locks, too far",
         false,
         {stone::TotalDepth, stone::Table},
         0,
         "34.5",
         {{stone::TotalDepth, "62"}},
         {{stone::CrownHeight, "14.5"}, {stone::TotalDepth, "62"}, {stone::Table, "57"}}},
        // A missing total depth holds nothing: it becomes the depth sum; the girdle stays.
        {"both locks, no total depth",
         false,
         {stone::TotalDepth, stone::Table},
         0,
         "34.5",
         {{stone::TotalDepth, "-"}},
         {{stone::CrownHeight, "14.78"},
          {stone::TotalDepth, "61.38"},
          {stone::Table, "57"},
          {stone::GirdleBezel, "3.5"}}},
        {"total depth locked: table follows, girdle shifts",
         false,
         {stone::TotalDepth},
         0,
         "34.5",
         {},
         {{stone::Table, "57.81"},
          {stone::CrownHeight, "14.5"},
          {stone::GirdleBezel, "3.1"},
          {stone::GirdleNarrowMin, "1.4"},
          {stone::TotalDepth, "60.70"}}},
        {"table locked, step down",
         false,
         {stone::Table},
         -1,
         "34.5",
         {{stone::TotalDepth, "60"}},
         {{stone::CrownHeight, "14.78"}, {stone::TotalDepth, "61.38"}}},
        {"table locked, crown height falls",
         false,
         {stone::Table},
         1,
         "34.5",
         {{stone::CrownHeight, "15"}},
         {{stone::CrownHeight, "14.78"}, {stone::TotalDepth, "61.5"}}},
        {"table locked, crown height rises",
         false,
         {stone::Table},
         0,
         "34.5",
         {{stone::TotalDepth, "61.1"}},
         {{stone::CrownHeight, "15.06"}, {stone::GirdleBezel, "3.22"}, {stone::Table, "57"}}},
    };
    for (const Case& c : cases) run(c);
}

TEST(CrownAngleChange, ATypedEntryLeavesTheTotalDepthFree) {
    ChangeFixture f;
    f.set({{stone::Table, "57"},
           {stone::PavilionDepth, "43.1"},
           {stone::CrownAngle, "34.5"},
           {stone::CrownHeight, "15"},
           {stone::GirdleBezel, "3.5"},
           {stone::TotalDepth, "61.5"}});
    f.lock({stone::Table});
    // This tag is written directly and is not the "1" that marks a locked value, so the table
    // remains the one value held through lock().
    f.window.CheBx[31].setTag("10");
    f.show(7, "34.5");
    change::crownAngleChanged(f.st, true);
    EXPECT_EQ(f.P[stone::CrownHeight], "14.78");
    EXPECT_EQ(f.P[stone::TotalDepth], "61.5") << "the table-lock rule, not the one of both locks";
}

TEST(CrownAngleChange, WithoutLocksEachProcedureHasItsOwnRules) {
    const Case cases[] = {
        {"data, angle rises",
         false,
         {},
         0,
         "34",
         {},
         {{stone::CrownHeight, "14.78"},
          {stone::GirdleBezel, "3.22"},
          {stone::CrownAngle, "34.49"},
          {stone::Table, "56.97"}}},
        {"data, angle falls",
         false,
         {},
         0,
         "34.5",
         {{stone::CrownAngle, "34"}, {stone::CrownHeight, "14.78"}},
         {{stone::CrownHeight, "14.78"}, {stone::Table, "56.18"}}},
        {"data, angle unchanged",
         false,
         {},
         0,
         "34.5",
         {},
         {{stone::CrownHeight, "14.5"}, {stone::Table, "57.81"}, {stone::GirdleBezel, "3.5"}}},
        {"manual, typed",
         true,
         {},
         0,
         "34.5",
         {},
         {{stone::CrownHeight, "14.78"}, {stone::CrownAngle, "34.5"}, {stone::Table, "56.99"}}},
        {"manual, step up",
         true,
         {},
         1,
         "34.5",
         {{stone::CrownAngle, "34.6"}, {stone::CrownHeight, "14.78"}},
         {{stone::CrownHeight, "14.83"},
          {stone::CrownAngle, "34.5"},
          {stone::Table, "56.84"},
          {stone::GirdleBezel, "3.45"}}},
        {"manual, step down",
         true,
         {},
         -1,
         "34.5",
         {{stone::CrownAngle, "34.4"}, {stone::CrownHeight, "14.78"}},
         {{stone::CrownHeight, "14.78"},
          {stone::CrownAngle, "34.5"},
          {stone::Table, "56.99"},
          {stone::GirdleBezel, "3.44"}}},
        // Under the crown-height lock a change keeps the crown height: the angle stands and
        // the table follows it (100 - 2 x 14.78 / tan 34.6 = 57.15, 100 - 2 x 14.5 / tan
        // 34.5 = 57.81); the girdle stays. The recut search, which holds the crown height
        // for its trials, lets the rising angle raise it.
        {"manual, step up, crown height held",
         true,
         {stone::CrownHeight},
         1,
         "34.5",
         {{stone::CrownAngle, "34.6"}, {stone::CrownHeight, "14.78"}},
         {{stone::CrownHeight, "14.78"},
          {stone::CrownAngle, "34.6"},
          {stone::Table, "57.15"},
          {stone::GirdleBezel, "3.5"}}},
        {"data, angle rises, crown height held",
         false,
         {stone::CrownHeight},
         0,
         "34",
         {},
         {{stone::CrownHeight, "14.5"}, {stone::Table, "57.81"}, {stone::GirdleBezel, "3.5"}}},
        {"data, angle rises, the recut search's locks",
         false,
         {stone::CrownAngle, stone::CrownHeight},
         0,
         "34",
         {},
         {{stone::CrownHeight, "14.78"}, {stone::GirdleBezel, "3.22"}},
         true},
    };
    for (const Case& c : cases) run(c);
}

}  // namespace
}  // namespace facetrix
