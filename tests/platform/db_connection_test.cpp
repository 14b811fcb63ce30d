// Connections to database files: opening only real databases, the connection text,
// statements with bound parameters, names checked against the database's own lists,
// several connections on one file, kept handles, handles for reading past the
// connections, compaction and the copy of a whole file.
#include "db_test_files.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/plain_file.h"
#include "vb/failure.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <thread>

namespace facetrix::db {
namespace {

using testing::makeDatabase;

// Exercises Connection and the file helpers around it on real SQLite files, which the tests build
// in temporary folders of their own. A typical test makes a database, opens one or more
// connections, changes the file or its schema, and looks at the effect through a Recordset, a
// returned row count or a raw SQLite handle. Closed handles may be kept and used again, so the
// order of closing, changing the file and reopening is often the very thing tested. Expected
// failures go through expectDatabaseFailure, which accepts a vb::Failure with the DatabaseError
// number and lets exceptions of other types escape into the test.
void expectDatabaseFailure(const std::function<void()>& body, const std::string& what) {
    try {
        body();
        // Reached when the body returned normally. ADD_FAILURE records the miss and lets the test
        // go on, so the remaining names of a loop are still tried.
        ADD_FAILURE() << what << ": no failure";
    } catch (const vb::Failure& failure) {
        EXPECT_EQ(failure.number(), vb::ErrorNumber::DatabaseError) << what;
    }
}

TEST(DbConnection, OpensOnlyAnExistingDatabaseAndNeverCreatesOne) {
    TempFolder folder;
    // Leaves a file of zero bytes. SQLite itself would accept that as a new, empty database, so
    // the refusal has to come from the connection's own check.
    std::ofstream(folder.path() / "empty.mdb").flush();
    std::ofstream(folder.path() / "text.mdb") << "[NumericalParameters]\nCrown=34.5\n";
    std::filesystem::create_directory(folder.path() / "folder.mdb");
    for (const char* name : {"missing.mdb", "empty.mdb", "text.mdb"}) {
        Connection connection;
        expectDatabaseFailure([&] { connection.open(folder.path() / name); }, name);
        EXPECT_FALSE(connection.isOpen()) << name;
        // The text is set even when the opening fails, so a caller can still say which file was
        // meant.
        EXPECT_EQ(connection.connectionText(), (folder.path() / name).string()) << name;
    }
    // SQLite can create a missing file when it opens one; the failed opening must not have left
    // one behind.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "missing.mdb"));
    // A folder in the file's place is neither missing nor a damaged database: it is named for what it is.
    Connection connection;
    // The helper cannot be used here, because a folder is reported with kFileRefused and not with
    // DatabaseError.
    try {
        connection.open(folder.path() / "folder.mdb");
        ADD_FAILURE() << "a folder opened";
    } catch (const vb::Failure& failure) {
        EXPECT_EQ(failure.number(), platform::kFileRefused);
        EXPECT_EQ(failure.description(), "The file " + (folder.path() / "folder.mdb").string() +
                                             " cannot be read: it is a folder, not a plain file.");
    }
    EXPECT_FALSE(connection.isOpen());
}

TEST(DbConnection, KeepsItsTextAndRefusesToOpenOrCloseTwice) {
    TempFolder folder;
    const auto path = makeDatabase(folder.path() / "AGS2006.mdb", {"CREATE TABLE Class (Serial INTEGER)"});
    Connection connection;
    EXPECT_EQ(connection.connectionText(), "");
    EXPECT_FALSE(connection.isOpen());
    // Closing what is not open is a failure and not a silent no-op, so callers have to keep open
    // and close in pairs.
    expectDatabaseFailure([&] { connection.close(); }, "close before open");

    connection.open(path);
    EXPECT_TRUE(connection.isOpen());
    EXPECT_EQ(connection.connectionText(), path.string());
    expectDatabaseFailure([&] { connection.open(path); }, "second open");

    connection.close();
    EXPECT_FALSE(connection.isOpen());
    // Closing keeps the text, unlike the open state.
    EXPECT_EQ(connection.connectionText(), path.string());
    expectDatabaseFailure([&] { connection.close(); }, "second close");
    expectDatabaseFailure([&] { connection.execute("DELETE FROM Class"); }, "execute when closed");

    connection.open(path);  // closing and reopening is the everyday road
    EXPECT_TRUE(connection.hasTable("Class"));
}

TEST(DbConnection, ReopeningSeesTheFileAsItIsNow) {
    TempFolder folder;
    const auto backup = makeDatabase(folder.path() / "1.bak", {"CREATE TABLE FromBackup (RID INTEGER)"});
    using Replace = std::function<void(const std::filesystem::path&)>;
    // The ways differ in what a kept handle could miss: new bytes under the old name, another file
    // put in its place, or a commit made through SQLite.
    const std::pair<const char*, Replace> ways[] = {
        {"copied over",
         [&](const auto& p) {
             std::filesystem::copy_file(backup, p, std::filesystem::copy_options::overwrite_existing);
         }},
        {"renamed over",
         [&](const auto& p) {
             std::filesystem::copy_file(backup, folder.path() / "new.mdb");
             std::filesystem::rename(folder.path() / "new.mdb", p);
         }},
        {"written by another connection",
         [&](const auto& p) {
             Connection other;
             other.open(p);
             other.execute("CREATE TABLE FromBackup (RID INTEGER)");
         }},
    };
    // A closed handle is kept for the next opening of the file, by the same connection or
    // by any other: either way the file is read as it is now.
    for (const bool sameConnection : {true, false}) {
        for (const auto& [how, replace] : ways) {
            const std::string what = std::string(how) + (sameConnection ? ", same connection" : ", another connection");
            // Made anew on each pass, since the pass before replaced the file and then removed it.
            const auto path = makeDatabase(folder.path() / "Reports.mdb", {"CREATE TABLE Images (RID INTEGER)"});
            Connection first, second;
            // The first connection does the opening and closing in both rounds; what varies is who
            // opens the file next, itself or a connection that has not been used yet.
            Connection& reader = sameConnection ? first : second;
            first.open(path);
            EXPECT_TRUE(first.hasTable("Images")) << what;
            // Closed before the file is replaced, so that a kept handle from the old file exists
            // when the reader opens the new one.
            first.close();
            replace(path);
            reader.open(path);
            EXPECT_TRUE(reader.hasTable("FromBackup")) << what;
            reader.close();
            std::filesystem::remove(path);
            // With the file gone the opening must fail, even if a handle to the removed file could
            // still be read.
            expectDatabaseFailure([&] { reader.open(path); }, what);
        }
    }

    // Closing drops a transaction left open, and so does a connection that ends open.
    Connection connection;
    connection.open(backup);
    EXPECT_FALSE(connection.inTransaction());
    connection.execute("BEGIN");
    connection.execute("INSERT INTO FromBackup VALUES (101)");
    EXPECT_TRUE(connection.inTransaction());
    connection.close();
    EXPECT_FALSE(connection.inTransaction());
    connection.open(backup);
    EXPECT_FALSE(connection.inTransaction());
    // Deleting 0 rows proves that the uncommitted row 101 went with the close. A transaction
    // surviving in a kept handle would give 1.
    EXPECT_EQ(connection.execute("DELETE FROM FromBackup"), 0);
    {
        // Ends its scope with the transaction open and no call to close, so the destructor has to
        // drop the row.
        Connection ending;
        ending.open(backup);
        ending.execute("BEGIN");
        ending.execute("INSERT INTO FromBackup VALUES (102)");
    }
    EXPECT_EQ(connection.execute("DELETE FROM FromBackup"), 0);
}

// A kept handle serves a file written in place only where SQLite can tell: a commit moves
// the file's header, and SQLite then reads the file again; a byte copy of a twin database
// over it leaves the header as it was, and only a new handle reads the copy.
TEST(DbConnection, AKeptHandleReadsAFileWrittenInPlace) {
    TempFolder folder;
    const auto path = makeDatabase(folder.path() / "Reports.mdb",
                                   {"CREATE TABLE Images (RID INTEGER)", "INSERT INTO Images VALUES (101)"});
    const auto twin = makeDatabase(folder.path() / "twin.mdb",
                                   {"CREATE TABLE Images (RID INTEGER)", "INSERT INTO Images VALUES (102)"});
    // The recordset is local, so it is gone before the caller closes the connection or overwrites
    // the file.
    const auto rid = [&](Connection& c) {
        Recordset rs;
        rs.open(c, "SELECT RID FROM Images");
        return rs.field(0).toNumber();
    };
    Connection reader, writer;
    reader.open(path);
    EXPECT_EQ(rid(reader), 101);
    reader.close();
    // Both files come from the same statements but for the row's value, so size and header agree
    // and nothing but the content tells 101 from 102.
    std::filesystem::copy_file(twin, path, std::filesystem::copy_options::overwrite_existing);
    reader.open(path);
    EXPECT_EQ(rid(reader), 102) << "copied over in place, the header unchanged";
    reader.close();
    writer.open(path);
    // This commit goes through SQLite and changes the header, the case in which a kept handle can
    // notice the change by itself.
    writer.execute("UPDATE Images SET RID = 103");
    writer.close();
    reader.open(path);
    EXPECT_EQ(rid(reader), 103) << "written in place by another connection";
}

// A handle for reading past the connections sees what a new read-only handle would: not
// the changes of a transaction still open, nor a connection's temporary tables; and it
// leaves a borrowed connection as it was.
TEST(DbConnection, AHandleForReadingSeesWhatANewReaderWould) {
    TempFolder folder;
    const auto path = makeDatabase(folder.path() / "Reports.mdb",
                                   {"CREATE TABLE Images (RID INTEGER)", "INSERT INTO Images VALUES (101)"});
    // Asks for a handle on each call, so every count reflects what a reader arriving at that
    // moment would see. It returns -1 when there is no handle or no row, which no real count can
    // match.
    const auto rows = [&] {
        std::string why;
        const auto handle = handleForReading(path, 2000, why);
        EXPECT_TRUE(handle) << why;
        if (!handle) return -1;
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(handle.get(), "SELECT count(*) FROM Images", -1, &statement, nullptr);
        const int n = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
        // The statement has to end before the handle is given up. Left unfinished, it would keep
        // its read open on a borrowed connection, or keep a handle of its own from closing.
        sqlite3_finalize(statement);
        return n;
    };
    EXPECT_EQ(rows(), 1);
    Connection writer;
    writer.open(path);
    writer.execute("BEGIN");
    // The writer itself would now count 2 rows, so a reading that borrowed its handle in
    // mid-transaction would give the wrong answer.
    writer.execute("INSERT INTO Images VALUES (102)");
    EXPECT_EQ(rows(), 1) << "a transaction still open";
    writer.execute("COMMIT");
    EXPECT_EQ(rows(), 2);
    // SQLite looks up a bare name among the temporary tables first. Through the writer's handle
    // the count would be 0, from this empty table, and not 2.
    writer.execute("CREATE TEMP TABLE Images (RID INTEGER)");
    EXPECT_EQ(rows(), 2) << "the file's table, not the connection's temporary one";
    writer.execute("DROP TABLE temp.Images");
    EXPECT_EQ(rows(), 2);
    // Had the borrowing left the connection read-only, this insert would fail.
    EXPECT_EQ(writer.execute("INSERT INTO Images VALUES (103)"), 1) << "the borrowed connection still writes";
    EXPECT_EQ(rows(), 3);
    std::string why;
    // A missing file gives an empty handle and a reason in the text, not an exception.
    EXPECT_FALSE(handleForReading(folder.path() / "missing.mdb", 2000, why));
    EXPECT_FALSE(why.empty());
}

// SQLite takes no lock around a handle's calls, so a reading on another thread never
// borrows the handle of a connection open on this one; it reads through its own.
TEST(DbConnection, AnotherThreadReadsThroughAHandleOfItsOwn) {
    TempFolder folder;
    const auto path = makeDatabase(folder.path() / "Reports.mdb",
                                   {"CREATE TABLE Images (RID INTEGER)", "INSERT INTO Images VALUES (101)"});
    Connection writer;
    writer.open(path);
    std::string why;
    // The handle is given back at the end of this statement. The pointer is kept for comparing
    // addresses and must not be used to read.
    const sqlite3* here = handleForReading(path, 2000, why).get();
    ASSERT_TRUE(here) << why;
    EXPECT_EQ(handleForReading(path, 2000, why).get(), here) << "this thread's idle connection serves again";
    const sqlite3* there = nullptr;
    int rows = -1;
    // Joined at once, so the thread has finished writing there and rows before they are read
    // below, and the two threads do not use SQLite at the same time.
    std::thread([&] {
        std::string whyThere;
        const auto handle = handleForReading(path, 2000, whyThere);
        there = handle.get();
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(handle.get(), "SELECT count(*) FROM Images", -1, &statement, nullptr);
        rows = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
        sqlite3_finalize(statement);
    }).join();
    // Checked apart from the next line, because a null pointer would differ from the first handle
    // as well.
    EXPECT_NE(there, nullptr);
    EXPECT_NE(there, here);
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(writer.execute("INSERT INTO Images VALUES (102)"), 1);
}

// Temporary tables and views belong to the connection that made them: it finds them
// again when it reopens the unchanged file, another connection never sees them.
TEST(DbConnection, TemporaryObjectsStayWithTheirConnection) {
    TempFolder folder;
    const auto path = makeDatabase(folder.path() / "HA2008.mdb", {"CREATE TABLE AGS (Serial INTEGER)"});
    Connection engine, other;
    engine.open(path);
    engine.execute("CREATE TEMP TABLE AGS_rows (Serial INTEGER)");
    engine.execute("INSERT INTO AGS_rows VALUES (7)");
    // The view takes the name of the file's own table and hides it on this connection, so a query
    // on AGS gives 7 here and no rows elsewhere.
    engine.execute("CREATE TEMP VIEW AGS AS SELECT * FROM temp.AGS_rows");
    // SQLite drops temporary objects when their handle is really closed. Finding them again
    // further down therefore needs this same handle to be kept.
    engine.close();
    // Opens the same file while the engine's handle lies unused. Taking over that handle would
    // bring the temporary view along, and the query below would find a row.
    other.open(path);
    EXPECT_FALSE(other.hasTable("AGS_rows"));
    Recordset rs;
    rs.open(other, "Select Serial from AGS");
    EXPECT_TRUE(rs.isEOF());  // the file's own, empty table
    other.close();
    engine.open(path);
    rs.open(engine, "Select Serial from AGS");
    ASSERT_FALSE(rs.isEOF());
    EXPECT_EQ(rs.field(0).toNumber(), 7);
}

TEST(DbConnection, ExecuteBindsParametersAndCountsChangedRows) {
    TempFolder folder;
    Connection connection;
    connection.create(folder.path() / "Reports.mdb");
    // A statement that changes the schema counts as 0 changed rows.
    EXPECT_EQ(connection.execute("CREATE TABLE Notes (RID INTEGER, Note TEXT)"), 0);

    // Quotes and SQL text in the values have to come back unchanged, which holds when they are
    // bound and not pasted into the statement.
    const std::vector<std::string> notes = {"O'Brien", "say \"hi\"", "x'); DROP TABLE Notes; --", ""};
    for (const auto& note : notes) {
        EXPECT_EQ(connection.execute("INSERT INTO Notes (RID, Note) VALUES (?, ?)", {101, note}), 1);
    }
    Recordset rows;
    rows.open(connection, "SELECT Note FROM Notes");
    for (const auto& note : notes) {
        EXPECT_EQ(rows.field(0), vb::Variant(note));
        rows.moveNext();
    }
    EXPECT_EQ(connection.execute("UPDATE Notes SET RID = ? WHERE Note = ?", {102, "O'Brien"}), 1);
    EXPECT_EQ(connection.execute("Delete from Notes"), 4);
    EXPECT_EQ(connection.execute("Delete from Notes"), 0);

    expectDatabaseFailure([&] { connection.execute("INSERT INTO Notes VALUES (?, ?)", {1}); }, "too few parameters");
    // SQLite prepares the first statement of a text and leaves the rest unread, so the second must
    // be refused on purpose or it would be dropped in silence. The table is looked for afterwards.
    expectDatabaseFailure([&] { connection.execute("DELETE FROM Notes; DROP TABLE Notes"); }, "two statements");
    expectDatabaseFailure([&] { connection.execute("SELECT * FROM Missing"); }, "missing table");
    EXPECT_TRUE(connection.hasTable("Notes"));
}

TEST(DbConnection, ChecksNamesFromDataAgainstItsOwnLists) {
    TempFolder folder;
    Connection connection;
    connection.open(makeDatabase(folder.path() / "Reports.mdb",
                                 {"CREATE TABLE YK08_ACTUAL (RID INTEGER, \"Table\" REAL, Crown REAL)",
                                  "CREATE TABLE RoundCutSym (RID INTEGER, CUT_LAB TEXT)",
                                  "CREATE VIEW GradeData AS SELECT * FROM YK08_ACTUAL"}));
    // Views are listed with the tables, in the spelling of the database and in order of creation.
    EXPECT_EQ(connection.tableNames(), (std::vector<std::string>{"YK08_ACTUAL", "RoundCutSym", "GradeData"}));
    EXPECT_EQ(connection.columnNames("yk08_actual"), (std::vector<std::string>{"RID", "Table", "Crown"}));
    EXPECT_EQ(connection.columnNames("GRADEDATA"), (std::vector<std::string>{"RID", "Table", "Crown"}));
    EXPECT_TRUE(connection.hasTable("roundcutsym"));
    EXPECT_FALSE(connection.hasTable("RoundCut"));

    // The result has the database's own spelling and its quotes, ready to stand in a statement.
    // The quotes matter for a column called Table, which is a keyword in SQL.
    EXPECT_EQ(connection.checkedTable("roundCUTsym"), "\"RoundCutSym\"");
    EXPECT_EQ(connection.checkedColumn("yk08_actual", "table"), "\"Table\"");
    EXPECT_EQ(connection.checkedColumn("GradeData", "CROWN"), "\"Crown\"");
    // A name must match an entry as a whole, apart from case. That refuses added SQL, names
    // already quoted, and sqlite_schema, which SQLite could read but the list leaves out.
    for (const char* name :
         {"RoundCutSym; DROP TABLE YK08_ACTUAL", "RoundCutSym --", "\"RoundCutSym\"", "sqlite_schema", "", "Missing"}) {
        expectDatabaseFailure([&] { connection.checkedTable(name); }, name);
        expectDatabaseFailure([&] { connection.checkedColumn("YK08_ACTUAL", name); }, name);
    }
    expectDatabaseFailure([&] { connection.checkedColumn("Missing", "RID"); }, "column of a missing table");
    EXPECT_EQ(connection.tableNames().size(), 3u);
}

// The names are kept between checks; any change of the schema, by this connection, by
// another one or in its temporary tables, is seen at the next check.
TEST(DbConnection, NameChecksFollowEveryChangeOfTheSchema) {
    TempFolder folder;
    const auto path = makeDatabase(folder.path() / "Reports.mdb", {"CREATE TABLE AGS (RID INTEGER, Crown REAL)"});
    Connection connection, other;
    connection.open(path);
    other.open(path);
    // Asks the connection again at each use, so a list kept too long would show in the next
    // expectation.
    const auto columns = [&] { return connection.columnNames("ags"); };
    EXPECT_EQ(columns(), (std::vector<std::string>{"RID", "Crown"}));

    other.execute("ALTER TABLE AGS ADD COLUMN Pavilion REAL");
    EXPECT_EQ(columns(), (std::vector<std::string>{"RID", "Crown", "Pavilion"})) << "another connection's change";
    EXPECT_EQ(connection.checkedColumn("AGS", "pavilion"), "\"Pavilion\"");

    connection.execute("CREATE TEMP TABLE AGS (Work REAL)");
    EXPECT_EQ(columns(), (std::vector<std::string>{"Work"})) << "a temporary table hides the file's";
    connection.execute("DROP TABLE temp.AGS");
    EXPECT_EQ(columns(), (std::vector<std::string>{"RID", "Crown", "Pavilion"}));
    // The schema changes and is then undone. A list read inside the transaction must not outlive
    // the rollback, or Work would still be reported for the file's table.
    connection.execute("BEGIN");
    connection.execute("CREATE TEMP TABLE AGS (Work REAL)");
    EXPECT_EQ(columns(), (std::vector<std::string>{"Work"})) << "inside a transaction";
    connection.execute("ROLLBACK");
    EXPECT_EQ(columns(), (std::vector<std::string>{"RID", "Crown", "Pavilion"})) << "rolled back";

    other.execute("DROP TABLE AGS");
    EXPECT_FALSE(connection.hasTable("AGS"));
    expectDatabaseFailure([&] { connection.checkedColumn("AGS", "RID"); }, "a table dropped meanwhile");
    // The table returns in another spelling, and the checked name must follow the new one and not
    // the AGS remembered from before.
    other.execute("CREATE TABLE Ags (Table_PC REAL)");
    EXPECT_EQ(connection.checkedTable("AGS"), "\"Ags\"");
}

// A whole table read at once: its columns, and its rows in row-id order where it has row
// ids; the list of names it is looked up in follows the schema of the file.
TEST(DbConnection, ReadsAWholeTableInRowIdOrder) {
    TempFolder folder;
    // The row with id 3 is inserted before the row with id 1, and the index covers both columns,
    // so SQLite could scan it in Serial order. Neither order may show through: row id 1, with
    // Serial 2, has to come first.
    const auto path = makeDatabase(
        folder.path() / "Lab.mdb",
        {"CREATE TABLE Bands (Serial INTEGER, Name TEXT)",
         "INSERT INTO Bands (rowid, Serial, Name) VALUES (3, 1, 'EX')",
         "INSERT INTO Bands (rowid, Serial, Name) VALUES (1, 2, NULL)", "CREATE INDEX BySerial ON Bands (Serial, Name)",
         "CREATE TABLE \"Odd\"\"Name\" (K TEXT PRIMARY KEY, V REAL) WITHOUT ROWID",
         "INSERT INTO \"Odd\"\"Name\" VALUES ('b', 2.5), ('a', 1)",
         "CREATE VIEW Named AS SELECT Name FROM Bands WHERE Name IS NOT NULL"});
    Connection connection, other;
    connection.open(path);
    other.open(path);
    // Writes a table as one line, the column names and then the rows, each opened by a bar. Null
    // is spelled out so that it differs from a text.
    const auto text = [&](const std::string& table) {
        const Connection::WholeTable whole = connection.readWhole(table);
        std::string out;
        for (const auto& name : whole.names) out += name + " ";
        for (const auto& row : whole.rows) {
            out += "|";
            for (const auto& value : row) out += " " + (value.isNull() ? std::string("Null") : value.toText());
        }
        return out;
    };
    // The table without row ids comes out by its primary key, a before b, although b was inserted
    // first. Its name holds a quote, doubled in the SQL above and plain here.
    const std::pair<const char*, const char*> cases[] = {
        {"bands", "Serial Name | 2 Null| 1 EX"},
        {"Odd\"Name", "K V | a 1| b 2.5"},
        {"NAMED", "Name | EX"},
    };
    for (const auto& [table, expected] : cases) EXPECT_EQ(text(table), expected) << table;
    // Taken in index order the first name would be EX, so Null proves that row id 1 was read.
    EXPECT_TRUE(connection.firstValue("BANDS", "Name").isNull()) << "the first row by row id";
    EXPECT_EQ(connection.firstValue("Odd\"Name", "V").toText(), "1");
    expectDatabaseFailure([&] { connection.readWhole("Missing"); }, "a missing table");
    expectDatabaseFailure([&] { connection.firstValue("Missing", "A"); }, "a missing table");
    expectDatabaseFailure([&] { connection.firstValue("Bands", "Missing"); }, "a missing column");

    // The name failed just above. That failure must not be remembered once the table exists.
    other.execute("CREATE TABLE Missing (A INTEGER)");
    other.execute("INSERT INTO Missing VALUES (7)");
    EXPECT_EQ(text("missing"), "A | 7") << "a table made by another connection since the names were read";
    EXPECT_EQ(connection.firstValue("Missing", "A").toText(), "7");
    // The value changes and the schema does not, so a value kept along with its statement would
    // still give 7.
    other.execute("UPDATE Missing SET A = 8");
    EXPECT_EQ(connection.firstValue("Missing", "A").toText(), "8") << "its statement kept, its value read anew";
    other.execute("DROP TABLE Bands");
    expectDatabaseFailure([&] { connection.readWhole("Bands"); }, "a table dropped meanwhile");
}

TEST(DbConnection, SeveralConnectionsShareOneFile) {
    TempFolder folder;
    const auto path = makeDatabase(folder.path() / "Reports.mdb", {"CREATE TABLE Images (RID INTEGER)"});
    Connection writer, reader;
    writer.open(path);
    reader.open(path);
    Recordset seen;
    seen.open(reader, "SELECT * FROM Images");  // an open recordset holds no lock
    EXPECT_EQ(writer.execute("INSERT INTO Images VALUES (101)"), 1);
    // The recordset holds the rows as they were when it was opened. The new row appears after it
    // is closed and opened again.
    EXPECT_EQ(seen.recordCount(), 0);
    seen.close();
    seen.open(reader, "SELECT * FROM Images");
    EXPECT_EQ(seen.recordCount(), 1);
    EXPECT_EQ(reader.execute("DELETE FROM Images"), 1);
    // The rows are already gone through the other connection, so 0 proves that the writer sees its
    // committed change.
    EXPECT_EQ(writer.execute("DELETE FROM Images"), 0);
}

TEST(DbConnection, ClosingClosesItsRecordsets) {
    TempFolder folder;
    const auto path = makeDatabase(folder.path() / "Reports.mdb",
                                   {"CREATE TABLE UserData (RID INTEGER)", "INSERT INTO UserData VALUES (101)"});
    Connection connection;
    connection.open(path);
    Recordset user;
    user.open(connection, "SELECT * FROM UserData");
    // The recordset is still open here and has to be closed along with its connection.
    connection.close();
    EXPECT_FALSE(user.isOpen());
    expectDatabaseFailure([&] { user.field("RID"); }, "read after the connection closed");
    connection.open(path);
    EXPECT_FALSE(user.isOpen());  // a reopened connection does not revive it
    // The same object can be used again, but it takes a new open.
    user.open(connection, "SELECT * FROM UserData");
    EXPECT_EQ(user.field("RID"), vb::Variant(101));
}

TEST(DbConnection, CompactsInPlaceAndCopiesAWholeFile) {
    TempFolder folder;
    const auto path = makeDatabase(
        folder.path() / "reports.mdb",
        {"CREATE TABLE Images (RID INTEGER)", "INSERT INTO Images VALUES (101)", "CREATE TABLE Filler (b BLOB)",
         "INSERT INTO Filler VALUES (zeroblob(200000))", "DROP TABLE Filler"});
    // Dropping the table with its 200000 bytes leaves the pages free inside the file, so the size
    // stays high until the file is compacted.
    const auto grown = std::filesystem::file_size(path);
    EXPECT_GT(freeShare(path), 0.25);
    compactInPlace(path);
    EXPECT_LT(std::filesystem::file_size(path), grown);
    // The start check leaves its handle for the copy, which leaves it for the next opening.
    ASSERT_TRUE(databaseState(path).whole);
    copyDatabaseFile(path, folder.path() / "1.bak");
    // Compared byte for byte, a stricter test than reading equal rows.
    EXPECT_EQ(folder.read("1.bak"), folder.read("reports.mdb"));
    {
        // The inner scope closes the connection before the two files are compared below.
        Connection reports;
        reports.open(path);
        EXPECT_EQ(reports.execute("INSERT INTO Images VALUES (102)"), 1);
    }
    EXPECT_NE(folder.read("1.bak"), folder.read("reports.mdb")) << "the copy stays as it was";
    // The target exists by now, so the copy has to replace it and not refuse.
    copyDatabaseFile(path, folder.path() / "1.bak");
    EXPECT_EQ(folder.read("1.bak"), folder.read("reports.mdb")) << "a second copy takes the change";
    Connection copy;
    copy.open(folder.path() / "1.bak");
    Recordset rows;
    rows.open(copy, "SELECT RID FROM Images");
    EXPECT_EQ(rows.field(0), vb::Variant(101));

    folder.write("damaged.mdb", "not a database");
    for (const char* name : {"missing.mdb", "damaged.mdb"}) {
        expectDatabaseFailure([&] { compactInPlace(folder.path() / name); }, name);
        // Neither a missing nor a damaged source may leave a target behind, not even a partial
        // one; the check after the loop covers both.
        expectDatabaseFailure([&] { copyDatabaseFile(folder.path() / name, folder.path() / "2.bak"); }, name);
    }
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "2.bak"));
}

}  // namespace
}  // namespace facetrix::db
