// The reports database held by another program while the built program takes its road:
// a reader in a transaction, a writer's lock, the whole file locked. The run reports no
// success and prints nothing as the stone's, starts no hook, loses neither the previous
// stone's records nor the other program's rows, and copies no backup over the file.
#include "installed_folder.h"
#include "support/database_dump.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace fs = std::filesystem;
using facetrix::TempFolder;
using facetrix::testing::dumpDatabase;
using facetrix::testing::installedFolder;
using facetrix::testing::InstalledFolder;

namespace {

constexpr int kNotRecorded = 6;

// The other program: its own connection to the file, with a table of its own.
class OtherProgram {
public:
    explicit OtherProgram(const fs::path& file) {
        sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr);
        run("CREATE TABLE ViewerNotes (note TEXT)");
        run("INSERT INTO ViewerNotes VALUES ('committed before the run')");
    }
    ~OtherProgram() { sqlite3_close(db_); }
    bool run(const std::string& sql) { return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK; }

private:
    sqlite3* db_ = nullptr;
};

ino_t inodeOf(const fs::path& file) {
    struct stat st {};
    ::stat(file.c_str(), &st);
    return st.st_ino;
}

std::string withStoneId(std::string sample, const std::string& id) {
    const auto at = sample.find("\nSTONE_ID=") + 10;
    sample.replace(at, sample.find('\r', at) - at, id);
    return sample;
}

}  // namespace

TEST(ReportsDbInUse, AnotherProgramsHoldIsNoSuccessAndLosesNothing) {
    const InstalledFolder& installed = installedFolder();
    ASSERT_EQ(installed.goodExit, 0);
    struct Hold {
        const char* name;
        std::vector<const char*> begin;  // what the other program does before the run
        const char* message;
    };
    const std::vector<Hold> holds = {
        {"a reader in a transaction", {"BEGIN", "SELECT count(*) FROM YK08_ACTUAL"}, "did not take the grades"},
        {"a writer's lock",
         {"BEGIN IMMEDIATE", "INSERT INTO ViewerNotes VALUES ('committed after the run')"},
         "cannot be written: another program holds it locked"},
        {"the whole file locked",
         {"BEGIN EXCLUSIVE", "INSERT INTO ViewerNotes VALUES ('committed after the run')"},
         "is in use: another program holds it locked"},
    };
    for (const Hold& hold : holds) {
        SCOPED_TRACE(hold.name);
        TempFolder at;
        installed.copyTo(at.path());
        const fs::path home = at.path() / "home";
        const fs::path database = home / "Reports.mdb";
        std::ofstream(home / "Test.txt", std::ios::binary) << withStoneId(installed.sample, "NEXT-002");
        std::ofstream(home / "Report.sh") << "echo started > report_started.txt\n";
        const auto inode = inodeOf(database);

        std::vector<std::string> notes;
        facetrix::testing::DatabaseDump before;
        {
            OtherProgram other(database);
            before = dumpDatabase(database);
            for (const char* sql : hold.begin) ASSERT_TRUE(other.run(sql)) << sql;
            const auto result = InstalledFolder::run(at.path(), false);
            ASSERT_TRUE(other.run("COMMIT"));

            EXPECT_FALSE(result.timedOut);
            EXPECT_EQ(result.exitCode, kNotRecorded) << result.err;
            EXPECT_NE(result.err.find(hold.message), std::string::npos) << result.err;
            EXPECT_NE(result.err.find("Nothing of this stone was recorded."), std::string::npos) << result.err;
            EXPECT_EQ(result.out, "") << "nothing printed as the stone's";
        }
        EXPECT_FALSE(fs::exists(home / "report_started.txt")) << "Report.sh must not hand on the previous stone";
        EXPECT_EQ(inodeOf(database), inode) << "no backup copied over the database";

        const auto after = dumpDatabase(database);
        EXPECT_TRUE(after.whole);
        // The previous stone as it was, the other program's rows all there.
        std::vector<std::string> stoneTables;
        for (const auto& [table, count] : before.counts)
            if (table != "ViewerNotes") stoneTables.push_back(table);
        EXPECT_TRUE(dumpDatabase(database, stoneTables).rows ==
                    dumpDatabase(installed.root.path() / "home" / "Reports.mdb", stoneTables).rows);
        const bool wrote = std::string(hold.begin.back()).starts_with("INSERT");
        EXPECT_EQ(after.counts.at("ViewerNotes"), wrote ? 2 : 1);
    }
}
