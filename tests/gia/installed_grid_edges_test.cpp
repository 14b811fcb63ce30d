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
// The measures the grid derives from a cell (crown height, pavilion depth, total depth,
// balance), which have no axis, are pinned by their own envelopes on every cell and by cells
// on either side of each envelope's end.
#include "common/laboratory.h"
#include "engines/engine_state.h"
#include "engines/gia/gia_grid.h"
#include "engines/gia/gia_state.h"
#include "gia/gia_test_home.h"
#include "gia/gia_test_program.h"
#include "platform/db/connection.h"
#include "support/proportion_walk.h"
#include "vb/number.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <iomanip>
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

// The measures the grid derives from a cell (data/gia/README.md, "The grid model"), each
// rounded to one decimal as a report rounds it, graded by envelopes of their own: crown
// height (100 - table) / 2 x tan(crown) 12-17, 10.5-18, 9-19.5, 7-21 %; pavilion depth
// 50 x tan(pavilion) 42-44.8, 41-45.5, 40-46.7, 38.2-48.2 %; total depth, the two with the
// girdle, graded at the better end of the girdle step's span (its girdle -+ 0.25 %), 57.5-63,
// 56-64.5, 53.2-66.5, 51.1-70.2 %; the balance (crown - 34.5) + 5 x (pavilion - 40.8), signed,
// -3 to 5, -5 to 6.5, -7.5 to 7.5, -10 to 10. Every cell of every table, crown, pavilion and
// girdle (the star at 50 and the lower half at 75, both Excellent) takes the worst of its
// axes' and its measures' grades, so a derived envelope's end that moves past a cell's
// measure fails; and at both ends of every envelope the cell whose measure lies nearest on
// the end's inner side and the one nearest beyond it (the best within 0.05 of the end), looked
// up as the program looks a stone up, take that grade.
TEST(InstalledGrid, EveryDerivedMeasureTakesItsEnvelopesGradeToBothEnds) {
    const auto file = test::giaHome() / kGiaGridFileName;
    std::ifstream in(file, std::ios::binary);
    const std::string grid((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(static_cast<std::int64_t>(grid.size()), kGiaGridSize);
    const GiaGridAxes ax = makeGiaGridAxes();
    const std::vector<GridAxis> axes = giaAxes(true);
    const std::array<const char*, 4> names = {"crown height", "pavilion depth", "total depth", "balance"};
    const std::array<std::vector<testing::Band>, 4> envelopes = {
        serials({{12, 17}, {10.5, 18}, {9, 19.5}, {7, 21}}),
        serials({{42, 44.8}, {41, 45.5}, {40, 46.7}, {38.2, 48.2}}),
        serials({{57.5, 63}, {56, 64.5}, {53.2, 66.5}, {51.1, 70.2}}),
        serials({{-3, 5}, {-5, 6.5}, {-7.5, 7.5}, {-10, 10}}),
    };
    // A rounded value on an envelope's end is on it, whatever the binary fraction.
    const auto gradeIn = [](const std::vector<testing::Band>& bands, double v) {
        for (size_t k = 0; k < bands.size(); ++k)
            if (v >= bands[k].min - 1e-9 && v <= bands[k].max + 1e-9) return static_cast<int>(k);
        return kPoor;
    };
    const auto round1 = [](double v) { return std::copysign(std::floor(std::fabs(v) * 10 + 0.5 + 1e-9), v) / 10; };
    constexpr double degree = 3.14159265358979 / 180;  // as the grid's generator takes it
    const int star = giaAxisIndex(ax.star, 50), lower = giaAxisIndex(ax.lower, 75);
    ASSERT_GE(star, 0);
    ASSERT_GE(lower, 0);
    struct Cell {
        std::array<int, 4> at;          // table, crown, pavilion, girdle indexes
        std::array<double, 4> measure;  // the total depth at the girdle step itself
        int grade;
    };
    std::vector<Cell> cells;
    int differing = 0;
    for (int t = 0; t < static_cast<int>(ax.table.size()); ++t)
        for (int c = 0; c < static_cast<int>(ax.crown.size()); ++c)
            for (int p = 0; p < static_cast<int>(ax.pavilion.size()); ++p)
                for (int g = 0; g < static_cast<int>(ax.girdle.size()); ++g) {
                    const double table = ax.table[static_cast<size_t>(t)], crown = ax.crown[static_cast<size_t>(c)],
                                 pavilion = ax.pavilion[static_cast<size_t>(p)],
                                 girdle = ax.girdle[static_cast<size_t>(g)];
                    const double crownHeight = round1((100 - table) / 2 * std::tan(crown * degree));
                    const double pavilionDepth = round1(50 * std::tan(pavilion * degree));
                    const double balance = (crown - 34.5) + 5 * (pavilion - 40.8);
                    const int totalDepth =
                        std::min(gradeIn(envelopes[2], round1(crownHeight + girdle - 0.25 + pavilionDepth)),
                                 gradeIn(envelopes[2], round1(crownHeight + girdle + 0.25 + pavilionDepth)));
                    int grade = std::max({gradeIn(axes[0].bands, table), gradeIn(axes[1].bands, crown),
                                          gradeIn(axes[2].bands, pavilion), gradeIn(axes[5].bands, girdle),
                                          gradeIn(envelopes[0], crownHeight), gradeIn(envelopes[1], pavilionDepth),
                                          totalDepth, gradeIn(envelopes[3], balance)});
                    const int installed = grid[static_cast<size_t>(giaGridOffset(t, c, p, star, lower, g))] - '1';
                    if (installed != grade && ++differing <= 10)
                        ADD_FAILURE() << std::setprecision(10) << "table " << table << ", crown " << crown
                                      << ", pavilion " << pavilion << ", girdle " << girdle << ": the grid "
                                      << installed << ", pinned " << grade;
                    cells.push_back(
                        {{t, c, p, g},
                         {crownHeight, pavilionDepth, round1(crownHeight + girdle + pavilionDepth), balance},
                         grade});
                }
    EXPECT_EQ(differing, 0) << "cells whose grade is not the pinned one";
    for (size_t m = 0; m < envelopes.size(); ++m)
        for (const testing::Band& band : envelopes[m])
            for (const bool upper : {false, true})
                for (const bool beyond : {false, true}) {
                    const double end = upper ? band.max : band.min;
                    const Cell* chosen = nullptr;
                    double chosenDistance = 0;
                    for (const Cell& cell : cells) {
                        const double v = cell.measure[m];
                        const bool outside = upper ? v > end + 1e-9 : v < end - 1e-9;
                        if (outside != beyond || (!beyond && (v < band.min - 1e-9 || v > band.max + 1e-9))) continue;
                        const double distance = std::fabs(v - end);
                        const bool near = distance <= 0.05 + 1e-9, chosenNear = chosen && chosenDistance <= 0.05 + 1e-9;
                        if (!chosen || (near && !chosenNear) ||
                            (near == chosenNear && (near ? std::make_pair(cell.grade, distance) <
                                                               std::make_pair(chosen->grade, chosenDistance)
                                                         : distance < chosenDistance)))
                            chosen = &cell, chosenDistance = distance;
                    }
                    if (!chosen) continue;  // no cell lies there
                    const auto& i = chosen->at;
                    EXPECT_EQ(readGiaGridCell(file, giaGridOffset(i[0], i[1], i[2], star, lower, i[3])) - '1',
                              chosen->grade)
                        << names[m] << " envelope " << band.name << ", " << (upper ? "upper" : "lower") << " end "
                        << end << (beyond ? ", beyond it" : ", on it") << ": " << names[m] << " " << chosen->measure[m];
                }
}

}  // namespace
}  // namespace facetrix
