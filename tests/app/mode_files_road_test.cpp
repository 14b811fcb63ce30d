// The runs that grade no stone, through the built program after the sample's run: what
// each leaves in Reports.mdb and beside the program, and its exit code, as README's exit
// codes and "A run without a scan export" say.
#include "installed_folder.h"
#include "support/database_dump.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using facetrix::TempFolder;
using facetrix::testing::dumpDatabase;
using facetrix::testing::installedFolder;
using facetrix::testing::InstalledFolder;

namespace {

// Each table's lines of a dump.
std::map<std::string, std::string> byTable(const std::string& rows) {
    std::map<std::string, std::string> tables;
    std::istringstream lines(rows);
    std::string table;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("[") && line.ends_with("]"))
            table = line.substr(1, line.size() - 2);
        else
            tables[table] += line + "\n";
    }
    return tables;
}

std::set<std::string> changedTables(const std::string& before, const std::string& after) {
    auto a = byTable(before), b = byTable(after);
    std::set<std::string> changed;
    for (const auto& [table, rows] : a)
        if (b[table] != rows) changed.insert(table);
    for (const auto& [table, rows] : b)
        if (a[table] != rows) changed.insert(table);
    return changed;
}

// The sample's export with another cutting type and, when lacking, without its diameter.
std::string roughOrSemi(std::string text, const std::string& type, bool lacking) {
    const auto at = text.find("CUTTING_TYPE=Brilliant");
    text.replace(at, 22, "CUTTING_TYPE=" + type);
    if (lacking) {
        const auto line = text.find("\nDIAMETER_MM=") + 1;
        text.erase(line, text.find('\n', line) + 1 - line);
    }
    return text;
}

const std::set<std::string> kLabTables = {"GIA_Facetware_SYM", "YK08_AGS", "YK08_AGSGOLD", "YK08_GIA",    "YK08_HA",
                                          "YK08_HRD09",        "YK08_IGI", "YK08_IIDGR",   "YK08_USERLAB"};

// The tables a polished export's import fills: the stone tables, its actual record and
// the records beside it.
const std::set<std::string> kStoneTables = {"Round1",      "Round2",         "Round4",     "Round5",
                                            "YK08_ACTUAL", "YK08_FACETWARE", "YK08_RECUT", "extra_Fields"};

std::set<std::string> with(std::set<std::string> tables, const std::set<std::string>& more) {
    tables.insert(more.begin(), more.end());
    return tables;
}

struct Case {
    const char* name;
    std::string exportText;  // empty: no Test.txt
    std::map<std::string, std::string> modeFiles;
    int exitCode;
    std::set<std::string> changed;
    bool modeFilesDeleted = true;
};

// The sample's export without its table, which a round brilliant is refused without.
std::string withoutTable(std::string text) {
    const auto line = text.find("\nTABLE_PC=") + 1;
    text.erase(line, text.find('\n', line) + 1 - line);
    return text;
}

}  // namespace

TEST(RunsWithoutAGrade, LeaveWhatReadmeSaysWithTheirExitCode) {
    const InstalledFolder& home = installedFolder();
    const std::string roughPlan = "[NumericalParameters]\r\nSTONE_ID=R-1\r\n";
    const std::string poorStone =
        facetrix::testing::fileBytes(fs::path(FACETRIX_SOURCE_DIR) / "data" / "samples" / "poor_stone.txt");
    const Case cases[] = {
        {"no scan export, no mode file", "", {}, 1, {}},
        // Without a stone the user laboratory's row is graded by the rule tables, without the
        // LGM and the computed rows its matrix gives a stone's row.
        {"a semi-polished stone's recut plan alone",
         "",
         {{"POLISH_RECUT.txt", "[NumericalParameters]\r\nTABLE_PC=55\r\n"}},
         1,
         with(kLabTables,
              {"RecutRound1", "Roundcutsym", "Roundcutsym_1", "Roundcutsym_2", "Roundcutsym_4", "Roundcutsym_5"})},
        {"the mark of a rough stone alone", "", {{"RoughValues.txt", "x"}}, 1, with(kLabTables, {"UserData"})},
        {"a rough stone's recut plan alone",
         "",
         {{"ROUGH_RECUT.txt", roughPlan}},
         1,
         {"roughdata1", "roughdata2", "roughdata3", "roughdata4", "roughdata5"}},
        {"a rough export", roughOrSemi(home.sample, "Rough", false), {}, 0, kLabTables},
        {"a semi-polished export", roughOrSemi(home.sample, "SemiPolish", false), {}, 0, kLabTables},
        {"a rough export without its diameter", roughOrSemi(home.sample, "Rough", true), {}, 1, kLabTables},
        {"the rough recut's import beside the scan export",
         home.sample,
         {{"ROUGH_RECUT.txt", roughPlan}},
         0,
         {"Round5", "Roundcutsym", "roughdata1", "roughdata2", "roughdata3", "roughdata4", "roughdata5"}},
        {"the rough recut's import beside a scan export that cannot be graded",
         withoutTable(home.sample),
         {{"ROUGH_RECUT.txt", roughPlan}},
         3,
         {},
         false},
        // Beside a polished export the mode file makes the run a semi-polished or a rough
        // one: the export goes into the stone tables and the actual record, the
        // laboratories' tables are emptied.
        {"a semi-polished stone's recut plan beside a polished export",
         poorStone,
         {{"POLISH_RECUT.txt", "[NumericalParameters]\r\nTABLE_PC=55\r\n"}},
         0,
         with(kLabTables, with(kStoneTables, {"RecutRound1", "Roundcutsym", "Roundcutsym_1", "Roundcutsym_2",
                                              "Roundcutsym_3", "Roundcutsym_4", "Roundcutsym_5", "Roundcutsym_6"}))},
        {"the mark of a rough stone beside a polished export",
         poorStone,
         {{"RoughValues.txt", "x"}},
         0,
         with(kLabTables, with(kStoneTables, {"UserData", "Roundcutsym", "Roundcutsym_1", "Roundcutsym_2",
                                              "Roundcutsym_3", "Roundcutsym_4", "Roundcutsym_5", "Roundcutsym_6"}))},
        {"a semi-polished stone's recut plan beside a scan export that cannot be graded",
         withoutTable(home.sample),
         {{"POLISH_RECUT.txt", "[NumericalParameters]\r\nTABLE_PC=55\r\n"}},
         3,
         {},
         false},
        {"the mark of a rough stone beside a scan export that cannot be graded",
         withoutTable(home.sample),
         {{"RoughValues.txt", "x"}},
         3,
         {},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder at;
        home.copyTo(at.path());
        const fs::path folder = at.path() / "home";
        fs::remove(folder / "Test.txt");
        if (!c.exportText.empty()) std::ofstream(folder / "Test.txt", std::ios::binary) << c.exportText;
        for (const auto& [name, text] : c.modeFiles) std::ofstream(folder / name, std::ios::binary) << text;

        const auto result = InstalledFolder::run(at.path(), false);
        EXPECT_EQ(result.exitCode, c.exitCode) << result.err;
        if (c.exportText.empty()) {
            EXPECT_NE(result.err.find("No scan export \"Test.txt\""), std::string::npos) << result.err;
        }
        EXPECT_EQ(changedTables(home.before.rows, dumpDatabase(folder / "Reports.mdb").rows), c.changed);
        if (c.exitCode == 3) {
            EXPECT_NE(result.err.find("has no readable TABLE_PC"), std::string::npos) << result.err;
        }
        for (const auto& [name, text] : c.modeFiles) EXPECT_EQ(fs::exists(folder / name), !c.modeFilesDeleted) << name;
    }
}
