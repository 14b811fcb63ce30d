// The shipped grading databases of the table-lookup laboratories at the upper end of each
// main band: a value on the end keeps the band's class, one step beyond takes a worse one.
// The expected classes are the published figures the databases rest on (see the headers
// of data/db/*/): GIA's Excellent envelope (table 52-62, crown angle 31.5-36.5, total depth
// 57.5-63) for HRD 2009's Excellent; the HRD proportion chart (Very Good to table 66, crown
// angle 37.7, pavilion angle 42.2, crown height 16.0, pavilion depth 45.0, total depth 63.9;
// Good to 70, 40.6, 43.1, 18.0, 46.5, 66.9; its gaps of one printed step closed halfway) for
// HRD 2009's Very Good and Good and for Hearts & Arrows' Good; the AGS Ideal envelope
// (table 52.4-57.5, crown angle 33.7-35.8) and the older AGS chart's grade 2 (table to 61,
// crown angle to 36.5) for AGS and AGS Gold. They are written out here, never read from
// the installed databases.
#include "common/lab_result.h"
#include "engine_fixture.h"
#include "sample_stones.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace facetrix {
namespace {

struct Hrd2009Edge {
    std::string SampleStone::*field;
    const char* value;
    gradeItem::Item item;
    const char* expected;
};

TEST(PublishedBandEdges, Hrd2009KeepsEachBandToItsUpperEnd) {
    EngineFixture f;
    f.installAll();
    auto& hrd = f.state.HRD2009Engine();
    using S = SampleStone;
    using namespace gradeItem;
    const Hrd2009Edge edges[] = {
        {&S::table, "62", Table, "Excellent"},
        {&S::table, "62.1", Table, "Very Good"},
        {&S::table, "66.5", Table, "Very Good"},
        {&S::table, "66.6", Table, "Good"},
        {&S::table, "70.5", Table, "Good"},
        {&S::table, "70.6", Table, "Unusual"},
        {&S::crown, "36.5", CrownAngle, "Excellent"},
        {&S::crown, "36.6", CrownAngle, "Very Good"},
        {&S::crown, "37.75", CrownAngle, "Very Good"},
        {&S::crown, "37.8", CrownAngle, "Good"},
        {&S::crown, "40.65", CrownAngle, "Good"},
        {&S::crown, "40.7", CrownAngle, "Unusual"},
        {&S::totalDepth, "63", TotalDepth, "Excellent"},
        {&S::totalDepth, "63.1", TotalDepth, "Very Good"},
        {&S::totalDepth, "63.95", TotalDepth, "Very Good"},
        {&S::totalDepth, "64", TotalDepth, "Good"},
        {&S::totalDepth, "66.95", TotalDepth, "Good"},
        {&S::totalDepth, "67", TotalDepth, "Unusual"},
        {&S::pavilion, "42.25", PavilionAngle, "Very Good"},
        {&S::pavilion, "42.3", PavilionAngle, "Good"},
        {&S::pavilion, "43.15", PavilionAngle, "Good"},
        {&S::pavilion, "43.2", PavilionAngle, "Unusual"},
        {&S::crownHeight, "16.25", CrownHeight, "Very Good"},
        {&S::crownHeight, "16.3", CrownHeight, "Good"},
        {&S::crownHeight, "18.25", CrownHeight, "Good"},
        {&S::crownHeight, "18.3", CrownHeight, "Unusual"},
        {&S::pavilionDepth, "45.25", PavilionDepth, "Very Good"},
        {&S::pavilionDepth, "45.3", PavilionDepth, "Good"},
        {&S::pavilionDepth, "46.75", PavilionDepth, "Good"},
        {&S::pavilionDepth, "46.8", PavilionDepth, "Unusual"},
    };
    for (const Hrd2009Edge& e : edges) {
        SampleStone s = kWellCut;
        s.*e.field = e.value;
        grade(hrd, s);
        EXPECT_EQ(hrd.result[e.item].name, e.expected) << e.value;
    }
}

// The proportion serial (table, crown and pavilion together) of a stone that is the
// well-cut sample but for one value; a band's end keeps its serial, the next grid
// step beyond takes a worse one.
struct ProportionEdge {
    std::string SampleStone::*field;
    const char* value;
    int best;     // the serial the value keeps
    bool beyond;  // the value lies one grid step past the band: its serial is worse
};

void expectProportionEdges(AgsEngineCore& engine, const char* name, std::initializer_list<ProportionEdge> edges) {
    for (const ProportionEdge& e : edges) {
        SampleStone s = kWellCut;
        s.table = "56";
        s.*e.field = e.value;
        grade(engine, s);
        const int serial = std::stoi(engine.result[gradeItem::Proportions].serial);
        if (e.beyond)
            EXPECT_GT(serial, e.best) << name << " " << e.value;
        else
            EXPECT_EQ(serial, e.best) << name << " " << e.value;
    }
}

TEST(PublishedBandEdges, AgsAndAgsGoldKeepIdealAndGradeTwoToTheirUpperEnds) {
    EngineFixture f;
    f.installAll();
    using S = SampleStone;
    // The AGS grid takes whole tables and crown angles on even tenths; AGS Gold crown angles
    // on half degrees.
    expectProportionEdges(f.state.AGSEngine(), "AGS",
                          {{&S::table, "57", 0, false},
                           {&S::table, "58", 0, true},
                           {&S::table, "61", 2, false},
                           {&S::table, "62", 2, true},
                           {&S::crown, "35.8", 0, false},
                           {&S::crown, "36", 0, true},
                           {&S::crown, "36.4", 2, false},
                           {&S::crown, "36.6", 2, true}});
    expectProportionEdges(f.state.AGSGoldEngine(), "AGS Gold",
                          {{&S::table, "57", 0, false},
                           {&S::table, "58", 0, true},
                           {&S::table, "61", 2, false},
                           {&S::table, "62", 2, true},
                           {&S::crown, "35.5", 0, false},
                           {&S::crown, "36", 0, true}});
}

// Hearts & Arrows' Good is the HRD chart's Very Good envelope; beyond it, Unusual.
TEST(PublishedBandEdges, HeartsAndArrowsGoodEndsWithTheChartsVeryGood) {
    EngineFixture f;
    f.installAll();
    auto& ha = f.state.HAEngine();
    struct Edge {
        const char* table;
        const char* crown;
        const char* expected;
    };
    for (const Edge e : {Edge{"66", "34.5", "Good"}, Edge{"67", "34.5", "Unusual"}, Edge{"60", "37.7", "Good"},
                         Edge{"60", "37.8", "Unusual"}}) {
        SampleStone s = kWellCut;
        s.table = e.table;
        s.crown = e.crown;
        grade(ha, s);
        EXPECT_EQ(ha.result[gradeItem::Proportions].name, e.expected) << "table " << e.table << ", crown " << e.crown;
    }
}

}  // namespace
}  // namespace facetrix
