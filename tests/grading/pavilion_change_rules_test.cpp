// A changed pavilion angle: the falling, girdle and diameter roads, and the crown
// height that follows the table after a crown-painting change.
#include <gtest/gtest.h>

#include "change_fixture.h"

namespace facetrix {
namespace {

using testing::ChangeFixture;
using Expected = std::initializer_list<std::pair<int, const char*>>;

// Diameter 6.5 mm, no culet, crown height 15, pavilion depth 43.16.
struct PavilionStone : ChangeFixture {
    PavilionStone() {
        set({{1, "6.500"}, {34, "0"}, {8, "15"}, {5, "43.16"}, {32, "3.975"}, {37, "6.530"}, {51, "6.470"}});
        set({{12, "3.0"}, {14, "2.9"}, {16, "3.1"}, {18, "3.2"}, {20, "3.1"}, {22, "3.3"},
             {24, "2.0"}, {26, "1.9"}, {28, "2.1"}});
    }
    void expect(Expected expected, const char* name) {
        for (const auto& [i, text] : expected) EXPECT_EQ(P[i], text) << name << ", entry " << i;
    }
};

TEST(RecalcPavilionChange, FollowsTheRoadOfTheAngleAndTheGirdle) {
    struct Case {
        const char* name;
        double shown, now;
        const char* bezel;
        Expected expected;
    };
    const Case cases[] = {
        {"falling angle", 41.0, 40.8, "3.0",
         {{4, "40.80"}, {5, "43.16"}, {31, "61.16"}, {32, "3.975"}, {12, "3.0"}, {1, "6.500"}}},
        {"rising angle, the girdle gives", 40.8, 41.0, "3.0",
         {{12, "2.7"}, {18, "2.9"}, {24, "1.7"}, {14, "2.6"}, {28, "1.8"}, {4, "41.00"}, {5, "43.46"},
          {31, "61.16"}, {32, "3.975"}, {1, "6.500"}}},
        {"rising angle, the diameter gives", 40.8, 41.0, "2.6",
         {{1, "6.489"}, {37, "6.519"}, {51, "6.459"}, {5, "43.46"}, {6, "2.820"}, {12, "2.8"},
          {18, "3.4"}, {31, "61.26"}, {32, "3.975"}, {4, "41"}}},
        {"nothing shown", 0, 41.0, "3.0", {{4, "41"}, {5, "43.16"}, {31, "61.49"}, {12, "3.0"}}},
    };
    for (const Case& c : cases) {
        PavilionStone f;
        f.set({{12, c.bezel}, {4, c.now < c.shown ? "40.8" : "41"}});
        change::RecalcPavilionChange(f.st, c.shown, c.now);
        f.expect(c.expected, c.name);
        EXPECT_TRUE(f.t.dialogs.messages().empty()) << c.name;
    }
}

TEST(RecalcPavilionChange, UnchangedAngleWithADeeperStoredPavilionTakesTheDiameterRoad) {
    PavilionStone f;
    f.set({{4, "40.8"}, {5, "43.30"}});
    change::RecalcPavilionChange(f.st, 40.8, 40.8);
    EXPECT_NE(f.P[1], "6.500");
    EXPECT_EQ(f.P[5], "43.16");
}

TEST(RecalcPavilionChange, AMissingDiameterStopsWithTheErrorAndKeepsWhatWasWritten) {
    PavilionStone f;
    f.set({{1, "-"}, {4, "40.8"}});
    change::RecalcPavilionChange(f.st, 41.0, 40.8);
    EXPECT_EQ(f.P[4], "40.80");
    EXPECT_EQ(f.P[5], "43.16") << "unchanged";
    ASSERT_EQ(f.t.dialogs.messages().size(), 1u);
    EXPECT_FALSE(f.t.dialogs.messages()[0].title.has_value());
}

TEST(CrownPaintingChange, CrownHeightFollowsTheTableOnlyNearTheStoredTotalDepth) {
    struct Case {
        const char* total;
        Expected expected;
    };
    // Table 57, crown angle 34.5: crown height 14.78; with pavilion depth 43.12 and
    // girdle 3.5 the depth sum is 61.4.
    const Case cases[] = {
        {"62.0", {{8, "15"}, {31, "62.0"}, {2, "57"}}},
        {"61.2", {{8, "14.78"}, {31, "61.4"}, {2, "56.99"}}},
        {"-", {{8, "14.78"}, {31, "61.4"}, {2, "56.99"}}},
    };
    for (const Case& c : cases) {
        PavilionStone f;
        f.set({{2, "57"}, {7, "34.5"}, {5, "43.12"}, {12, "3.5"}, {31, c.total}});
        f.show(4, "0");  // no shown angle: the pavilion is left alone
        f.changed(47);
        change::crownPaintingChanged(f.st);
        f.expect(c.expected, c.total);
    }
}

}  // namespace
}  // namespace facetrix
