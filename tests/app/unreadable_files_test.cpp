// Files the program may not read (run as a user who is not root, to whom the folder
// belongs): the run is refused naming the file and the true cause, nothing is recorded,
// and nothing it could not read is deleted or replaced. An intact reports database we may
// not read is no damaged one: the backup is never copied over it.
#include "installed_folder.h"
#include "support/database_dump.h"
#include "support/other_user.h"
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
using facetrix::testing::becomeUser;
using facetrix::testing::dumpDatabase;
using facetrix::testing::fileBytes;
using facetrix::testing::handTo;
using facetrix::testing::installedFolder;
using facetrix::testing::InstalledFolder;
using facetrix::testing::nonRootUser;

namespace {

constexpr int kRefusedRun = 3;

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A whole backup that differs from the database beside it (a table of its own), so that a
// backup copied over the database shows in the database's bytes.
void wholeBackupUnlike(const fs::path& database, const fs::path& backup) {
    fs::copy_file(database, backup, fs::copy_options::overwrite_existing);
    sqlite3* handle = nullptr;
    ASSERT_EQ(sqlite3_open(backup.c_str(), &handle), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(handle, "CREATE TABLE OnlyInTheBackup (x INTEGER)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(handle);
}

}  // namespace

TEST(UnreadableFiles, RefuseTheRunNamingTheCauseAndStayAsTheyAre) {
    const InstalledFolder& installed = installedFolder();
    ASSERT_EQ(installed.goodExit, 0);
    const auto user = nonRootUser();
    struct Case {
        const char* file;     // under home/
        const char* content;  // written first when not null (the file is not installed)
    };
    const std::vector<Case> cases = {
        {"Reports.mdb", nullptr},       {"GIA2006.mdb", nullptr},
        {"Class.mdb", nullptr},         {"Report/Brilliant_Full.rpt", nullptr},
        {"YKExportParam.txt", nullptr}, {"ROUGH_RECUT.txt", "[NumericalParameters]\r\nSTONE_ID=ROUGH-1\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        TempFolder at;
        installed.copyTo(at.path());
        const fs::path home = at.path() / "home", file = home / c.file;
        if (c.content) std::ofstream(file, std::ios::binary) << c.content;
        if (fs::path(c.file) == "Reports.mdb") wholeBackupUnlike(file, home / "1.bak");
        const std::string bytes = fileBytes(file), backup = fileBytes(home / "1.bak");
        handTo(at.path(), user);
        ASSERT_EQ(::chmod(file.c_str(), 0), 0);
        const auto rowsBefore = dumpDatabase(home / "Reports.mdb").rows;

        const auto result = InstalledFolder::run(at.path(), false, {}, [&] { return becomeUser(user); });
        EXPECT_FALSE(result.timedOut);
        EXPECT_EQ(result.exitCode, kRefusedRun) << result.err;
        EXPECT_TRUE(has(result.err, "The file " + file.string() + " cannot be read: Permission denied.")) << result.err;
        for (const char* wrong : {"File not found", "is not a database", "corrrupted", "imported for the rough recut"})
            EXPECT_FALSE(has(result.err + result.out, wrong)) << wrong << "\n" << result.err << result.out;
        EXPECT_EQ(result.out, "");

        // The file is there as it was; nothing of the stone was recorded.
        ASSERT_EQ(::chmod(file.c_str(), 0644), 0);
        EXPECT_EQ(fileBytes(file), bytes);
        if (fs::path(c.file) == "Reports.mdb") {
            EXPECT_EQ(fileBytes(home / "1.bak"), backup) << "no backup of it was made";
        }
        EXPECT_EQ(dumpDatabase(home / "Reports.mdb").rows, rowsBefore);
    }
}
