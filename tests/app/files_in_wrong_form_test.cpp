// A pipe or a folder where the program reads or writes one of its files: the run is
// refused at once with a message naming the file and a non-zero exit, and the reports
// database is left as it was (the refusal comes before anything holds or writes it).
#include "installed_folder.h"
#include "support/database_dump.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace fs = std::filesystem;
using facetrix::TempFolder;
using facetrix::testing::dumpDatabase;
using facetrix::testing::installedFolder;
using facetrix::testing::InstalledFolder;

namespace {

constexpr int kRefusedRun = 3;

}  // namespace

TEST(FilesInWrongForm, AreRefusedAtOnceNamingTheFile) {
    const InstalledFolder& installed = installedFolder();
    ASSERT_EQ(installed.goodExit, 0);
    struct Case {
        const char* where;  // under the test's folder: home/... or the settings file
        bool pipe;          // a pipe; else a folder
    };
    const std::vector<Case> cases = {
        {"home/winpos.txt", true},        {"home/DMC_Original.txt", true}, {"home/Shapes.txt", true},
        {"settings.ini", true},           {"settings.ini", false},         {"home/winpos.txt", false},
        {"home/DMC_Original.txt", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.where) + (c.pipe ? " as a pipe" : " as a folder"));
        TempFolder at;
        installed.copyTo(at.path());
        const fs::path odd = at.path() / c.where;
        fs::remove(odd);
        if (c.pipe)
            ASSERT_EQ(::mkfifo(odd.c_str(), 0600), 0);
        else
            fs::create_directory(odd);
        const auto before = dumpDatabase(at.path() / "home" / "Reports.mdb");

        const auto result = InstalledFolder::run(at.path(), false);
        EXPECT_FALSE(result.timedOut);
        EXPECT_EQ(result.exitCode, kRefusedRun) << result.err;
        EXPECT_NE(result.err.find(odd.string()), std::string::npos) << result.err;
        EXPECT_NE(result.err.find(c.pipe ? "a pipe" : "a folder"), std::string::npos) << result.err;
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(dumpDatabase(at.path() / "home" / "Reports.mdb").rows, before.rows);
    }
}
