// A batch whose commit failed leaves no transaction behind: a connection that stays open
// across it (as the reports connection stays open from one road to the next) writes the
// next road's records into the next batch, and they reach the disk.
#include "db_test_files.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/db/write_batch.h"
#include "vb/failure.h"
#include "vb/step.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace facetrix::db {
namespace {

std::vector<std::string> notesOn(const std::filesystem::path& file) {
    Connection con;
    con.open(file);
    Recordset rs;
    rs.open(con, "Select note from Notes order by note");
    std::vector<std::string> notes;
    for (; !rs.isEOF(); rs.moveNext()) notes.push_back(rs.field(0).toText());
    return notes;
}

TEST(DbFailedCommit, TheNextBatchTakesTheWritesOfAConnectionThatStayedOpen) {
    TempFolder dir;
    const auto file = testing::makeDatabase(dir.path() / "r.mdb", {"CREATE TABLE Notes (note TEXT)"});
    Connection road;
    {
        WriteBatch first(file);
        road.open(file);
        road.execute("INSERT INTO Notes VALUES ('first road')");
        // A write the file refuses (as a read-only file does) spoils the batch; the statement
        // fails alone, the batch's transaction stays open until the commit.
        road.execute("PRAGMA query_only = 1");
        EXPECT_FALSE(vb::step([&] { road.execute("INSERT INTO Notes VALUES ('refused')"); }));
        road.execute("PRAGMA query_only = 0");
        EXPECT_THROW(first.commit(), vb::Failure);
    }
    EXPECT_FALSE(road.inTransaction()) << "the failed batch left its transaction open";

    WriteBatch second(file, WriteBatch::Lock::AtFirstWrite);
    road.execute("INSERT INTO Notes VALUES ('second road')");
    second.commit();
    EXPECT_EQ(notesOn(file), std::vector<std::string>{"second road"});
}

}  // namespace
}  // namespace facetrix::db
