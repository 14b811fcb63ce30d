// File > "Open Out.txt" on a graded stone: a measurement file that is whole and holds values
// a polished diamond has is taken as a manual entry, whole and in order; a damaged one
// (missing, empty, cut short, a word or a value out of range where a number belongs, a
// diameter above the stone's own or below its largest) is refused by name, and the stone
// shown and every record stay as they were.
#include "common/grading_state.h"
#include "forms/forms.h"
#include "graded_home.h"
#include "input/input_state.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <vector>

using namespace facetrix;
using facetrix::testing::GradedHome;

namespace {

// The sample stone (6.450 mm, at most 6.460) measured again: items 11 to 25 as the other
// tool writes them, a label, "#" and the value, one item a line; the items the program does
// not read hold a 0.
std::string measurement(const std::map<int, std::string>& changed = {}, int items = 25) {
    std::map<int, std::string> values = {{11, "6.43"}, {12, "6.44"}, {13, "6.45"}, {14, "15.1"}, {16, "40.9"},
                                         {17, "34.4"}, {22, "3.30"}, {23, "56.0"}, {25, "61.4"}};
    for (const auto& [item, value] : changed) values[item] = value;
    std::string text;
    for (int i = 1; i <= items; ++i)
        text += "item " + std::to_string(i) + " # " + (values.contains(i) ? values.at(i) : "0") + "\r\n";
    return text;
}

}  // namespace

TEST(MeasurementFileRoad, ADamagedFileIsRefusedByNameAndTheStoneAndRecordsStay) {
    GradedHome t("older_generation.txt");
    t.road();
    auto& w = t.window();
    const auto file = t.home() / "out.txt";
    struct Case {
        const char* name;
        std::optional<std::string> text;  // none: no file
        const char* why;
    };
    const Case cases[] = {
        {"missing", std::nullopt, "was not found"},
        {"empty", "", "holds 0 items, not the 25 of a measurement"},
        {"cut short", measurement({}, 13), "holds 13 items, not the 25 of a measurement"},
        {"a word for the pavilion angle", measurement({{16, "forty"}}),
         "holds in item 16 a value no polished diamond has: PAVILION_ANGLE_DEG=forty"},
        {"an empty diameter", measurement({{12, ""}}),
         "holds in item 12 a value no polished diamond has: DIAMETER_MM="},
        {"a table out of range", measurement({{23, "96"}}),
         "holds in item 23 a value no polished diamond has: TABLE_PC=96 (a polished diamond's TABLE_PC lies from 20 "
         "to 95)"},
        {"a girdle whose narrow part is below 0", measurement({{22, "1.0"}}),
         "holds in item 22 a value no polished diamond has: GIRDLE_NARROW_MIN=-0.74"},
        // A typed 7.000 is refused: the stone cannot grow.
        {"a diameter above the stone's own", measurement({{12, "7.00"}, {13, "7.00"}}),
         "holds a diameter above the stone's own, which no measurement can increase: DIAMETER_MM=7.00 above 6.450"},
        {"a largest diameter above the stone's own", measurement({{13, "6.47"}}),
         "holds a diameter above the stone's own, which no measurement can increase: DIAMETER_MM_MAX=6.47 above "
         "6.460"},
        {"a largest diameter below the mean", measurement({{13, "6.43"}}),
         "holds values that give one no polished diamond has: DIAMETER_MM_MIN=6.45 above DIAMETER_MM_MAX=6.43"},
    };
    const auto recorded = t.storedRecords();
    const ParamArray shown = t.program.input.StoneParams;
    const auto grades = t.program.grading.tabTexts;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(file);
        if (c.text) t.write("out.txt", *c.text);
        t.dialogs.clearCalls();
        w.mnu_text.click();
        const auto told = t.dialogs.prompts();
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].rfind("The measurement file " + file.string() + " " + c.why, 0), 0u) << told[0];
        EXPECT_NE(told[0].find("Nothing was taken: the stone shown stays as it was."), std::string::npos) << told[0];
        EXPECT_EQ(t.program.input.StoneParams, shown);
        EXPECT_EQ(t.program.grading.tabTexts, grades);
        EXPECT_FALSE(w.Manual_entry.Value());
        EXPECT_EQ(t.storedRecords(), recorded);
    }

    // A whole measurement is taken as entered by hand.
    t.write("out.txt", measurement());
    t.dialogs.clearCalls();
    w.mnu_text.click();
    EXPECT_TRUE(t.dialogs.prompts().empty());
    const auto& P = t.program.input.StoneParams;
    for (const auto& [entry, value] : {std::pair{stone::Diameter, 6.44},
                                       {stone::DiameterMax, 6.45},
                                       {stone::DiameterMin, 6.43},
                                       {stone::PavilionAngle, 40.9},
                                       {stone::CrownAngle, 34.4},
                                       {stone::Table, 56.0}})
        EXPECT_DOUBLE_EQ(vb::Val(P.at(static_cast<std::size_t>(entry))), value) << entry;
    EXPECT_TRUE(w.Manual_entry.Value());
    t.program.forms.closeDown();
}

// A measurement taken is taken whole: its diameter with its extremes in order (the file gives
// the mean and the largest; the smallest follows, the mean lying halfway), and the estimated
// weight of the diameter taken, as every record holds it. (The smallest stayed the stone's
// 6.440 mm, so the weight was estimated from another diameter: 1.0040 ct at 6.43 and at
// 7.00 mm.)
TEST(MeasurementFileRoad, TheDiameterIsTakenWithItsExtremesAndTheWeightFollowsIt) {
    GradedHome t("older_generation.txt");
    t.road();
    auto& w = t.window();
    const auto& P = t.program.input.StoneParams;
    const auto take = [&](const char* mean, const char* largest) {
        t.write("out.txt", measurement({{11, mean}, {12, mean}, {13, largest}}));
        t.dialogs.clearCalls();
        w.mnu_text.click();
        EXPECT_TRUE(t.dialogs.prompts().empty());
        EXPECT_DOUBLE_EQ(vb::Val(P[stone::Diameter]), vb::Val(mean));
        EXPECT_LE(vb::Val(P[stone::DiameterMin]), vb::Val(P[stone::Diameter]));
        EXPECT_LE(vb::Val(P[stone::Diameter]), vb::Val(P[stone::DiameterMax]));
        EXPECT_NEAR(vb::Val(P[stone::DiameterMax]) + vb::Val(P[stone::DiameterMin]), 2 * vb::Val(mean), 1e-9);
        const auto record = t.reportRow("YK08_ACTUAL");
        EXPECT_EQ(vb::Val(record.at("ACT_DIAMETER_1")), vb::Val(mean));
        EXPECT_EQ(vb::Val(record.at("ACT_DIAMETER_2")), vb::Val(largest));
        EXPECT_EQ(vb::Val(t.reportRow("YK08_RECUT").at("RCT_Weight")), vb::Val(P[stone::EstimatedWeight]));
        return vb::Val(P[stone::EstimatedWeight]);
    };
    // The same proportions on two diameters: the estimates lie as the cubes of the diameters.
    const double larger = take("6.30", "6.31"), smaller = take("6.20", "6.21");
    EXPECT_NEAR(smaller / larger, std::pow(6.20 / 6.30, 3), 0.002);
    t.program.forms.closeDown();
}
