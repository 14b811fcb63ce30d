// The per-laboratory grade tables: one row per laboratory, the "A" and "R" columns
// written by the passes after the actual and the recut record.

#include "common/classifier_state.h"
#include "common/grading_state.h"
#include "common/laboratory.h"
#include "common/result_panel.h"
#include "common/symmetry_state.h"
#include "engines/engine_state.h"
#include "engines/gia/gia_engine.h"
#include "engines/gia/gia_state.h"
#include "grading/lab_results.h"
#include "input/input_state.h"
#include "reportdb/record_writers.h"
#include "reportdb/report_db_fixture.h"

namespace facetrix::test {
namespace {

// The first test loops over this list, so a grade table left out of it goes unchecked there. The
// last two, IGI and the user laboratory, are written only while a stone is loaded; the other six
// get their row either way.
const char* const kTables[] = {"YK08_AGS", "YK08_AGSGOLD", "YK08_GIA", "YK08_IIDGR",
                               "YK08_HA",  "YK08_HRD09",   "YK08_IGI", "YK08_USERLAB"};

// Puts the program in the state where a pass leaves no column of its prefix Null. Tests of the
// other paths undo one of these settings before they export.
struct LabGradeTables : ReportDb {
    void SetUp() override {
        ReportDb::SetUp();
        // Without this flag the IGI and user laboratory tables, the STRICT columns and the HRD
        // 2009 overall grade are not written.
        program.input.StoneLoaded = true;
        // The STRICT columns of GIA and IIDGR need a proportion serial from the GIA engine: with
        // "0" here they receive "-", with an empty one they stay Null.
        program.gia.GIAEngine(program).result[gradeItem::Proportions].serial = "0";
        program.engines.AGSEngine().result[gradeItem::Proportions].serial = "0";
    }
    // Columns of the row with the prefix, split into those written and those Null.
    static std::pair<int, int> writtenAndNull(const Row& row, char prefix) {
        // An empty text counts as written; only "<null>" counts as Null. The underscore test keeps
        // RID out of the 'R' count. A row of RID "101", A_TPC "Ideal" and A_STAR "<null>" gives
        // {1, 1} for 'A' and {0, 0} for 'R'.
        int written = 0, null = 0;
        for (const auto& [name, value] : row)
            if (name[0] == prefix && name[1] == '_') (value == "<null>" ? null : written)++;
        return {written, null};
    }
};

TEST_F(LabGradeTables, APassAddsTheRowAndAnRPassFillsTheOtherHalf) {
    auto& ags = program.engines.AGSEngine();
    ags.result[gradeItem::Proportions].name = "Ideal";
    ExportClass(program, "A");
    for (const char* table : kTables) {
        const Row r = row(table);
        EXPECT_EQ(r.at("RID"), "101") << table;
        const auto [written, null] = writtenAndNull(r, 'A');
        EXPECT_GT(written, 0) << table;
        // Ungraded items must arrive as empty texts, so no "A_" column may stay Null even though
        // just one grade was set.
        EXPECT_EQ(null, 0) << table;
        EXPECT_EQ(writtenAndNull(r, 'R').first, 0) << table;
    }

    // A different grade for the second pass, so that a value landing in the wrong half shows in
    // the last two checks.
    ags.result[gradeItem::Proportions].name = "Excellent";
    ExportClass(program, "R");
    // The repeated pass meets a row whose "R" half is already filled, and must edit it without
    // disturbing the "A" half.
    ExportClass(program, "R");
    for (const char* table : kTables) {
        const Row r = row(table);
        EXPECT_EQ(writtenAndNull(r, 'R').second, 0) << table;
        EXPECT_EQ(writtenAndNull(r, 'A').second, 0) << table;
    }
    const Row r = row("YK08_AGS");
    EXPECT_EQ(r.at("A_TPC"), "Ideal");
    EXPECT_EQ(r.at("R_TPC"), "Excellent");
}

TEST_F(LabGradeTables, ColumnsTakeTheEnginesFieldsAndTheWindowsClasses) {
    auto& ags = program.engines.AGSEngine();
    auto& gold = program.engines.AGSGoldEngine();
    auto& gia = program.gia.GIAEngine(program);
    auto& iidgr = program.gia.IIDGREngine(program);
    auto& ha = program.engines.HAEngine();
    auto& hrd = program.engines.HRD2009Engine();
    // Culet words are given in mixed or lower case because the description columns hold them in
    // capitals: "Very Small" must arrive as "VERY SMALL".
    ags.result[gradeItem::Culet].word = "Very Small";
    ags.result[gradeItem::Spread].name = "";
    gold.result[gradeItem::Spread].name = "1";
    gold.result[gradeItem::Culet].word = "small";
    gia.result[gradeItem::Spread].name = "Spread EX";
    gia.result[gradeItem::Culet].word = "Pointed";
    iidgr.result[gradeItem::Spread].name = "Spread VG";
    iidgr.result[gradeItem::PavilionAngle].name = "Pav EX";
    ha.result[gradeItem::Culet].word = "none";
    // Only the bezel item is set for HRD 2009, yet the narrow columns are expected to carry the
    // same name and word.
    hrd.result[gradeItem::GirdleBezel].name = "Girdle VG";
    hrd.result[gradeItem::GirdleBezel].word = "MEDIUM";
    hrd.result[gradeItem::Culet].word = "pointed";
    // The OVERALL columns take their text from the shown result's grade, so these are set apart
    // from the engines' sub-grades above.
    shownResult(program, lab::AGSGold).grade = "Gold 1";
    shownResult(program, lab::IIDGR).grade = "IIDGR EX";
    shownResult(program, lab::HRDHeartsArrows).grade = "H&A";
    shownResult(program, lab::IGI).grade = "IGI VG";
    shownResult(program, lab::UserLab).grade = "User EX";
    program.input.LgmValue = "75.3";
    // Index 27 + 28 * 1 = 55 is the entry that A_LGM_DEV takes.
    program.symmetry.SymmetryDetails[27 + 28 * 1] = "0.125";
    // A decoy: the HRD 2009 girdle columns must still show "Girdle VG", not this panel caption.
    showRow(program.grading.panel, window(), panelRow::Girdle, "another tab's girdle class");
    // Every sub-grade of IGI and the user laboratory named after its item.
    const auto name = [](const char* lab, gradeItem::Item item) { return lab + std::to_string(item); };
    // The item number makes the names differ, item 5 giving "igi5" and "user5", so a column fed
    // from another item or from the other laboratory fails its case.
    for (int i = 0; i < gradeItem::kCount; ++i) {
        program.classifier.igi.items[i].name = name("igi", gradeItem::Item(i));
        program.classifier.userLab.items[i].name = name("user", gradeItem::Item(i));
    }

    ExportClass(program, "A");
    struct Case {
        const char* table;
        const char* column;
        // Owns its text, since the IGI and user laboratory values are temporaries built by name().
        std::string value;
    };
    // An empty expected value means an empty text was written, not Null. The three user laboratory
    // columns A_LGM_Class, A_LGM_DEV_Class and A_SUMAB share one source, SumAB.
    const Case cases[] = {
        {"YK08_AGS", "A_CULET_DESCRIPTION", "VERY SMALL"},
        {"YK08_AGS", "A_DEDUCTION", ""},
        {"YK08_AGSGOLD", "A_DEDUCTION", "1"},
        {"YK08_AGSGOLD", "A_CULET_DESCRIPTION", "SMALL"},
        {"YK08_AGSGOLD", "A_OVERALL", "Gold 1"},
        {"YK08_GIA", "A_DEDUCTION", "Spread EX"},
        {"YK08_GIA", "A_CULET_DESCRIPTION", "POINTED"},
        {"YK08_GIA", "A_STRICT", "-"},
        {"YK08_IIDGR", "A_DEDUCTION", "Spread VG"},
        {"YK08_IIDGR", "A_PAVILION_ANGLE", "Pav EX"},
        {"YK08_IIDGR", "A_PAVILION_DEPTH", ""},
        {"YK08_IIDGR", "A_STRICT", "-"},
        {"YK08_IIDGR", "A_OVERALL", "IIDGR EX"},
        {"YK08_HA", "A_STAR", ""},
        {"YK08_HA", "A_CULET_DESCRIPTION", "NONE"},
        {"YK08_HA", "A_OVERALL", "H&A"},
        {"YK08_HRD09", "A_GIRDLE_BEZEL", "Girdle VG"},
        {"YK08_HRD09", "A_GIRDLE_NARROW", "Girdle VG"},
        {"YK08_HRD09", "A_GIRDLE_BEZEL_DESCRIPTION", "MEDIUM"},
        {"YK08_HRD09", "A_GIRDLE_NARROW_DESCRIPTION", "MEDIUM"},
        {"YK08_HRD09", "A_CULET_DESCRIPTION", "POINTED"},
        {"YK08_IGI", "A_CROWN_ANGLE", name("igi", gradeItem::CrownAngle)},
        {"YK08_IGI", "A_TOTAL_DEPTH", name("igi", gradeItem::TotalDepth)},
        {"YK08_IGI", "A_OVERALL", "IGI VG"},
        {"YK08_USERLAB", "A_GIRDLE_BONE", name("user", gradeItem::GirdleBone)},
        {"YK08_USERLAB", "A_STAR", name("user", gradeItem::Star)},
        {"YK08_USERLAB", "A_LGM", "75.3"},
        {"YK08_USERLAB", "A_LGM_DEV", "0.125"},
        {"YK08_USERLAB", "A_LGM_Class", name("user", gradeItem::SumAB)},
        {"YK08_USERLAB", "A_LGM_DEV_Class", name("user", gradeItem::SumAB)},
        {"YK08_USERLAB", "A_SUMAB", name("user", gradeItem::SumAB)},
        {"YK08_USERLAB", "A_Calc_Grd", name("user", gradeItem::CalcGirdle)},
        {"YK08_USERLAB", "A_OVERALL", "User EX"},
    };
    for (const auto& c : cases) EXPECT_EQ(row(c.table).at(c.column), c.value) << c.table << "." << c.column;
}

TEST_F(LabGradeTables, WithoutAStoneIgiUserLabAndThePatternGradesAreLeftAlone) {
    // The rows are seeded with 'kept' so that a column left alone can be told from one overwritten
    // with an empty text.
    con.execute("INSERT INTO YK08_IGI (RID, A_OVERALL) VALUES (101, 'kept')");
    con.execute("INSERT INTO YK08_GIA (RID, A_STRICT) VALUES (101, 'kept')");
    con.execute("INSERT INTO YK08_HRD09 (RID, A_OVERALL) VALUES (101, 'kept')");
    program.input.StoneLoaded = false;
    // Gives the IGI table something to receive, so that a write would replace 'kept' visibly.
    shownResult(program, lab::IGI).grade = "IGI VG";
    ExportClass(program, "A");
    EXPECT_EQ(row("YK08_IGI").at("A_OVERALL"), "kept");
    EXPECT_TRUE(rows("YK08_USERLAB").empty());
    EXPECT_EQ(row("YK08_GIA").at("A_STRICT"), "kept");
    // IIDGR had no row before the pass: one is added, but its pattern grade stays Null.
    EXPECT_EQ(row("YK08_IIDGR").at("A_STRICT"), "<null>");
    EXPECT_EQ(row("YK08_HRD09").at("A_OVERALL"), "kept");
    EXPECT_NE(row("YK08_HA").at("A_STAR"), "<null>") << "the first six tables are written";
}

TEST_F(LabGradeTables, EnginesThatNeverGradedGiveEmptyTextsAndNoPatternGrade) {
    // Clears the serial that SetUp gave. The AGS one stays "0", so a missing GIA class alone is
    // enough to withhold the pattern grade, from IIDGR as well.
    program.gia.GIAEngine(program).result[gradeItem::Proportions].serial.clear();
    ExportClass(program, "R");
    const Row gia = row("YK08_GIA");
    EXPECT_EQ(gia.at("R_TPC"), "");
    EXPECT_EQ(gia.at("R_STRICT"), "<null>");
    EXPECT_EQ(row("YK08_IIDGR").at("R_STRICT"), "<null>");
}

TEST_F(LabGradeTables, OnlyTheFirstOfSeveralRowsIsEdited) {
    // Neither row has RID 101. The pass does not look for a matching RID: it takes the first row
    // and changes its RID from 1 to 101.
    con.execute("INSERT INTO YK08_HA (RID, A_TPC) VALUES (1, 'first'), (2, 'second')");
    program.engines.HAEngine().result[gradeItem::Proportions].name = "EX";
    ExportClass(program, "A");
    const auto all = rows("YK08_HA");
    // Stops the test here on a wrong count, because the lines below index both rows.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].at("RID"), "101");
    EXPECT_EQ(all[0].at("A_TPC"), "EX");
    EXPECT_EQ(all[1].at("RID"), "2");
    EXPECT_EQ(all[1].at("A_TPC"), "second");
}

TEST_F(LabGradeTables, AMissingTableIsPassedOver) {
    con.execute("DROP TABLE YK08_AGSGOLD");
    // A non-empty grade, so that the check on the Hearts & Arrows table proves a real write
    // despite the dropped table.
    shownResult(program, lab::HRDHeartsArrows).grade = "H&A";
    ExportClass(program, "A");
    EXPECT_EQ(row("YK08_HA").at("A_OVERALL"), "H&A");
    EXPECT_EQ(rows("YK08_AGS").size(), 1u);
}

// A table that lacks one of the columns written still takes the others and RID; a value
// the column refuses leaves that column alone.
TEST_F(LabGradeTables, AColumnTheTableLacksOrRefusesLeavesOnlyItselfUnwritten) {
    con.execute("DROP TABLE YK08_HA");
    con.execute("CREATE TABLE YK08_HA (RID INTEGER, A_TPC TEXT, A_OVERALL TEXT)");
    con.execute("DROP TABLE YK08_AGS");
    // A_STAR holds two characters and is offered sixteen below, while A_OVERALL follows it to show
    // that writing goes on after the refusal.
    con.execute("CREATE TABLE YK08_AGS (RID INTEGER, A_TPC TEXT, A_STAR VARCHAR(2), A_OVERALL TEXT)");
    auto& ha = program.engines.HAEngine();
    ha.result[gradeItem::Proportions].name = "EX";
    shownResult(program, lab::HRDHeartsArrows).grade = "H&A";
    auto& ags = program.engines.AGSEngine();
    ags.result[gradeItem::Proportions].name = "Ideal";
    ags.result[gradeItem::Star].name = "Too long for two";
    shownResult(program, lab::AGS).grade = "0";
    ExportClass(program, "A");
    const Row haRow = row("YK08_HA");
    EXPECT_EQ(haRow.at("RID"), "101");
    EXPECT_EQ(haRow.at("A_TPC"), "EX");
    EXPECT_EQ(haRow.at("A_OVERALL"), "H&A");
    const Row agsRow = row("YK08_AGS");
    EXPECT_EQ(agsRow.at("RID"), "101");
    EXPECT_EQ(agsRow.at("A_TPC"), "Ideal");
    // The refused text is neither cut to two characters nor replaced by an empty one.
    EXPECT_EQ(agsRow.at("A_STAR"), "<null>");
    EXPECT_EQ(agsRow.at("A_OVERALL"), "0");
}

}  // namespace
}  // namespace facetrix::test
