// The kept rows of a grading database's small tables: within a pass the file is looked at
// once, so a change another program makes is seen by the next pass; a change this
// program makes through its own connection is seen at once.
#include "engines/table_cache.h"

#include "platform/file_stamp.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <string>

namespace facetrix {
namespace {

void otherProgramRuns(const std::filesystem::path& file, const char* sql) {
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(other, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
}

TEST(TableCache, APassLooksOnceAndSeesThisProgramsWritesAtOnce) {
    TempFolder dir;
    const auto file = dir.path() / "Lab.mdb";
    otherProgramRuns(file, "CREATE TABLE Bands (Serial INTEGER, Name TEXT); INSERT INTO Bands VALUES (1, 'EX')");
    db::Connection con;
    con.open(file);
    TableCache cache;
    const auto rows = [&] { return cache.table(con, "Bands").rows.size(); };
    {
        const platform::StampPass road;
        EXPECT_EQ(rows(), 1u);
        otherProgramRuns(file, "INSERT INTO Bands VALUES (2, 'VG')");
        EXPECT_EQ(rows(), 1u) << "another program's change waits for the next pass";
        con.execute("INSERT INTO Bands VALUES (3, 'G')");
        EXPECT_EQ(rows(), 3u) << "this program's own write is seen at once";
        otherProgramRuns(file, "INSERT INTO Bands VALUES (4, 'F')");
        EXPECT_EQ(rows(), 3u);
    }
    const platform::StampPass next;
    EXPECT_EQ(rows(), 4u);
}

}  // namespace
}  // namespace facetrix
