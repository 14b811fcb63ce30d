// The GIA symmetry tables of the reports database: the one-row details table and the
// symmetry class names of a laboratory pair's result row.

#include "common/grading_state.h"
#include "common/laboratory.h"
#include "common/result_panel.h"
#include "common/symmetry_state.h"
#include "engines/gia/gia_state.h"
#include "engines/gia/gia_symmetry_tables.h"
#include "gia/gia_test_program.h"
#include "grading/lab_results.h"
#include "platform/db/recordset.h"

#include <gtest/gtest.h>
#include <sstream>

namespace facetrix {
namespace {

using test::GiaTestProgram;

// Checks two writers against a scratch Reports.mdb: data_sym_enter, which keeps the symmetry
// details in the single row of GIA_Facetware_SYM, and fillgiasym, which puts the class names into
// the Roundcutsym row of a given RID. The tests fill program.symmetry with texts that spell their
// own position, run a writer and read the database back, so a wrong value shows which cell it came
// from. The order of the names below fixes the row numbers used throughout: 15 is ALN, 16 is TEV
// and 22 is OVERALL_SYM.
const char* const kRowNames[] = {"DIAMETER_DEV_PC",
                                 "TABLE_PC_DEV",
                                 "CROWN_ANGLE_DEG_DEV",
                                 "PAVILION_ANGLE_DEG_DEV",
                                 "STAR_ANGLE_DEG_DEV",
                                 "UPPER_ANGLE_DEG_DEV",
                                 "LOWER_ANGLE_DEG_DEV",
                                 "STAR_LENGTH_PC_DEV",
                                 "LOWER_HALF_LENGTH_DEV",
                                 "GIRDLE_WIDE_BEZEL_DEV",
                                 "CROWN_HEIGHT_PC_DEV",
                                 "PAVILION_DEPTH_PC_DEV",
                                 "OFFSET_GIRDLE_TABLE_PC",
                                 "OFFSET_GIRDLE_CULET_PC",
                                 "OFFSET_TABLE_CULET_PC",
                                 "ALN",
                                 "TEV",
                                 "CULET_SIZE_PC_DEV",
                                 "TOTAL_DEPTH_PC_DEV",
                                 "AVG_CROWN_PAINTING_DEG_DEV",
                                 "AVG_PAVILION_PAINTING_DEG_DEV",
                                 "AVG_SUM_OF_PAINTING_DEG_DEV",
                                 "OVERALL_SYM"};

// Gives each cell a text that is unique across both tables: ('d', 16, 4) becomes "d16.4" and ('r',
// 15, 0) becomes "r15.0".
std::string cellText(char side, size_t row, size_t column) {
    std::ostringstream text;
    text << side << row << '.' << column;
    return text.str();
}

void fillDetails(Program& program) {
    auto& d = program.symmetry.SymDetailTable;
    auto& r = program.symmetry.RecutSymDetailTable;
    for (size_t row = 0; row < 23; ++row) {
        // fillgiasym finds the target column through this name, with "sym_" in front, so a test
        // can redirect a row by changing its column 0.
        d[row][0] = kRowNames[row];
        for (size_t c = 1; c <= 4; ++c) d[row][c] = cellText('d', row, c);
        // The recut cells continue the numbering of the detail columns: recut column 0 of the ALN
        // row is read back as ALN_5.
        for (size_t c = 0; c <= 6; ++c) r[row][c] = cellText('r', row, c);
    }
    // Has to come after the loop, which would overwrite it. Row 22 is the overall class: its
    // column 4 is expected in both OVERALL_SYM_4 and OVERALL_SYM, and in sym_Over of the pair's
    // row.
    d[22][4] = "Excellent";
    r[22][0] = "Very Good";
    d[5][4] = "it's Good";  // an apostrophe in a class name
}

// Reads one column of the first record. A missing row and a null column come back as different
// marks, so a test can tell "no such row" from "row there, column not written".
std::string cell(db::Connection& con, const std::string& sql, const std::string& column) {
    db::Recordset rs;
    rs.open(con, sql);
    if (rs.isEOF()) return "<none>";
    return rs.field(column).isNull() ? "<null>" : rs.field(column).toText();
}

TEST(GiaSymmetryTables, DetailsGoToTheOneRowTableByColumnName) {
    GiaTestProgram t;
    fillDetails(t.program);
    // This one grade is expected in both OVERALL_CUT and OVERALL_CUT_RECUT.
    shownResult(t.program, lab::GIA).grade = "Excellent";
    // GIA's words, whichever tab the panel shows.
    t.program.grading.labPanels[lab::GIA].set(panelRow::GirdleWord, "THIN - MEDIUM");
    t.program.grading.labPanels[lab::GIA].set(panelRow::CuletWord, "NON");
    t.program.grading.panel.set(panelRow::CuletWord, "POINTED");
    db::Connection reports;
    reports.open(t.home / "Reports.mdb");
    data_sym_enter(t.program, reports);
    // A changed cell and a second call show that the row is replaced: the count stays at 1 and
    // TEV_3 holds the new text.
    t.program.symmetry.SymDetailTable[16][3] = "again";
    data_sym_enter(t.program, reports);

    db::Recordset rs;
    rs.open(reports, "Select * from GIA_Facetware_SYM");
    EXPECT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.field("RID").toNumber(), 101);
    EXPECT_EQ(rs.field("TEV_3").toText(), "again");
    EXPECT_EQ(rs.field("ALN_5").toText(), "r15.0");
    EXPECT_EQ(rs.field("OVERALL_SYM_4").toText(), "Excellent");
    EXPECT_EQ(rs.field("OVERALL_SYM").toText(), "Excellent");
    EXPECT_EQ(rs.field("OVERALL_SYM_RECUT").toText(), "Very Good");
    EXPECT_EQ(rs.field("OVERALL_CUT").toText(), "Excellent");
    EXPECT_EQ(rs.field("OVERALL_CUT_RECUT").toText(), "Excellent");
    EXPECT_EQ(rs.field("GIRDLE_DESC").toText(), "THIN - MEDIUM");
    EXPECT_EQ(rs.field("UPPER_ANGLE_DEG_DEV_4").toText(), "it's Good");
}

TEST(GiaSymmetryTables, ClassNamesGoToThePairsResultRowOnly) {
    GiaTestProgram t;
    fillDetails(t.program);
    db::Connection reports;
    reports.open(t.home / "Reports.mdb");
    // Row 101 is the bystander: only 103 is passed to fillgiasym, so a write without the right RID
    // condition would show up in 101.
    reports.execute("Insert into Roundcutsym (RID) values (101), (103)");
    fillgiasym(t.program, reports, 103);
    EXPECT_EQ(cell(reports, "Select * from Roundcutsym where RID=103", "sym_DIAMETER_DEV_PC"), "d0.4");
    EXPECT_EQ(cell(reports, "Select * from Roundcutsym where RID=103", "sym_UPPER_ANGLE_DEG_DEV"), "it's Good");
    EXPECT_EQ(cell(reports, "Select * from Roundcutsym where RID=103", "sym_Over"), "Excellent");
    EXPECT_EQ(cell(reports, "Select * from Roundcutsym where RID=101", "sym_Over"), "<null>");
}

// The details filled in and the reports database holding the pair's row 103.
struct PairRow {
    // Must stay declared before the connection: the constructor needs t.home to open the database,
    // and members are destroyed in reverse order, so the connection goes first.
    GiaTestProgram t;
    db::Connection reports;
    PairRow() {
        fillDetails(t.program);
        reports.open(t.home / "Reports.mdb");
        reports.execute("Insert into Roundcutsym (RID) values (103)");
    }
};

// The pair's row gets its classes from one statement: a trigger counting the row's
// updates sees one.
TEST(GiaSymmetryTables, ClassNamesGoToTheRowInOneUpdate) {
    PairRow p;
    auto& t = p.t;
    auto& reports = p.reports;
    // Temporary tables and triggers belong to the connection that made them, so fillgiasym has to
    // be given this same connection for its updates to be counted.
    reports.execute("Create temp table updates (n INTEGER)");
    reports.execute(
        "Create temp trigger counted after update on Roundcutsym begin insert into updates values (1); end");
    fillgiasym(t.program, reports, 103);
    EXPECT_EQ(cell(reports, "Select count(*) as n from updates", "n"), "1");
    EXPECT_EQ(cell(reports, "Select * from Roundcutsym where RID=103", "sym_TEV"), "d16.4");
    EXPECT_EQ(cell(reports, "Select * from Roundcutsym where RID=103", "sym_Over"), "Excellent");
}

// A column the table lacks, a row named twice and a column that refuses its value: each
// other column still gets its class, a column named twice the later one.
TEST(GiaSymmetryTables, ClassNamesSkipWhatTheTableRefuses) {
    PairRow p;
    auto& t = p.t;
    auto& reports = p.reports;
    auto& d = t.program.symmetry.SymDetailTable;
    // Row 3 was PAVILION_ANGLE_DEG_DEV. Its class now has no column to go to, and
    // sym_PAVILION_ANGLE_DEG_DEV stays null.
    d[3][0] = "NO_SUCH_ROW";
    d[7][0] = "tev";  // the column of row 16 again, in other letters
    // Row 16 comes after row 7 and names the same column, so "d16.4" must win over this text.
    d[7][4] = "earlier";
    // The trigger fires when an update names sym_ALN, and its abort undoes that whole statement.
    // One update with all the classes would therefore leave nothing behind, yet the other columns
    // must still be filled.
    reports.execute(
        "Create temp trigger refused before update of sym_ALN on Roundcutsym begin select raise(abort, 'no'); end");
    fillgiasym(t.program, reports, 103);
    const std::string row = "Select * from Roundcutsym where RID=103";
    EXPECT_EQ(cell(reports, row, "sym_ALN"), "<null>");
    EXPECT_EQ(cell(reports, row, "sym_PAVILION_ANGLE_DEG_DEV"), "<null>");
    EXPECT_EQ(cell(reports, row, "sym_TEV"), "d16.4");
    // Null because row 7, which normally feeds this column, was renamed to "tev" above.
    EXPECT_EQ(cell(reports, row, "sym_STAR_LENGTH_PC_DEV"), "<null>");
    EXPECT_EQ(cell(reports, row, "sym_DIAMETER_DEV_PC"), "d0.4");
    EXPECT_EQ(cell(reports, row, "sym_Over"), "Excellent");
}

}  // namespace
}  // namespace facetrix
