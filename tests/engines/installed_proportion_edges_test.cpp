// The proportion tables of the shipped AGS, AGS Gold and Hearts & Arrows databases, walked
// along every axis (tests/support/proportion_walk.h): at each value of the table %, crown
// angle, pavilion angle and star length, and a step beyond each end, the best row takes the
// class that axis's pinned bands give the value, and a stone of that row, graded by the
// laboratory's engine, the same. The AGS proportion table is chosen by the stone's diameter:
// its `source` rows are walked at both ends. The measures each table derives from its cell
// (crown height, pavilion depth, total depth, balance), which have no axis, are pinned by
// their own bands on every cell of the table and by stones on either side of each band end.
//
// The pinned bands and axes are the figures the rules rest on (data/db/*/40_proportions.rules,
// the comments above the bands), written out here and never read from the rules or the
// databases:
// - AGS and AGS Gold: grade 0 (Ideal) the published post-2005 AGS Ideal envelope (table
//   52.4-57.5, crown 33.7-35.8, the pavilion angles of a pavilion depth of 42.2-43.8), grades
//   2, 4 and 5 the older AGS chart where it gives figures, the rest widening step by step;
//   the grid whole tables from 50 to 70 %, AGS crowns and pavilions on even tenths, AGS Gold
//   crowns on half degrees and pavilions on every tenth;
// - Hearts & Arrows: Good the HRD chart's Very Good envelope widened to hold the narrower
//   classes (table from 51, pavilion 39.6-42.2, crown 30.7-37.7), Very Good and Excellent
//   narrowed around the classic 34.5 / 40.8 make; the star near 50 %.
// A band end between two grid values acts where the grid's values fall: a stone is first put
// on the laboratory's grid (src/engines/grid_snapping.cpp).
#include "common/lab_result.h"
#include "common/laboratory.h"
#include "engine_fixture.h"
#include "engines/main_fnc.h"
#include "platform/text_case.h"
#include "sample_stones.h"
#include "support/band_walk.h"
#include "support/proportion_walk.h"
#include "vb/number.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace facetrix {
namespace {

using testing::Band;
using testing::GridAxis;
using testing::serials;

std::vector<GridAxis> agsAxes(double crownStep, double pavilionStep, std::map<double, int> steepAndShallow) {
    return {
        {"table", 50, 70, 1,
         serials({{52.4, 57.5},
                  {51.5, 59},
                  {51, 61},
                  {50, 62},
                  {49, 64},
                  {48, 65},
                  {47, 66},
                  {46, 67},
                  {45, 68},
                  {44, 70}})},
        {"crown", 28, 40, crownStep,
         serials({{33.7, 35.8},
                  {33.0, 36.2},
                  {32.5, 36.5},
                  {32.0, 37.0},
                  {31.5, 37.5},
                  {31.0, 38.0},
                  {30.5, 38.5},
                  {30.0, 39.0},
                  {29.0, 39.5},
                  {28.0, 40.0}})},
        {"pavilion", 38, 44, pavilionStep,
         serials({{40.2, 41.2},
                  {40.0, 41.4},
                  {39.8, 41.6},
                  {39.6, 41.8},
                  {39.4, 42.0},
                  {39.2, 42.2},
                  {39.0, 42.4},
                  {38.8, 42.6},
                  {38.6, 42.8},
                  {38.0, 44.0}}),
         std::move(steepAndShallow)},
    };
}

// Hearts & Arrows' axes: Good the HRD chart's Very Good envelope widened to hold the
// narrower classes, the star near 50 %.
std::vector<GridAxis> heartsAxes() {
    const int unusual = 3;
    return {
        {"table", 50, 66, 1, serials({{53, 58}, {52, 60}, {51, 66}})},
        {"crown", 30, 38, 0.1, serials({{33.5, 35.5}, {32.5, 36.5}, {30.7, 37.7}})},
        // 42.2 degrees is a pavilion depth of 45.34 %, beyond Good's 45.3.
        {"pavilion", 39, 43, 0.1, serials({{40.5, 41.1}, {40.2, 41.4}, {39.6, 42.2}}), {{42.2, unusual}}},
        {"star", 40, 60, 5, serials({{45, 55}, {40, 60}})},
    };
}

// A stone of the well-cut sample with the table, crown and pavilion given.
SampleStone stoneOf(const std::vector<double>& v) {
    SampleStone s = kWellCut;
    s.table = vb::CStr(v[0]);
    s.crown = vb::CStr(v[1]);
    s.pavilion = vb::CStr(v[2]);
    return s;
}

// The serial of a class name of the laboratory's scale; the worst when none has it.
int serialNamed(MainFNC& fnc, db::Connection& con, const std::string& name, int worst) {
    for (int serial = 0; serial < worst; ++serial)
        if (fnc.eClassName(static_cast<int16_t>(serial), con) == name) return serial;
    return worst;
}

TEST(InstalledProportionTables, EveryAxisValueTakesItsBandsClassAtTheBestRow) {
    EngineFixture f;
    f.installAll();
    using gradeItem::Proportions;
    // The crown-pavilion balance grades the steepest and shallowest pavilions worse than
    // their band with every crown of the grid; on the AGS grid also the pavilions that need
    // a crown on an odd tenth (36.5 beside 39.8) to balance within their band.
    const int poor = 10;
    const std::map<double, int> agsBalance = {{38.0, poor}, {38.2, poor}, {38.6, 9},    {39.0, 7},   {39.4, 5},
                                              {39.8, 3},    {43.6, poor}, {43.8, poor}, {44.0, poor}};
    const std::map<double, int> goldBalance = {{38.0, poor}, {38.1, poor}, {38.2, poor}, {43.5, poor}, {43.6, poor},
                                               {43.7, poor}, {43.8, poor}, {43.9, poor}, {44.0, poor}};
    struct Ags {
        AgsEngineCore& engine;
        int lab;
        const char* table;
        std::vector<GridAxis> axes;
    };
    for (Ags& t :
         std::vector<Ags>{{f.state.AGSEngine(), lab::AGS, "AGSDATA", agsAxes(0.2, 0.2, agsBalance)},
                          {f.state.AGSGoldEngine(), lab::AGSGold, "AGSGOLD", agsAxes(0.5, 0.1, goldBalance)}}) {
        db::Connection& con = f.open(t.lab);
        testing::expectGridAxes(
            t.axes, poor, testing::bestRows(con, t.table, {"Table", "Crown", "Pavilion"}),
            [&](size_t, const std::vector<double>& v) {
                grade(t.engine, stoneOf(v));
                return std::stoi(t.engine.result[Proportions].serial);
            },
            std::string(labDatabaseName(t.lab).file) + " " + t.table);
    }

    // Hearts & Arrows grades table, crown and pavilion (the best row over the stars); the
    // star is read by the range suggestions, which list each star of the stone's row.
    const int unusual = 3;
    const std::vector<GridAxis> hearts = heartsAxes();
    MainHA& ha = f.state.HAEngine();
    db::Connection& con = f.open(lab::HRDHeartsArrows);
    testing::expectGridAxes(
        hearts, unusual, testing::bestRows(con, "HA", {"Table", "Crown", "Pavilion", "Star"}),
        [&](size_t axis, const std::vector<double>& v) {
            SampleStone s = stoneOf(v);
            s.star = vb::CStr(v[3]);
            grade(ha, s);
            if (axis != 3) return std::stoi(ha.result[Proportions].serial);
            const auto listed = ha.eGetSuggestion(v[0], v[2], v[1], 6.45, v[3], unusual + 1, lab::HRDHeartsArrows, 3);
            for (const auto& row : listed.rows)
                if (row[0] == vb::CStr(v[3])) return serialNamed(f.fnc(), con, row[1], unusual);
            return unusual;
        },
        "HA2008.mdb HA");
}

// The AGS engine takes its proportion table from the `source` row whose diameters hold the
// stone's: one table for every diameter from 0 to 100 mm, none beyond.
TEST(InstalledProportionTables, TheAgsTableServesTheDiametersOfItsSourceRowToBothEnds) {
    EngineFixture f;
    f.installAll();
    AgsEngineCore& ags = f.state.AGSEngine();
    std::vector<Band> installed;
    for (const auto& row : f.open(lab::AGS).readWhole("source").rows)
        installed.push_back({row[0].toText(), row[1].toNumber(), row[2].toNumber()});
    testing::expectBandEnds(
        {{"AGSDATA", 0, 100}}, installed, "",
        [&](double diameter) {
            ags.AgsDataTable.clear();
            ags.LastDiameter.clear();
            SampleStone s = kWellCut;
            s.diameter = vb::CStr(diameter);
            grade(ags, s);
            return ags.AgsDataTable;
        },
        "AGS2006.mdb source");
}

// The measures a proportion table derives from its cell's table %, crown and pavilion
// angle, graded by bands of their own: the crown height (100 - table) / 2 x tan(crown),
// the pavilion depth 50 x tan(pavilion), the total depth, their sum with a nominal girdle
// of 2.9 %, and the balance |(crown - 34.5) + 5 x (pavilion - 40.8)|.
constexpr const char* kDerivedNames[] = {"crown height", "pavilion depth", "total depth", "balance"};
std::array<double, 4> derivedOf(const std::vector<double>& cell) {
    constexpr double degree = 3.14159265358979323846 / 180.0;
    const double crownHeight = (100.0 - cell[0]) / 2.0 * std::tan(cell[1] * degree);
    const double pavilionDepth = 50.0 * std::tan(cell[2] * degree);
    return {crownHeight, pavilionDepth, crownHeight + pavilionDepth + 2.9,
            std::fabs((cell[1] - 34.5) + 5 * (cell[2] - 40.8))};
}

// A proportion table with the pinned bands of its axes and of its derived measures.
struct DerivedGrid {
    std::string what;
    std::vector<GridAxis> axes;
    std::array<std::vector<Band>, 4> derived;  // in the order of kDerivedNames
    int worst;
    std::function<int(const std::vector<double>&)> lookup;  // the engine's serial of a stone of table, crown, pavilion
};

// The serial of the first band that holds the value (bands of serials 0, 1, ...), else the worst.
int serialIn(const std::vector<Band>& bands, double value, int worst) {
    for (size_t i = 0; i < bands.size(); ++i)
        if (bands[i].min <= value && value <= bands[i].max) return static_cast<int>(i);
    return worst;
}

// A cell of the grid with what the pinned bands give it.
struct PinnedCell {
    std::vector<double> values;
    std::array<double, 4> derived;
    int axes;                     // the worst grade of its axes
    std::array<int, 4> measures;  // the grades of its derived measures
    int serial() const { return std::max(axes, *std::max_element(measures.begin(), measures.end())); }
};

// Every cell of the grid's axes, in the axes' order, with its pinned grades.
std::vector<PinnedCell> cellsOf(const DerivedGrid& g) {
    std::vector<std::vector<double>> cells{{}};
    for (const GridAxis& axis : g.axes) {
        std::vector<std::vector<double>> longer;
        const long last = std::lround((axis.to - axis.from) / axis.step);
        for (const auto& cell : cells)
            for (long i = 0; i <= last; ++i) {
                longer.push_back(cell);
                longer.back().push_back(testing::onHundredth(axis.from + static_cast<double>(i) * axis.step));
            }
        cells = std::move(longer);
    }
    std::vector<PinnedCell> pinned;
    for (auto& values : cells) {
        PinnedCell c{std::move(values), {}, 0, {}};
        c.derived = derivedOf(c.values);
        for (size_t a = 0; a < g.axes.size(); ++a)
            c.axes = std::max(c.axes, serialIn(g.axes[a].bands, c.values[a], g.worst));
        for (size_t d = 0; d < c.derived.size(); ++d) c.measures[d] = serialIn(g.derived[d], c.derived[d], g.worst);
        pinned.push_back(std::move(c));
    }
    return pinned;
}

// Every row of the installed table is the cell's pinned serial, and no cell below the worst
// is missing, so a band end of a derived measure that moves past a cell's measure fails
// (a move that passes no cell's measure changes nothing a stone can show); then at both ends of every band of every derived
// measure, the stone of the best cell whose measure lies on the end's inner side, and the
// one of the best cell beyond it (each the nearest to the end of the best within 0.05 of
// it), graded through the engine's lookup, take the pinned serial (for a star axis, the
// best over the stars, which the lookup answers).
void expectDerivedBands(const DerivedGrid& g, db::Connection& con, const std::string& table) {
    std::vector<std::string> columns{"Table", "Crown", "Pavilion", "Star"};
    columns.resize(g.axes.size());
    std::map<std::vector<double>, int> installed;
    const db::Connection::WholeTable whole = con.readWhole(table);
    std::vector<size_t> at;
    for (const std::string& column : columns)
        for (size_t i = 0; i < whole.names.size(); ++i)
            if (platform::toUpperAscii(whole.names[i]) == platform::toUpperAscii(column)) at.push_back(i);
    const auto serialAt = std::find_if(whole.names.begin(), whole.names.end(),
                                       [](const std::string& n) { return platform::toUpperAscii(n) == "SERIAL"; });
    ASSERT_EQ(at.size(), columns.size()) << g.what;
    ASSERT_NE(serialAt, whole.names.end()) << g.what;
    for (const auto& row : whole.rows) {
        std::vector<double> key;
        for (const size_t i : at) key.push_back(testing::onHundredth(row[i].toNumber()));
        installed[key] = static_cast<int>(row[static_cast<size_t>(serialAt - whole.names.begin())].toNumber());
    }
    const std::vector<PinnedCell> cells = cellsOf(g);
    // The pinned serial of each stone of table, crown and pavilion: the best over its stars.
    std::map<std::vector<double>, int> stones;
    int differing = 0;
    for (const PinnedCell& cell : cells) {
        const int pinned = cell.serial();
        const auto row = installed.find(cell.values);
        const int serial = row == installed.end() ? g.worst : row->second;
        if (serial != pinned && ++differing <= 10)
            ADD_FAILURE() << g.what << ", cell " << ::testing::PrintToString(cell.values) << ": installed " << serial
                          << ", pinned " << pinned;
        const std::vector<double> stone(cell.values.begin(), cell.values.begin() + 3);
        const auto [kept, added] = stones.try_emplace(stone, pinned);
        if (!added) kept->second = std::min(kept->second, pinned);
    }
    EXPECT_EQ(differing, 0) << g.what << ": cells whose installed serial is not the pinned one";
    for (size_t d = 0; d < g.derived.size(); ++d)
        for (const Band& band : g.derived[d])
            for (const bool upper : {false, true}) {
                const double end = upper ? band.max : band.min;
                if (!upper && d == 3 && end == 0) continue;  // no balance lies below 0
                std::ostringstream what;
                what << g.what << ", " << kDerivedNames[d] << " band " << band.name << ", "
                     << (upper ? "upper" : "lower") << " end " << end;
                for (const bool beyond : {false, true}) {
                    const std::pair<const std::vector<double>, int>* chosen = nullptr;
                    double chosenDistance = 0;
                    for (const auto& entry : stones) {
                        const double v = derivedOf(entry.first)[d];
                        const bool outside = upper ? v > end : v < end;
                        if (outside != beyond || v < band.min - 1 || v > band.max + 1) continue;
                        if (!beyond && (v < band.min || v > band.max)) continue;
                        const double distance = std::fabs(v - end);
                        const bool near = distance <= 0.05;
                        const bool chosenNear = chosen && chosenDistance <= 0.05;
                        const bool better =
                            !chosen || (near && !chosenNear) ||
                            (near == chosenNear && (near ? std::make_pair(entry.second, distance) <
                                                               std::make_pair(chosen->second, chosenDistance)
                                                         : distance < chosenDistance));
                        if (better) chosen = &entry, chosenDistance = distance;
                    }
                    if (!chosen) continue;  // no cell of the grid lies there
                    EXPECT_EQ(g.lookup(chosen->first), chosen->second)
                        << what.str() << (beyond ? ", beyond it" : ", on it") << ": a stone of "
                        << ::testing::PrintToString(chosen->first) << ", " << kDerivedNames[d] << " "
                        << derivedOf(chosen->first)[d];
                }
            }
}

// The derived measures' bands, as the rules give them (data/db/*/40_proportions.rules):
// - AGS and AGS Gold: the pavilion depth's Ideal band the published 42.2-43.8 %, grades 2, 4
//   and 5 the older AGS chart (42-44.5, 41.5, 41-45); the total depth's Ideal band the
//   published 58.7-62.3 %; the crown height 13.5-16.5 % holding the Ideal table and crown
//   pairs, widening by 0.5 a grade; the balance within 2 degrees Ideal; the rest widening
//   step by step;
// - Hearts & Arrows: Good the HRD chart's Very Good envelope (crown height 11-16.5, pavilion
//   depth 41.2-45.3, total depth 55.5-63.9), Very Good and Excellent narrowed around the
//   classic make.
// A cell of every table is pinned, and so is each band end wherever a cell of the grid lies
// about it.
TEST(InstalledProportionTables, EveryDerivedMeasureTakesItsBandsClassToBothEnds) {
    EngineFixture f;
    f.installAll();
    using gradeItem::Proportions;
    const std::array<std::vector<Band>, 4> ags = {
        serials({{13.5, 16.5},
                 {13.0, 17.0},
                 {12.5, 17.5},
                 {12.0, 18.0},
                 {11.5, 18.5},
                 {11.0, 19.0},
                 {10.5, 19.5},
                 {10.0, 20.0},
                 {9.0, 21.0},
                 {7.0, 23.0}}),
        serials({{42.2, 43.8},
                 {41.9, 44.2},
                 {41.6, 44.5},
                 {41.3, 44.8},
                 {41.0, 45.1},
                 {40.7, 45.5},
                 {40.4, 45.8},
                 {40.1, 46.1},
                 {39.8, 46.5},
                 {38.5, 48.5}}),
        serials({{58.7, 62.3},
                 {58.0, 63.0},
                 {57.5, 63.5},
                 {57.0, 64.0},
                 {56.5, 64.5},
                 {56.0, 65.0},
                 {55.0, 66.0},
                 {54.0, 67.0},
                 {53.0, 68.0},
                 {51.0, 70.0}}),
        serials({{0, 2.0}, {0, 2.5}, {0, 3.0}, {0, 3.5}, {0, 4.0}, {0, 4.5}, {0, 5.0}, {0, 5.5}, {0, 6.0}, {0, 7.0}}),
    };
    const int poor = 10;
    AgsEngineCore& agsEngine = f.state.AGSEngine();
    AgsEngineCore& goldEngine = f.state.AGSGoldEngine();
    const auto agsLookup = [&](AgsEngineCore& engine) {
        return [e = &engine](const std::vector<double>& v) {
            grade(*e, stoneOf(v));
            return std::stoi(e->result[Proportions].serial);
        };
    };
    expectDerivedBands({"AGS2006.mdb AGSDATA", agsAxes(0.2, 0.2, {}), ags, poor, agsLookup(agsEngine)},
                       f.open(lab::AGS), "AGSDATA");
    expectDerivedBands({"AGSGOLD.mdb AGSGOLD", agsAxes(0.5, 0.1, {}), ags, poor, agsLookup(goldEngine)},
                       f.open(lab::AGSGold), "AGSGOLD");

    MainHA& ha = f.state.HAEngine();
    const std::array<std::vector<Band>, 4> hearts = {
        serials({{13.5, 16.2}, {12.5, 16.5}, {11.0, 16.5}}),
        serials({{42.5, 43.8}, {42.0, 44.2}, {41.2, 45.3}}),
        serials({{59.0, 62.3}, {58.0, 63.0}, {55.5, 63.9}}),
        serials({{0, 1.5}, {0, 2.5}, {0, 4.0}}),
    };
    expectDerivedBands({"HA2008.mdb HA", heartsAxes(), hearts, 3,
                        [&](const std::vector<double>& v) {
                            grade(ha, stoneOf(v));
                            return std::stoi(ha.result[Proportions].serial);
                        }},
                       f.open(lab::HRDHeartsArrows), "HA");
}

}  // namespace
}  // namespace facetrix
