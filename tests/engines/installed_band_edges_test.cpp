// Every band table of the shipped grading databases (a table of Serial, Min and Max rows),
// walked at both ends of every band, the installed ones and the pinned ones alike, through
// the lookup the engines grade with: the value on an end, the hundredth on its side and the
// hundredth beyond take the serial the pinned bands below give them (the first band by
// serial that holds the value; none: the laboratory's worst class). A table installed
// without pinned bands here fails, so the walk reaches every band of every database.
//
// The pinned bands are the figures the data rests on, written out here and never read from
// the installed databases (why each figure is what it is: the comments of data/db/*/ and
// data/gia/*/10_rows.sql):
// - HRD 2009: Very Good and Good the HRD proportion chart with its gaps closed halfway,
//   Excellent GIA's Excellent envelope and the published ideal ranges; the girdle, culet,
//   balance, halves, star, fish-eye and kozibe bands our own;
// - HRD Hearts & Arrows: the HRD chart's girdle one class up, the narrow points one point
//   thinner, lower halves 75-82 inside GIA's 70-85, the chart's culet;
// - AGS and AGS Gold: the AGS-style girdle and culet word bounds, GIA's Excellent star and
//   lower-half ranges widened, the spread deduction our own (none to 8 %, then a grade for
//   every further 4 %);
// - GIA and IIDGR: GIA's five-grade envelopes (total depth, table, crown angle, crown
//   height, pavilion angle), its Excellent star, lower-half and girdle ranges (Thin to
//   Slightly Thick at the valleys, each band to just below the next word), its culet
//   limits, and the model's own girdle, waviness and spread bands (data/gia/README.md).
#include "common/laboratory.h"
#include "engine_fixture.h"
#include "engines/main_fnc.h"
#include "platform/db/recordset.h"
#include "platform/text_case.h"
#include "support/band_walk.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace facetrix {
namespace {

using facetrix::testing::Band;
using facetrix::testing::serials;

struct PinnedDatabase {
    int lab;
    int worst;  // the serial outside every band
    std::map<std::string, std::vector<Band>> tables;
};

std::vector<PinnedDatabase> pinnedDatabases() {
    const auto hrdTable = serials({{53, 62}, {52.5, 66.5}, {50.5, 70.5}});
    const auto hrdGirdle = serials({{1.75, 4.75}, {1.25, 5.25}, {0.75, 7.75}});
    const auto hrdHalves = serials({{72, 85}, {65, 88}, {60, 92}});
    const PinnedDatabase hrd{lab::HRD2009,
                             3,
                             {{"TABLE_SIZE", hrdTable},
                              {"CROWN_HEIGHT", serials({{12.0, 16.0}, {10.75, 16.25}, {8.75, 18.25}})},
                              {"PAVILION_DEPTH", serials({{42.0, 44.5}, {41.25, 45.25}, {39.75, 46.75}})},
                              {"CROWN_ANGLE", serials({{32.0, 36.5}, {30.65, 37.75}, {26.95, 40.65}})},
                              {"PAVILION_ANGLE", serials({{40.4, 41.6}, {39.55, 42.25}, {38.45, 43.15}})},
                              {"TOTALDEPTH", serials({{57.5, 63.0}, {55.45, 63.95}, {52.95, 66.95}})},
                              {"GIRDLE", hrdGirdle},
                              {"GIRDLE_BONE", hrdGirdle},
                              {"GIRDLE_BEZEL", hrdGirdle},
                              {"GIRDLE_NARROW", hrdGirdle},
                              {"CULET", serials({{0, 1.0}, {0, 1.95}, {0, 3.95}})},
                              {"SUM_AB", serials({{73.5, 77.0}, {72.0, 78.5}, {69.0, 81.0}})},
                              {"HALVES", hrdHalves},
                              {"LOWERFACET", hrdHalves},
                              {"STAR", serials({{42, 62}, {38, 66}, {33, 70}})},
                              {"FISHEYE", serials({{-90, 3}, {3, 5}, {5, 8}})},
                              {"KOZIBE", serials({{0, 1}, {1, 2}, {2, 3}})}}};
    const PinnedDatabase hearts{lab::HRDHeartsArrows,
                                3,
                                {{"GIRDLE_BEZEL", serials({{1.75, 4.75}, {0.75, 7.75}, {0.25, 8.5}})},
                                 {"GIRDLE_NARROW", serials({{0.75, 4.75}, {0.25, 7.75}, {0, 8.5}})},
                                 {"LOWERFACET", serials({{75, 82}, {70, 85}, {60, 90}})},
                                 {"CULET", serials({{0, 1.95}, {1.95, 2.95}, {2.95, 3.95}})}}};
    // AGS skips serials: its sub-grades cost whole grades of its scale.
    const std::vector<Band> agsThick = {{"0", 0, 4.5}, {"1", 4.5, 5.5}, {"3", 5.5, 7.0}, {"6", 7.0, 99}};
    const std::map<std::string, std::vector<Band>> ags = {
        {"GIRDLE_BEZEL", agsThick},
        {"GIRDLE_BONE", agsThick},
        {"GIRDLE_NARROW", {{"0", 1.0, 99}, {"1", 0.4, 1.0}, {"6", 0, 0.4}}},
        {"STAR", {{"0", 40, 65}, {"1", 35, 70}, {"3", 30, 75}, {"5", 0, 100}}},
        {"LOWERFACET", {{"0", 70, 85}, {"1", 65, 88}, {"3", 60, 90}, {"5", 0, 100}}},
        {"CULET", {{"0", 0, 0.09}, {"1", 0.09, 0.22}, {"3", 0.22, 0.40}, {"6", 0.40, 0.80}, {"9", 0.80, 99}}},
        // The spread deduction (AGS Gold adds it; a word table, its words walked with the others).
        {"SPREAD", serials({{-99, 8}, {8, 12}, {12, 16}, {16, 999}})},
    };
    const auto totalDepth = serials({{57.5, 63.0}, {56.0, 64.5}, {53.2, 66.5}, {51.1, 70.2}, {0, 100}});
    const auto bezel = serials({{1.5, 4.5}, {1.0, 6.0}, {0.7, 7.0}, {0.5, 10.5}, {0, 100}});
    const auto bone = serials({{1.5, 5.0}, {1.0, 6.5}, {0.7, 7.5}, {0.5, 11.0}, {0, 100}});
    const auto valleys = serials({{0.75, 2.949}, {0.5, 4.149}, {0.3, 6.149}, {0.1, 10.0}, {0, 100}});
    const auto culet = serials({{0, 2.249}, {0, 3.749}, {0, 8.749}, {0, 13.749}, {0, 100}});
    const auto spread = serials({{-6, 6}, {-10, 10}, {-15, 15}, {-22, 22}, {-100, 100}});
    const auto star = serials({{45, 65}, {40, 70}, {35, 75}, {30, 80}, {0, 100}});
    const auto lowerHalf = serials({{70, 85}, {65, 90}, {60, 95}, {55, 100}, {0, 100}});
    const PinnedDatabase gia{lab::GIA,
                             4,
                             {{"GIRDLE_BEZEL", bezel},
                              {"FWCALCGIRDLE", bezel},
                              {"GIRDLE_BONE", bone},
                              {"GIRDLE_NARROW", valleys},
                              {"TOTALDEPTH", totalDepth},
                              {"GIRDLE_WAVY", serials({{0, 1.2}, {0, 2.0}, {0, 3.0}, {0, 4.5}, {0, 100}})},
                              {"CULET", culet},
                              {"SPREAD", spread},
                              {"STAR", star},
                              {"LOWERFACET", lowerHalf}}};
    const PinnedDatabase iidgr{
        lab::IIDGR,
        4,
        {{"Table_", serials({{52, 62}, {50, 66}, {47, 69}, {44, 72}, {0, 100}})},
         {"TOTALDEPTH_", totalDepth},
         {"CROWNANGLE_", serials({{31.5, 36.5}, {26.5, 38.5}, {22, 40}, {20, 41.5}, {0, 90}})},
         {"CROWNHEIGHT_", serials({{12, 17}, {10.5, 18}, {9, 19.5}, {7, 21}, {0, 100}})},
         {"PAVILIONANGLE_", serials({{40.6, 41.8}, {39.8, 42.2}, {38.8, 43.0}, {37.4, 43.8}, {0, 90}})},
         {"GIRDLE_NARROW_MIN", valleys},
         {"GIRDLE_BEZEL_MAX", bone},
         {"GIRDLE_BEZEL", bezel},
         {"STAR", star},
         {"LOWERFACET", lowerHalf},
         {"CULET", culet},
         {"SPREAD", spread}}};
    return {hrd, hearts, {lab::AGS, 10, ags}, {lab::AGSGold, 10, ags}, gia, iidgr};
}

// The installed band tables of a database: every table whose columns are Serial, Min and
// Max, and the pinned tables that hold them beside words (AGS's spread), with their rows in
// serial order.
std::map<std::string, std::vector<Band>> installedBandTables(db::Connection& con,
                                                             const std::map<std::string, std::vector<Band>>& pinned) {
    const std::set<std::string> bandColumns = {"SERIAL", "MIN", "MAX"};
    std::map<std::string, std::vector<Band>> tables;
    for (const std::string& table : con.tableNames()) {
        db::Recordset rs;
        rs.open(con, "Select * from \"" + table + "\"");
        std::set<std::string> columns;
        for (const std::string& name : rs.fieldNames()) columns.insert(platform::toUpperAscii(name));
        const bool withWords = pinned.count(table) &&
                               std::includes(columns.begin(), columns.end(), bandColumns.begin(), bandColumns.end());
        if (columns != bandColumns && !withWords) continue;
        rs.close();
        rs.open(con, "Select * from \"" + table + "\" order by Serial");
        auto& bands = tables[table];
        for (; !rs.isEOF(); rs.moveNext())
            bands.push_back({rs.field("Serial").toText(), rs.field("Min").toNumber(), rs.field("Max").toNumber()});
    }
    return tables;
}

TEST(InstalledBands, EveryRangeTableKeepsEachBandToBothEnds) {
    EngineFixture f;
    f.installAll();
    f.install("GIA2006.mdb");
    f.install("IIDGR2016.mdb");
    // Off the brilliant every table is read as installed.
    f.host->cutting = "Rough";
    for (const PinnedDatabase& pinned : pinnedDatabases()) {
        db::Connection& con = f.open(pinned.lab);
        const std::string file = labDatabaseName(pinned.lab).file;
        const auto installed = installedBandTables(con, pinned.tables);
        std::set<std::string> installedNames, pinnedNames;
        for (const auto& [name, bands] : installed) installedNames.insert(name);
        for (const auto& [name, bands] : pinned.tables) pinnedNames.insert(name);
        EXPECT_EQ(installedNames, pinnedNames) << file << ": every band table installed is pinned here";
        for (const auto& [table, bands] : pinned.tables) {
            const auto it = installed.find(table);
            const std::vector<Band> none;
            facetrix::testing::expectBandEnds(
                bands, it == installed.end() ? none : it->second, std::to_string(pinned.worst),
                [&, name = table](double v) { return std::to_string(f.fnc().eGetData(v, name, con)); },
                file + " " + table);
        }
    }
}

}  // namespace
}  // namespace facetrix
