// The FacetWare record: the measured values in FacetWare steps, the working values and
// the GIA engine's descriptions, and column 1 of the two GIA symmetry detail tables.

#include "common/grading_state.h"
#include "common/laboratory.h"
#include "common/result_panel.h"
#include "common/symmetry_state.h"
#include "engines/gia/gia_engine.h"
#include "engines/gia/gia_state.h"
#include "input/input_state.h"
#include "reportdb/record_writers.h"
#include "reportdb/report_db_fixture.h"

namespace facetrix::test {
namespace {

// Checks that SaveFacetDat writes one YK08_FACETWARE row with two sets of columns, ACT_ and RCT_,
// and fills column 1 of the two symmetry detail tables. SetUp gives nearly every source its own
// value, so that a figure taken from the wrong place shows in the row. Figures come from the
// rounded GIA values, the stone's texts, the FacetWare fields, the engine's result and the window.
// The tests then save and read the row back, or compare the detail tables in memory. A loaded
// stone and an open connection are both needed for a save.
struct FacetWareRecord : ReportDb {
    void SetUp() override {
        // The base set-up comes first, as the fixture's program and connection are used from here
        // on.
        ReportDb::SetUp();
        program.input.StoneLoaded = true;
        // While this is false, the save goes back to the stone as measured; the last test turns it
        // off for that reason.
        program.gia.FacetWareFormShown = true;
        // Source of the measured angles and heights, which are brought to steps: crown 34.3
        // becomes 34.5 and crown height 15.2 becomes 15 in halves, star 52.6 becomes 55 in fives,
        // pavilion 40.85 becomes 40.8 in fifths.
        auto& G = program.input.GiaRoundedParams;
        G.Diameter = 6.4567;
        G.Table = 56.6;
        G.CrownAngle = 34.3;
        G.PavilionAngle = 40.85;
        G.CrownHeight = 15.2;
        G.PavilionDepth = 43.1;
        G.Star = 52.6;
        G.LowerDepth = 77.62;
        G.LowerLength = 77.4;
        G.Culet = 0.6;
        G.TotalDepth = 61.54;
        G.Girdle = 3.26;
        G.GirdleMin = 2.84;
        G.GirdleMax = 3.66;
        G.StarAngle = 22.04;
        G.UpperAngle = 41.96;
        G.LowerHalvesAngle = 41.73f;
        // The recut set takes its angles from here, so they differ from the measured ones: crown
        // 34.75 becomes 35, where the measured 34.3 gives 34.5.
        stone({{stone::Diameter, "6.45"},
               {stone::Table, "57.3"},
               {stone::PavilionAngle, "40.75"},
               {stone::PavilionDepth, "43.2"},
               {stone::CrownAngle, "34.75"},
               {stone::CrownHeight, "15.6"},
               {stone::GirdleBezel, "3.24"},
               {stone::TotalDepth, "61.46"},
               {stone::CrownPainting, "0.6"},
               {stone::PavilionPainting, "0.4"}});
        // The ACT_ columns show the paintings with this sign and the RCT_ columns with the
        // opposite one: 0.6 against -0.6.
        program.input.FacetWareCrownPainting = 0.6;
        program.input.FacetWarePavilionPainting = 0.4;
        program.input.FacetWarePaintingSum = 1.0;
        program.input.FacetWareTotalDepth = "61.54";
        // These go into the recut columns as 50 and 80, while the measured star and lower half
        // give 55 and 75.
        program.gia.FacetWareStar = 50;
        program.gia.FacetWareLower = 80;
        program.gia.DigPaintText = "None";
        auto& gia = program.gia.GIAEngine(program);
        gia.result.girdleMinWord = "THIN";
        gia.result.girdleMaxWord = "MEDIUM";
        gia.result[gradeItem::Culet].word = "Pointed";
        program.grading.labPanels[lab::GIA].set(panelRow::NarrowMinWord, "THIN");  // GIA's tab's word
        // The panel on show holds a different word, so the record must read GIA's own panel and
        // not the visible one. No maximum word is set there, hence the dash in
        // ACT_FACETWARE_G_MAX_DESC.
        showRow(program.grading.panel, window(), panelRow::NarrowMinWord, "ANOTHER TAB'S WORD");
        window().aSYM.setText("Excellent");
        auto& measured = program.symmetry.SymDetailTable;
        measured[12][3] = "0.310";
        measured[13][3] = "0.520";
        measured[14][3] = "0.440";
        auto& recut = program.symmetry.RecutSymDetailTable;
        recut[12][5] = "0.31";
        recut[22][0] = "Very Good";
        // Markers: the save fills column 1 of the recut table but must leave rows 12 and 22 as
        // they were, whereas the measured table gets a dash in both.
        recut[12][1] = "kept";
        recut[22][1] = "kept";
    }
};

TEST_F(FacetWareRecord, BothColumnSetsTakeTheirFigures) {
    SaveFacetDat(program);
    // Saved a second time so that the figures are also checked after a repeated save; by then
    // column 1 of both detail tables has already been filled.
    SaveFacetDat(program);
    const Row r = row("YK08_FACETWARE");
    const std::pair<const char*, const char*> expected[] = {
        {"RID", "101"},
        {"ACT_FACETWARE_DIAMETER", "6.46"},
        {"ACT_FACETWARE_DEPTH_GIRDLE_FACET", "75"},
        {"ACT_FACETWARE_LENGTH_GIRDLE_FACET", "75"},
        {"ACT_FACETWARE_STAR_RATIO", "55"},
        {"ACT_FACETWARE_CROWN", "34.5"},
        {"ACT_FACETWARE_PAVILION", "40.8"},
        {"ACT_FACETWARE_CROWN_HEIGHT", "15"},
        {"ACT_FACETWARE_PAVILION_DEPTH", "43"},
        {"ACT_FACETWARE_TABLE", "57"},
        {"ACT_FACETWARE_UPPER", "42"},
        {"ACT_FACETWARE_LOWER", "41.8"},
        {"ACT_FACETWARE_STAR", "22"},
        {"ACT_FACETWARE_TOTALDEPTH", "61.5"},
        {"ACT_FACETWARE_GIRDLE_FW", "3"},
        {"ACT_FACETWARE_TOTALDEPTH_FW", "3.2"},
        {"ACT_FACETWARE_POLISH", "-"},
        {"ACT_FACETWARE_SYMMETRY", "Excellent"},
        {"ACT_FACETWARE_DIG_PAINT_GRD", "None"},
        {"ACT_FACETWARE_G_MIN_DESC", "THIN"},
        {"ACT_FACETWARE_G_MAX_DESC", "-"},
        {"ACT_FACETWARE_CRN_PAINT", "0.6"},
        {"ACT_FACETWARE_PAV_PAINT", "0.4"},
        {"ACT_FACETWARE_SUM_PAINT", "1"},
        {"ACT_FACETWARE_TOC", "0.310"},
        {"ACT_FACETWARE_TCA", "0.440"},
        {"ACT_FACETWARE_DIAMETER1", "6.457"},
        {"ACT_FACETWARE_UPPER1", "77.62"},
        {"ACT_FACETWARE_CROWN_HEIGHT1", "15.2"},
        {"RCT_FACETWARE_DIAMETER", "6.457"},
        {"RCT_FACETWARE_DEPTH_GIRDLE_FACET", "80"},
        {"RCT_FACETWARE_STAR_RATIO", "50"},
        {"RCT_FACETWARE_STAR", "50"},
        {"RCT_FACETWARE_LOWER", "80"},
        {"RCT_FACETWARE_TABLE", "57.3"},
        {"RCT_FACETWARE_CROWN", "35"},
        {"RCT_FACETWARE_PAVILION", "40.8"},
        {"RCT_FACETWARE_CROWN_HEIGHT", "15.5"},
        {"RCT_FACETWARE_GIRDLEMIN", "THIN"},
        {"RCT_FACETWARE_GIRDLEMAX", "MEDIUM"},
        {"RCT_FACETWARE_CULETSIZE", "Pointed"},
        {"RCT_FACETWARE_SYMMETRY", "Very Good"},
        {"RCT_FACETWARE_TOTALDEPTH", "61.5"},
        {"RCT_FACETWARE_CRN_PAINT", "-0.6"},
        {"RCT_FACETWARE_PAV_PAINT", "-0.4"},
        {"RCT_FACETWARE_SUM_PAINT", "-1.0"},
        {"RCT_FACETWARE_TOC", "0.31"},
        {"RCT_FACETWARE_COC", ""},
    };
    for (const auto& [name, value] : expected) EXPECT_EQ(r.at(name), value) << name;
    // Goes over every column of the row, including those not listed above: an empty text such as
    // RCT_FACETWARE_COC is accepted, a Null is not.
    for (const auto& [name, value] : r) EXPECT_NE(value, "<null>") << name << " is written";
}

// The row goes in once with both column sets: nothing updates it afterwards.
TEST_F(FacetWareRecord, TheRowIsWrittenByOneInsert) {
    // The triggers log each write by its kind and must exist before the save. An update after the
    // insert would add a "u" to the table.
    con.execute("Create temp table writes (kind TEXT)");
    con.execute(
        "Create temp trigger inserted after insert on YK08_FACETWARE begin insert into writes values ('i'); end");
    con.execute(
        "Create temp trigger updated after update on YK08_FACETWARE begin insert into writes values ('u'); end");
    SaveFacetDat(program);
    EXPECT_EQ(row("writes").at("kind"), "i");  // one row, the insert's
    const Row r = row("YK08_FACETWARE");
    EXPECT_EQ(r.at("ACT_FACETWARE_DIAMETER"), "6.46");
    EXPECT_EQ(r.at("RCT_FACETWARE_SUM_PAINT"), "-1.0");
}

TEST_F(FacetWareRecord, SymmetryDetailsTakeTheFiguresInColumnOne) {
    SaveFacetDat(program);
    const auto& measured = program.symmetry.SymDetailTable;
    const auto& recut = program.symmetry.RecutSymDetailTable;
    struct Case {
        int row;
        const char* measured;
        const char* recut;
    };
    // Girdle row 9 shows the rounding in halves on both sides of 3.25: the measured 3.26 goes up
    // to 3.5, the stone's 3.24 down to 3.0. Unlike the record, these texts keep a decimal, "57.0"
    // where the column has "57".
    const Case cases[] = {
        {0, "6.46", "6.45"},  {1, "57.0", "57.0"},   {2, "34.5", "35.0"}, {3, "40.8", "40.8"}, {4, "22.0", "22.0"},
        {5, "42.0", "42.0"},  {6, "41.8", "41.8"},   {7, "55.0", "50.0"}, {8, "75.0", "80.0"}, {9, "3.5", "3.0"},
        {10, "15.0", "15.5"}, {11, "43.0", "43.0"},  {12, "-", "kept"},   {14, "-", ""},       {15, "THIN", "THIN"},
        {17, "-", "-"},       {18, "61.54", "61.5"}, {19, "0.6", "-0.6"}, {21, "1", "-1.0"},   {22, "-", "kept"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(measured[c.row][1], c.measured) << "measured row " << c.row;
        EXPECT_EQ(recut[c.row][1], c.recut) << "recut row " << c.row;
    }
}

TEST_F(FacetWareRecord, NothingWithoutAStoneOrAConnection) {
    // An older row that a save would replace. The empty cell in row 12 is the second sign, since a
    // completed save puts a dash there.
    con.execute("INSERT INTO YK08_FACETWARE (RID) VALUES (7)");
    program.input.StoneLoaded = false;
    SaveFacetDat(program);
    EXPECT_EQ(row("YK08_FACETWARE").at("RID"), "7");
    EXPECT_EQ(program.symmetry.SymDetailTable[12][1], "");

    // The stone is loaded again so that the closed connection is the one thing left to stop the
    // save. The detail table must stay untouched as well, though it needs no database.
    program.input.StoneLoaded = true;
    con.close();
    SaveFacetDat(program);
    con.open(t.home() / "Reports.mdb");
    EXPECT_EQ(row("YK08_FACETWARE").at("RID"), "7");
    EXPECT_EQ(program.symmetry.SymDetailTable[12][1], "");
}

TEST_F(FacetWareRecord, BeforeTheDataEntryTheStoneAsMeasuredIsTaken) {
    // The whole stone is copied first, so the table is the one value in which the measured stone
    // and the proposal differ.
    program.input.ActualParams = program.input.StoneParams;
    program.input.ActualParams[stone::Table] = "55.9";
    program.input.MeasuredParamSet.Table = 55.9;       // "Actual" ends on the measured values
    program.input.StoneParams[stone::Table] = "60.1";  // a recut proposal
    program.gia.FacetWareFormShown = false;
    SaveFacetDat(program);
    EXPECT_EQ(row("YK08_FACETWARE").at("RCT_FACETWARE_TABLE"), "55.9");
    EXPECT_EQ(program.input.StoneParams[stone::Table], "55.9");
    // The proposal is not lost: the save puts the measured stone in StoneParams and keeps the 60.1
    // in RecutParams.
    EXPECT_EQ(program.input.RecutParams[stone::Table], "60.1");
}

}  // namespace
}  // namespace facetrix::test
