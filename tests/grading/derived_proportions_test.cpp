// The derivation step of both change procedures: millimetre values, the decimals of
// the main proportions and the total depth that the closing steps work with.
#include "change_fixture.h"
#include "common/grading_state.h"
#include "input/input_state.h"

#include <gtest/gtest.h>

namespace facetrix {
namespace {

using testing::ChangeFixture;
using Expected = std::initializer_list<std::pair<int, const char*>>;

// Both versions leave each entry in one form, the one the next change keeps: a manual change
// followed by a tile click changes nothing stored.
TEST(DerivedProportions, BothVersionsWriteOneForm) {
    // A row names the version to run, the entries it sets on the fixture's stone and the texts
    // expected afterwards. Entries that matter but are not given, such as the diameter in some
    // rows, come from the fixture.
    struct Case {
        const char* name;
        bool manual;
        Expected given;
        Expected expected;
    };
    // Percentages become millimetres of the diameter: a table of 57.46 at 6.5 is 3.735, a culet of
    // 1.2 is 0.078 and shows as 0.08. The manual version takes the bezel girdle as the mean of its
    // extremes, (2.55 + 3.1) / 2 = 2.825, written 2.83, and the total depth as the sum 43.1 + 15.2
    // + 3 = 61.30. If an extreme is missing, the girdle of 3.4 stands and the sum is 61.70. With a
    // diameter of zero the deviation, which divides by it, is left alone.
    const Case cases[] = {
        {"data: table rounded before its mm value",
         false,
         {{stone::Table, "57.456"}, {stone::Diameter, "6.5"}},
         {{stone::Table, "57.46"}, {stone::TableMm, "3.735"}, {stone::Diameter, "6.500"}}},
        {"data: culet in mm ends with two decimals",
         false,
         {{stone::Culet, "1.2"}, {stone::Diameter, "6.5"}},
         {{stone::CuletMm, "0.08"}, {stone::Culet, "1.20"}}},
        {"manual: culet in mm with two decimals, as the other version shows it",
         true,
         {{stone::Culet, "1.2"}, {stone::Diameter, "6.5"}},
         {{stone::CuletMm, "0.08"}, {stone::Culet, "1.20"}}},
        {"data: girdle mm fixed",
         false,
         {{stone::GirdleBezel, "2"}, {stone::Diameter, "6.5"}},
         {{stone::GirdleBezelMm, "0.130"}, {stone::GirdleBezel, "2.00"}}},
        {"manual: girdle mm fixed, as the other version writes them",
         true,
         {{stone::GirdleBezelMin, "2"}, {stone::GirdleBezelMax, "2"}, {stone::Diameter, "6.5"}},
         {{stone::GirdleBezel, "2.00"}, {stone::GirdleBezelMm, "0.130"}}},
        {"manual: bezel girdle with two decimals, as the other version shows it",
         true,
         {{stone::GirdleBezelMin, "2.55"}, {stone::GirdleBezelMax, "3.1"}},
         {{stone::GirdleBezel, "2.83"}}},
        {"manual: total depth from its parts",
         true,
         {{stone::PavilionDepth, "43.1"},
          {stone::CrownHeight, "15.2"},
          {stone::GirdleBezelMin, "3"},
          {stone::GirdleBezelMax, "3"}},
         {{stone::GirdleBezel, "3.00"}, {stone::TotalDepth, "61.30"}}},
        {"manual: diameter deviation",
         true,
         {{stone::DiameterMax, "6.55"}, {stone::DiameterMin, "6.45"}, {stone::Diameter, "6.5"}},
         {{stone::DiameterDeviation, "1.54"}}},
        {"manual: zero diameter",
         true,
         {{stone::Diameter, "0"}, {stone::DiameterDeviation, "0.31"}},
         {{stone::DiameterDeviation, "0.31"},
          {stone::TableMm, "0.000"},
          {stone::PavilionDepthMm, "0.000"},
          {stone::CrownHeightMm, "0.000"},
          {stone::GirdleBezelMm, "0.000"},
          {stone::CuletMm, "0.00"}}},
        // A value the export lacks, and its millimetres, stay missing.
        {"data: missing bezel girdle",
         false,
         {{stone::GirdleBezel, "-"}, {stone::Diameter, "6.5"}},
         {{stone::GirdleBezelMm, "-"}, {stone::GirdleBezel, "-"}}},
        {"data: missing narrow maximum",
         false,
         {{stone::GirdleNarrowMax, "-"}, {stone::Diameter, "6.5"}},
         {{stone::GirdleNarrowMaxMm, "-"}, {stone::GirdleNarrowMax, "-"}}},
        {"manual: a girdle whose extremes the export lacks keeps its value",
         true,
         {{stone::PavilionDepth, "43.1"},
          {stone::CrownHeight, "15.2"},
          {stone::GirdleBezel, "3.4"},
          {stone::GirdleBezelMin, "-"},
          {stone::GirdleBezelMax, "4"},
          {stone::GirdleNarrowMin, "-"},
          {stone::GirdleNarrowMax, "-"},
          {stone::Diameter, "6.5"}},
         {{stone::GirdleBezel, "3.40"},
          {stone::TotalDepth, "61.70"},
          {stone::GirdleBezelMinMm, "-"},
          {stone::GirdleBezelMaxMm, "0.260"},
          {stone::GirdleNarrowMinMm, "-"}}},
        {"data: main proportions and total depth",
         false,
         {{stone::PavilionAngle, "40.8"},
          {stone::CrownAngle, "34.456"},
          {stone::TotalDepth, "61.5"},
          {stone::TotalDepthMm, "3.96"}},
         {{stone::PavilionAngle, "40.80"},
          {stone::CrownAngle, "34.46"},
          {stone::TotalDepth, "61.50"},
          {stone::TotalDepthMm, "3.960"},
          {stone::GirdleNarrowMin, "1.15"},
          {stone::GirdleNarrowMax, "1.75"}}},
    };
    // The rows are independent: each one starts from a new fixture, so nothing derived in one is
    // carried into the next.
    for (const Case& c : cases) {
        ChangeFixture f;
        f.set(c.given);
        // The same checks serve both versions, so a difference in the decimals they write shows up
        // as a failing text.
        c.manual ? change::deriveAfterManual(f.st) : change::deriveAfterData(f.st);
        // Compared as text, because the written form is the point here: "2.00" passes where "2"
        // would not.
        for (const auto& [i, text] : c.expected) EXPECT_EQ(f.P[i], text) << c.name << ", entry " << i;
    }
}

// The closing steps work with a total depth held as a number beside the entries. This test fixes
// where it comes from: the stored entry in scan-values mode, otherwise the sum of the parts.
TEST(DerivedProportions, WorkTotalDepthIsTheStoredOneOnlyWhileTheValuesAreThoseLoaded) {
    for (const bool scanValues : {true, false}) {
        ChangeFixture f;
        // The parts add up to 43.1 + 15 + 3.5 = 61.6 while the entry says 62; if the two agreed,
        // the test could not tell which source was used.
        f.set({{stone::PavilionDepth, "43.1"},
               {stone::CrownHeight, "15"},
               {stone::GirdleBezel, "3.5"},
               {stone::TotalDepth, "62"}});
        // Must be set before the derivation, which chooses the source by it.
        f.program.input.ScanValuesMode = scanValues;
        change::deriveAfterData(f.st);
        // The sum is made of decimal fractions that binary numbers hold inexactly, so the
        // comparison allows for the last digits.
        EXPECT_DOUBLE_EQ(f.program.grading.WorkTotalDepth, scanValues ? 62 : 61.6);
    }
}

}  // namespace
}  // namespace facetrix
