// A changed pavilion angle: the falling, girdle and diameter roads, and the crown
// height that follows the table after a crown-painting change.
#include "change_fixture.h"

#include <gtest/gtest.h>

namespace facetrix {
namespace {

using testing::ChangeFixture;
using Expected = std::initializer_list<std::pair<int, const char*>>;

// Diameter 6.5 mm, no culet, crown height 15, pavilion depth 43.16.
struct PavilionStone : ChangeFixture {
    // The parts agree with each other: 15 + 3.0 + 43.16 gives a total depth of 61.16, and 61.16 %
    // of 6.5 mm is 3.975 mm. The expected texts below are worked out from these values, so a
    // change here means working them out again.
    PavilionStone() {
        set({{stone::Diameter, "6.500"},
             {stone::CuletMm, "0"},
             {stone::CrownHeight, "15"},
             {stone::PavilionDepth, "43.16"},
             {stone::TotalDepthMm, "3.975"},
             {stone::DiameterMax, "6.530"},
             {stone::DiameterMin, "6.470"}});
        set({{stone::GirdleBezel, "3.0"},
             {stone::GirdleBezelMin, "2.9"},
             {stone::GirdleBezelMax, "3.1"},
             {stone::GirdleBone, "3.2"},
             {stone::GirdleBoneMin, "3.1"},
             {stone::GirdleBoneMax, "3.3"},
             {stone::GirdleNarrow, "2.0"},
             {stone::GirdleNarrowMin, "1.9"},
             {stone::GirdleNarrowMax, "2.1"}});
    }
    // Texts are compared, not numbers, so "41" and "41.00" differ; entries a case leaves out go
    // unchecked.
    void expect(Expected expected, const char* name) {
        for (const auto& [i, text] : expected) EXPECT_EQ(P[i], text) << name << ", entry " << i;
    }
};

TEST(RecalcPavilionChange, FollowsTheRoadOfTheAngleAndTheGirdle) {
    struct Case {
        const char* name;
        // The angle before the change and the one after it; 0 stands for no angle shown.
        double shown, now;
        const char* bezel;
        // The list does not own its elements: they live as long as the cases array below, so a
        // Case copied into a longer-lived container would be left pointing at dead ones.
        Expected expected;
    };
    // Half the tangent gives the depth: 43.16 at 40.8 degrees, 43.46 at 41. The rise of 0.30 comes
    // off every girdle value when the girdle gives (3.0 to 2.7), and the total stays 61.16. When
    // the diameter gives, the 3.975 mm are kept: over 6.489 mm they are 61.26 %, which leaves
    // 61.26 - 15 - 43.46 = 2.8 for the bezel girdle.
    const Case cases[] = {
        {"falling angle",
         41.0,
         40.8,
         "3.0",
         {{stone::PavilionAngle, "40.80"},
          {stone::PavilionDepth, "43.16"},
          {stone::TotalDepth, "61.16"},
          {stone::TotalDepthMm, "3.975"},
          {stone::GirdleBezel, "3.0"},
          {stone::Diameter, "6.500"}}},
        {"rising angle, the girdle gives",
         40.8,
         41.0,
         "3.0",
         {{stone::GirdleBezel, "2.7"},
          {stone::GirdleBone, "2.9"},
          {stone::GirdleNarrow, "1.7"},
          {stone::GirdleBezelMin, "2.6"},
          {stone::GirdleNarrowMax, "1.8"},
          {stone::PavilionAngle, "41.00"},
          {stone::PavilionDepth, "43.46"},
          {stone::TotalDepth, "61.16"},
          {stone::TotalDepthMm, "3.975"},
          {stone::Diameter, "6.500"}}},
        {"rising angle, the diameter gives",
         40.8,
         41.0,
         "2.6",
         {{stone::Diameter, "6.489"},
          {stone::DiameterMax, "6.519"},
          {stone::DiameterMin, "6.459"},
          {stone::PavilionDepth, "43.46"},
          {stone::PavilionDepthMm, "2.820"},
          {stone::GirdleBezel, "2.8"},
          {stone::GirdleBone, "3.4"},
          {stone::TotalDepth, "61.26"},
          {stone::TotalDepthMm, "3.975"},
          {stone::PavilionAngle, "41"}}},
        {"nothing shown",
         0,
         41.0,
         "3.0",
         {{stone::PavilionAngle, "41"},
          {stone::PavilionDepth, "43.16"},
          {stone::TotalDepth, "61.49"},
          {stone::GirdleBezel, "3.0"}}},
    };
    for (const Case& c : cases) {
        PavilionStone f;
        // The entry must hold the new angle before the call. Its short form also shows which roads
        // write the angle again: "40.8" comes back as "40.80", while "41" stays when the diameter
        // gives.
        f.set({{stone::GirdleBezel, c.bezel}, {stone::PavilionAngle, c.now < c.shown ? "40.8" : "41"}});
        change::RecalcPavilionChange(f.st, c.shown, c.now);
        f.expect(c.expected, c.name);
        EXPECT_TRUE(f.t.dialogs.messages().empty()) << c.name;
    }
}

// At 40.8 degrees the depth is 43.16, so the stored 43.30 is too deep although the angle did not
// move.
TEST(RecalcPavilionChange, UnchangedAngleWithADeeperStoredPavilionTakesTheDiameterRoad) {
    PavilionStone f;
    f.set({{stone::PavilionAngle, "40.8"}, {stone::PavilionDepth, "43.30"}});
    change::RecalcPavilionChange(f.st, 40.8, 40.8);
    EXPECT_NE(f.P[stone::Diameter], "6.500");
    EXPECT_EQ(f.P[stone::PavilionDepth], "43.16");
}

TEST(RecalcPavilionChange, AMissingDiameterStopsWithTheErrorAndKeepsWhatWasWritten) {
    PavilionStone f;
    f.set({{stone::Diameter, "-"}, {stone::PavilionAngle, "40.8"}});
    change::RecalcPavilionChange(f.st, 41.0, 40.8);
    // The second decimal shows that the angle was written before the missing diameter stopped the
    // change.
    EXPECT_EQ(f.P[stone::PavilionAngle], "40.80");
    EXPECT_EQ(f.P[stone::PavilionDepth], "43.16") << "unchanged";
    // An assertion that ends the test, since the next line reads the first message.
    ASSERT_EQ(f.t.dialogs.messages().size(), 1u);
    EXPECT_FALSE(f.t.dialogs.messages()[0].title.has_value());
}

// The sum of 61.4 is 0.2 from a stored 61.2 and is taken, but 0.6 from 62.0, where nothing moves.
// The table then comes back from the rounded crown height: 100 - 2 * 14.78 / tan 34.5 is 56.99,
// not 57.
TEST(CrownPaintingChange, CrownHeightFollowsTheTableOnlyNearTheStoredTotalDepth) {
    struct Case {
        const char* total;
        Expected expected;
    };
    // Table 57, crown angle 34.5: crown height 14.78; with pavilion depth 43.12 and
    // girdle 3.5 the depth sum is 61.4.
    const Case cases[] = {
        {"62.0", {{stone::CrownHeight, "15"}, {stone::TotalDepth, "62.0"}, {stone::Table, "57"}}},
        {"61.2", {{stone::CrownHeight, "14.78"}, {stone::TotalDepth, "61.4"}, {stone::Table, "56.99"}}},
        {"-", {{stone::CrownHeight, "14.78"}, {stone::TotalDepth, "61.4"}, {stone::Table, "56.99"}}},
    };
    for (const Case& c : cases) {
        PavilionStone f;
        f.set({{stone::Table, "57"},
               {stone::CrownAngle, "34.5"},
               {stone::PavilionDepth, "43.12"},
               {stone::GirdleBezel, "3.5"},
               {stone::TotalDepth, c.total}});
        f.show(4, "0");  // no shown angle: the pavilion is left alone
        f.changed(47);
        change::crownPaintingChanged(f.st);
        f.expect(c.expected, c.total);
    }
}

}  // namespace
}  // namespace facetrix
