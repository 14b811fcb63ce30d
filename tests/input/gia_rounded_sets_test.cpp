// Generation test and the two readers of the GIA-rounded set.
#include "input/gia_rounded_sets.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

namespace facetrix {
namespace {

using testing::KeyValues;
using testing::TempFolder;

// Writes small export files into a temporary folder, lets Find_Carbon read it, and compares the
// rounded set and the carbon flag left in InputState. The rounded diameter in carbonKeys, 6.512,
// differs from the mean of its extremes, (6.5 + 6.52) / 2 = 6.51, so the diameter alone tells
// which reader filled the set. The FindGiaOxygen tests enter through Find_Carbon too, with exports
// that name no version and so reach the other reader.
KeyValues carbonKeys(const std::string& version, const std::string& stoneFile) {
    return {{"VERSION_NUMBER", version}, {"STONE_FILENAME", stoneFile}, {"DIAMETER_MM_GIA_ROUNDED", "6.512"},
            {"TABLE_SIZE_GIA", "57"},    {"CROWN_HEIGHT_GIA", "15.5"},  {"LOWER_HALVES_GIA", "42.1"},
            {"DIAMETER_MM_MIN", "6.5"},  {"DIAMETER_MM_MAX", "6.52"}};
}

TEST(FindCarbon, RecognisesTheNewerGenerationExactly) {
    struct Case {
        const char* version;
        const char* stoneFile;
        bool carbon;
        double diameter;
    };
    // Letter case counts: hp carbon is refused, and of the four spellings of the extension ox2z
    // and ox2Z pass, while OX2Z and Ox2z end with the mean diameter.
    const Case cases[] = {
        {"HP Carbon 2.1", "stone.ox2z", true, 6.512}, {"HP Carbon 2.1", "stone.ox2Z", true, 6.512},
        {"HP Carbon 2.1", "stone.OX2Z", false, 6.51}, {"HP Carbon 2.1", "stone.Ox2z", false, 6.51},
        {"hp carbon 2.1", "stone.ox2z", false, 6.51}, {"Oxygen 5", "stone.ox2z", false, 6.51},
    };
    for (const auto& c : cases) {
        TempFolder home;
        home.writeExport("Test.txt", carbonKeys(c.version, c.stoneFile));
        InputState input;
        Find_Carbon(input, home.path());
        EXPECT_EQ(input.IsCarbonExport, c.carbon) << c.version << " " << c.stoneFile;
        EXPECT_DOUBLE_EQ(input.GiaRoundedParams.Diameter.toNumber(), c.diameter) << c.version << " " << c.stoneFile;
    }
}

TEST(FindCarbon, DiameterKeyDecidesBetweenMissingAndEmpty) {
    TempFolder home;
    auto keys = carbonKeys("HP Carbon", "a.ox2z");
    // Position 2 is DIAMETER_MM_GIA_ROUNDED in the list carbonKeys builds; reordering that list
    // would erase another key here.
    keys.erase(keys.begin() + 2);
    home.writeExport("test.TXT", keys);
    InputState input;
    Find_Carbon(input, home.path());
    EXPECT_FALSE(input.IsCarbonExport);

    // A key that is present but empty still counts as a carbon export, and the diameter then reads
    // as 0 instead of falling back to the mean.
    keys.push_back({"DIAMETER_MM_GIA_ROUNDED", ""});
    home.writeExport("test.TXT", keys);
    Find_Carbon(input, home.path());
    EXPECT_TRUE(input.IsCarbonExport);
    EXPECT_EQ(input.GiaRoundedParams.Diameter.toNumber(), 0);
    EXPECT_DOUBLE_EQ(input.GiaRoundedParams.Table.toNumber(), 57);
    EXPECT_DOUBLE_EQ(input.MeasuredParamSet.CrownHeight, 15.5);
    // 42.1f widened to double is about 42.0999985, so comparing with the plain literal 42.1 would
    // fail.
    EXPECT_DOUBLE_EQ(input.GiaRoundedParams.LowerHalvesAngle.toNumber(), static_cast<double>(42.1f));
}

TEST(FindGiaOxygen, RoundsEachFacetThenAverages) {
    TempFolder home;
    KeyValues keys = {{"DIAMETER_MM_MIN", "6.5"},
                      {"DIAMETER_MM_MAX", "6.52"},
                      {"CULET_MM", "0.0651"},
                      {"TOTAL_DEPTH_MM", "4.0362"},
                      {"GIRDLE_NARROW_MM_MIN", "0.13"}};
    for (int i = 1; i <= 4; ++i) keys.push_back({"TABLE_MM_" + std::to_string(i), "3.6"});
    for (int i = 1; i <= 8; ++i) keys.push_back({"CROWN_ANGLE_DEG_" + std::to_string(i), i <= 4 ? "34.25" : "34.5"});
    // The eighth angle has no key, yet the sum 7 * 34.5 = 241.5 is still split eight ways:
    // 30.1875, expected as 30.19.
    for (int i = 1; i <= 7; ++i) keys.push_back({"PAVILION_ANGLE_DEG_" + std::to_string(i), "34.5"});
    for (int i = 1; i <= 8; ++i) keys.push_back({"CROWN_HEIGHT_MM_" + std::to_string(i), "0.977"});
    home.writeExport("Test.txt", keys);
    InputState input;
    Find_Carbon(input, home.path());
    const auto& gia = input.GiaRoundedParams;
    EXPECT_FALSE(input.IsCarbonExport);
    EXPECT_DOUBLE_EQ(gia.Diameter.toNumber(), 6.51);
    EXPECT_DOUBLE_EQ(gia.Table.toNumber(), 55.3);
    EXPECT_DOUBLE_EQ(gia.CrownAngle.toNumber(), 34.4);
    EXPECT_DOUBLE_EQ(gia.PavilionAngle.toNumber(), 30.19);  // seven of eight, divided by 8
    EXPECT_DOUBLE_EQ(gia.Culet.toNumber(), 1.0);            // 0.065 of 6.51
    EXPECT_DOUBLE_EQ(gia.TotalDepth.toNumber(), 62.0);      // 4.036 of 6.51
    EXPECT_DOUBLE_EQ(gia.GirdleMin.toNumber(), 2.0);
    EXPECT_DOUBLE_EQ(gia.CrownHeight.toNumber(), 15.01);
    EXPECT_DOUBLE_EQ(input.MeasuredParamSet.CrownHeight, 15.01);
    EXPECT_EQ(gia.Star.toNumber(), 0);
}

TEST(FindGiaOxygen, ZeroDiameterStopsAtTheTableAndKeepsTheRest) {
    TempFolder home;
    home.writeExport("Test.txt", {{"CROWN_ANGLE_DEG_1", "34"}});
    InputState input;
    // The export holds 34, so finding 33 afterwards shows that the call threw before it stored the
    // crown angle.
    input.GiaRoundedParams.CrownAngle = 33.0;
    EXPECT_ANY_THROW(Find_Carbon(input, home.path()));
    EXPECT_EQ(input.GiaRoundedParams.Diameter.toNumber(), 0);
    EXPECT_EQ(input.GiaRoundedParams.CrownAngle.toNumber(), 33.0);
}

}  // namespace
}  // namespace facetrix
