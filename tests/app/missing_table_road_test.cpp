// Every table and view of the reports database and of each grading database the program
// reads, dropped in turn, as the installed file lists them (a table added to a database
// later is walked too): the unattended road names it as a damaged database's and ends
// with a non-zero exit code; the window's next step says so in a message; and no record
// holds a part of a stone, nor a grade of the laboratory whose database is damaged.
#include "common/app_state.h"
#include "common/grading_state.h"
#include "graded_home.h"
#include "installed_folder.h"
#include "support/database_dump.h"
#include "support/temp_folder.h"

#include <cctype>
#include <filesystem>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using facetrix::TempFolder;
using facetrix::testing::DatabaseDump;
using facetrix::testing::dumpDatabase;
using facetrix::testing::GradedHome;
using facetrix::testing::installedFolder;
using facetrix::testing::InstalledFolder;

namespace {

constexpr int kNotRecorded = 6, kNotGraded = 5;

struct Walk {
    const char* file;         // the database as the program folder holds it
    const char* consequence;  // what the run does without it ("" for the reports database)
    // The laboratory tables whose grades rest on it: the printout names each as missing and
    // the window's step stores none.
    std::vector<const char*> grades;
};

const Walk kWalks[] = {
    {"Reports.mdb", "", {}},
    {"AGS2006.mdb", "AGS is not graded", {"YK08_AGS"}},
    {"AGSGOLD.mdb", "AGS Gold is not graded", {"YK08_AGSGOLD"}},
    {"GIA2006.mdb", "GIA is not graded", {"YK08_GIA"}},
    {"HA2008.mdb", "HRD Hearts & Arrows is not graded", {"YK08_HA"}},
    {"hrd_2020.enc", "HRD 2009 is not graded", {"YK08_HRD09"}},
    {"IIDGR2016.mdb", "IIDGR is not graded", {"YK08_IIDGR"}},
    {"Class.mdb", "the grades that rest on it are not given", {"YK08_IGI", "YK08_USERLAB"}},
    {"Class_name.mdb", "the grades it names are not given", {"YK08_AGS", "YK08_GIA"}},
};

// The tables and views of a database, as the file lists them.
std::vector<std::string> tablesOf(const fs::path& file) {
    std::vector<std::string> names;
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT name FROM sqlite_schema WHERE type IN ('table', 'view') AND name NOT LIKE 'sqlite\\_%' "
                       "ESCAPE '\\' ORDER BY rowid",
                       -1, &s, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW) names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
    sqlite3_finalize(s);
    sqlite3_close(db);
    return names;
}

// Drops a table or a view of the database.
void drop(const fs::path& file, const std::string& name) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "SELECT type FROM sqlite_schema WHERE name = ?", -1, &s, nullptr);
    sqlite3_bind_text(s, 1, name.c_str(), -1, SQLITE_TRANSIENT);
    const std::string type =
        sqlite3_step(s) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(s, 0)) : "";
    sqlite3_finalize(s);
    const std::string sql = (type == "view" ? "DROP VIEW \"" : "DROP TABLE \"") + name + "\"";
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(db);
}

// A copy of the database without the table, put in the place of the file at once, as a
// grader who replaces it would.
void replaceWithout(const fs::path& pristine, const fs::path& file, const std::string& name) {
    const fs::path made = file.string() + ".new";
    fs::copy_file(pristine, made, fs::copy_options::overwrite_existing);
    drop(made, name);
    fs::rename(made, file);
}

// The tables of a dump but the one dropped.
std::vector<std::string> tablesBut(const fs::path& file, const std::string& dropped) {
    std::vector<std::string> kept;
    for (const std::string& name : facetrix::testing::dump::Open(file).tables())
        if (name != dropped) kept.push_back(name);
    return kept;
}

std::string said(const std::string& file, const std::string& table, const char* consequence) {
    return "The database " + file + " is damaged: it lacks its table " + table + ": " + consequence + ".";
}

class MissingTable : public ::testing::TestWithParam<Walk> {};

}  // namespace

TEST_P(MissingTable, IsNamedAndNoRecordHoldsAPartOfAStone) {
    const Walk& walk = GetParam();
    const bool reports = std::string(walk.file) == "Reports.mdb";
    const std::vector<std::string> tables = tablesOf(fs::path(FACETRIX_BUILT_HOME) / walk.file);
    ASSERT_FALSE(tables.empty());

    // The unattended road, on the folder after the sample stone's run.
    const InstalledFolder& installed = installedFolder();
    ASSERT_EQ(installed.goodExit, 0);
    for (const std::string& table : tables) {
        SCOPED_TRACE(std::string("unattended, ") + walk.file + " without " + table);
        TempFolder at;
        installed.copyTo(at.path());
        const fs::path home = at.path() / "home", file = home / walk.file;
        drop(file, table);
        const DatabaseDump before = dumpDatabase(home / "Reports.mdb");
        const auto run = InstalledFolder::run(at.path(), false);
        ASSERT_FALSE(run.timedOut);
        if (reports) {
            EXPECT_EQ(run.exitCode, kNotRecorded) << run.err;
            EXPECT_NE(run.err.find(said(file.string(), table, "the stone is not graded") +
                                   " Nothing of this stone was recorded.\n"),
                      std::string::npos)
                << run.err;
            EXPECT_EQ(run.out, "");
            EXPECT_EQ(dumpDatabase(file).rows, before.rows);
            continue;
        }
        EXPECT_EQ(run.exitCode, kNotGraded) << run.err;
        const std::string told = said(file.string(), table, walk.consequence);
        const auto first = run.err.find(told);
        EXPECT_NE(first, std::string::npos) << run.err;
        EXPECT_EQ(run.err.find(told, first + 1), std::string::npos) << "told once\n" << run.err;
        for (const char* grades : walk.grades)
            EXPECT_NE(run.out.find(std::string(": missing (no grade stored in ") + grades + ")\n"), std::string::npos)
                << grades << "\n"
                << run.out;
    }

    // The window: the stone shown, then the database replaced by one without the table
    // before the grader's next steps: the laboratory's tab, which grades the stone under
    // every laboratory, and "Refresh Reports", which records it.
    GradedHome t("older_generation.txt");
    t.road();
    ASSERT_TRUE(t.program.app.runFailed.empty()) << t.program.app.runFailed;
    auto& w = t.window();
    const int tab = t.program.grading.CutLabIndex;
    const fs::path file = t.home() / walk.file, pristine = t.home() / "pristine.db", records = t.home() / "Reports.mdb";
    fs::copy_file(file, pristine);
    for (const std::string& table : tables) {
        SCOPED_TRACE(std::string("window, ") + walk.file + " without " + table);
        replaceWithout(pristine, file, table);
        const auto kept = tablesBut(records, table);
        const DatabaseDump before = dumpDatabase(records, kept);
        t.dialogs.clearCalls();
        try {
            t.program.forms.runUserRoad([&] { w.TbPic[tab].Click(); });
            t.program.forms.runUserRoad([&] { w.refreshReportsButton.click(); });
        } catch (const facetrix::ProgramEnd&) {
            ADD_FAILURE() << "the program ended: " << t.program.app.runFailed;
            return;
        }
        std::string prompts;
        for (const std::string& prompt : t.dialogs.prompts()) prompts += prompt + "\n";
        if (reports) {
            EXPECT_NE(prompts.find(records.string() + " did not take the records of this step. The database " +
                                   records.string() + " is damaged: it lacks its table " + table + "."),
                      std::string::npos)
                << prompts;
            // Writing again cannot mend a file short of a table: the grader is told what can.
            EXPECT_NE(prompts.find("the file has that table again"), std::string::npos) << prompts;
            EXPECT_EQ(prompts.find("can be written again"), std::string::npos) << prompts;
            EXPECT_EQ(dumpDatabase(records, kept).rows, before.rows);
        } else {
            EXPECT_NE(prompts.find(said(file.string(), table, walk.consequence)), std::string::npos) << prompts;
            for (const char* grades : walk.grades) {
                const std::string stored = t.reportRow(grades)["R_OVERALL"];
                EXPECT_TRUE(stored.empty() || stored == "-") << grades << ": " << stored;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Databases, MissingTable, ::testing::ValuesIn(kWalks), [](const auto& info) {
    std::string name = info.param.file;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});
