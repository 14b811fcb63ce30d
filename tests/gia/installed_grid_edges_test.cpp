// The shipped GIA grade grid and the GIA family's proportion rows ("IGA" of GIA2006.mdb and
// IIDGR2016.mdb, the grid's best grade of each table, crown and pavilion), walked along every
// axis (tests/support/proportion_walk.h): at each value of an axis the best cell takes the
// grade the axis's pinned envelope gives the value, and a stone of that cell, looked up as the
// program looks it up, the same.
//
// The pinned envelopes and axes are those data/gia/README.md gives ("The grid model"; what
// each rests on is written there), written out here and never read from the rules or the
// grid: Excellent, Very Good, Good and Fair table 52-62, 50-66, 47-69, 44-72 %; crown angle
// 31.5-36.5, 26.5-38.5, 22-40, 20-41.5; pavilion angle 40.6-41.8, 39.8-42.2, 38.8-43.0,
// 37.4-43.8; star 45-65, 40-70, 35-75 (Fair as Good); lower half 70-85, 65-90, 60-95; girdle
// 1.5-4.5, 1.5-6.0, 1.5-7.0; beyond them Poor. The axes: table 44-72 % by 1, crown 20-41.5 by
// 0.5, pavilion 37.2-44.0 by 0.2, star 35-75 and lower half 60-95 by 5, girdle 1.5-7.0 by 0.5.
#include "common/laboratory.h"
#include "engines/engine_state.h"
#include "engines/gia/gia_grid.h"
#include "engines/gia/gia_state.h"
#include "gia/gia_test_home.h"
#include "gia/gia_test_program.h"
#include "platform/db/connection.h"
#include "support/proportion_walk.h"
#include "vb/number.h"

#include <array>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace facetrix {
namespace {

using testing::GridAxis;
using testing::serials;

// The axes table, crown and pavilion, and with `all` star, lower half and girdle; the grid
// holds every cell of its axes, and the program refuses a stone beyond them by its range
// check (GiaGrid.RangesHoldBothEndsAndNoStepBeyond), the proportion rows grade it Poor.
std::vector<GridAxis> giaAxes(bool all) {
    std::vector<GridAxis> axes = {
        {"table", 44, 72, 1, serials({{52, 62}, {50, 66}, {47, 69}, {44, 72}})},
        {"crown", 20, 41.5, 0.5, serials({{31.5, 36.5}, {26.5, 38.5}, {22, 40}, {20, 41.5}})},
        {"pavilion", 37.2, 44, 0.2, serials({{40.6, 41.8}, {39.8, 42.2}, {38.8, 43.0}, {37.4, 43.8}})},
    };
    if (!all) return axes;
    axes.push_back({"star", 35, 75, 5, serials({{45, 65}, {40, 70}, {35, 75}})});
    axes.push_back({"lower half", 60, 95, 5, serials({{70, 85}, {65, 90}, {60, 95}})});
    axes.push_back({"girdle", 1.5, 7.0, 0.5, serials({{1.5, 4.5}, {1.5, 6.0}, {1.5, 7.0}})});
    for (GridAxis& axis : axes) axis.beyond = false;
    return axes;
}

constexpr int kPoor = 4;

TEST(InstalledGrid, EveryAxisValueTakesItsEnvelopesGradeAtTheBestCell) {
    const auto file = test::giaHome() / kGiaGridFileName;
    std::ifstream in(file, std::ios::binary);
    const std::string grid((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(static_cast<std::int64_t>(grid.size()), kGiaGridSize);

    // The best cell of each value of each axis, by the axes' indexes, read once.
    const GiaGridAxes ax = makeGiaGridAxes();
    const std::array<size_t, 6> sizes = {ax.table.size(), ax.crown.size(), ax.pavilion.size(),
                                         ax.star.size(),  ax.lower.size(), ax.girdle.size()};
    struct Best {
        char cell = '9';
        std::array<int, 6> at{};
    };
    std::array<std::vector<Best>, 6> best;
    for (size_t a = 0; a < 6; ++a) best[a].resize(sizes[a]);
    const auto size = [&](size_t a) { return static_cast<int>(sizes[a]); };
    std::array<int, 6> i{};
    for (i[0] = 0; i[0] < size(0); ++i[0])
        for (i[1] = 0; i[1] < size(1); ++i[1])
            for (i[2] = 0; i[2] < size(2); ++i[2])
                for (i[3] = 0; i[3] < size(3); ++i[3])
                    for (i[4] = 0; i[4] < size(4); ++i[4])
                        for (i[5] = 0; i[5] < size(5); ++i[5]) {
                            const char cell =
                                grid[static_cast<size_t>(giaGridOffset(i[0], i[1], i[2], i[3], i[4], i[5]))];
                            for (size_t a = 0; a < 6; ++a) {
                                Best& b = best[a][static_cast<size_t>(i[a])];
                                if (cell < b.cell) b = {cell, i};
                            }
                        }
    const auto values = [&](const std::array<int, 6>& at) {
        return std::vector<double>{ax.table[at[0]], ax.crown[at[1]], ax.pavilion[at[2]],
                                   ax.star[at[3]],  ax.lower[at[4]], ax.girdle[at[5]]};
    };
    testing::BestCells cells(6);
    for (size_t a = 0; a < 6; ++a)
        for (const Best& b : best[a]) testing::keepBest(cells, {values(b.at), b.cell - '1'});

    testing::expectGridAxes(
        giaAxes(true), kPoor, cells,
        [&](size_t, const std::vector<double>& v) {
            const auto offset =
                giaGridOffset(giaAxisIndex(ax.table, v[0]), giaAxisIndex(ax.crown, v[1]),
                              giaAxisIndex(ax.pavilion, v[2]), giaAxisIndex(ax.star, v[3]),
                              giaAxisIndex(ax.lower, v[4]), giaAxisIndex(ax.girdle, static_cast<float>(v[5])));
            return readGiaGridCell(file, offset) - '1';
        },
        kGiaGridFileName);
}

TEST(InstalledGrid, TheGiaFamilysProportionRowsTakeTheGridsBestGrade) {
    test::GiaTestProgram t;
    for (GiaFamilyEngine* engine : {static_cast<GiaFamilyEngine*>(&t.program.gia.GIAEngine(t.program)),
                                    static_cast<GiaFamilyEngine*>(&t.program.gia.IIDGREngine(t.program))}) {
        t.grade(*engine);  // opens its grading database
        const std::string file = t.program.engines.databases().labConnection(engine->lab()).connectionText();
        db::Connection con;
        con.openForReading(file);
        testing::expectGridAxes(
            giaAxes(false), kPoor, testing::bestRows(con, "IGA", {"Table", "Crown", "Pavilion"}),
            [&](size_t, const std::vector<double>& v) {
                return std::stoi(engine->AGSGClass(v[0], vb::CStr(v[2]), vb::CStr(v[1])));
            },
            std::string(labDatabaseName(engine->lab()).file) + " IGA");
    }
}

}  // namespace
}  // namespace facetrix
