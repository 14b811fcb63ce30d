// Whether a table's first row already holds the values an edit would set: the answer
// agrees with what a recordset editing the row writes (nothing exactly when it holds).
#include "db_test_files.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/db/row_holds.h"
#include "vb/step.h"

#include <gtest/gtest.h>
#include <string>

namespace facetrix::db {
namespace {

using testing::makeDatabase;

const vb::Variant kNull = vb::NullValue{};

// The fields are applied in the order listed, so a repeated name ends with its last value. The
// flag serves twice: as the answer expected from firstRowHolds and as whether the real edit must
// write nothing.
struct Case {
    const char* what;
    FieldValues fields;
    bool holds;
};

TEST(DbRowHolds, AgreesWithWhatAnEditWrites) {
    const Case cases[] = {
        {"every field as stored", {{"RID", 101}, {"A", "x"}, {"B", "abc"}, {"C", 1.5}, {"D", kNull}}, true},
        {"a text in other letters", {{"A", "X"}}, false},
        {"a field named in other letters", {{"a", "x"}}, true},
        {"set twice, the later as stored", {{"A", "y"}, {"A", "x"}}, true},
        {"set twice, the later not", {{"A", "x"}, {"a", "y"}}, false},
        {"a field the table lacks", {{"NoSuch", "q"}, {"A", "x"}}, true},
        {"a refused value keeps the stored one", {{"B", "abcd"}, {"A", "x"}}, true},
        {"a numeric text as the number stored", {{"C", "1.5"}}, true},
        {"a number a little off", {{"C", 1.5000001}}, false},
        {"an empty text where Null is stored", {{"D", ""}}, false},
        {"a value of the second row only", {{"A", "y"}}, false},
        {"nothing to set", {}, true},
    };
    // Each case gets a fresh database, since the edit below may change the row the next case would
    // compare with.
    for (const Case& c : cases) {
        TempFolder folder;
        Connection con;
        con.open(makeDatabase(folder.path() / "Reports.mdb",
                              {"CREATE TABLE R (RID INTEGER, A TEXT, B VARCHAR(3), C REAL, D TEXT)",
                               "INSERT INTO R VALUES (101, 'x', 'abc', 1.5, NULL), (102, 'y', 'zzz', 2, 'w')"}));
        // Asked before the edit, while the row still has its inserted values.
        EXPECT_EQ(firstRowHolds(con, "Select * from R", c.fields), c.holds) << c.what;

        con.execute("CREATE TEMP TABLE updates (n INTEGER)");
        // The trigger fires for each row an UPDATE touches, even when the new values equal the
        // old, so a count of 0 means no row was rewritten.
        con.execute("CREATE TEMP TRIGGER counted AFTER UPDATE ON main.R BEGIN INSERT INTO updates VALUES (1); END");
        Recordset rs;
        rs.open(con, "Select * from R");
        rs.edit();
        // One step per field: "abcd" is too long for B, yet A after it must still be set.
        for (const auto& field : c.fields)
            vb::step([&] {
                if (rs.hasField(field.first)) rs.setField(field.first, field.second);
            });
        rs.update();
        Recordset updates;
        // An aggregate without GROUP BY yields one row even from an empty table, so n can be read
        // directly.
        updates.open(con, "Select count(*) as n from updates");
        EXPECT_EQ(updates.field("n").toNumber() == 0, c.holds) << c.what;
    }
}

TEST(DbRowHolds, NoRowNoTableOrAViewHoldsNothing) {
    TempFolder folder;
    Connection con;
    con.open(makeDatabase(folder.path() / "Reports.mdb",
                          {"CREATE TABLE Empty (A TEXT)", "CREATE TABLE R (A TEXT)", "INSERT INTO R VALUES ('x')",
                           "CREATE VIEW V AS SELECT A FROM R"}));
    // Null is asked for so that a missing row can't pass for a stored Null.
    EXPECT_FALSE(firstRowHolds(con, "Select * from Empty", {{"A", kNull}}));
    EXPECT_FALSE(firstRowHolds(con, "Select * from Missing", {{"A", "x"}}));
    // V shows the same 'x' as R, and R holds below, so the refusal comes from V being a view.
    EXPECT_FALSE(firstRowHolds(con, "Select * from V", {{"A", "x"}}));
    EXPECT_TRUE(firstRowHolds(con, "Select * from R", {{"A", "x"}}));
    // Changing the row between two identical questions shows that the earlier answer isn't reused.
    con.execute("UPDATE R SET A = 'changed'");
    EXPECT_FALSE(firstRowHolds(con, "Select * from R", {{"A", "x"}}));
    con.close();
    // Asks for the value now stored, so only the closed connection can make this false.
    EXPECT_FALSE(firstRowHolds(con, "Select * from R", {{"A", "changed"}}));
}

}  // namespace
}  // namespace facetrix::db
