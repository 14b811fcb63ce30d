// The behaviour of the original database that grades depend on: text compared
// without regard to case, columns that refuse values of the wrong type, rows in
// row-id order, Yes/No as -1/0 and columns named like SQL keywords.
#include "db_test_files.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "vb/failure.h"

#include <gtest/gtest.h>

namespace facetrix::db {
namespace {

using testing::makeDatabase;

// Each test starts with a folder and a connection of its own: it calls open once with its schema,
// then reads back through column. The folder is declared before the connection, so it is destroyed
// after it and outlives the open database file.
class DbJetBehaviour : public ::testing::Test {
protected:
    // The statements run in the order given, so tables come before their indexes and rows. Nothing
    // can be read or executed on the connection before this call.
    void open(std::initializer_list<const char*> schema) {
        connection.open(makeDatabase(folder.path() / "test.mdb", schema));
    }
    // Gives the first field of each row, in the order the query yields them; other selected fields
    // are ignored. The recordset is local, so each call runs the query anew. Without rows the
    // result is empty, so a caller that takes element 0 must know there is a row.
    std::vector<vb::Variant> column(const std::string& sql, const std::vector<vb::Variant>& params = {}) {
        Recordset rs;
        rs.open(connection, sql, params);
        std::vector<vb::Variant> out;
        for (; !rs.isEOF(); rs.moveNext()) out.push_back(rs.field(0));
        return out;
    }
    TempFolder folder;
    Connection connection;
};

TEST_F(DbJetBehaviour, ComparesTextWithoutRegardToCase) {
    open(
        {"CREATE TABLE cut (Serial INTEGER, lab TEXT COLLATE NOCASE, shape TEXT COLLATE NOCASE,"
         " Class TEXT COLLATE NOCASE)",
         "INSERT INTO cut VALUES (1, 'GIA2006', 'Brilliant', 'Excellent'), (2, 'gia2006', 'BRILLIANT', 'very good'),"
         " (3, 'AGS2006', 'Brilliant', 'Ideal'), (4, 'GIA2006', 'Princess', 'Good')"});
    struct Case {
        const char* where;
        std::vector<vb::Variant> params;
        std::vector<vb::Variant> serials;
    };
    // No query here has an order by, so the serials are expected in the order of insertion. The
    // "<>" case shows the rule from the other side: 'gia2006' counts as equal to 'GIA2006', so row
    // 2 is left out along with 1 and 4, and only 3 remains.
    const std::vector<Case> cases = {
        {"lab = ? and shape = ?", {"Gia2006", "brilliant"}, {1, 2}},
        {"lab = ?", {"ags2006"}, {3}},
        {"Class = ?", {"VERY GOOD"}, {2}},
        {"lab <> ?", {"GIA2006"}, {3}},
        {"shape LIKE ?", {"bril%"}, {1, 2, 3}},
        {"lab = 'gia2006' and shape = 'princess'", {}, {4}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(column("Select Serial from cut where " + std::string(c.where), c.params), c.serials) << c.where;
    }
    // Only comparing ignores case; the text comes back as it was spelled, "very good" still in
    // small letters.
    EXPECT_EQ(column("Select Class from cut order by Class"),
              (std::vector<vb::Variant>{"Excellent", "Good", "Ideal", "very good"}));
}

TEST_F(DbJetBehaviour, ColumnsRefuseValuesThatDoNotFit) {
    open(
        {"CREATE TABLE YK08_ACTUAL (RID INTEGER, Crown REAL, Serial INTEGER, Grade TEXT,"
         " Code VARCHAR(3), Note, Low smallint, Tag nvarchar(2), Ratio double precision)",
         "INSERT INTO YK08_ACTUAL (RID) VALUES (101)"});
    // The stored value counts only where refused is false; a refused case is checked against what
    // the row held before.
    struct Case {
        const char* field;
        vb::Variant value;
        vb::Variant stored;
        bool refused;
    };
    // Halves round to the even number: 2.5 is stored as 2 and 3.5 as 4. An empty text is refused
    // by a number column, while an empty Variant becomes Null. 3e10 is refused although SQLite's
    // 64-bit integers could hold it. Note has no declared type and keeps text and numbers as
    // given.
    const std::vector<Case> cases = {
        {"Crown", "34.5", 34.5, false},
        {"Crown", 34.25, 34.25, false},
        {"Crown", "abc", {}, true},
        {"Crown", "", {}, true},
        {"Crown", "-", {}, true},
        {"Crown", vb::NullValue{}, vb::NullValue{}, false},
        {"Crown", vb::Variant(), vb::NullValue{}, false},
        {"Serial", 2.5, 2, false},
        {"Serial", 3.5, 4, false},
        {"Serial", " 7 ", 7, false},
        {"Serial", "7.x", {}, true},
        {"Serial", 3e10, {}, true},
        {"Grade", 12.5, "12.5", false},
        {"Grade", 3, "3", false},
        {"Grade", "Excellent", "Excellent", false},
        {"Code", "EX", "EX", false},
        {"Code", "EXC", "EXC", false},
        {"Code", "EXCL", {}, true},
        {"Note", "-", "-", false},
        {"Note", 1.5, 1.5, false},
        // Declared types in small letters.
        {"Low", 2.5, 2, false},
        {"Low", "x", {}, true},
        {"Tag", "AB", "AB", false},
        {"Tag", "ABC", {}, true},
        {"Ratio", "1.25", 1.25, false},
        {"Ratio", "x", {}, true},
    };
    for (const auto& c : cases) {
        Recordset rs;
        rs.open(connection, "Select * from YK08_ACTUAL");
        // All cases share the one row, so it carries the values of the earlier ones. When "abc" is
        // refused, Crown holds 34.25 from the case before and must still hold it afterwards.
        const vb::Variant before = rs.field(c.field);
        if (c.refused) {
            EXPECT_THROW(rs.setField(c.field, c.value), vb::Failure) << c.field;
            EXPECT_EQ(rs.field(c.field), before) << c.field;
        } else {
            rs.setField(c.field, c.value);
        }
        rs.setField("RID", 101);  // the other fields of the row are still written
        rs.update();
        rs.close();
        // A separate query reads the table itself, not the copy of the row that rs held.
        const vb::Variant stored = column("Select " + std::string(c.field) + " from YK08_ACTUAL")[0];
        EXPECT_EQ(stored, c.refused ? before : c.stored) << c.field;
    }
}

TEST_F(DbJetBehaviour, StrictTablesRefuseWrongTypesInStatementsToo) {
    open({"CREATE TABLE Master (RID INTEGER, Crown REAL, Lab TEXT COLLATE NOCASE) STRICT"});
    // Here the values are bound to a statement and pass no setField. The strict table converts
    // what it can without loss: "34.5" becomes 34.5 for the REAL column and 7 becomes "7" for the
    // TEXT one.
    EXPECT_EQ(connection.execute("INSERT INTO Master VALUES (?, ?, ?)", {101, "34.5", 7}), 1);
    EXPECT_THROW(connection.execute("INSERT INTO Master VALUES (?, ?, ?)", {101, "abc", "GIA"}), vb::Failure);
    // A single value also shows that the refused insert left no row behind.
    EXPECT_EQ(column("Select Crown from Master"), (std::vector<vb::Variant>{34.5}));
    EXPECT_EQ(column("Select Lab from Master"), (std::vector<vb::Variant>{"7"}));
}

TEST_F(DbJetBehaviour, RowsWithoutOrderByComeInRowidOrder) {
    open({"CREATE TABLE CULET_DESCRIPTION (Serial INTEGER, Description TEXT COLLATE NOCASE)",
          "CREATE INDEX BySerial ON CULET_DESCRIPTION (Serial)",
          "CREATE INDEX ByDescription ON CULET_DESCRIPTION (Description)"});
    // The four rows take row ids 1 to 4. Deleting Serial 1 frees id 2, but the row added next gets
    // the highest id plus one, 5, so Serial 0 comes last: 5, 3, 2, 0.
    for (int serial : {5, 1, 3, 2}) {
        connection.execute("INSERT INTO CULET_DESCRIPTION VALUES (?, ?)", {serial, "band " + std::to_string(serial)});
    }
    connection.execute("DELETE FROM CULET_DESCRIPTION WHERE Serial = 1");
    connection.execute("INSERT INTO CULET_DESCRIPTION VALUES (0, 'band 0')");
    const std::vector<vb::Variant> expected = {5, 3, 2, 0};
    EXPECT_EQ(column("Select Serial from CULET_DESCRIPTION"), expected);
    // A condition on an indexed column could be answered by walking the index, which would give 0,
    // 2, 3, 5. Both this query and the one on Description must still keep row-id order.
    EXPECT_EQ(column("Select Serial from CULET_DESCRIPTION where Serial >= ?", {0}), expected);
    EXPECT_EQ(column("Select Serial from CULET_DESCRIPTION where Description like 'band%'"), expected);

    // Emptied and refilled, a table gives its rows in the order they were added.
    connection.execute("Delete from CULET_DESCRIPTION");
    Recordset rs;
    rs.open(connection, "Select * from CULET_DESCRIPTION");
    for (int serial : {9, 4, 7}) {
        rs.addNew();
        rs.setField("Serial", serial);
        rs.update();
    }
    EXPECT_EQ(column("Select Serial from CULET_DESCRIPTION"), (std::vector<vb::Variant>{9, 4, 7}));
    EXPECT_EQ(column("Select Serial from CULET_DESCRIPTION order by serial"), (std::vector<vb::Variant>{4, 7, 9}));
}

TEST_F(DbJetBehaviour, YesNoColumnsHoldMinusOneAndZero) {
    open(
        {"CREATE TABLE NewReportSetting (FID INTEGER, Shape TEXT COLLATE NOCASE, Visible INTEGER NOT NULL DEFAULT 0)"});
    Recordset rs;
    rs.open(connection, "Select * from NewReportSetting");
    for (int fid : {1, 2}) {
        rs.addNew();
        rs.setField("FID", fid);
        rs.setField("Shape", "Round");
        // The second row leaves Visible unset, so it must get the column's default of 0; a Null
        // would break its NOT NULL.
        if (fid == 1) rs.setField("Visible", -1);
        rs.update();
    }
    EXPECT_EQ(column("Select Visible from NewReportSetting"), (std::vector<vb::Variant>{-1, 0}));
    EXPECT_EQ(column("Select FID from NewReportSetting where Visible = ?", {-1}), (std::vector<vb::Variant>{1}));
    // A bare column counts as true when it is not zero, so -1 selects the row just as the
    // comparison with -1 does.
    EXPECT_EQ(column("Select FID from NewReportSetting where Visible"), (std::vector<vb::Variant>{1}));
    EXPECT_EQ(column("Select FID from NewReportSetting where not Visible"), (std::vector<vb::Variant>{2}));
}

TEST_F(DbJetBehaviour, ColumnsNamedLikeKeywordsWorkWhenQuoted) {
    open({"CREATE TABLE AGS (\"Table\" REAL, Crown REAL, Pavilion REAL, Serial INTEGER)",
          "INSERT INTO AGS VALUES (57, 34.5, 40.8, 1), (58, 35, 41, 2)"});
    // Table is an SQL keyword and must be quoted in a statement, with double quotes or with
    // brackets.
    EXPECT_EQ(column("Select \"Table\" from AGS where \"Table\" = ? and Crown = ?", {58, 35}),
              (std::vector<vb::Variant>{58}));
    EXPECT_EQ(column("Select [Table] from AGS order by [Table] desc"), (std::vector<vb::Variant>{58, 57}));

    Recordset rs;
    rs.open(connection, "Select * from AGS");
    EXPECT_EQ(rs.fieldNames(), (std::vector<std::string>{"Table", "Crown", "Pavilion", "Serial"}));
    // The recordset takes the plain name without quotes, in any letter case.
    EXPECT_EQ(rs.field("table"), vb::Variant(57));
    // The recordset stands on its first row, so the 57 becomes 56.5, converted from text. That
    // change is stored by update before addNew starts a new row.
    rs.setField("TABLE", "56.5");
    rs.setField("Pavilion", 40.6);
    rs.update();
    rs.addNew();
    rs.setField("Table", 60);
    rs.update();
    EXPECT_EQ(column("Select \"Table\" from AGS"), (std::vector<vb::Variant>{56.5, 58, 60}));
    // The name comes back in the table's own spelling and already quoted, ready to be put into a
    // statement.
    EXPECT_EQ(connection.checkedColumn("ags", "TABLE"), "\"Table\"");
}

}  // namespace
}  // namespace facetrix::db
