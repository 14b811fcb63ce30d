// A database the program only reads (a grading database) keeps its read lock through a
// pass over the files: another program's write waits for the pass's end and is seen by
// the next pass; the pass lets go while it waits for the user; a connection for reading
// refuses to write the file and keeps temporary objects of its own.
#include "db_test_files.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/file_stamp.h"
#include "vb/failure.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace facetrix::db {
namespace {

using testing::makeDatabase;

// Another process writes the file at once, without waiting for a lock: SQLite's result.
int anotherProgramWrites(const std::filesystem::path& file, const char* sql) {
    const pid_t child = ::fork();
    if (child == 0) {
        sqlite3* other = nullptr;
        int rc = sqlite3_open_v2(file.c_str(), &other, SQLITE_OPEN_READWRITE, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_exec(other, sql, nullptr, nullptr, nullptr);
        sqlite3_close(other);
        ::_exit(rc & 0xFF);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

double rows(Connection& con) {
    Recordset rs;
    rs.open(con, "Select count(*) from Bands");
    return rs.field(0).toNumber();
}

TEST(DbHeldReads, AnotherProgramsWriteWaitsForThePassAndTheNextPassSeesIt) {
    TempFolder folder;
    const auto path = makeDatabase(folder.path() / "AGS2006.mdb",
                                   {"CREATE TABLE Bands (Serial INTEGER)", "INSERT INTO Bands VALUES (1)"});
    Connection grading;
    grading.openForReading(path);
    EXPECT_EQ(anotherProgramWrites(path, "INSERT INTO Bands VALUES (2)"), SQLITE_OK)
        << "outside a pass nothing is held";
    {
        const platform::StampPass road;
        EXPECT_EQ(rows(grading), 2);
        EXPECT_EQ(anotherProgramWrites(path, "INSERT INTO Bands VALUES (3)"), SQLITE_BUSY);
        // Closed and opened again, as every grading does: the pass still holds the file.
        grading.close();
        grading.openForReading(path);
        EXPECT_EQ(rows(grading), 2);
        EXPECT_EQ(anotherProgramWrites(path, "INSERT INTO Bands VALUES (3)"), SQLITE_BUSY);
    }
    EXPECT_EQ(anotherProgramWrites(path, "INSERT INTO Bands VALUES (3)"), SQLITE_OK) << "the pass let go at its end";
    const platform::StampPass next;
    EXPECT_EQ(rows(grading), 3);
}

TEST(DbHeldReads, APassThatWaitsForTheUserHoldsNothingMeanwhile) {
    TempFolder folder;
    const auto path = makeDatabase(folder.path() / "Class.mdb",
                                   {"CREATE TABLE Bands (Serial INTEGER)", "INSERT INTO Bands VALUES (1)"});
    Connection classes;
    classes.openForReading(path);
    const platform::StampPass road;
    EXPECT_EQ(rows(classes), 1);
    platform::passWaits();
    EXPECT_EQ(anotherProgramWrites(path, "INSERT INTO Bands VALUES (2)"), SQLITE_OK);
    EXPECT_EQ(rows(classes), 2) << "the lock taken again reads the file as it is now";
    EXPECT_EQ(anotherProgramWrites(path, "INSERT INTO Bands VALUES (3)"), SQLITE_BUSY);
}

TEST(DbHeldReads, AConnectionForReadingWritesOnlyItsTemporaryObjects) {
    TempFolder folder;
    const auto path = makeDatabase(folder.path() / "HA2008.mdb",
                                   {"CREATE TABLE Bands (Serial INTEGER)", "INSERT INTO Bands VALUES (1)"});
    Connection grading;
    grading.openForReading(path);
    const platform::StampPass road;
    EXPECT_THROW(grading.execute("INSERT INTO Bands VALUES (2)"), vb::Failure);
    grading.execute("CREATE TEMP TABLE Picked (Serial INTEGER)");
    grading.execute("INSERT INTO temp.Picked SELECT Serial FROM main.Bands");
    Recordset rs;
    rs.open(grading, "Select count(*) from temp.Picked");
    EXPECT_EQ(rs.field(0).toNumber(), 1);
    rs.close();
    EXPECT_EQ(rows(grading), 1);
}

// Should the program itself write such a file, its own read locks give way first, and its
// readers see the change at their next statement.
TEST(DbHeldReads, ThisProgramsOwnWriteIsNotHeldUp) {
    TempFolder folder;
    const auto path = makeDatabase(folder.path() / "IIDGR2016.mdb",
                                   {"CREATE TABLE Bands (Serial INTEGER)", "INSERT INTO Bands VALUES (1)"});
    Connection grading, editor;
    grading.openForReading(path);
    const platform::StampPass road;
    EXPECT_EQ(rows(grading), 1);
    grading.close();  // its handle, kept for the next grading, still holds the file
    editor.open(path);
    EXPECT_EQ(editor.execute("INSERT INTO Bands VALUES (2)"), 1);
    grading.openForReading(path);
    EXPECT_EQ(rows(grading), 2);
}

}  // namespace
}  // namespace facetrix::db
