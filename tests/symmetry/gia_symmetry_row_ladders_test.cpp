// Each row of the GIA symmetry table grades on its own ladder: per row one or two
// deviations whose grades no other ladder of the table gives together, so a row that took
// another row's ladder fails here. The ladders: findg1 (0.7, 1.4, 2.8, 5.6), findg2 (0.5,
// 1.0, 1.9, 4.0), findg3 (1.0, 2.0, 3.9, 8.0), and the step ladders (t, 2t, 4t, 8t) with
// t = 2.9, 4.8, 1.4, 7.2, 1.2 and 2.2.
#include "symmetry/gia_symmetry_fixture.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace facetrix {
namespace {

using testing::GiaSymmetryFixture;

struct Case {
    std::size_t row;
    std::vector<std::pair<std::string, std::optional<std::string>>> changes;
    const char* deviation;  // as the table shows it
    const char* grade;
};

// The even stone measures a diameter sum S of 12.92 mm (6.45 + 6.47); every row grades 0.
const Case kCases[] = {
    // findg1: 0.60 is 0 where findg2 gives 1, 0.85 is 1 where findg3 and the step ladders give 0.
    {0, {{"DIAMETER_MM_MAX", "6.489"}}, "0.6", "0"},
    {0, {{"DIAMETER_MM_MAX", "6.505"}}, "0.9", "1"},
    // findg3: 0.85 or 0.9 is 0 where findg1 and findg2 give 1; 1.1 is 1 where the steps 1.2 and 1.4
    // give 0.
    {1, {{"TABLE_MM_MAX", "3.675"}}, "0.9", "0"},
    {1, {{"TABLE_MM_MAX", "3.691"}}, "1.1", "1"},
    {2, {{"CROWN_ANGLE_DEG_3", "35.3"}}, "0.9", "0"},
    {2, {{"CROWN_ANGLE_DEG_3", "35.5"}}, "1.1", "1"},
    // findg1 on the pavilion angles: 0.6 is 0, 0.9 is 1.
    {3, {{"PAVILION_ANGLE_DEG_2", "41.4"}}, "0.6", "0"},
    {3, {{"PAVILION_ANGLE_DEG_2", "41.7"}}, "0.9", "1"},
    // Step 2.9: 4.5 is 1, which no other ladder gives.
    {4, {{"STAR_ANGLE_DEG_2", "26.2"}}, "4.5", "1"},
    // Step 4.8: 6.0 is 1, which no other ladder gives.
    {5, {{"UPPER_ANGLE_DEG_2", "47.3"}}, "6.0", "1"},
    // Step 1.4: 1.3 is 0 where the step 1.2 gives 1; 1.6 is 1 where findg3 and the step 1.2 give 1
    // too, but they gave 1 at 1.3 already.
    {6, {{"HALVES_ANGLE_DEG_2", "43.2"}}, "1.3", "0"},
    {6, {{"HALVES_ANGLE_DEG_2", "43.5"}}, "1.6", "1"},
    // Step 7.2: 5.0 is 0 where every other ladder gives 1 or more.
    {7, {{"STAR_RATIO_PC_2", "55.0"}}, "5.0", "0"},
    {8, {{"LENGTH_GIRDLE_FACET_2", "84.0"}}, "6.0", "1"},
    {9, {{"GIRDLE_WIDE_BEZEL_MM_MAX", "0.268"}}, "0.9", "0"},
    {9, {{"GIRDLE_WIDE_BEZEL_MM_MAX", "0.281"}}, "1.1", "1"},
    {10, {{"CROWN_HEIGHT_MM_MAX", "1.018"}}, "0.9", "0"},
    {10, {{"CROWN_HEIGHT_MM_MAX", "1.031"}}, "1.1", "1"},
    {11, {{"PAVILION_DEPTH_MM_MAX", "2.818"}}, "0.9", "0"},
    {11, {{"PAVILION_DEPTH_MM_MAX", "2.831"}}, "1.1", "1"},
    // findg2: 0.604 is 1, which no other ladder gives.
    {12, {{"OFFSET_GIRDLE_TABLE_MM", "0.039"}}, "0.604", "1"},
    {13, {{"OFFSET_GIRDLE_CULET_MM", "0.039"}}, "0.604", "1"},
    // findg1 on the table-to-culet offset: 0.604 is 0, 0.851 is 1.
    {14, {{"OFFSET_TABLE_CULET_MM", "0.039"}}, "0.604", "0"},
    {14, {{"OFFSET_TABLE_CULET_MM", "0.055"}}, "0.851", "1"},
    // Step 1.2: 1.1 is 0 where findg3 gives 1; 1.3 is 1 where the step 1.4 gives 0.
    {15, {{"JUNCTION_BONE_TWIST_DEG_MIN", "-1.1"}}, "1.1", "0"},
    {15, {{"JUNCTION_BONE_TWIST_DEG_MIN", "-1.3"}}, "1.3", "1"},
    // Step 2.2 on the table edge (of the mean diameter 6.46 mm): 2.0 is 0 where findg1 gives 2
    // and findg3, the steps 1.2 and 1.4 give 1; 2.5 is 1 where the step 2.9 gives 0.
    {16, {{"TEV_TABLE_EDGE_MM_DEV", "0.129"}}, "2.0", "0"},
    {16, {{"TEV_TABLE_EDGE_MM_DEV", "0.162"}}, "2.5", "1"},
};

TEST(GiaSymmetryRowLadders, EachRowGradesOnItsOwnLadder) {
    GiaSymmetryFixture f;
    for (const Case& c : kCases) {
        f.keys = testing::evenStone();
        f.change(c.changes);
        f.load();
        const auto& cells = f.table()[c.row];
        EXPECT_EQ(cells[3], c.deviation) << cells[0];
        EXPECT_EQ(cells[9], c.grade) << cells[0] << " at " << c.deviation;
    }
}

}  // namespace
}  // namespace facetrix
