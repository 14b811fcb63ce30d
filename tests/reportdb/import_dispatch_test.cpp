// The main window's import dispatch over the scanner's files beside the program.

#include "common/app_state.h"
#include "common/reportdb_state.h"
#include "forms/forms.h"
#include "forms/windows/splash_screen.h"
#include "platform/program_end.h"
#include "program.h"
#include "reportdb/import_fixture.h"
#include "reportdb/scan_import.h"

#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace facetrix {
namespace {

// Drives PolishMain and LoadPolishData over export files written into a temporary program folder,
// then reads back the tables, the mode in the app state, the files left and the dialogs. A test
// builds its fixture, sets ctype and writes the files before it calls the import, because ctype
// picks the tables for the working export. PolishMain either returns or leaves by throwing
// ProgramEnd, and what it stored before the throw can still be read. Hook scripts run in the
// background, so the files they write are polled for.
struct DispatchFixture : ImportFixture {
    DispatchFixture()
        : ImportFixture({
              "CREATE TABLE Round1 (RID INTEGER, STONE_ID TEXT)",
              "CREATE TABLE FancyRound1 (RID INTEGER, STONE_ID TEXT)",
              "CREATE TABLE Prince1 (RID INTEGER, STONE_ID TEXT)",
              "CREATE TABLE RoundCutSym (RID INTEGER)",
              "CREATE TABLE FancyRoundCutSym (RID INTEGER)",
              "CREATE TABLE PrinceCutSym (RID INTEGER)",
              "CREATE TABLE UserData (RID INTEGER, SHAPE TEXT)",
              "CREATE TABLE roughdata1 (RID INTEGER, STONE_ID TEXT)",
              "CREATE TABLE roughdata5 (RID INTEGER)",
              "CREATE TABLE RecutRound1 (RID INTEGER, STONE_ID TEXT)",
          }) {}
    // A null result from find counts as not shown, so a run that never made the splash form gives
    // false instead of a crash.
    bool splashShown() {
        auto* splash = program().forms.find<Splash_Screen>();
        return splash && splash->Visible();
    }
};

// Waits for a file that a hook started in the background writes.
bool appears(const std::filesystem::path& file) {
    // At most 2000 waits of 10 ms, about 20 seconds. The loop stops as soon as the file exists, so
    // only a missing hook costs the full time.
    for (int i = 0; i < 2000 && !std::filesystem::exists(file); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Asks once more, so a file written during the last wait still counts.
    return std::filesystem::exists(file);
}

TEST(ImportDispatch, ImportsEachFilePresentAndSetsTheModeOfTheRun) {
    struct Case {
        std::vector<std::string> files;
        const char* ctypeBefore;
        const char* ctype;
        const char* cuttingType;
        const char* importedInto;  // the table holding the stone id afterwards
        // Files the import must have removed and files it must have left. In the case of Test.txt
        // with ROUGH_RECUT.txt, Test.txt is in neither list, so its fate is not checked there.
        std::vector<std::string> gone, kept;
        bool splash;
    };
    // The names differ in letter case on purpose: TEST.TXT and polish_recut.TXT must be found like
    // the usual spellings. POLISH_RECUT alone ends in SemiPolish, but with RoughValues beside it
    // the run ends in Rough.
    const Case cases[] = {
        {{"Test.txt"}, "Brilliant", "Brilliant", "Polished", "Round1", {}, {"Test.txt"}, false},
        {{"TEST.TXT"}, "-", "-", "Polished", "Prince1", {}, {"TEST.TXT"}, false},
        {{"Test.txt", "ROUGH_RECUT.txt"},
         "Emerald",
         "Brilliant",
         "Polished",
         "roughdata1",
         {},
         {"ROUGH_RECUT.txt"},
         true},
        {{"POLISH_RECUT.txt", "RoughValues.txt"},
         "Brilliant",
         "Rough",
         "Rough",
         "RecutRound1",
         {"POLISH_RECUT.txt", "RoughValues.txt"},
         {},
         true},
        {{"polish_recut.TXT"}, "Brilliant", "Brilliant", "SemiPolish", "RecutRound1", {"polish_recut.TXT"}, {}, true},
        {{"RoughValues.txt"}, "Oval", "Rough", "Rough", "", {"RoughValues.txt"}, {}, false},
    };
    for (const auto& c : cases) {
        DispatchFixture f;
        f.program().app.ctype = c.ctypeBefore;
        f.program().app.CuttingType = "Polished";
        // Each file carries the same stone id, so finding S-9 in a table tells that some file was
        // imported there. Which file it was follows from the table.
        for (const auto& name : c.files) f.writeLines(name, {"[NumericalParameters]", "STONE_ID=S-9"});
        PolishMain(f.program());

        const std::string label = c.files.front() + " +" + std::to_string(c.files.size() - 1);
        EXPECT_EQ(f.program().app.ctype, c.ctype) << label;
        EXPECT_EQ(f.program().app.CuttingType, c.cuttingType) << label;
        for (const char* table : {"Round1", "Prince1", "roughdata1", "RecutRound1"}) {
            // The empty check has to come first, since front() on an empty vector is undefined.
            const bool filled = !f.rows(table).empty() && f.rows(table).front().at("STONE_ID") == "S-9";
            // The Emerald case imports two files. Test.txt goes into Prince1 by the ctype at the
            // start, then ROUGH_RECUT.txt goes into roughdata1 and leaves ctype at Brilliant, so
            // two tables are filled there.
            const bool expected = std::string(table) == c.importedInto ||
                                  (std::string(table) == "Prince1" && std::string(c.ctypeBefore) == "Emerald");
            EXPECT_EQ(filled, expected) << label << " " << table;
        }
        for (const auto& name : c.gone) EXPECT_FALSE(f.present(name)) << label << " " << name;
        for (const auto& name : c.kept) EXPECT_TRUE(f.present(name)) << label << " " << name;
        EXPECT_EQ(f.splashShown(), c.splash) << label;
        EXPECT_TRUE(f.t.dialogs.calls().empty()) << label;
    }
}

TEST(ImportDispatch, WithoutAnyFileTellsTheOperatorAndEndsTheProgram) {
    DispatchFixture f;
    // A mode file's name with another extension must not count as a file to import.
    f.writeLines("ROUGH_RECUT.bak", {"x"});
    EXPECT_THROW(PolishMain(f.program()), ProgramEnd);
    const auto messages = f.t.dialogs.messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].prompt, "No Data Files (txt) Files Found !!!\r\nLOAD Project/Re-MEASURE diamond Properly.");
    EXPECT_EQ(messages[0].icon, platform::MsgBoxIcon::Critical);
    EXPECT_EQ(messages[0].buttons, platform::MsgBoxButtons::OKOnly);
    EXPECT_EQ(messages[0].title, "Confirmation");
}

// The rough recut file lies ready as well, so its empty table and its continued presence show that
// the dispatch stopped before reaching it.
TEST(ImportDispatch, TheEndHookEndsTheProgramRightAfterThePolishedImport) {
    DispatchFixture f;
    f.program().app.ctype = "Brilliant";
    f.writeLines("Test.txt", {"[NumericalParameters]", "STONE_ID=S-1"});
    f.writeLines("ROUGH_RECUT.txt", {"[Rough]", "STONE_ID=R-1"});
    f.t.write("Data_End.sh", "echo ended > data_end_ran.txt\n");
    EXPECT_THROW(PolishMain(f.program()), ProgramEnd);
    EXPECT_EQ(f.row("Round1").at("STONE_ID"), "S-1");
    EXPECT_TRUE(f.rows("roughdata1").empty());
    EXPECT_TRUE(f.present("Test.txt"));
    EXPECT_TRUE(f.present("ROUGH_RECUT.txt"));
    EXPECT_TRUE(appears(f.t.home() / "data_end_ran.txt"));
}

// With all three mode files present, each one's hook must start, and none of them may end the
// program: a ProgramEnd thrown here would fail the test. The files hold a section line only, so
// the hooks do not depend on any stone data.
TEST(ImportDispatch, StartsTheHookOfEachModeFile) {
    DispatchFixture f;
    f.writeLines("ROUGH_RECUT.txt", {"[Rough]"});
    f.writeLines("POLISH_RECUT.txt", {"[Recut]"});
    f.writeLines("RoughValues.txt", {"[Rough]"});
    f.t.write("Rough_recut.sh", "echo > rough_hook.txt\n");
    f.t.write("Polish_recut.sh", "echo > polish_hook.txt\n");
    f.t.write("Roughvalues.sh", "echo > values_hook.txt\n");
    PolishMain(f.program());
    for (const char* marker : {"rough_hook.txt", "polish_hook.txt", "values_hook.txt"})
        EXPECT_TRUE(appears(f.t.home() / marker)) << marker;
}

// The comparison ignores letter case, as BRILLIANT and heart show. An empty ctype falls to the
// step-cut tables, like Emerald.
TEST(ImportDispatch, TheWorkingExportGoesIntoTheTablesOfTheShapeFamilyOfCtype) {
    struct Case {
        const char* ctype;
        const char* filled;
    };
    const Case cases[] = {
        {"Brilliant", "Round1"}, {"BRILLIANT", "Round1"},     {"Oval", "FancyRound1"}, {"heart", "FancyRound1"},
        {"Pear", "FancyRound1"}, {"Marquise", "FancyRound1"}, {"Emerald", "Prince1"},  {"", "Prince1"},
    };
    for (const auto& c : cases) {
        DispatchFixture f;
        f.program().app.ctype = c.ctype;
        // The main window goes by ctype, not by the export's own cutting type.
        f.writeLines("Test.txt", {"[NumericalParameters]", "CUTTING_TYPE=Brilliant", "STONE_ID=S-1"});
        LoadPolishData(f.program());
        // Each of the three tables is checked, so an import into a second family would show as
        // well as a missing one.
        for (const char* table : {"Round1", "FancyRound1", "Prince1"})
            EXPECT_EQ(!f.rows(table).empty(), std::string(table) == c.filled) << c.ctype << " " << table;
        EXPECT_TRUE(f.t.dialogs.calls().empty()) << c.ctype;
    }
}

TEST(ImportDispatch, ALoadWithoutTheWorkingExportTellsTheOperatorAndImportsNothing) {
    DispatchFixture f;
    f.program().app.ctype = "Brilliant";
    // The end hook is present, yet the call must return normally: without the export,
    // LoadPolishData does not end the program.
    f.t.write("Data_End.sh", "true\n");
    LoadPolishData(f.program());
    const auto messages = f.t.dialogs.messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].prompt, " PolishDataExport file not present.\r\nLOAD Project/MEASURE diamond Properly.");
    EXPECT_EQ(messages[0].buttons, platform::MsgBoxButtons::OKCancel);
    EXPECT_EQ(messages[0].icon, platform::MsgBoxIcon::Critical);
    EXPECT_EQ(messages[0].title, "Confirmation");
    // A closed user recordset shows that the load gave up before it began on the tables.
    EXPECT_FALSE(f.program().reportdb.UserRec.isOpen());
}

TEST(ImportDispatch, FieldExistsComparesNamesInUpperCase) {
    DispatchFixture f;
    db::Recordset rs;
    rs.open(f.connection(), "Select * from Round1");
    EXPECT_TRUE(FieldExists(rs, "stone_id"));
    EXPECT_TRUE(FieldExists(rs, "RID"));
    // STONE is only the beginning of STONE_ID. The whole name has to match.
    EXPECT_FALSE(FieldExists(rs, "STONE"));
}

}  // namespace
}  // namespace facetrix
