// A reports database that lacks a table an import fills and the grading then reads: the
// run names the table as a damaged database is named, grades nothing from the empty
// place, prints no report and ends with the exit code of a stone not recorded.
#include "installed_folder.h"
#include "platform/db/connection.h"
#include "support/temp_folder.h"

#include <cctype>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using facetrix::TempFolder;
using facetrix::testing::installedFolder;
using facetrix::testing::InstalledFolder;

namespace {

constexpr int kNotRecorded = 6;

const fs::path kSamples = fs::path(FACETRIX_SOURCE_DIR) / "data" / "samples";

std::string lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

TEST(MissingReportTable, TheRunNamesItAndGradesNothing) {
    const InstalledFolder& installed = installedFolder();
    ASSERT_EQ(installed.goodExit, 0);
    struct Case {
        const char* sample;           // the scan export "Test.txt"; "" keeps the installed one
        const char* table;            // dropped from Reports.mdb
        const char* planBeside = "";  // a mode file written beside the export
    };
    const std::vector<Case> cases = {
        {"", "Round5"},
        {"", "RoundCutSym"},
        {"", "UserData"},
        {"oval.txt", "FancyRound2"},
        {"oval.txt", "FancyRoundCutSym"},
        {"oval.txt", "Fancy_QR"},
        {"princess.txt", "Prince7"},
        {"poor_stone.txt", "RecutRound1", "POLISH_RECUT.txt"},
        {"", "roughdata3", "ROUGH_RECUT.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sample) + " without " + c.table);
        TempFolder at;
        installed.copyTo(at.path());
        const fs::path home = at.path() / "home";
        if (*c.sample) fs::copy_file(kSamples / c.sample, home / "Test.txt", fs::copy_options::overwrite_existing);
        if (*c.planBeside) fs::copy_file(home / "Test.txt", home / c.planBeside);
        {
            facetrix::db::Connection con;
            con.open(home / "Reports.mdb");
            con.execute(std::string("DROP TABLE ") + c.table);
        }

        const auto result = InstalledFolder::run(at.path(), false);
        EXPECT_FALSE(result.timedOut);
        EXPECT_EQ(result.exitCode, kNotRecorded) << result.err;
        // The table is named as the database spells it ("Roundcutsym").
        EXPECT_NE(
            lower(result.err)
                .find(lower("The database " + (home / "Reports.mdb").string() + " is damaged: it lacks its table " +
                            c.table + ": the stone is not graded. Nothing of this stone was recorded.\n")),
            std::string::npos)
            << result.err;
        EXPECT_EQ(result.out, "");
    }
}
