// The recut candidate records: a candidate's geometry from its snapshot and the GIA
// grade block as the main window shows it.

#include "common/grading_state.h"
#include "common/laboratory.h"
#include "common/recut_state.h"
#include "common/result_panel.h"
#include "engines/engine_state.h"
#include "engines/gia/gia_engine.h"
#include "engines/gia/gia_state.h"
#include "grading/lab_results.h"
#include "reportdb/record_writers.h"
#include "reportdb/report_db_fixture.h"

#include <set>

namespace facetrix::test {
namespace {

// Runs SetDBData_Ivro against a temporary reports database and reads the written row back. SetUp
// gives each snapshot entry a text in column 2 that names its own index, so "c2:36" in a result
// tells which entry fed that database column. The tests then plant grades in the GIA panel and
// engine, or change the column, prefix or connection, before the call. The row() reader also
// demands that exactly one row is left in the table.
struct RecutCandidates : ReportDb {
    void SetUp() override {
        ReportDb::SetUp();
        auto& snapshots = program.recut.RecutCandidates;
        for (size_t i = 0; i < snapshots.size(); ++i) snapshots[i][2] = "c2:" + std::to_string(i);
        program.gia.GIAEngine(program).result[gradeItem::Proportions].serial = "0";
        program.engines.AGSEngine().result[gradeItem::Proportions].serial = "0";
    }
};

TEST_F(RecutCandidates, TheCandidateColumnReachesItsTableWithTheWindowsGrades) {
    // This row must be replaced, not updated: row() has to find a single row with RID 101, with
    // '3.5' and 'old' turned to Null although the writer has no value for those columns.
    con.execute("INSERT INTO YK08_AutoGrade_2 (RID, RCT_GIA_FW_GRD1, RCT_STONE_ID) VALUES (5, '3.5', 'old')");
    program.grading.labPanels[lab::GIA].set(panelRow::Table, "EX");
    // The window's texts contradict the GIA ones: the table grade must still come out as EX from
    // the GIA panel, and the narrow minimum word as THIN from the engine's girdle[4].
    showRow(program.grading.panel, window(), panelRow::Table, "ANOTHER TAB'S CLASS");
    showRow(program.grading.panel, window(), panelRow::NarrowMinWord, "ANOTHER LABORATORY'S WORD");
    program.gia.GIAEngine(program).result.girdle[4].word = "THIN";
    shownResult(program, lab::GIA).grade = "Excellent";
    int16_t column = 2;
    SetDBData_Ivro(program, "YK08_AutoGrade_2", "RCT_", column);

    const Row r = row("YK08_AutoGrade_2");
    const std::pair<const char*, const char*> expected[] = {
        {"RID", "101"},
        {"Shape", "c2:36"},
        {"RCT_Weight", "c2:40"},
        {"RCT_DIAMETER_2", "c2:37"},
        {"RCT_LOWER_HALVES_PC", "c2:10"},
        {"RCT_Spread", "c2:35"},
        {"RCT_GIA_TPC_GRADE", "EX"},
        {"RCT_GIA_GIRDLE_BEZEL_GRADE", "-"},
        {"RCT_GIA_GIRDLE_BEZEL_MIN_GRADE", "-"},
        {"RCT_GIA_GIRDLE_BONE_DESCRIPTION", "-"},
        {"RCT_GIA_GIRDLE_NARROW_MIN_DESCRIPTION", "THIN"},
        {"RCT_GIA_OVERALL_GRADE", "Excellent"},
        {"RCT_GIA_PAT_GRADE", "-"},
        {"RCT_GIA_BORDER_LINE", "SAFE CUT BORDER"},
    };
    for (const auto& [name, value] : expected) EXPECT_EQ(r.at(name), value) << name;

    // What the candidate record does not write is empty, the earlier row's values gone.
    std::set<std::string> unwritten;
    for (const auto& [name, value] : r)
        if (value == "<null>") unwritten.insert(name);
    // Comparing whole sets works both ways: a column that newly gets a value fails the test, and
    // so does one that loses its value.
    std::set<std::string> expectedUnwritten;
    for (const auto& [name, value] : r)
        if (name.rfind("RCT_AGS_", 0) == 0) expectedUnwritten.insert(name);
    for (const char* name : {"GIA_PAVILION_GRADE", "GIA_GIRDLE_TYPE_GRADE", "GIA_GIRDLE_TYPE_DESCRIPTION",
                             "GIA_DEDUCTION", "GIA_SYMMETRY_GRADE", "GIA_FW_GRD1", "GIA_FW_GRD2", "GIA_FW_GRD",
                             "GIA_FW_THT", "STONE_ID", "STONE_ID_Cntr", "STONE_ID_with_Cntr", "STONE_ID_label"})
        expectedUnwritten.insert(std::string("RCT_") + name);
    EXPECT_EQ(unwritten, expectedUnwritten);
    EXPECT_TRUE(rows("YK08_AGS").empty()) << "no grade table is refreshed";
}

TEST_F(RecutCandidates, AnotherPrefixTakesTheMeasuredWeight) {
    // With just these four columns, the writer must cope with grades the table has no place for.
    // Under ACT_ the weight comes from entry 39, where RCT_ takes entry 40.
    con.execute("CREATE TABLE Candidate (RID INTEGER, Shape TEXT, ACT_Weight TEXT, ACT_DIAMETER_1 TEXT)");
    int16_t column = 2;
    SetDBData_Ivro(program, "Candidate", "ACT_", column);
    const Row r = row("Candidate");
    EXPECT_EQ(r.at("ACT_Weight"), "c2:39");
    EXPECT_EQ(r.at("ACT_DIAMETER_1"), "c2:1");
}

TEST_F(RecutCandidates, AColumnOutsideTheSnapshotsWritesOnlyTheGrades) {
    for (int16_t column : {int16_t{6}, int16_t{-1}}) {
        // Both rounds write the same table, so the second also shows that the earlier row is
        // replaced.
        SetDBData_Ivro(program, "YK08_AutoGrade_0", "RCT_", column);
        const Row r = row("YK08_AutoGrade_0");
        EXPECT_EQ(r.at("RID"), "101") << column;
        EXPECT_EQ(r.at("Shape"), "<null>") << column;
        EXPECT_EQ(r.at("RCT_DIAMETER_1"), "<null>") << column;
        EXPECT_EQ(r.at("RCT_GIA_TPC_GRADE"), "-") << column;
    }
}

TEST_F(RecutCandidates, AClosedConnectionTouchesNoTable) {
    con.execute("INSERT INTO YK08_AutoGrade_1 (RID) VALUES (7)");
    con.close();
    int16_t column = 1;
    // SetDBData reopens a closed connection, but this writer must not: had it written, the RID
    // read below would be 101 instead of 7.
    SetDBData_Ivro(program, "YK08_AutoGrade_1", "RCT_", column);
    con.open(t.home() / "Reports.mdb");
    EXPECT_EQ(row("YK08_AutoGrade_1").at("RID"), "7");
}

}  // namespace
}  // namespace facetrix::test
