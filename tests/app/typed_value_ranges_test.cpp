// Values typed into the main window's parameter boxes on a stone the start-up road loaded:
// every box holds to its range, an edit whose derived values leave theirs is refused whole,
// every refusal says so in the same words, and a refusal grades, stores and shows nothing.

#include "common/grading_state.h"
#include "graded_home.h"
#include "input/input_state.h"
#include "support/main_window_load.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

using namespace facetrix;
using facetrix::testing::GradedHome;

namespace {

const std::string kHead = "The value typed is impossible: ";
const std::string kTail = ". It was not taken: nothing was graded or stored.";

struct Desk : GradedHome {
    Desk() : GradedHome("older_generation.txt") { road(); }
    frmgrading& w() { return window(); }
    // Locks box i of the table, crown-angle and crown-height group when it is free.
    void lock(int i) {
        if (w().CheBx[i].Tag() != "1") w().CheBx[i].Click();
    }
    std::vector<std::string> tabs() {
        std::vector<std::string> texts;
        for (int lab = 0; lab <= 7; ++lab) texts.push_back(w().ScLabo[lab].Caption());
        return texts;
    }
    // Types into a box and returns the message the grader is shown ("" for none), checking
    // that a refusal left the stone, its grades, its record and the box as they were.
    std::string refusalOf(int box, const std::string& text) {
        const auto params = program.input.StoneParams;
        const auto shown = w().TeBox[box].Text();
        const auto tabsBefore = tabs();
        const auto record = reportRow("YK08_ACTUAL");
        const auto runs = program.grading.GradingRuns;
        const auto prompts = dialogs.prompts().size();
        typeIntoBox(w(), box, text);
        const auto all = dialogs.prompts();
        if (all.size() == prompts) return "";
        EXPECT_EQ(all.size(), prompts + 1) << box << " " << text;
        EXPECT_EQ(program.input.StoneParams, params) << box << " " << text;
        EXPECT_EQ(w().TeBox[box].Text(), shown) << box << " " << text;
        EXPECT_EQ(tabs(), tabsBefore) << box << " " << text;
        EXPECT_EQ(program.grading.GradingRuns, runs) << box << " " << text;
        EXPECT_EQ(reportRow("YK08_ACTUAL"), record) << box << " " << text;
        return all.back();
    }
};

}  // namespace

// Every box refuses a value below and one above its range, naming its key and the value;
// a millimetre box's range is its percentage's on the stone's diameter.
TEST(TypedValueRanges, EveryBoxRefusesAValueBelowAndAboveItsRange) {
    struct Case {
        int box;
        const char* key;
        const char* below;
        const char* above;
    };
    const Case cases[] = {
        {stone::Diameter, "DIAMETER_MM", "0.05", "500"},
        {stone::Table, "TABLE_PC", "5", "96"},
        {stone::TableMm, "TABLE_MM", "1", "500"},
        {stone::PavilionAngle, "PAVILION_ANGLE_DEG", "5", "60"},
        {stone::PavilionDepth, "PAVILION_DEPTH_PC", "10", "95"},
        {stone::PavilionDepthMm, "PAVILION_DEPTH_MM", "1", "500"},
        {stone::CrownAngle, "CROWN_ANGLE_DEG", "5", "61"},
        {stone::CrownHeight, "CROWN_HEIGHT_PC", "-1", "70"},
        {stone::CrownHeightMm, "CROWN_HEIGHT_MM", "-1", "500"},
        {stone::LowerGirdleDepth, "DEPTH_GIRDLE_FACET", "5", "101"},
        {stone::Star, "STAR_RATIO_PC", "5", "101"},
        {stone::GirdleBezel, "GIRDLE_WIDE_BEZEL", "-1", "30"},
        {stone::GirdleBezelMm, "GIRDLE_WIDE_BEZEL_MM", "-1", "500"},
        {stone::GirdleBezelMin, "GIRDLE_WIDE_BEZEL_MIN", "-1", "30"},
        {stone::GirdleBezelMinMm, "GIRDLE_WIDE_BEZEL_MM_MIN", "-1", "500"},
        {stone::GirdleBezelMax, "GIRDLE_WIDE_BEZEL_MAX", "-1", "30"},
        {stone::GirdleBezelMaxMm, "GIRDLE_WIDE_BEZEL_MM_MAX", "-1", "500"},
        {stone::GirdleBone, "GIRDLE_WIDE_BONE", "-1", "30"},
        {stone::GirdleBoneMm, "GIRDLE_WIDE_BONE_MM", "-1", "500"},
        {stone::GirdleBoneMin, "GIRDLE_WIDE_BONE_MIN", "-1", "30"},
        {stone::GirdleBoneMinMm, "GIRDLE_WIDE_BONE_MM_MIN", "-1", "500"},
        {stone::GirdleBoneMax, "GIRDLE_WIDE_BONE_MAX", "-1", "30"},
        {stone::GirdleBoneMaxMm, "GIRDLE_WIDE_BONE_MM_MAX", "-1", "500"},
        {stone::GirdleNarrow, "GIRDLE_NARROW", "-1", "30"},
        {stone::GirdleNarrowMm, "GIRDLE_NARROW_MM", "-1", "500"},
        {stone::GirdleNarrowMin, "GIRDLE_NARROW_MIN", "-1", "30"},
        {stone::GirdleNarrowMinMm, "GIRDLE_NARROW_MM_MIN", "-1", "500"},
        {stone::GirdleNarrowMax, "GIRDLE_NARROW_MAX", "-1", "30"},
        {stone::GirdleNarrowMaxMm, "GIRDLE_NARROW_MM_MAX", "-1", "500"},
        {stone::CrownHeightBoneDev, "CROWN_HEIGHT_BONE_PC_DEV", "-101", "101"},
        {stone::TotalDepth, "TOTAL_DEPTH_PC", "20", "130"},
        {stone::TotalDepthMm, "TOTAL_DEPTH_MM", "1", "500"},
        {stone::Culet, "CULET_PC", "-1", "31"},
        {stone::CuletMm, "CULET_MM", "-1", "500"},
        {stone::Spread, "AGS_SPREAD_PC", "-2000", "101"},
        {stone::DiameterMax, "DIAMETER_MM_MAX", "0.05", "500"},
        {stone::DiameterDeviation, "DIAMETER_DEV_PC", "-1", "101"},
        {stone::Weight, "CORRECTED_MASS", "-1", "20000"},
        {stone::EstimatedWeight, "CORRECTED_MASS", "-1", "20000"},
        {stone::CuletCopy, "CULET_PC", "-1", "31"},
        {stone::CuletMmCopy, "CULET_MM", "-1", "500"},
        {stone::LowerHalf, "LENGTH_GIRDLE_FACET", "5", "101"},
        {stone::FishEye, "FISH_EYE_DEG", "-91", "91"},
        {stone::Kozibe, "KOZIBE_DEG", "-91", "91"},
        {stone::CrownPainting, "CRN_PAINTING_DEG_AVG", "-91", "91"},
        {stone::PavilionPainting, "PAV_PAINTING_DEG_AVG", "-91", "91"},
        {stone::DiameterMin, "DIAMETER_MM_MIN", "0.05", "500"},
    };
    Desk t;
    ASSERT_TRUE(t.program.input.StoneLoaded);
    const std::string diameter = " on DIAMETER_MM=" + t.program.input.StoneParams[stone::Diameter] + ")";
    for (const auto& c : cases) {
        const std::string key = c.key;
        for (const std::string value : {c.below, c.above}) {
            const std::string message = t.refusalOf(c.box, value);
            EXPECT_EQ(message.rfind(kHead + key + "=" + value + " (a polished diamond's " + key + " lies from ", 0), 0u)
                << message;
            EXPECT_TRUE(message.ends_with(kTail)) << message;
            const bool millimetres = key.find("_MM") != std::string::npos && key.find("DIAMETER") == std::string::npos;
            EXPECT_EQ(message.find(diameter) != std::string::npos, millimetres) << message;
        }
    }
}

// The refusals of the cases a grader meets, word for word: millimetre boxes, a zero and a
// 5 in the angle and table boxes, values derived out of their ranges.
TEST(TypedValueRanges, RefusalsNameTheValueTypedOrDerived) {
    struct Case {
        int lock;  // the lock box set first, of table (2), crown angle (7), crown height (8)
        int box;
        const char* typed;
        const char* says;  // between the head and the tail of every refusal
    };
    const Case cases[] = {
        {2, stone::CuletMm, "-1",
         "CULET_MM=-1 (a polished diamond's CULET_MM lies from 0 to 1.935 on DIAMETER_MM=6.450)"},
        {2, stone::TableMm, "500",
         "TABLE_MM=500 (a polished diamond's TABLE_MM lies from 1.29 to 6.128 on DIAMETER_MM=6.450)"},
        {2, stone::CrownHeightMm, "500",
         "CROWN_HEIGHT_MM=500 (a polished diamond's CROWN_HEIGHT_MM lies from 0 to 3.87 on DIAMETER_MM=6.450)"},
        {2, stone::GirdleBezelMm, "500",
         "GIRDLE_WIDE_BEZEL_MM=500 (a polished diamond's GIRDLE_WIDE_BEZEL_MM lies from 0 to 1.613 on "
         "DIAMETER_MM=6.450)"},
        {2, stone::CuletCopy, "500", "CULET_PC=500 (a polished diamond's CULET_PC lies from 0 to 30)"},
        {2, stone::CrownAngle, "0", "CROWN_ANGLE_DEG=0 (a polished diamond's CROWN_ANGLE_DEG lies from 10 to 60)"},
        {2, stone::CrownAngle, "5", "CROWN_ANGLE_DEG=5 (a polished diamond's CROWN_ANGLE_DEG lies from 10 to 60)"},
        {2, stone::PavilionAngle, "0",
         "PAVILION_ANGLE_DEG=0 (a polished diamond's PAVILION_ANGLE_DEG lies from 25 to 55)"},
        {2, stone::PavilionAngle, "5",
         "PAVILION_ANGLE_DEG=5 (a polished diamond's PAVILION_ANGLE_DEG lies from 25 to 55)"},
        {7, stone::Table, "0", "TABLE_PC=0 (a polished diamond's TABLE_PC lies from 20 to 95)"},
        {7, stone::Table, "5", "TABLE_PC=5 (a polished diamond's TABLE_PC lies from 20 to 95)"},
        {2, stone::CrownHeight, "0",
         "CROWN_HEIGHT_PC=0 (a polished diamond's CROWN_HEIGHT_PC lies from 0 to 60; a 0 in this box stands for no "
         "value)"},
        // Derived: without the crown-angle lock the table and the crown height give the angle.
        {2, stone::Table, "95",
         "TABLE_PC=95 gives CROWN_ANGLE_DEG=80.52 (a polished diamond's CROWN_ANGLE_DEG lies from 10 to 60)"},
        {2, stone::CrownHeight, "0.5",
         "CROWN_HEIGHT_PC=0.5 gives CROWN_ANGLE_DEG=1.31 (a polished diamond's CROWN_ANGLE_DEG lies from 10 to 60)"},
        // The narrow girdle lies 1.74 below a typed bezel girdle.
        {2, stone::GirdleBezel, "0.5",
         "GIRDLE_WIDE_BEZEL=0.5 gives GIRDLE_NARROW=-1.24 (a polished diamond's GIRDLE_NARROW lies from 0 to 25)"},
    };
    Desk t;
    ASSERT_EQ(t.program.input.StoneParams[stone::Diameter], "6.450");
    for (const auto& c : cases) {
        t.lock(c.lock);
        EXPECT_EQ(t.refusalOf(c.box, c.typed), kHead + c.says + kTail) << c.box << " " << c.typed;
    }
}

// What lies in range is taken as before: the table of 95 with the crown angle locked keeps
// the angle and lowers the crown, the edit is graded and stored; a culet of 0 is a value.
TEST(TypedValueRanges, ValuesInRangeAreTakenGradedAndStored) {
    Desk t;
    const auto runs = t.program.grading.GradingRuns;
    t.lock(7);
    EXPECT_EQ(t.refusalOf(stone::Table, "95"), "");
    EXPECT_EQ(t.program.input.StoneParams[stone::Table], "95");
    EXPECT_EQ(t.program.input.StoneParams[stone::CrownAngle], "34.50");  // kept as loaded
    EXPECT_GT(t.program.grading.GradingRuns, runs);
    EXPECT_EQ(t.reportRow("YK08_ACTUAL").at("ACT_TABLE_PC"), "95");
    EXPECT_EQ(t.refusalOf(stone::Culet, "0"), "");
    EXPECT_EQ(t.program.input.StoneParams[stone::Culet], "0.00");  // in the form every change keeps
}

// A value the change works out again from the others cannot be given: a millimetre value (from
// its percentage and the diameter), a girdle mean (from its extremes), the pavilion depth
// (from its angle), the diameter deviation, the spread, the estimated weight, and a painting
// (every change of a value starts from none). It is refused in words and nothing changes.
// (Each was taken: manual entry ticked, the paintings zeroed, the stone graded and stored,
// and the box showed the value worked out again, not the one typed.)
TEST(TypedValueRanges, AValueTheOthersGiveIsRefusedAndChangesNothing) {
    const std::map<int, std::string> boxes = {
        {stone::TableMm, "3.56"},         {stone::PavilionDepth, "42.21"}, {stone::CrownHeightMm, "0.95"},
        {stone::GirdleBone, "3.29"},      {stone::GirdleNarrowMm, "0.09"}, {stone::TotalDepthMm, "3.89"},
        {stone::CuletMm, "0.1"},          {stone::Spread, "-1.22"},        {stone::DiameterDeviation, "0.30"},
        {stone::EstimatedWeight, "0.99"}, {stone::CrownPainting, "0.34"},  {stone::PaintingSum, "0.56"},
    };
    Desk t;
    for (const auto& [box, typed] : boxes) {
        const std::string said = t.refusalOf(box, typed);
        EXPECT_NE(said.find(" follows from the other values: a value given to it would not stay. Nothing was changed."),
                  std::string::npos)
            << box << " " << typed << ": " << said;
        EXPECT_FALSE(t.program.grading.choices.manualEntry) << box;
    }
}
