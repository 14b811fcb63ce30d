// The extra-field record: columns named like export keys take the keys' values.

#include "common/common_state.h"
#include "reportdb/record_writers.h"
#include "reportdb/reports_connection.h"
#include "support/temp_program.h"

#include <gtest/gtest.h>

namespace facetrix {
namespace {

// Checks that SetDBextr writes one row into extra_Fields, whose column names decide which export
// keys are read. Each test shapes the table with useColumns, writes Test.txt if it needs an
// export, calls SetDBextr and compares the whole table through rows. The tests and the code under
// test share the program's ReportConnection, so closing it in a test also closes it for SetDBextr.
// RID and Remark come first and are not looked up as keys.
struct ExtraFields : ::testing::Test {
    TempProgram t;
    db::Connection& con = t.program.common.ReportConnection;

    void SetUp() override {
        t.install("Reports.mdb");
        con.open(t.home() / "Reports.mdb");
    }
    // The table's rows, each as its columns' texts ("<null>" for Null).
    std::vector<std::vector<std::string>> rows() {
        db::Recordset rs;
        rs.open(con, "Select * from extra_Fields");
        std::vector<std::vector<std::string>> all;
        for (; !rs.isEOF(); rs.moveNext()) {
            std::vector<std::string> row;
            for (int i = 0; i < rs.fieldCount(); ++i) {
                const auto v = rs.field(i);
                row.push_back(v.isNull() ? "<null>" : v.toText());
            }
            all.push_back(row);
        }
        return all;
    }
    // The text is pasted straight after the Remark column, so it must begin with a comma; an empty
    // text leaves the two leading columns alone.
    void useColumns(const std::string& keyColumns) {
        con.execute("DROP TABLE IF EXISTS extra_Fields");
        con.execute("CREATE TABLE extra_Fields (RID INTEGER, Remark TEXT" + keyColumns + ")");
    }
};

TEST_F(ExtraFields, EachKeyColumnTakesItsValueAndMissingKeysTakeADash) {
    useColumns(", STONE_ID TEXT, WEIGHT_4_CT TEXT, FISH_EYE_DEG TEXT, OTHER_KEY TEXT");
    t.write("Test.txt",
            "[NumericalParameters]\r\nSTONE_ID=S-17\r\nWEIGHT_4_CT=1.0069\r\n"
            "[Other]\r\nOTHER_KEY=elsewhere\r\n");
    SetDBextr(t.program);
    // The second save must replace the row and not add another, as the expected table has a single
    // row. OTHER_KEY gets a dash because its value stands in another section.
    SetDBextr(t.program);

    const std::vector<std::vector<std::string>> expected = {{"101", "<null>", "S-17", "1.0069", "-", "-"}};
    EXPECT_EQ(rows(), expected);
    EXPECT_TRUE(t.program.recordWriters.Rec.isOpen()) << "Rec stays open on the table";
}

TEST_F(ExtraFields, WithoutTheExportEveryKeyColumnTakesADash) {
    useColumns(", STONE_ID TEXT, CUTTING_TYPE TEXT");
    SetDBextr(t.program);
    const std::vector<std::vector<std::string>> expected = {{"101", "<null>", "-", "-"}};
    EXPECT_EQ(rows(), expected);
}

TEST_F(ExtraFields, TheTwoLeadingColumnsAloneGetTheRowId) {
    useColumns("");
    SetDBextr(t.program);
    const std::vector<std::vector<std::string>> expected = {{"101", "<null>"}};
    EXPECT_EQ(rows(), expected);
}

TEST_F(ExtraFields, AColumnThatRefusesTheTextStaysEmptyAndTheRestIsWritten) {
    // The key is missing, so a dash is offered to a REAL column, which refuses it. That column
    // comes first, so STONE_ID shows that writing goes on after the refusal.
    useColumns(", WEIGHT_4_CT REAL, STONE_ID TEXT");
    t.write("Test.txt", "[NumericalParameters]\r\nSTONE_ID=S-17\r\n");
    SetDBextr(t.program);
    const std::vector<std::vector<std::string>> expected = {{"101", "<null>", "<null>", "S-17"}};
    EXPECT_EQ(rows(), expected);
}

TEST_F(ExtraFields, NothingHappensWithoutTheTableOrTheConnection) {
    con.execute("DROP TABLE extra_Fields");
    SetDBextr(t.program);  // must end: no column count, no key read
    EXPECT_FALSE(con.hasTable("extra_Fields"));

    useColumns(", STONE_ID TEXT");
    // An old row makes a write visible: if the save had cleared or replaced anything, RID 7 would
    // be gone once the connection is open again.
    con.execute("INSERT INTO extra_Fields (RID, STONE_ID) VALUES (7, 'old')");
    con.close();
    SetDBextr(t.program);
    con.open(t.home() / "Reports.mdb");
    const std::vector<std::vector<std::string>> expected = {{"7", "<null>", "old"}};
    EXPECT_EQ(rows(), expected);
}

}  // namespace
}  // namespace facetrix
