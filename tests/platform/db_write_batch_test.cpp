// The write batch: every connection on its file shares its transaction, nothing reaches
// the disk but its own commit, and a failure of the file on the way spoils the commit.
#include "db_test_files.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/db/write_batch.h"
#include "vb/failure.h"
#include "vb/step.h"

#include <gtest/gtest.h>
#include <string>

namespace facetrix::db {
namespace {

using testing::makeDatabase;

int rowsOf(const std::filesystem::path& file) {
    Connection con;
    con.open(file);
    Recordset rs;
    rs.open(con, "Select * from Notes");
    return rs.recordCount();
}

TEST(DbWriteBatch, ConnectionsShareItsTransactionUntilItCommits) {
    TempFolder dir;
    const auto file = makeDatabase(dir.path() / "r.mdb", {"CREATE TABLE Notes (note TEXT)"});
    WriteBatch batch(file);
    ASSERT_TRUE(batch.active());
    EXPECT_EQ(batch.problem(), "");
    Connection con;
    con.open(file);
    con.execute("INSERT INTO Notes VALUES ('one')");
    EXPECT_TRUE(con.inTransaction());
    EXPECT_EQ(rowsOf(file), 1) << "a connection of the batch reads what it wrote";
    con.close();
    batch.commit();
    EXPECT_EQ(rowsOf(file), 1);
    EXPECT_FALSE(WriteBatch(dir.path() / "missing.mdb").active());
    EXPECT_EQ(WriteBatch(dir.path() / "missing.mdb").problem(), "");
}

TEST(DbWriteBatch, AFailureOfTheFileSpoilsTheWholeBatch) {
    TempFolder dir;
    const auto file = makeDatabase(
        dir.path() / "r.mdb", {"CREATE TABLE Notes (note TEXT)", "INSERT INTO Notes VALUES ('the previous stone')"});
    {
        WriteBatch batch(file);
        Connection con;
        con.open(file);
        con.execute("INSERT INTO Notes VALUES ('before the failure')");
        // The file cannot grow: as a full disk, for this handle only.
        con.execute("PRAGMA max_page_count = 2");
        EXPECT_FALSE(vb::step([&] { con.execute("INSERT INTO Notes VALUES (zeroblob(100000))"); }));
        con.execute("PRAGMA max_page_count = 1000000");
        // What follows, alone or in the batch, reaches the disk no more than the rest.
        vb::step([&] { con.execute("INSERT INTO Notes VALUES ('after the failure')"); });
        con.close();
        try {
            batch.commit();
            ADD_FAILURE() << "a spoiled batch committed";
        } catch (const vb::Failure& failure) {
            EXPECT_NE(std::string(failure.what()).find("the disk is full"), std::string::npos) << failure.what();
        }
    }
    EXPECT_EQ(rowsOf(file), 1) << "the file as it was before the batch";
}

}  // namespace
// A file renamed away and replaced by another under the name while a handle of it is open:
// a write through that handle spoils a batch on the file there now, the handle is not kept
// for the name, and the next opening writes the file there now.
TEST(DbWriteBatch, AHandleOfAFileTakenAwayIsNotKeptForItsName) {
    TempFolder dir;
    const auto file = makeDatabase(dir.path() / "r.mdb", {"CREATE TABLE Notes (note TEXT)"});
    const auto away = dir.path() / "r.away", copy = dir.path() / "r.copy";
    {
        Connection con;
        con.open(file);
        WriteBatch batch(file);
        con.execute("INSERT INTO Notes VALUES ('before')");
        batch.commit();
        EXPECT_TRUE(con.holdsTheFileAtItsPath());
        std::filesystem::copy_file(file, copy);
        std::filesystem::rename(file, away);
        EXPECT_FALSE(con.holdsTheFileAtItsPath()) << "no file under the name";
        std::filesystem::rename(copy, file);
        EXPECT_FALSE(con.holdsTheFileAtItsPath()) << "another file under the name";

        // A connection that keeps its own handle (it holds temporary objects) cannot write
        // the file taken away, and the batch on the file under the name says why.
        con.execute("CREATE TEMP TABLE Scratch (x)");
        WriteBatch replaced(file);
        EXPECT_FALSE(vb::step([&] { con.execute("INSERT INTO Notes VALUES ('lost')"); }));
        try {
            replaced.commit();
            ADD_FAILURE() << "the batch committed";
        } catch (const vb::Failure& failure) {
            EXPECT_NE(std::string(failure.what()).find("moved, renamed or deleted"), std::string::npos)
                << failure.what();
        }
    }
    {
        WriteBatch batch(file);
        ASSERT_TRUE(batch.active()) << batch.problem();
        Connection con;
        con.open(file);
        EXPECT_TRUE(con.holdsTheFileAtItsPath());
        con.execute("INSERT INTO Notes VALUES ('after')");
        batch.commit();
    }
    EXPECT_EQ(rowsOf(file), 2);
    EXPECT_EQ(rowsOf(away), 1);
}

}  // namespace facetrix::db
