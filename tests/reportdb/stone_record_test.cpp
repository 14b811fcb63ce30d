// The stone record: its columns and their sources, the FacetWare girdle figures, the
// grade tables refreshed after it and the "*" marks of the recut record.

#include "reportdb/stone_record.h"

#include "common/app_state.h"
#include "common/grading_state.h"
#include "common/laboratory.h"
#include "common/result_panel.h"
#include "engines/engine_state.h"
#include "engines/gia/gia_engine.h"
#include "engines/gia/gia_state.h"
#include "grading/lab_results.h"
#include "input/input_state.h"
#include "reportdb/record_writers.h"
#include "reportdb/report_db_fixture.h"
#include "reportdb/reports_connection.h"

#include <filesystem>
#include <set>

namespace facetrix::test {
namespace {

namespace fs = std::filesystem;

// The grade columns the writer leaves to the table (no value of its own).
const std::set<std::string> kOpenColumns = {
    "AGS_TPC_GRADE",
    "AGS_LOWER_HALVES_GRADE",
    "AGS_STAR_GRADE",
    "AGS_GIRDLE_BEZEL_MAX_GRADE",
    "AGS_GIRDLE_BONE_MAX_GRADE",
    "AGS_GIRDLE_NARROW_MIN_GRADE",
    "AGS_GIRDLE_BEZEL_MIN_DESCRIPTION",
    "AGS_GIRDLE_BEZEL_MAX_DESCRIPTION",
    "AGS_GIRDLE_BONE_MIN_DESCRIPTION",
    "AGS_GIRDLE_BONE_MAX_DESCRIPTION",
    "AGS_GIRDLE_NARROW_MIN_DESCRIPTION",
    "AGS_GIRDLE_NARROW_MAX_DESCRIPTION",
    "AGS_FINAL_GIRDLE_GRADE",
    "AGS_FINAL_GIRDLE_DESCRIPTION",
    "AGS_CULET_GRADE",
    "AGS_CULET_DESCRIPTION",
    "GIA_GIRDLE_TYPE_GRADE",
    "GIA_GIRDLE_TYPE_DESCRIPTION",
};

// Runs SetDBData on a temporary reports database and reads back the record, the grade tables
// refreshed after it and the marks on the recut record. SetUp loads the window, then fills the
// working stone that the tests vary. The prefix steers the write: ACT_ takes the measured weight
// and fills the A_ side of the grade tables, RCT_ takes the estimated weight and fills the R_
// side. Marks compare the stored YK08_RECUT row with the stored YK08_ACTUAL row, so they depend on
// which of the two was written before and with what values.
struct StoneRecord : ReportDb {
    void SetUp() override {
        ReportDb::SetUp();
        // The worked example: table 56.7, pavilion 40.83, crown 34.62, total depth 61.54.
        stone({{stone::Diameter, "6.450"},
               {stone::Table, "56.7"},
               {stone::PavilionAngle, "40.83"},
               {stone::CrownAngle, "34.62"},
               {stone::GirdleBezel, "3.24"},
               {stone::CrownHeightBoneDev, "0.05"},
               {stone::TotalDepth, "61.54"},
               {stone::CuttingType, "Brilliant"},
               {stone::Weight, "1.0065"},
               {stone::EstimatedWeight, "0.9120"},
               {stone::LowerHalf, "78.00"},
               {stone::LowerGirdleDepth, "77.60"}});
        // Without this flag the pattern, paint, border line and identification columns stay Null,
        // as a later test shows by clearing it.
        program.input.StoneLoaded = true;
        // The pattern grade test changes the AGS serial to reach a pair the GIA database holds,
        // "1", or one it lacks, "99"; the GIA serial stays "0".
        program.gia.GIAEngine(program).result[gradeItem::Proportions].serial = "0";
        program.engines.AGSEngine().result[gradeItem::Proportions].serial = "0";
    }
    // The columns of a row left Null, without their record prefix.
    static std::set<std::string> nullColumns(const Row& row, const std::string& prefix) {
        std::set<std::string> names;
        for (const auto& [name, value] : row)
            if (value == "<null>") names.insert(name.rfind(prefix, 0) == 0 ? name.substr(prefix.size()) : name);
        // "ACT_AGS_TPC_GRADE" becomes "AGS_TPC_GRADE", while names without the prefix, such as
        // Shape, stay whole. That lets one list of open columns serve for both the ACT_ and the
        // RCT_ record.
        return names;
    }
};

TEST_F(StoneRecord, EveryColumnButTheOpenOnesIsWrittenOnBothSides) {
    SetDBData(program, "YK08_ACTUAL", "ACT_");
    SetDBData(program, "YK08_RECUT", "RCT_");
    // Equality of the sets catches both a column that is no longer written and an open column that
    // starts to get a value.
    EXPECT_EQ(nullColumns(row("YK08_ACTUAL"), "ACT_"), kOpenColumns);
    EXPECT_EQ(nullColumns(row("YK08_RECUT"), "RCT_"), kOpenColumns);
    EXPECT_TRUE(program.recordWriters.Rec.isOpen()) << "Rec stays open on the table";
}

TEST_F(StoneRecord, ColumnsTakeTheirSources) {
    auto& w = window();
    // Each laboratory's columns take its own rows, whichever tab the panel shows.
    auto& gia = program.grading.labPanels[lab::GIA];
    // The Deduction row feeds ACT_GIA_SPREAD, while ACT_GIA_DEDUCTION stays "-". On the AGS side
    // the same row feeds both the spread and the deduction column.
    gia.set(panelRow::Deduction, "Spread VG");
    gia.set(panelRow::Lower, "Lower EX");
    // The average bezel word comes from this panel, unlike the narrow minimum and final girdle
    // words below, which come from the engine result.
    gia.set(panelRow::BezelAvgWord, "MEDIUM");
    program.grading.labPanels[lab::AGS].set(panelRow::Deduction, "AGS deduction");
    showRow(program.grading.panel, w, panelRow::Deduction, "another tab's spread");
    showRow(program.grading.panel, w, panelRow::Lower, "another tab's lower halves");
    // The girdle words of the GIA block are the GIA engine's, not those the window shows.
    showRow(program.grading.panel, w, panelRow::NarrowMinWord, "ANOTHER LABORATORY'S WORD");
    showRow(program.grading.panel, w, panelRow::GirdleWord, "THIN - SLIGHTLY THICK");
    program.gia.GIAEngine(program).result.girdle[4].word = "THIN";
    program.gia.GIAEngine(program).result[gradeItem::FinalGirdle].word = "THIN - MEDIUM";
    // This one field fills the symmetry grade of both laboratories.
    w.aSYM.setText("Very Good");
    w.FWTht.setText("61.9");
    // The label column keeps the whole shown text, "Stone_ID= " included, while STONE_ID and
    // STONE_ID_Cntr take the bare "S-1" and "2" from the input state.
    showRow(program.grading.panel, w, panelRow::StoneName, "Stone_ID= S-1_2");
    showRow(program.grading.panel, w, panelRow::CutBorder, "CUT-Degrades Border-Line");
    shownResult(program, lab::AGS).grade = "AGS Ideal";
    shownResult(program, lab::GIA).grade = "Excellent";
    // The paint sum column takes the item's name, where the final girdle description takes its
    // word.
    program.gia.GIAEngine(program).result[gradeItem::PaintSum].name = "EX";
    program.input.StoneId = "S-1";
    program.input.StoneIdCounter = "2";
    // With this flag on, the yes/no column ACT_Load is expected to hold -1, its value for Yes.
    program.input.ExportOpenedByMenu = true;

    SetDBData(program, "YK08_ACTUAL", "ACT_");
    const Row r = row("YK08_ACTUAL");
    // Some sources are not obvious from the column names. ACT_GIRDLE_TYPE holds the 0.05 given as
    // CrownHeightBoneDev. The three FW_GRD columns are the girdle figures: 3.57 as computed, 4 as
    // its step, and 3 as the bezel value 3.24 rounded to a half step.
    const std::pair<const char*, const char*> expected[] = {
        {"RID", "101"},
        {"Shape", "Brilliant"},
        {"ACT_Weight", "1.0065"},
        {"ACT_TABLE_PC", "56.7"},
        {"ACT_LOWER_HALVES_PC", "78.00"},
        {"ACT_GIRDLE_TYPE", "0.05"},
        {"ACT_AGS_GIRDLE_BEZEL_GRADE", "-"},
        {"ACT_AGS_SPREAD", "AGS deduction"},
        {"ACT_AGS_DEDUCTION", "AGS deduction"},
        {"ACT_AGS_SYMMETRY_GRADE", "Very Good"},
        {"ACT_AGS_OVERALL_GRADE", "AGS Ideal"},
        {"ACT_GIA_LOWER_HALVES_GRADE", "Lower EX"},
        {"ACT_GIA_GIRDLE_BEZEL_GRADE", ""},
        {"ACT_GIA_GIRDLE_BEZEL_MIN_GRADE", "-"},
        {"ACT_GIA_GIRDLE_BEZEL_DESCRIPTION", "MEDIUM"},
        {"ACT_GIA_GIRDLE_NARROW_MIN_DESCRIPTION", "THIN"},
        {"ACT_GIA_GIRDLE_NARROW_MAX_DESCRIPTION", ""},
        {"ACT_GIA_FINAL_GIRDLE_DESCRIPTION", "THIN - MEDIUM"},
        {"ACT_GIA_SPREAD", "Spread VG"},
        {"ACT_GIA_DEDUCTION", "-"},
        {"ACT_GIA_SYMMETRY_GRADE", "Very Good"},
        {"ACT_GIA_OVERALL_GRADE", "Excellent"},
        {"ACT_GIA_FW_GRD1", "3.57"},
        {"ACT_GIA_FW_GRD2", "4"},
        {"ACT_GIA_FW_GRD", "3"},
        {"ACT_GIA_FW_THT", "61.9"},
        {"ACT_GIA_DIG_PAINT_SUM", "EX"},
        {"ACT_GIA_BORDER_LINE", "CUT-Degrades Border-Line"},
        {"ACT_GIA_BORDER_LINE_SYM", "SAFE SYM BORDER"},
        {"ACT_STONE_ID", "S-1"},
        {"ACT_STONE_ID_Cntr", "2"},
        {"ACT_STONE_ID_label", "Stone_ID= S-1_2"},
        {"ACT_Load", "-1"},
    };
    for (const auto& [column, value] : expected) EXPECT_EQ(r.at(column), value) << column;
}

TEST_F(StoneRecord, WeightColumnFollowsThePrefix) {
    struct Case {
        const char* table;
        const char* prefix;
        const char* weight;
    };
    // The last case writes an RCT_ record while a differing actual record exists and still expects
    // no "*", so marking belongs to the YK08_RECUT table and not to the prefix.
    const Case cases[] = {
        {"YK08_RECUT", "RCT_", "0.9120"},  // first, so that no actual record marks it
        {"YK08_ACTUAL", "ACT_", "1.0065"},
        {"YK08_AutoGrade_0", "RCT_", "0.9120"},
    };
    for (const auto& c : cases) {
        SetDBData(program, c.table, c.prefix);
        EXPECT_EQ(row(c.table).at(std::string(c.prefix) + "Weight"), c.weight) << c.table;
    }
}

TEST_F(StoneRecord, WithoutAStoneThePatternToIdentificationColumnsStayEmpty) {
    program.input.StoneLoaded = false;
    SetDBData(program, "YK08_ACTUAL", "ACT_");
    // The writer must leave these columns Null instead of writing "-" or an empty text, since
    // nullColumns collects Null values alone.
    std::set<std::string> expected = kOpenColumns;
    for (const char* name : {"GIA_PAT_GRADE", "GIA_GIRDLE_WAVY", "GIA_DIG_PAINT_CRN", "GIA_DIG_PAINT_PAV",
                             "GIA_DIG_PAINT_SUM", "GIA_BORDER_LINE", "GIA_BORDER_LINE_SYM", "STONE_ID", "STONE_ID_Cntr",
                             "STONE_ID_with_Cntr", "STONE_ID_label"})
        expected.insert(name);
    const Row r = row("YK08_ACTUAL");
    EXPECT_EQ(nullColumns(r, "ACT_"), expected);
    EXPECT_EQ(r.at("ACT_Load"), "0") << "a yes/no column holds No when unset";
    // The girdle figures come from the stone parameters and are written whether or not a stone
    // counts as loaded.
    EXPECT_EQ(r.at("ACT_GIA_FW_GRD1"), "3.57");
}

// A closed connection (the Reports window closes it) is opened again and the record
// written; one that cannot be opened leaves every table as it was and says why.
TEST_F(StoneRecord, AClosedConnectionIsOpenedAgainOrTheRecordRefused) {
    const auto file = t.home() / "Reports.mdb";
    con.execute("INSERT INTO YK08_ACTUAL (RID, Shape) VALUES (7, 'old')");
    con.close();
    // The file is moved aside, not deleted, so that the same database with its row 7 can be put
    // back and checked for changes.
    fs::rename(file, t.home() / "aside.mdb");
    t.dialogs.answerMsgBox(platform::MsgBoxResult::No);  // no copy from the backup
    SetDBData(program, "YK08_ACTUAL", "ACT_");
    EXPECT_FALSE(con.isOpen());
    EXPECT_NE(program.app.recordsRefused.find("the file is missing"), std::string::npos) << program.app.recordsRefused;
    fs::rename(t.home() / "aside.mdb", file);
    // The refused call left the connection closed, so the test has to open it before it can read
    // the tables.
    con.open(file);
    EXPECT_EQ(row("YK08_ACTUAL").at("RID"), "7");
    EXPECT_TRUE(rows("YK08_AGS").empty());

    // The text of the first refusal is still there; without clearing it, the check for an empty
    // text after the second call would fail.
    program.app.recordsRefused.clear();
    con.close();
    // The file is back in place, so this call must open the connection itself and go on to write
    // the record and its grade tables.
    SetDBData(program, "YK08_ACTUAL", "ACT_");
    ASSERT_TRUE(con.isOpen());
    EXPECT_EQ(program.app.recordsRefused, "");
    EXPECT_EQ(row("YK08_ACTUAL").at("RID"), "101");
    EXPECT_EQ(row("YK08_ACTUAL").at("Shape"), "Brilliant");
    EXPECT_FALSE(rows("YK08_AGS").empty());
}

TEST_F(StoneRecord, EachSideRefreshesItsGradeTablesAndAnyOtherPrefixNone) {
    shownResult(program, lab::AGS).grade = "AGS Ideal";
    // Shape carries no prefix, so it is written even under XYZ_. That shows the call did write the
    // record and just left the grade tables alone.
    SetDBData(program, "YK08_ACTUAL", "XYZ_");
    EXPECT_TRUE(rows("YK08_AGS").empty());
    EXPECT_EQ(row("YK08_ACTUAL").at("Shape"), "Brilliant");

    SetDBData(program, "YK08_RECUT", "RCT_");
    Row ags = row("YK08_AGS");
    EXPECT_EQ(ags.at("R_OVERALL"), "AGS Ideal");
    EXPECT_EQ(ags.at("A_OVERALL"), "<null>");
    // Both sides share the one row of YK08_AGS: this call must fill the A_ column that the recut
    // record left Null, without adding a second row.
    SetDBData(program, "YK08_ACTUAL", "ACT_");
    EXPECT_EQ(row("YK08_AGS").at("A_OVERALL"), "AGS Ideal");
}

TEST_F(StoneRecord, RecutValuesThatDifferFromTheActualOnesAreMarked) {
    // P refers to the live stone parameters, so each change below goes into the next record
    // written.
    auto& P = program.input.StoneParams;
    SetDBData(program, "YK08_ACTUAL", "ACT_");
    SetDBData(program, "YK08_RECUT", "RCT_");
    Row recut = row("YK08_RECUT");
    EXPECT_EQ(recut.at("RCT_Weight"), "0.9120*") << "only the weight differs";
    EXPECT_EQ(recut.at("RCT_TABLE_PC"), "56.7");
    EXPECT_EQ(recut.at("RID"), "101");

    // A recut proposal with another table, written and then the actual record again (and
    // again): each differing value keeps the one mark the recut record got.
    P[stone::Table] = "57.0";
    SetDBData(program, "YK08_RECUT", "RCT_");
    // The old table value is put back before the actual record is written, so the two stored rows
    // keep differing: 57.0 on the recut side and 56.7 on the actual side.
    P[stone::Table] = "56.7";
    SetDBData(program, "YK08_ACTUAL", "ACT_");
    // Writing the actual record compares again with a recut value that already reads "57.0*". The
    // mark must not count as part of the value or pile up to "57.0**".
    SetDBData(program, "YK08_ACTUAL", "ACT_");
    recut = row("YK08_RECUT");
    EXPECT_EQ(recut.at("RCT_TABLE_PC"), "57.0*");
    EXPECT_EQ(recut.at("RCT_Weight"), "0.9120*");
    EXPECT_EQ(recut.at("RCT_DIAMETER_1"), "6.450");
    EXPECT_EQ(recut.at("RCT_AGS_TPC_GRADE"), "<null>") << "a value missing on both sides";
    EXPECT_EQ(recut.at("RCT_Load"), "0");

    // The actual record taking the recut's table: the table is no longer marked.
    P[stone::Table] = "57.0";
    // The stored "57.0*" now equals the actual "57.0" apart from its mark, so a new comparison
    // must take the mark off without the recut record being written again.
    SetDBData(program, "YK08_ACTUAL", "ACT_");
    EXPECT_EQ(row("YK08_RECUT").at("RCT_TABLE_PC"), "57.0");
}

TEST_F(StoneRecord, NullOnEitherSideAndAnEmptyRecutTableMarkNothing) {
    SetDBData(program, "YK08_ACTUAL", "ACT_");
    // With no recut row there is nothing to compare, and marking must neither fail nor add a row.
    con.execute("DELETE FROM YK08_RECUT");
    markRecutRecord(program);
    EXPECT_TRUE(rows("YK08_RECUT").empty());

    // The row sets up one case per column: Shape differs from "Brilliant" in letter case alone,
    // the table is Null on the recut side, and the spread becomes Null on the actual side. Just
    // the first may get a mark. Calling markRecutRecord directly keeps these values from being
    // overwritten by a new record.
    con.execute("INSERT INTO YK08_RECUT (RID, Shape, RCT_TABLE_PC, RCT_Spread) VALUES (101, 'brilliant', NULL, 'x')");
    con.execute("UPDATE YK08_ACTUAL SET ACT_Spread = NULL");
    markRecutRecord(program);
    const Row recut = row("YK08_RECUT");
    EXPECT_EQ(recut.at("Shape"), "brilliant*") << "letter case counts";
    EXPECT_EQ(recut.at("RCT_TABLE_PC"), "<null>");
    EXPECT_EQ(recut.at("RCT_Spread"), "x");
    EXPECT_EQ(recut.at("RID"), "101");
}

// The marks are stored together; where the table refuses one, the marks before it are
// stored as they were one at a time, and the refused one and those after it are not.
TEST_F(StoneRecord, AMarkTheTableRefusesLeavesTheMarksBeforeItStored) {
    SetDBData(program, "YK08_ACTUAL", "ACT_");
    SetDBData(program, "YK08_RECUT", "RCT_");
    // A Null on the actual side would keep RCT_STONE_ID unmarked in any case, and the check that
    // it stays "other" after a refusal would then prove nothing.
    ASSERT_NE(row("YK08_ACTUAL").at("ACT_STONE_ID"), "<null>");
    // Puts back four differing values without marks, so that the second run starts from the same
    // state as the first.
    const auto differ = [&] {
        con.execute(
            "UPDATE YK08_RECUT SET Shape='brilliant', RCT_TABLE_PC='57.0', RCT_Spread='x', RCT_STONE_ID='other'");
    };
    differ();
    markRecutRecord(program);
    Row recut = row("YK08_RECUT");
    for (const char* column : {"Shape", "RCT_TABLE_PC", "RCT_Spread", "RCT_STONE_ID"})
        EXPECT_EQ(recut.at(column).back(), '*') << column;

    differ();
    // In LIKE the % stands for any text and the * for itself, so the trigger aborts an update that
    // would leave a marked spread. Storing all marks together therefore fails. One at a time,
    // Shape and the table still pass because the spread is then "x"; the spread's own mark is
    // refused, and RCT_STONE_ID after it is not tried.
    con.execute(
        "CREATE TRIGGER refuse BEFORE UPDATE ON YK08_RECUT WHEN NEW.RCT_Spread LIKE '%*' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    markRecutRecord(program);
    recut = row("YK08_RECUT");
    EXPECT_EQ(recut.at("Shape"), "brilliant*");
    EXPECT_EQ(recut.at("RCT_TABLE_PC"), "57.0*");
    EXPECT_EQ(recut.at("RCT_Spread"), "x");
    EXPECT_EQ(recut.at("RCT_STONE_ID"), "other");
}

TEST(FacetWareGirdle, StepOfTheGirdleThickness) {
    // Up to 6.5 a thickness goes up to the next half step, so 0.51 gives 1 and 2.51 gives 3, while
    // exact halves stay. Above 6.5 it goes to the nearest half: 6.74 falls back to 6.5 and 6.75
    // rises to 7. Zero stays zero, and -0.3 goes down to -0.5.
    const std::pair<double, double> cases[] = {
        {0, 0},     {0.01, 0.5}, {0.5, 0.5},  {0.51, 1}, {2.5, 2.5}, {2.51, 3},    {6.49, 6.5},
        {6.5, 6.5}, {6.51, 6.5}, {6.74, 6.5}, {6.75, 7}, {7.3, 7.5}, {-0.3, -0.5},
    };
    for (const auto& [g1, g2] : cases) EXPECT_DOUBLE_EQ(facetWareGirdleStep(g1), g2) << g1;
}

TEST_F(StoneRecord, FacetWareFiguresOfTheWorkingValues) {
    struct Case {
        const char* bezel;
        double step;
    };
    // Unlike the thickness step, the bezel value goes to the nearest half, with a tie going up:
    // 3.24 gives 3, 3.25 gives 3.5 and 3.75 gives 4. A "-" counts as 0. The bezel has no part in
    // g1, which stays 3.57, nor in g2, which is 3.57 taken up to 4.
    const Case cases[] = {{"3.24", 3}, {"3.25", 3.5}, {"3.26", 3.5}, {"3.74", 3.5}, {"3.75", 4}, {"-", 0}};
    for (const auto& c : cases) {
        program.input.StoneParams[stone::GirdleBezel] = c.bezel;
        const FacetWareGirdle f = facetWareGirdleFigures(program);
        EXPECT_DOUBLE_EQ(f.bezelStep, c.step) << c.bezel;
        EXPECT_DOUBLE_EQ(f.g1, 3.57);
        EXPECT_DOUBLE_EQ(f.g2, 4);
    }
}

}  // namespace
}  // namespace facetrix::test

namespace facetrix::test {
namespace {

TEST_F(StoneRecord, ThePatternGradeComesFromTheGiaDatabaseForTheRecordAndBothGiaTables) {
    t.install("GIA2006.mdb");
    // The pattern grade is looked up in this second database, so it has to be open before the
    // record is written.
    program.engines.databases().labConnection(2).open(t.home() / "GIA2006.mdb");
    program.engines.AGSEngine().result[gradeItem::Proportions].serial = "1";
    SetDBData(program, "YK08_ACTUAL", "ACT_");
    EXPECT_EQ(row("YK08_ACTUAL").at("ACT_GIA_PAT_GRADE"), "Excellent");
    // The grade found for the record also goes to the strict column of both GIA tables, on the A_
    // side because the prefix is ACT_.
    EXPECT_EQ(row("YK08_GIA").at("A_STRICT"), "Excellent");
    EXPECT_EQ(row("YK08_IIDGR").at("A_STRICT"), "Excellent");

    program.engines.AGSEngine().result[gradeItem::Proportions].serial = "99";  // no such pair
    // A lookup that finds nothing must write "-", not Null, and must not leave the "Excellent" of
    // the earlier record.
    SetDBData(program, "YK08_ACTUAL", "ACT_");
    EXPECT_EQ(row("YK08_ACTUAL").at("ACT_GIA_PAT_GRADE"), "-");
}

}  // namespace
}  // namespace facetrix::test
