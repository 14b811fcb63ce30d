// The report window's own import: its dispatch, the stone tables loaders of the three
// shape families, the rough planning and recut exports.

#include "common/app_state.h"
#include "forms/forms.h"
#include "forms/windows/report_form.h"
#include "forms/windows/splash_screen.h"
#include "input/input_state.h"
#include "platform/program_end.h"
#include "program.h"
#include "reportdb/import_fixture.h"
#include "reportdb/report_window_import.h"

#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace facetrix {
namespace {

// A few tables of each shape family, with just the columns the tests read. The first table of a
// family shows by its row whether that family's loader ran.
struct ReportWindowFixture : ImportFixture {
    ReportWindowFixture()
        : ImportFixture({
              "CREATE TABLE Round1 (RID INTEGER, STONE_ID TEXT, CULET_PC TEXT, K TEXT, MODEL_IS_SEMI_POLISHED TEXT)",
              "CREATE TABLE Round5 (RID INTEGER, K TEXT, Calc_Crn TEXT)",
              "CREATE TABLE RoundCutSym (RID INTEGER, CUT_LAB TEXT, SYM_LAB TEXT)",
              "CREATE TABLE FancyRound1 (RID INTEGER, STONE_ID TEXT)",
              R"(CREATE TABLE FancyRound4 (RID INTEGER, Calc_Crn TEXT, Calc_Opt TEXT, Az_Mn TEXT, Az_Mx TEXT,
                 Az_Dv TEXT))",
              "CREATE TABLE FancyRoundCutSym (RID INTEGER, CUT_LAB TEXT)",
              "CREATE TABLE Prince1 (RID INTEGER, STONE_ID TEXT)",
              "CREATE TABLE PrinceCutSym (RID INTEGER, CUT_LAB TEXT)",
              "CREATE TABLE UserData (RID INTEGER, SHAPE TEXT, LOT TEXT)",
              "CREATE TABLE roughdata1 (RID INTEGER, STONE_ID TEXT, REPORT_DATE TEXT, NOTE TEXT)",
              R"(CREATE TABLE roughdata5 (RID INTEGER, "DIAMOND_WEIGHT4_TOTAL_CT-1" TEXT))",
              "CREATE TABLE RecutRound1 (RID INTEGER, STONE_ID TEXT, CULET_PC TEXT)",
          }),
          form(program().forms.get<ReportForm>(program())) {
        // The form reads and writes through a connection of its own, opened here on the database
        // in the home folder before a loader is called.
        form.OwnReportConnection.open(t.home() / "Reports.mdb");
    }
    // A working export of the given lines after its section line, with a weight.
    void exportLines(std::initializer_list<std::string> lines) {
        std::string text = "[NumericalParameters]\r\nWEIGHT_4_CT=1.01\r\n";
        for (const auto& line : lines) text += line + "\r\n";
        t.write("Test.txt", text);
    }
    // The window is looked up and not created, so asking does not change the answer; a window that
    // was never made counts as not shown.
    bool splashShown() {
        auto* splash = program().forms.find<Splash_Screen>();
        return splash && splash->Visible();
    }

    ReportForm& form;
};

// Waits for a file that a started hook writes in its own time. It looks every 10 ms for at most
// 2000 rounds, about 20 seconds, and returns as soon as the file is there; the last look covers
// the final sleep.
bool appears(const std::filesystem::path& file) {
    for (int i = 0; i < 2000 && !std::filesystem::exists(file); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return std::filesystem::exists(file);
}

TEST(ReportWindowImport, LoaderFillsOneRowPerTableAndRenewsTheResultRow) {
    ReportWindowFixture f;
    // Two old result rows with grades, which the load must replace by one row without any.
    f.connection().execute("INSERT INTO RoundCutSym (RID, CUT_LAB) VALUES (101, 'GIA'), (102, 'AGS')");
    // Two user rows: the first is to take the new shape and keep its other values, and the second
    // must not be removed.
    f.connection().execute("INSERT INTO UserData (RID, SHAPE, LOT) VALUES (100, 'Oval', 'L-1'), (9, 'x', 'y')");
    f.form.GradeShape = "Brilliant";
    // The export's keys as every reader takes them: the section's only, the first of equal
    // keys, blanks and quotes removed, comments and lines of text passed over.
    f.t.write("Test.txt",
              "STONE_ID=before the section\r\n[NumericalParameters]\r\nSTONE_ID = \"A=b\" \r\n"
              "CULET_PC=\r\nK=v\r\n\r\n; K=a comment\r\na line of text\r\n=orphan\r\nstone_id=R-2\r\n");
    LoadRoundTables(f.form);

    const auto r1 = f.row("Round1");
    EXPECT_EQ(r1.at("RID"), "101");
    // The value is split off at the first equals sign, so "A=b" keeps its own. The later
    // stone_id=R-2 is the same key in another letter case and loses to the first.
    EXPECT_EQ(r1.at("STONE_ID"), "A=b");
    // A key that is present without a value is stored as N/A, while a column whose key is absent
    // stays null, as Calc_Crn does below.
    EXPECT_EQ(r1.at("CULET_PC"), "N/A");
    EXPECT_EQ(r1.at("K"), "v");
    EXPECT_EQ(f.row("Round5").at("K"), "v");
    EXPECT_EQ(f.row("Round5").at("Calc_Crn"), "<null>");
    const auto result = f.row("RoundCutSym");
    EXPECT_EQ(result.at("RID"), "101");
    // The null shows that the row is new: the old row 101 held a grade here.
    EXPECT_EQ(result.at("CUT_LAB"), "<null>");
    const auto users = f.rows("UserData");
    ASSERT_EQ(users.size(), 2u);
    EXPECT_EQ(users[0].at("RID"), "100");
    // The shape comes from the form's GradeShape, as the export names none; RID and LOT stay as
    // they were.
    EXPECT_EQ(users[0].at("SHAPE"), "Brilliant");
    EXPECT_EQ(users[0].at("LOT"), "L-1");
    // Both recordsets are left open when the loader returns.
    EXPECT_TRUE(f.form.ReportFormUserData.isOpen());
    EXPECT_TRUE(f.form.ReportFormResultSet.isOpen());

    // A second load on the same form, with the recordsets still open from the first, must replace
    // the value. Tabs around a value are removed like blanks.
    f.t.write("Test.txt", "[NumericalParameters]\r\nK=\tw\t\r\n");
    LoadRoundTables(f.form);
    EXPECT_EQ(f.row("Round1").at("K"), "w");
}

TEST(ReportWindowImport, EachFamilyFillsItsTablesAndTheRoundAndStepCutOnesTheFlag) {
    // The flag is set to "before" ahead of the load and compared with "after", so a loader that
    // leaves it alone shows as equal values.
    struct Case {
        void (*load)(ReportForm&);
        const char *shape, *table, *result;
        const char* line;
        int16_t before, after;
    };
    // 1 sets the flag and 0 clears it, with the key in any letter case and with blanks around the
    // sign. A value that is neither, such as "no", leaves the flag as it was, and the fancy loader
    // does not touch it even for 1.
    const Case cases[] = {
        {LoadRoundTables, "Brilliant", "Round1", "RoundCutSym", "MODEL_IS_SEMI_POLISHED=1", 0, 1},
        {LoadRoundTables, "Brilliant", "Round1", "RoundCutSym", "MODEL_IS_SEMI_POLISHED=0", 1, 0},
        {LoadRoundTables, "Brilliant", "Round1", "RoundCutSym", "model_is_semi_polished = 1", 0, 1},
        {LoadRoundTables, "Brilliant", "Round1", "RoundCutSym", "MODEL_IS_SEMI_POLISHED=no", 1, 1},
        {LoadFancyTables, "Pear", "FancyRound1", "FancyRoundCutSym", "MODEL_IS_SEMI_POLISHED=1", 0, 0},
        {LoadPrinceTables, "Princess", "Prince1", "PrinceCutSym", "MODEL_IS_SEMI_POLISHED=1", 0, 1},
    };
    for (const auto& c : cases) {
        // A new fixture for each case, since the flag, the tables and the form's recordsets would
        // otherwise carry over.
        ReportWindowFixture f;
        f.program().input.SemiPolishedFlag = c.before;
        f.form.GradeShape = c.shape;
        f.exportLines({"STONE_ID=S-5", c.line});
        c.load(f.form);
        EXPECT_EQ(f.program().input.SemiPolishedFlag, c.after) << c.shape << " " << c.line;
        EXPECT_EQ(f.row(c.table).at("STONE_ID"), "S-5") << c.shape;
        EXPECT_EQ(f.row(c.result).at("RID"), "101") << c.shape;
        const auto user = f.row("UserData");
        // UserData starts empty here, so the loader has to add the row, numbered 101, before it
        // can store the shape.
        EXPECT_EQ(user.at("RID"), "101") << c.shape;
        EXPECT_EQ(user.at("SHAPE"), c.shape) << c.shape;
    }
}

TEST(ReportWindowImport, FancyLoaderStoresTheOpticalSymmetryAndAzimuthFigures) {
    struct Case {
        std::vector<std::string> lines;
        const char *optical, *least, *greatest, *spread;
    };
    // Every azimuth lies a little off its target: the pavilion ones by 0.5 degrees and the crown
    // ones by 1. The least deviation is then 0.5, the greatest 1 and the spread between them 0.5.
    std::vector<std::string> onTarget;
    const double pavilion[] = {15.5, 50, 130, 164, 196, 230, 310, 344};
    const double crown[] = {0, 33, 90, 147, 180, 213, 270, 327};
    for (int i = 0; i < 8; ++i) {
        onTarget.push_back("PAVILION_ANGLE_AZIMUTH_DEG_" + std::to_string(i + 1) + "=" +
                           std::to_string(pavilion[i] + 0.5));
        onTarget.push_back("CROWN_ANGLE_AZIMUTH_DEG_" + std::to_string(i + 1) + "=" + std::to_string(crown[i] + 1));
    }
    // The export with the first bezel's azimuth replaced.
    auto with = [&](std::vector<std::string> lines, const std::string& firstCrown) {
        // Pavilion and crown lines alternate, so index 1 is the first crown azimuth, whose target
        // is 0.
        lines[1] = firstCrown;
        return lines;
    };
    // Missing azimuths count as 0: the crown target 0 then gives the least deviation, 0, and the
    // pavilion target 344 the greatest, 344. An azimuth of 355 against the target 0 is taken
    // across the full circle as 5, but 340 is not and stays 340, which makes the spread 340 - 0.5
    // = 339.5. The optical figure loses one leading character, so "A0.85" gives 0.85, while
    // "AB0.85" leaves no number and gives 0.
    const Case cases[] = {
        {{}, "0", "0", "344", "344"},
        {{"OPTICAL_SYMMETRY=A0.85"}, "0.85", "0", "344", "344"},
        {{"OPTICAL_SYMMETRY=AB0.85"}, "0", "0", "344", "344"},
        {onTarget, "0", "0.5", "1", "0.5"},
        {with(onTarget, "CROWN_ANGLE_AZIMUTH_DEG_1=355"), "0", "0.5", "5", "4.5"},
        {with(onTarget, "CROWN_ANGLE_AZIMUTH_DEG_1=340"), "0", "0.5", "340", "339.5"},
    };
    for (const auto& c : cases) {
        ReportWindowFixture f;
        f.form.GradeShape = "Oval";
        std::string text = "[NumericalParameters]\r\n";
        for (const auto& line : c.lines) text += line + "\r\n";
        f.t.write("Test.txt", text);
        LoadFancyTables(f.form);
        const auto row = f.row("FancyRound4");
        // The long cases differ in their second line, so that line names them when a check fails.
        const std::string label = c.lines.empty() ? "none" : c.lines.size() == 1 ? c.lines[0] : c.lines[1];
        EXPECT_EQ(row.at("Calc_Opt"), c.optical) << label;
        EXPECT_EQ(row.at("Az_Mn"), c.least) << label;
        EXPECT_EQ(row.at("Az_Mx"), c.greatest) << label;
        EXPECT_EQ(row.at("Az_Dv"), c.spread) << label;
    }
}

// A plan's import runs under the wait window: an unattended run keeps it to its end; on a
// grader's road it goes with its work, and the run stays the grader's.
TEST(ReportWindowImport, DispatchRunsTheImportsOfTheFilesPresent) {
    // The files to write, then what must follow: which of the three imports left rows, whether
    // RoughValues.txt is still there, and whether the run passed through the wait window.
    struct Case {
        std::vector<std::string> files;
        bool stone, rough, recut, roughValuesLeft, waited;
    };
    // Without Test.txt no plan is imported, whatever else is present. With it, ROUGH_RECUT.txt
    // goes before POLISH_RECUT.txt, so the fourth case imports the rough plan and leaves the recut
    // one. The last case finds its files although their names are in other letter cases.
    const Case cases[] = {
        {{}, false, false, false, false, false},
        {{"ROUGH_RECUT.txt", "POLISH_RECUT.txt", "TEST_RECUT.TXT"}, false, false, false, false, false},
        {{"Test.txt", "RoughValues.txt"}, true, false, false, true, false},
        {{"Test.txt", "ROUGH_RECUT.txt", "POLISH_RECUT.txt", "TEST_RECUT.TXT"}, true, true, false, false, true},
        {{"TEST.TXT", "polish_recut.txt", "TEST_RECUT.TXT"}, true, false, true, false, true},
    };
    for (const bool unattended : {false, true})
        for (const auto& c : cases) {
            ReportWindowFixture f;
            f.form.GradeShape = "Brilliant";
            f.program().app.HiddenRun = unattended ? 1 : 0;
            // One text serves for every file: the stone import finds its weight and shape in it,
            // and the plan imports their STONE_ID.
            for (const auto& name : c.files)
                f.t.write(name, "[NumericalParameters]\r\nWEIGHT_4_CT=1\r\nCUTTING_TYPE=Brilliant\r\nSTONE_ID=S-1\r\n");
            PolishMain(f.form);
            const std::string label =
                (unattended ? "unattended, " : "") +
                (c.files.empty() ? "none" : c.files.front() + " +" + std::to_string(c.files.size()));
            EXPECT_EQ(!f.rows("Round1").empty(), c.stone) << label;
            EXPECT_EQ(!f.rows("roughdata1").empty(), c.rough) << label;
            EXPECT_EQ(!f.rows("RecutRound1").empty(), c.recut) << label;
            // RoughValues.txt outlives a run that has the export; it is deleted when the export is
            // missing, as the next test shows.
            EXPECT_EQ(f.present("RoughValues.txt"), c.roughValuesLeft) << label;
            EXPECT_EQ(f.program().app.HiddenRun, unattended ? 1 : 0) << label;
            // After an attended run the window must be gone even if a plan was imported; after an
            // unattended one it stays, but only where there was a plan to wait for.
            EXPECT_EQ(f.splashShown(), unattended && c.waited) << label;
            EXPECT_TRUE(f.t.dialogs.calls().empty()) << label;
        }
}

TEST(ReportWindowImport, WithoutTheExportAMarkerFileIsDeletedAndItsHookStarted) {
    ReportWindowFixture f;
    f.t.write("ROUGHVALUES.TXT", "x\r\n");
    // The hook writes to a bare file name, and the file is looked for in the home folder, so the
    // hook must be started with that folder as its working directory.
    f.t.write("Reports.sh", "echo > reports_hook.txt\n");
    PolishMain(f.form);
    EXPECT_FALSE(f.present("ROUGHVALUES.TXT"));
    // The import does not wait for the hook to end, so the file may come after PolishMain has
    // returned.
    EXPECT_TRUE(appears(f.t.home() / "reports_hook.txt"));
    // UserData has not even the blank row that a loader would add, so no loader ran.
    EXPECT_TRUE(f.rows("UserData").empty());
}

TEST(ReportWindowImport, TheShapeComesFromTheExportsCuttingTypeAsEveryReaderTakesIt) {
    struct Case {
        std::string shape;
        std::vector<std::string> lines;
        const char* filled;
    };
    // Brilliant leads to the round tables and Oval to the fancy ones; with no shape from either
    // the export or the form, the Prince tables are filled. A shape already on the form holds when
    // the export names none. Comments and lines without an equals sign do not count.
    const Case cases[] = {
        {"", {"CUTTING_TYPE=Brilliant"}, "Round1"},
        {"", {"CUTTING_TYPE=brilliant"}, "Round1"},  // the shape whatever its letter case
        {"", {"CUTTING_TYPE=Brilliant "}, "Round1"},
        {"", {"cutting_type = \"Oval\""}, "FancyRound1"},
        {"", {}, "Prince1"},
        {"Oval", {}, "FancyRound1"},
        {"", {"CUTTING_TYPE=Oval", "CUTTING_TYPE=Brilliant"}, "FancyRound1"},  // the first, as every reader
        {"", {"CUTTING_TYPE=Brilliant", "Marquise"}, "Round1"},
        {"", {"; CUTTING_TYPE=Oval", "CUTTING_TYPE=Brilliant"}, "Round1"},
    };
    for (const auto& c : cases) {
        ReportWindowFixture f;
        f.form.GradeShape = c.shape;
        // A key before the section is no key of the export.
        std::string text = "CUTTING_TYPE=Brilliant\r\n[NumericalParameters]\r\nWEIGHT_4_CT=1\r\nSTONE_ID=S-1\r\n";
        for (const auto& line : c.lines) text += line + "\r\n";
        f.t.write("Test.txt", text);
        LoadPolishData(f.form);
        // All three tables are looked at, so a loader that ran besides the right one would show as
        // well.
        for (const char* table : {"Round1", "FancyRound1", "Prince1"})
            EXPECT_EQ(!f.rows(table).empty(), std::string(table) == c.filled)
                << c.shape << "/" << (c.lines.empty() ? "" : c.lines.back()) << " " << table;
    }
}

TEST(ReportWindowImport, AStoneWithoutWeightOrAnEndHookEndsTheProgramAfterTheTables) {
    struct Case {
        const char* weightLine;
        bool endHook;
        int messages;
    };
    // A weight that is missing, empty, zero or not a number ends the run with a message. The last
    // case has a good weight and ends without one, through the Data_End hook alone.
    const Case cases[] = {
        {"", false, 1},
        {"WEIGHT_4_CT=", false, 1},
        {"WEIGHT_4_CT=0", false, 1},
        {"WEIGHT_4_CT=heavy", false, 1},
        {"WEIGHT_4_CT=1.01", true, 0},
    };
    for (const auto& c : cases) {
        ReportWindowFixture f;
        f.t.write("Test.txt", std::string("[NumericalParameters]\r\n") + c.weightLine +
                                  "\r\nCUTTING_TYPE=Brilliant\r\nSTONE_ID=S-1\r\n");
        // A rough plan is waiting as well; its table must stay empty, because the program ends
        // before the plans are reached.
        f.t.write("ROUGH_RECUT.txt", "[Rough]\r\nSTONE_ID=R-1\r\n");
        if (c.endHook) f.t.write("Data_End.sh", "echo > end_hook.txt\n");
        // The end of the program comes as an exception, so the test can go on and see that the
        // stone's tables were filled before it was thrown.
        EXPECT_THROW(PolishMain(f.form), ProgramEnd) << c.weightLine;
        EXPECT_EQ(f.row("Round1").at("STONE_ID"), "S-1") << c.weightLine;
        EXPECT_TRUE(f.rows("roughdata1").empty()) << c.weightLine;
        const auto messages = f.t.dialogs.messages();
        ASSERT_EQ(static_cast<int>(messages.size()), c.messages) << c.weightLine;
        if (c.messages) {
            EXPECT_EQ(messages[0].prompt, "Data not proper...Re-Run the program...Exiting");
            EXPECT_EQ(messages[0].icon, platform::MsgBoxIcon::Information);
            EXPECT_FALSE(messages[0].title.has_value());
        }
        if (c.endHook) {
            EXPECT_TRUE(appears(f.t.home() / "end_hook.txt"));
        }
    }
}

TEST(ReportWindowImport, RoughPlanLinesKeepTheirDateWholeAndTheirEmptyValues) {
    ReportWindowFixture f;
    f.connection().execute("INSERT INTO UserData (RID, SHAPE) VALUES (7, 'Brilliant')");
    // The first line is passed over whatever it holds. A line without an equals sign belongs to
    // the key before it: "10:30" is added to the date, while "a whole line" replaces R-2 as the
    // STONE_ID.
    f.t.write("ROUGH_RECUT.txt",
              "STONE_ID=header\r\nSTONE_ID=R-1\r\nREPORT_DATE=Monday, 3 March, 2025\r\n10:30\r\nNOTE=\r\n"
              "STONE_ID=R-2\r\na whole line\r\nDIAMOND_WEIGHT4_TOTAL_CT=1\r\n0.5\r\n");
    SemiMainRough(f.form);
    const auto row = f.row("roughdata1");
    EXPECT_EQ(row.at("RID"), "101");
    EXPECT_EQ(row.at("STONE_ID"), "a whole line");
    // The date keeps its own commas and the blanks after them, since this import does not cut
    // lines at commas; the piece from the next line is joined with a bare comma.
    EXPECT_EQ(row.at("REPORT_DATE"), "Monday, 3 March, 2025,10:30");
    EXPECT_EQ(row.at("NOTE"), "");
    // The key's own value, 1, is not stored. The line after it is the first item of the run and
    // goes to the column numbered 1.
    EXPECT_EQ(f.row("roughdata5").at("DIAMOND_WEIGHT4_TOTAL_CT-1"), "0.5");
    const auto user = f.row("UserData");
    // A user row that exists is left as it is, its RID included; the second fixture below shows
    // that an empty table is given row 101.
    EXPECT_EQ(user.at("RID"), "7");
    EXPECT_EQ(user.at("SHAPE"), "Brilliant");

    ReportWindowFixture empty;
    empty.t.write("ROUGH_RECUT.txt", "[Rough]\r\n");
    SemiMainRough(empty.form);
    EXPECT_EQ(empty.row("UserData").at("RID"), "101");
}

TEST(ReportWindowImport, RecutExportFillsRecutRoundAndIsDeleted) {
    ReportWindowFixture f;
    f.connection().execute("INSERT INTO UserData (RID, SHAPE, LOT) VALUES (7, 'Brilliant', 'L-1')");
    // This name, not the form's GradeShape, must end up as the user row's shape.
    f.program().app.CuttingType = "SemiPolish";
    f.form.GradeShape = "Brilliant";
    f.exportLines({"STONE_ID=S-1"});
    // The polished import comes first and stores Brilliant in the user row; the recut import then
    // marks that same row, so its RID and LOT stay.
    LoadRoundTables(f.form);
    f.t.write("POLISH_RECUT.txt", "x\r\n");
    // TEST_RECUT.TXT holds the values, while POLISH_RECUT.txt above holds none and outlives the
    // import. The first line is skipped, "C=1" is split at its first equals sign, and CULET_PC is
    // written three times: empty, 0.5 and then "more" from the line without a key.
    f.t.write("TEST_RECUT.TXT", "STONE_ID=header\r\nSTONE_ID=C=1\r\nCULET_PC=\r\nCULET_PC=0.5\r\nmore\r\n");
    SemiMainRecut(f.form);
    const auto recut = f.row("RecutRound1");
    EXPECT_EQ(recut.at("RID"), "101");
    EXPECT_EQ(recut.at("STONE_ID"), "C=1");
    EXPECT_EQ(recut.at("CULET_PC"), "more");
    const auto user = f.row("UserData");
    EXPECT_EQ(user.at("RID"), "7");
    EXPECT_EQ(user.at("SHAPE"), "SemiPolish");
    EXPECT_EQ(user.at("LOT"), "L-1");
    EXPECT_FALSE(f.present("TEST_RECUT.TXT"));
    EXPECT_TRUE(f.present("POLISH_RECUT.txt"));
}

}  // namespace
}  // namespace facetrix
