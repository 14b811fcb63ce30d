// Recordsets: walking the rows, reading fields by name and position, and writing
// rows back to their table (add, edit, delete) when the query reads one table.
#include "db_test_files.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "vb/failure.h"

#include <bit>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

namespace facetrix::db {
namespace {

using testing::makeDatabase;

void expectFailure(const std::function<void()>& body, const std::string& what) {
    EXPECT_THROW(body(), vb::Failure) << what;
}

// A grading table of three bands and a class table, open on a fresh file.
class DbRecordset : public ::testing::Test {
protected:
    void SetUp() override {
        connection.open(makeDatabase(
            folder.path() / "AGS2006.mdb",
            {"CREATE TABLE SPREAD (Serial INTEGER, Min REAL, Max REAL, Description TEXT COLLATE NOCASE,"
             " ID TEXT DEFAULT 'none')",
             "INSERT INTO SPREAD VALUES (1, 0, 2, 'Good', 'G'), (2, 2, 3, 'Fair', NULL), (3, 3, 9, 'Poor', 'P')",
             "CREATE TABLE Class (Serial INTEGER, R INTEGER, G INTEGER, B INTEGER)",
             "INSERT INTO Class VALUES (1, 0, 128, 0), (2, 255, 0, 0)"}));
    }
    std::vector<double> serials(const std::string& sql) {
        Recordset rs;
        rs.open(connection, sql);
        std::vector<double> out;
        for (; !rs.isEOF(); rs.moveNext()) out.push_back(rs.field("Serial").number());
        return out;
    }
    TempFolder folder;
    Connection connection;
};

TEST_F(DbRecordset, WalksTheRowsBothWays) {
    Recordset rs;
    rs.open(connection, "Select * from SPREAD order by serial");
    EXPECT_EQ(rs.recordCount(), 3);
    EXPECT_FALSE(rs.isBOF());
    EXPECT_FALSE(rs.isEOF());
    EXPECT_EQ(rs.absolutePosition(), 1);
    rs.moveLast();
    EXPECT_EQ(rs.field("Serial"), vb::Variant(3));
    rs.moveNext();
    EXPECT_TRUE(rs.isEOF());
    EXPECT_EQ(rs.absolutePosition(), 0);
    expectFailure([&] { rs.field("Serial"); }, "field at EOF");
    expectFailure([&] { rs.moveNext(); }, "moveNext at EOF");
    rs.movePrevious();
    EXPECT_EQ(rs.field("Serial"), vb::Variant(3));
    rs.moveFirst();
    rs.movePrevious();
    EXPECT_TRUE(rs.isBOF());
    expectFailure([&] { rs.field(0); }, "field at BOF");
    expectFailure([&] { rs.movePrevious(); }, "movePrevious at BOF");
    rs.moveNext();
    EXPECT_EQ(rs.absolutePosition(), 1);

    Recordset none;
    none.open(connection, "Select * from SPREAD where Serial > ?", {9});
    EXPECT_TRUE(none.isBOF());
    EXPECT_TRUE(none.isEOF());
    EXPECT_EQ(none.recordCount(), 0);
    expectFailure([&] { none.moveFirst(); }, "moveFirst without rows");
    expectFailure([&] { none.field("Serial"); }, "field without rows");
}

TEST_F(DbRecordset, ReadsFieldsByNameAndPosition) {
    Recordset rs;
    rs.open(connection, "Select Description, ID, Serial, Max from SPREAD where Serial = ?", {2});
    EXPECT_EQ(rs.fieldCount(), 4);
    EXPECT_EQ(rs.fieldNames(), (std::vector<std::string>{"Description", "ID", "Serial", "Max"}));
    EXPECT_EQ(rs.fieldName(3), "Max");
    EXPECT_TRUE(rs.hasField("serial"));
    EXPECT_FALSE(rs.hasField("Min"));
    EXPECT_EQ(rs.field("DESCRIPTION"), vb::Variant("Fair"));
    EXPECT_EQ(rs.field(0), vb::Variant("Fair"));
    EXPECT_TRUE(rs.field("id").isNull());
    EXPECT_EQ(rs.field("Serial"), vb::Variant(2));
    EXPECT_EQ(rs.field(3), vb::Variant(3.0));
    expectFailure([&] { rs.field("Min"); }, "unknown name");
    expectFailure([&] { rs.field(4); }, "position past the last field");
    expectFailure([&] { rs.field(-1); }, "negative position");

    Recordset worst;
    worst.open(connection, "Select Max(Serial) from class");
    EXPECT_EQ(worst.field(0), vb::Variant(2));
}

// Records of the reports database have hundreds of fields: names are found letter case
// aside in a narrow and a wide record alike, the first of two equal names counts, and a
// field set twice stores its last value.
TEST_F(DbRecordset, FindsFieldsByNameInWideRecords) {
    for (const int width : {3, 40}) {
        std::string columns = "F0 INTEGER", values = "0";
        for (int i = 1; i < width; ++i) {
            columns.append(", F").append(std::to_string(i)).append(" INTEGER");
            values.append(", ").append(std::to_string(i * 10));
        }
        const std::string table = "Wide" + std::to_string(width);
        connection.execute("CREATE TABLE " + table + " (" + columns + ")");
        connection.execute("INSERT INTO " + table + " VALUES (" + values + ")");
        const std::string what = std::to_string(width) + " fields";

        Recordset rs;
        rs.open(connection, "Select *, F1 + 1 AS f0 from " + table);
        EXPECT_EQ(rs.field("f0"), vb::Variant(0)) << what;  // the first of the two
        EXPECT_EQ(rs.field("F" + std::to_string(width - 1)), vb::Variant((width - 1) * 10)) << what;
        EXPECT_EQ(rs.field(width), vb::Variant(11)) << what;
        EXPECT_TRUE(rs.hasField("f2")) << what;
        EXPECT_FALSE(rs.hasField("F" + std::to_string(width))) << what;
        expectFailure([&] { rs.field("F" + std::to_string(width)); }, what);
        rs.close();

        rs.open(connection, "Select * from " + table);
        rs.setField("F2", 7);
        rs.setField("f2", 8);
        rs.update();
        EXPECT_EQ(rs.field("F2"), vb::Variant(8)) << what;
        rs.close();
        rs.open(connection, "Select F2 from " + table);
        EXPECT_EQ(rs.field(0), vb::Variant(8)) << what;
    }
}

TEST_F(DbRecordset, AddsEditsAndDeletesRowsByRowid) {
    Recordset rs;
    rs.open(connection, "Select Serial, Description, ID from SPREAD where Serial >= ?", {2});
    ASSERT_TRUE(rs.isUpdatable());

    rs.addNew();
    EXPECT_TRUE(rs.field("Serial").isNull());
    rs.setField("Serial", 4);
    rs.setField(1, "Extreme");
    rs.update();
    EXPECT_EQ(rs.recordCount(), 3);
    EXPECT_EQ(rs.absolutePosition(), 3);
    EXPECT_EQ(rs.field("ID"), vb::Variant("none"));  // the column's default, read back

    rs.moveFirst();  // Serial 2
    rs.setField("Description", "Fairish");
    EXPECT_EQ(rs.field("Description"), vb::Variant("Fairish"));
    rs.moveNext();  // moving stores the change, as update would
    rs.edit();
    rs.setField("ID", "X");
    rs.cancelUpdate();
    EXPECT_EQ(rs.field("ID"), vb::Variant("P"));

    rs.moveFirst();
    rs.deleteCurrent();
    expectFailure([&] { rs.field("Serial"); }, "field of a deleted row");
    EXPECT_FALSE(rs.isEOF());
    rs.moveNext();
    EXPECT_EQ(rs.field("Serial"), vb::Variant(3));

    EXPECT_EQ(serials("Select * from SPREAD"), (std::vector<double>{1, 3, 4}));
    Recordset check;
    check.open(connection, "Select Description from SPREAD where Serial = 4");
    EXPECT_EQ(check.field(0), vb::Variant("Extreme"));

    // Deleting every row the way a loop over the rows does it.
    Recordset all;
    all.open(connection, "Select * from SPREAD");
    while (!all.isEOF()) {
        all.deleteCurrent();
        all.moveNext();
    }
    EXPECT_EQ(all.recordCount(), 0);
    EXPECT_TRUE(serials("Select * from SPREAD").empty());
}

// A row added with every column of a "*" query lands column by column as set, whichever
// order the fields were set in; also when the table's columns moved after the query was
// read (another connection dropped a column and added it again, last), where the row
// must go by the columns' names, not their places.
TEST_F(DbRecordset, AddsAWholeRowIntoTheColumnsSet) {
    Connection other;
    other.open(connection.connectionText());
    const auto stored = [&](double serial) {
        Recordset rs;
        rs.open(connection, "Select R, G, B from Class where Serial = ?", {serial});
        return std::vector<vb::Variant>{rs.field("R"), rs.field("G"), rs.field("B")};
    };
    const struct {
        const char* what;
        const char* change;  // of the table, after the query was read
    } cases[] = {{"table as read", nullptr}, {"columns moved", "ALTER TABLE Class DROP COLUMN R"}};
    double serial = 10;
    for (const auto& c : cases) {
        Recordset rs;
        rs.open(connection, "Select * from Class");
        if (c.change) {
            other.execute(c.change);
            other.execute("ALTER TABLE Class ADD COLUMN R INTEGER");
        }
        rs.addNew();
        rs.setField("B", 3);
        rs.setField("G", 2);
        rs.setField("Serial", ++serial);
        rs.setField("R", 1);
        rs.update();
        EXPECT_EQ(rs.field("R"), vb::Variant(1)) << c.what;
        EXPECT_EQ(stored(serial), (std::vector<vb::Variant>{1, 2, 3})) << c.what;
    }
}

// A changed row writes only the fields whose stored value changes, and nothing when none
// does; a field that another connection changed since the read is written as set. The
// triggers log each column that an UPDATE names.
TEST_F(DbRecordset, WritesOnlyTheFieldsThatChange) {
    connection.execute("CREATE TABLE Written (Name TEXT)");
    for (const char* column : {"Serial", "Min", "Max", "Description", "ID"})
        connection.execute(std::string("CREATE TRIGGER Log") + column + " AFTER UPDATE OF " + column +
                           " ON SPREAD BEGIN INSERT INTO Written VALUES ('" + column + "'); END");
    const auto written = [&] {
        std::vector<std::string> names;
        Recordset log;
        log.open(connection, "Select Name from Written");
        for (; !log.isEOF(); log.moveNext()) names.push_back(log.field(0).text());
        connection.execute("Delete from Written");
        return names;
    };
    struct Case {
        const char* name;
        const char* field;
        vb::Variant value;
        std::vector<std::string> written;
    };
    const Case cases[] = {
        {"every field as stored", "Serial", 1, {}},
        {"a number given as its text", "Min", "0", {}},
        {"a changed number", "Max", 2.5, {"Max"}},
        {"minus zero for zero", "Min", -0.0, {"Min"}},
        {"the text in other letter case", "Description", "GOOD", {"Description"}},
        {"Null for a text", "ID", vb::NullValue{}, {"ID"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        connection.execute("Update SPREAD set Min = 0, Max = 2, Description = 'Good', ID = 'G' where Serial = 1");
        written();
        Recordset rs;
        rs.open(connection, "Select * from SPREAD where Serial = 1");
        // Every field set again, then the one of the case.
        for (int i = 0; i < rs.fieldCount(); ++i) rs.setField(i, rs.field(i));
        rs.setField(c.field, c.value);
        rs.update();
        EXPECT_EQ(written(), c.written);
        Recordset check;
        check.open(connection, "Select * from SPREAD where Serial = 1");
        for (int i = 0; i < rs.fieldCount(); ++i) EXPECT_EQ(rs.field(i), check.field(i)) << rs.fieldName(i);
    }

    // The file changed under the recordset since it read its row: the field is written.
    Recordset rs;
    rs.open(connection, "Select * from SPREAD where Serial = 1");
    Connection other;
    other.open(connection.connectionText());
    other.execute("Update SPREAD set Max = 7 where Serial = 1");
    rs.setField("Max", 2);
    rs.update();
    Recordset check;
    check.open(other, "Select Max from SPREAD where Serial = 1");
    EXPECT_EQ(check.field(0), vb::Variant(2));
}

// After a row is added or changed the recordset shows what the file stored, field by field
// and to the bit: a default for a field left out or set to Null where the column puts its
// default in its place, zero for minus zero, Null for a number that is none, a number for a
// numeric text, the same column under two names, and a trigger's change of the new row.
TEST_F(DbRecordset, ShowsTheRowAsTheFileStoredIt) {
    connection.execute(
        "CREATE TABLE Kinds (Whole INTEGER, Real REAL, Txt TEXT, Num NUMERIC, Raw BLOB, Dflt TEXT DEFAULT 'none',"
        " Filled TEXT NOT NULL ON CONFLICT REPLACE DEFAULT 'filled')");
    connection.execute("INSERT INTO Kinds VALUES (1, 1.5, 'a', 1, NULL, 'd', 'f')");
    connection.execute(
        "CREATE TRIGGER Marked AFTER INSERT ON Kinds WHEN NEW.Txt = 'mark' BEGIN"
        " UPDATE Kinds SET Dflt = 'by trigger' WHERE _rowid_ = NEW._rowid_; END");
    const auto same = [](const vb::Variant& a, const vb::Variant& b) {
        if (a.isNumber() && b.isNumber())
            return std::bit_cast<std::uint64_t>(a.number()) == std::bit_cast<std::uint64_t>(b.number());
        return a.isNull() == b.isNull() && a.isText() == b.isText() && (!a.isText() || a.text() == b.text());
    };
    const auto shown = [](const vb::Variant& v) {
        return v.isNull() ? std::string("Null") : v.isNumber() ? std::to_string(v.number()) : "'" + v.text() + "'";
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<std::pair<const char*, vb::Variant>> setting[] = {
        {{"Whole", 3}, {"Real", -0.0}, {"Txt", "12"}, {"Num", "12"}, {"Raw", "bytes"}, {"Filled", vb::NullValue{}}},
        {{"Real", 7}, {"Txt", "mark"}, {"Num", "abc"}, {"Again", 2.5}},
        {{"Real", nan}, {"Whole", vb::NullValue{}}, {"Dflt", vb::NullValue{}}, {"Num", 0.25}},
        {},
    };
    const char* const query = "Select Whole, Real, Txt, Num, Raw, Dflt, Filled, Whole AS Again from Kinds";
    for (const bool adding : {true, false}) {
        for (std::size_t c = 0; c < std::size(setting); ++c) {
            SCOPED_TRACE(std::string(adding ? "added" : "changed") + " row, setting " + std::to_string(c));
            Recordset rs;
            rs.open(connection, query);
            if (adding)
                rs.addNew();
            else
                rs.edit();
            for (const auto& [field, value] : setting[c]) rs.setField(field, value);
            rs.update();
            Recordset check;
            check.open(connection, query);
            check.moveFirst();
            for (int i = 1; i < rs.absolutePosition(); ++i) check.moveNext();
            for (int i = 0; i < rs.fieldCount(); ++i)
                EXPECT_TRUE(same(rs.field(i), check.field(i)))
                    << rs.fieldName(i) << ": shown " << shown(rs.field(i)) << ", stored " << shown(check.field(i));
        }
    }
}

// A row added in part to a table read whole ("*") holds what the table gives a column
// left out: Null, the column's default (an expression, a quoted text, a replaced Null), a
// new key; and a table with a generated column takes it as well. The recordset shows it.
TEST_F(DbRecordset, AddsARowGivenInPartAsTheTableFillsTheRest) {
    connection.execute(
        "CREATE TABLE Parts (Id INTEGER PRIMARY KEY, Txt TEXT COLLATE NOCASE, Num REAL, Dflt TEXT DEFAULT 'it''s',"
        " Sum INTEGER DEFAULT (1 + 2), Neg REAL DEFAULT -1.5, Filled TEXT NOT NULL ON CONFLICT REPLACE DEFAULT 'f')");
    connection.execute("CREATE TABLE Made (A REAL, B REAL DEFAULT 4, Twice REAL AS (A * 2), C TEXT)");
    struct Case {
        const char* table;
        std::vector<std::pair<const char*, vb::Variant>> set;
        const char* stored;  // the new row as SQLite quotes it
    };
    const Case cases[] = {
        {"Parts", {{"Txt", "a"}}, "1,'a',NULL,'it''s',3,-1.5,'f'"},
        {"Parts", {{"Num", 2.5}, {"Filled", vb::NullValue{}}}, "2,NULL,2.5,'it''s',3,-1.5,'f'"},
        {"Parts", {{"Dflt", "x"}, {"Sum", vb::NullValue{}}, {"Neg", 0}}, "3,NULL,NULL,'x',NULL,0.0,'f'"},
        {"Parts", {{"Id", 10}, {"Txt", "b"}}, "10,'b',NULL,'it''s',3,-1.5,'f'"},
        {"Made", {{"A", 1.5}}, "1.5,4.0,3.0,NULL"},
        {"Made", {{"C", "c"}}, "NULL,4.0,NULL,'c'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " " + c.stored);
        Recordset rs;
        rs.open(connection, std::string("Select * from ") + c.table);
        rs.addNew();
        for (const auto& [field, value] : c.set) rs.setField(field, value);
        rs.update();
        std::string columns;
        for (int i = 0; i < rs.fieldCount(); ++i)
            columns += std::string(i ? " || ',' || " : "") + "quote(" + rs.fieldName(i) + ")";
        Recordset stored;
        stored.open(connection, "Select " + columns + " from " + c.table +
                                    " where _rowid_ = (select max(_rowid_) from " + c.table + ")");
        EXPECT_EQ(stored.field(0).text(), c.stored);
        Recordset check;
        check.open(connection, std::string("Select * from ") + c.table);
        check.moveLast();
        for (int i = 0; i < rs.fieldCount(); ++i) EXPECT_EQ(rs.field(i), check.field(i)) << rs.fieldName(i);
    }
}

TEST_F(DbRecordset, EditsTheCurrentRowOnlyWhenThereIsOne) {
    connection.execute("Delete from Class");
    Recordset rs;
    rs.open(connection, "Select * from Class");
    expectFailure([&] { rs.setField("Serial", 1); }, "edit without a row");
    expectFailure([&] { rs.edit(); }, "edit without a row");
    rs.update();  // nothing pending: nothing happens
    rs.addNew();
    rs.setField("R", 10);
    rs.close();  // a pending row is dropped
    EXPECT_EQ(connection.execute("Delete from Class"), 0);
}

TEST_F(DbRecordset, AFailedUpdateKeepsTheChangePending) {
    connection.execute("CREATE TABLE UserData (RID INTEGER NOT NULL, SHAPE TEXT)");
    Recordset rs;
    rs.open(connection, "Select * from UserData");
    rs.addNew();
    rs.setField("SHAPE", "Round");
    EXPECT_THROW(rs.update(), vb::Failure);
    EXPECT_THROW(rs.moveFirst(), vb::Failure);  // moving tries to store it again
    EXPECT_EQ(rs.field("SHAPE"), vb::Variant("Round"));
    rs.setField("RID", 101);
    rs.update();
    EXPECT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.field("RID"), vb::Variant(101));
}

TEST_F(DbRecordset, OpensATableByNameAndStoresBytes) {
    connection.execute("CREATE TABLE Images (Photo BLOB, Hearts BLOB) STRICT");
    const std::string photo("\x89PNG\r\n\x1a\n\0\0\xff", 11);
    Recordset rs;
    rs.open(connection, "images");
    ASSERT_TRUE(rs.isUpdatable());
    rs.addNew();
    rs.setField("Photo", photo);
    EXPECT_THROW(rs.setField("Hearts", 12), vb::Failure);
    rs.update();
    rs.close();
    rs.open(connection, "Select Photo, Hearts from Images");
    EXPECT_EQ(rs.field("Photo"), vb::Variant(photo));
    EXPECT_TRUE(rs.field("Hearts").isNull());
    rs.close();
    EXPECT_THROW(rs.open(connection, "Missing"), vb::Failure);
    EXPECT_THROW(rs.open(connection, "COMMIT"), vb::Failure);
}

TEST_F(DbRecordset, OnlyQueriesOfOneTableAreUpdatable) {
    connection.execute("CREATE VIEW GradeData AS SELECT * FROM SPREAD");
    connection.execute("CREATE TABLE Keyed (K TEXT PRIMARY KEY, V REAL) WITHOUT ROWID");
    struct Case {
        const char* sql;
        bool updatable;
        std::vector<double> firstColumn;
    };
    const Case cases[] = {
        {"Select * from SPREAD", true, {1, 2, 3}},
        {"select serial, max FROM spread WHERE Serial < 3 ORDER BY Max DESC", true, {2, 1}},
        {"SELECT s.Serial FROM SPREAD AS s WHERE s.Min >= 0 LIMIT 2", true, {1, 2}},
        {"SELECT Serial FROM [SPREAD] x order by Description limit 1, 5", true, {1, 3}},
        {"Select * from \"SPREAD\" ;", true, {1, 2, 3}},
        {"Select Serial from SPREAD where Serial in (select Serial from Class)", true, {1, 2}},
        {"Select Serial from SPREAD where Description <> 'x from y, z' -- note", true, {1, 2, 3}},
        {"Select SPREAD.Serial from SPREAD, Class where SPREAD.Serial = Class.Serial", false, {1, 2}},
        {"Select s.* from SPREAD s join Class c on c.Serial = s.Serial", false, {1, 2}},
        {"Select Max(Serial) from SPREAD", false, {3}},
        {"Select Serial * 2 from SPREAD", false, {2, 4, 6}},
        {"Select Serial from SPREAD group by Serial", false, {1, 2, 3}},
        {"Select distinct Min > 0 from SPREAD", false, {0, 1}},
        {"Select Serial from SPREAD union Select Serial from Class", false, {1, 2, 3}},
        {"Select * from GradeData", false, {1, 2, 3}},
        {"Select V from Keyed", false, {}},
        {"Select * from (Select * from SPREAD)", false, {1, 2, 3}},
    };
    for (const auto& c : cases) {
        Recordset rs;
        rs.open(connection, c.sql);
        EXPECT_EQ(rs.isUpdatable(), c.updatable) << c.sql;
        std::vector<double> firstColumn;
        for (; !rs.isEOF(); rs.moveNext()) firstColumn.push_back(rs.field(0).number());
        EXPECT_EQ(firstColumn, c.firstColumn) << c.sql;
        if (!c.updatable) expectFailure([&] { rs.addNew(); }, c.sql);
    }
}

TEST_F(DbRecordset, TwoRecordsetsOnOneConnectionStandApart) {
    Recordset bands, classes;
    bands.open(connection, "Select * from SPREAD order by serial");
    classes.open(connection, "Select * from Class");
    bands.moveNext();
    classes.addNew();
    classes.setField("Serial", 3);
    classes.update();
    EXPECT_EQ(bands.field("Serial"), vb::Variant(2));
    EXPECT_EQ(bands.recordCount(), 3);
    EXPECT_EQ(classes.recordCount(), 3);

    expectFailure([&] { bands.open(connection, "Select * from Class"); }, "open while open");
    bands.close();
    expectFailure([&] { bands.close(); }, "close while closed");
    bands.open(connection, "Select * from Class where Serial = ?", {"3"});
    EXPECT_EQ(bands.recordCount(), 1);
}

TEST_F(DbRecordset, BindsParametersThatContainQuotes) {
    const std::vector<std::string> texts = {"Fair' OR '1'='1", "Poor\"", "'; DELETE FROM SPREAD; --"};
    for (const auto& text : texts) {
        Recordset rs;
        rs.open(connection, "Select * from SPREAD where Description = ?", {text});
        EXPECT_TRUE(rs.isEOF()) << text;
        rs.close();
        rs.open(connection, "Select * from SPREAD where Serial = 1");
        rs.setField("Description", text);
        rs.update();
        rs.close();
        rs.open(connection, "Select Serial from SPREAD where Description = ?", {text});
        EXPECT_EQ(rs.recordCount(), 1) << text;
    }
    EXPECT_EQ(serials("Select * from SPREAD"), (std::vector<double>{1, 2, 3}));
}

// The same query text is served again from the statements kept for the connection; each
// reading still has the table's columns as they are after a change of the schema, made
// through the same connection, another one, or another one's committed transaction.
TEST_F(DbRecordset, KeptQueriesReadTheColumnsAsTheyAreNow) {
    Connection other;
    other.open(connection.connectionText());
    const auto fields = [&] {
        Recordset rs;
        rs.open(connection, "SELECT * FROM Class WHERE Serial = ?", {1.0});
        return rs.fieldNames();
    };
    const std::vector<std::string> before{"Serial", "R", "G", "B"};
    EXPECT_EQ(fields(), before);
    EXPECT_EQ(fields(), before);
    const struct {
        const char* what;
        Connection& through;
        const char* sql;
        std::vector<std::string> after;
    } cases[] = {
        {"same connection", connection, "ALTER TABLE Class ADD COLUMN Name TEXT", {"Serial", "R", "G", "B", "Name"}},
        {"another connection",
         other,
         "ALTER TABLE Class ADD COLUMN Shade TEXT",
         {"Serial", "R", "G", "B", "Name", "Shade"}},
        {"another connection's transaction",
         other,
         "BEGIN; ALTER TABLE Class DROP COLUMN Name; COMMIT",
         {"Serial", "R", "G", "B", "Shade"}},
        {"table made anew",
         other,
         "BEGIN; DROP TABLE Class; CREATE TABLE Class (Serial INTEGER, Colour INTEGER); COMMIT",
         {"Serial", "Colour"}},
    };
    for (const auto& c : cases) {
        if (std::string_view(c.sql).starts_with("BEGIN")) {
            std::string_view rest = c.sql;
            while (!rest.empty()) {
                const auto end = rest.find(';');
                c.through.execute(rest.substr(0, end));
                rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 2);
            }
        } else {
            c.through.execute(c.sql);
        }
        EXPECT_EQ(fields(), c.after) << c.what;
        EXPECT_EQ(fields(), c.after) << c.what << ", read again";
    }
}

// Recordsets opened on the same text share one description of its columns, made when the
// statement was prepared; it follows the schema another connection changes: the query's
// table made a view, a table without row ids, a table made anew with other column types.
TEST_F(DbRecordset, SharedColumnDescriptionsFollowTheSchema) {
    const std::string sql = "Select * from Class";
    Recordset first, second;
    first.open(connection, sql);
    second.open(connection, sql);
    EXPECT_EQ(&first.fieldNames(), &second.fieldNames());
    EXPECT_TRUE(second.isUpdatable());
    first.close();
    second.close();

    Connection other;
    other.open(connection.connectionText());
    const struct {
        const char* what;
        std::vector<const char*> change;
        std::vector<std::string> fields;
        bool updatable;
        int rows;
    } cases[] = {
        {"a view of the same name",
         {"ALTER TABLE Class RENAME TO Colours", "CREATE VIEW Class AS SELECT Serial, R FROM Colours"},
         {"Serial", "R"},
         false,
         2},
        {"a table without row ids",
         {"DROP VIEW Class", "CREATE TABLE Class (Serial TEXT PRIMARY KEY, G INTEGER) WITHOUT ROWID",
          "INSERT INTO Class VALUES ('1', 3)"},
         {"Serial", "G"},
         false,
         1},
        {"a table made anew",
         {"DROP TABLE Class", "CREATE TABLE Class (Serial VARCHAR(2), B INTEGER)", "INSERT INTO Class VALUES ('1', 4)"},
         {"Serial", "B"},
         true,
         1},
    };
    for (const auto& c : cases) {
        for (const char* statement : c.change) other.execute(statement);
        Recordset rs;
        rs.open(connection, sql);
        EXPECT_EQ(rs.fieldNames(), c.fields) << c.what;
        EXPECT_EQ(rs.isUpdatable(), c.updatable) << c.what;
        EXPECT_EQ(rs.recordCount(), c.rows) << c.what;
    }
    // The new table's own types: its text column takes two characters, its number column numbers.
    Recordset rs;
    rs.open(connection, sql);
    expectFailure([&] { rs.setField("Serial", "long"); }, "a text longer than the new column");
    rs.setField("B", "12");
    rs.update();
    EXPECT_EQ(rs.field("B"), vb::Variant(12));
}

}  // namespace
}  // namespace facetrix::db
