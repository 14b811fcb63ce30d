// The GIA symmetry grade from the scan export: the ladders and their edges, the
// twelve measures, and a stone whose diameter the export lacks.

#include "common/symmetry_state.h"
#include "engines/gia/gia_engine.h"
#include "engines/gia/gia_state.h"
#include "gia/gia_test_program.h"

#include <gtest/gtest.h>

namespace facetrix {
namespace {

using test::GiaTestProgram;

TEST(GiaSymmetry, LaddersGiveTheBetterGradeOnABound) {
    struct Case {
        int16_t (*ladder)(float);
        float value;
        int16_t grade;
    };
    const Case cases[] = {
        {findg1, 0.7f, 0},  {findg1, 1.55f, 2},  {findg1, 5.61f, 4}, {findg2, 0.5f, 0}, {findg2, 0.501f, 1},
        {findg2, 1.9f, 2},  {findg2, 1.901f, 3}, {findg2, -3, 0},    {findg3, 3.9f, 2}, {findg3, 4.0f, 3},
        {findg3, 8.01f, 4}, {findg4, 1.5f, 1},   {findg4, 1.45f, 1}, {findg4, 3.0f, 2},
    };
    for (const auto& c : cases) EXPECT_EQ(c.ladder(c.value), c.grade) << c.value;
    EXPECT_EQ(StepGrade(1.2f, 1.2f), 0);
    EXPECT_EQ(StepGrade(1.3f, 1.2f), 1);
    EXPECT_EQ(StepGrade(5.4f, 2.2f), 2);
    EXPECT_EQ(StepGrade(17.7f, 2.2f), 4);
}

TEST(GiaSymmetry, GradesTheWorstOfTheTwelveMeasures) {
    using Keys = std::vector<std::pair<std::string, const char*>>;
    struct Case {
        const char* what;
        Keys keys;
        int16_t gia;
        int16_t iidgr;
    };
    const Case cases[] = {
        {"the sample stone", {}, 0, 0},
        {"out of round 1.55 %", {{"DIAMETER_MM_MIN", "6.40"}, {"DIAMETER_MM_MAX", "6.50"}}, 2, 2},
        {"out of round 1.45 %", {{"DIAMETER_MM_MIN", "6.40"}, {"DIAMETER_MM_MAX", "6.4935"}}, 2, 1},
        {"junction twist 1.25",
         {{"JUNCTION_BONE_TWIST_DEG_MIN", "-1.25"}, {"JUNCTION_BEZEL_TWIST_DEG_MAX", "0.8"}},
         1,
         1},
        {"table edge 0.35 mm",
         {{"DIAMETER_MM_MIN", "6.50"}, {"DIAMETER_MM_MAX", "6.50"}, {"TEV_TABLE_EDGE_MM_DEV", "0.35"}},
         2,
         2},
        // Each spread on its own ladder: the pavilion angles on 0.7, 1.4, 2.8, 5.6, the crown
        // angles on 1.0, 2.0, 3.9, 8.0 (the sample spreads 0.2 and 0.4).
        {"pavilion angles spread 0.7", {{"PAVILION_ANGLE_DEG_2", "41.4"}}, 0, 0},
        {"pavilion angles spread 0.9", {{"PAVILION_ANGLE_DEG_2", "41.6"}}, 1, 1},
        {"crown angles spread 0.9", {{"CROWN_ANGLE_DEG_4", "35.2"}}, 0, 0},
        {"crown angles spread 1.1", {{"CROWN_ANGLE_DEG_4", "35.4"}}, 1, 1},
        // The spreads of lengths, in % of the diameter sum 12.9 mm, on 1.0, 2.0, 3.9, 8.0: 0.9 is
        // 0 where the pavilion angles' ladder gives 1.
        {"table spread 0.9", {{"TABLE_MM_MAX", "3.681"}}, 0, 0},
        {"table spread 1.1", {{"TABLE_MM_MAX", "3.694"}}, 1, 1},
        {"crown height spread 0.9", {{"CROWN_HEIGHT_MM_MAX", "1.020"}}, 0, 0},
        {"crown height spread 1.1", {{"CROWN_HEIGHT_MM_MAX", "1.033"}}, 1, 1},
        {"pavilion depth spread 0.9", {{"PAVILION_DEPTH_MM_MAX", "2.824"}}, 0, 0},
        {"pavilion depth spread 1.1", {{"PAVILION_DEPTH_MM_MAX", "2.837"}}, 1, 1},
        {"girdle spread 0.9", {{"GIRDLE_WIDE_BEZEL_MM_MAX", "0.270"}}, 0, 0},
        {"girdle spread 1.1", {{"GIRDLE_WIDE_BEZEL_MM_MAX", "0.283"}}, 1, 1},
        // The girdle's offsets on 0.5, 1.0, 1.9, 4.0, the table-to-culet offset on 0.7, 1.4, 2.8,
        // 5.6: 0.605 % is 1 on the first, 0 on the second.
        {"girdle-to-table offset 0.605", {{"OFFSET_GIRDLE_TABLE_MM", "0.039"}}, 1, 1},
        {"girdle-to-culet offset 0.605", {{"OFFSET_GIRDLE_CULET_MM", "0.039"}}, 1, 1},
        {"table-to-culet offset 0.605", {{"OFFSET_TABLE_CULET_MM", "0.039"}}, 0, 0},
        {"table-to-culet offset 0.853", {{"OFFSET_TABLE_CULET_MM", "0.055"}}, 1, 1},
        {"one crown angle missing", {{"CROWN_ANGLE_DEG_3", nullptr}}, 4, 4},
        {"no crown angles at all",
         {{"CROWN_ANGLE_DEG_1", nullptr},
          {"CROWN_ANGLE_DEG_2", nullptr},
          {"CROWN_ANGLE_DEG_3", nullptr},
          {"CROWN_ANGLE_DEG_4", nullptr},
          {"CROWN_ANGLE_DEG_5", nullptr},
          {"CROWN_ANGLE_DEG_6", nullptr},
          {"CROWN_ANGLE_DEG_7", nullptr},
          {"CROWN_ANGLE_DEG_8", nullptr}},
         0,
         0},
        // Nothing relative to the diameter can be measured: not the best grade.
        {"diameter missing", {{"DIAMETER_MM_MIN", nullptr}, {"DIAMETER_MM_MAX", nullptr}}, 4, 4},
        {"largest diameter missing", {{"DIAMETER_MM_MAX", nullptr}}, 4, 4},
    };
    for (const auto& c : cases) {
        GiaTestProgram t;
        t.setExportKeys(c.keys);
        t.program.gia.GIAEngine(t.program).symmet();
        EXPECT_EQ(t.program.symmetry.SymGrade.toNumber(), c.gia) << c.what;
        t.program.gia.IIDGREngine(t.program).symmet();
        EXPECT_EQ(t.program.symmetry.SymGrade.toNumber(), c.iidgr) << c.what;
    }
}

}  // namespace
}  // namespace facetrix
