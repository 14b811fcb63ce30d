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
}  // namespace facetrix::db
