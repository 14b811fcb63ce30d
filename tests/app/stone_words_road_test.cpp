// What the reports read of a stone is that stone's: the AGS culet words describe the culet
// in millimetres by the laboratory's own bands, and the extra fields of every shape hold
// the keys of the export just graded, never the previous stone's.
#include "installed_folder.h"
#include "support/database_dump.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace fs = std::filesystem;
using facetrix::TempFolder;
using facetrix::testing::dumpDatabase;
using facetrix::testing::installedFolder;
using facetrix::testing::InstalledFolder;

namespace {

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace

// The sample's culet of 0.013 mm (0.20 % of its diameter), rounded to 0.01 mm, lies in the
// AGS band up to 0.01 mm: "Pointed", not the word of a culet of so many per cent.
TEST(StoneWordsRoad, AgsCuletWordsDescribeTheCuletInMillimetres) {
    const InstalledFolder& installed = installedFolder();
    ASSERT_EQ(installed.goodExit, 0);
    const auto home = installed.root.path() / "home";
    for (const char* table : {"YK08_AGS", "YK08_AGSGOLD"}) {
        const std::string rows = dumpDatabase(home / "Reports.mdb", {table}).rows;
        EXPECT_TRUE(has(rows, "|POINTED|")) << rows;
        EXPECT_FALSE(has(rows, "|NON|")) << rows;
    }
}

// An oval after the sample brilliant: its report road fills the extra fields itself.
TEST(StoneWordsRoad, EveryShapeFillsTheExtraFieldsWithItsOwnKeys) {
    const InstalledFolder& installed = installedFolder();
    for (const char* sample : {"oval.txt", "princess.txt"}) {
        SCOPED_TRACE(sample);
        TempFolder at;
        installed.copyTo(at.path());
        const fs::path home = at.path() / "home";
        ASSERT_TRUE(has(dumpDatabase(home / "Reports.mdb", {"extra_Fields"}).rows, "|SAMPLE-001|"));
        fs::copy_file(fs::path(FACETRIX_SOURCE_DIR) / "data" / "samples" / sample, home / "Test.txt",
                      fs::copy_options::overwrite_existing);
        const auto result = InstalledFolder::run(at.path(), false);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        const std::string rows = dumpDatabase(home / "Reports.mdb", {"extra_Fields"}).rows;
        EXPECT_FALSE(has(rows, "|SAMPLE-001|")) << rows;
        EXPECT_TRUE(has(rows, std::string("|SAMPLE-") + (sample[0] == 'o' ? "OVAL" : "PRINCESS") + "|")) << rows;
    }
}

// A program folder that does not exist is named as such, and nothing is made in it.
TEST(StoneWordsRoad, AProgramFolderThatDoesNotExistIsNamed) {
    TempFolder at;
    const fs::path gone = at.path() / "nonexistent" / "dir";
    const auto result = facetrix::testing::runProcess({FACETRIX_PROGRAM, "--home", gone.string()},
                                                      {"FACETRIX_SETTINGS=" + (at.path() / "settings.ini").string()},
                                                      std::chrono::seconds(60));
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err,
              "The program folder " + gone.string() + " does not exist: no stone was read, nothing was written.\n");
    EXPECT_FALSE(fs::exists(gone));
}
