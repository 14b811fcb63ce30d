// The proportion tables of the shipped AGS, AGS Gold and Hearts & Arrows databases, walked
// along every axis (tests/support/proportion_walk.h): at each value of the table %, crown
// angle, pavilion angle and star length, and a step beyond each end, the best row takes the
// class that axis's pinned bands give the value, and a stone of that row, graded by the
// laboratory's engine, the same. The AGS proportion table is chosen by the stone's diameter:
// its `source` rows are walked at both ends.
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
#include "sample_stones.h"
#include "support/band_walk.h"
#include "support/proportion_walk.h"
#include "vb/number.h"

#include <gtest/gtest.h>
#include <map>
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
    // A stone of the well-cut sample with the table, crown and pavilion given.
    const auto stone = [](const std::vector<double>& v) {
        SampleStone s = kWellCut;
        s.table = vb::CStr(v[0]);
        s.crown = vb::CStr(v[1]);
        s.pavilion = vb::CStr(v[2]);
        return s;
    };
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
                grade(t.engine, stone(v));
                return std::stoi(t.engine.result[Proportions].serial);
            },
            std::string(labDatabaseName(t.lab).file) + " " + t.table);
    }

    // Hearts & Arrows grades table, crown and pavilion (the best row over the stars); the
    // star is read by the range suggestions, which list each star of the stone's row.
    const int unusual = 3;
    const std::vector<GridAxis> hearts = {
        {"table", 50, 66, 1, serials({{53, 58}, {52, 60}, {51, 66}})},
        {"crown", 30, 38, 0.1, serials({{33.5, 35.5}, {32.5, 36.5}, {30.7, 37.7}})},
        // 42.2 degrees is a pavilion depth of 45.34 %, beyond Good's 45.3.
        {"pavilion", 39, 43, 0.1, serials({{40.5, 41.1}, {40.2, 41.4}, {39.6, 42.2}}), {{42.2, unusual}}},
        {"star", 40, 60, 5, serials({{45, 55}, {40, 60}})},
    };
    MainHA& ha = f.state.HAEngine();
    db::Connection& con = f.open(lab::HRDHeartsArrows);
    testing::expectGridAxes(
        hearts, unusual, testing::bestRows(con, "HA", {"Table", "Crown", "Pavilion", "Star"}),
        [&](size_t axis, const std::vector<double>& v) {
            SampleStone s = stone(v);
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

}  // namespace
}  // namespace facetrix
