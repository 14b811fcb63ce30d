/*
 * Checks the main window's life from creation through load and activation to its closing, by
 * comparing controls, shared program state, settings and files with expected values. Each test
 * builds its own AppHome, seeds settings, files or databases there, and only then loads the
 * window, because the load is what reads them. Most of the state is built by that load, which the
 * first touch of a control also starts, while creation alone resets a few shared values. Where the
 * program ends, at an empty GIA file or through the exit menu, the end arrives as a ProgramEnd
 * exception, and the test then looks at what was done before it.
 */
#include "app/main_window_shell.h"
#include "app_home.h"
#include "common/app_state.h"
#include "common/common_state.h"
#include "common/cut_geometry.h"
#include "common/grading_state.h"
#include "common/laboratory.h"
#include "common/symmetry_state.h"
#include "engines/suggestion_panel.h"
#include "forms/forms.h"
#include "forms/windows/report_windows.h"
#include "forms/windows/splash_screen.h"
#include "input/input_state.h"
#include "platform/db/recordset.h"
#include "platform/program_end.h"
#include "reportdb/reports_connection.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <gtest/gtest.h>

using namespace facetrix;
using facetrix::testing::AppHome;

namespace {

// The settings most tests seed or read stand under this key; EnableColor and the CB-31 lock have
// keys of their own, Tools and CheBx.
constexpr const char* kSettings = "SOFTWARE\\Brillora\\Settings";

// Counts rows over a connection of its own, so the result is what the database file holds and does
// not depend on the program's connection being open. The table name goes into the SQL as it
// stands, so pass only fixed names.
int rowsOf(const std::filesystem::path& database, const char* table) {
    db::Connection c;
    c.open(database);
    db::Recordset rs;
    rs.open(c, std::string("Select * from ") + table);
    return rs.recordCount();
}

}  // namespace

// WeightFactor and SemiPolishedFlag get other values beforehand, so the checks prove that making
// the window sets them to 1 and 0. The shape is "-" in the home made with false and "Brilliant" in
// the default one.
TEST(MainWindowCreation, SetsTheSharedConstants) {
    AppHome t(false);
    t.program.input.WeightFactor = 0.9;
    t.program.input.SemiPolishedFlag = 1;
    t.window();
    // An exact comparison on purpose: pi/4 as a double prints as 0.7853981633974483, so the
    // constant differs from pi/180 in its last digits. Replacing it with a more precise one would
    // fail here and could shift computed angles.
    EXPECT_EQ(geometry::kDegToRad * 45, 0.7853981633974475);
    EXPECT_EQ(t.program.input.WeightFactor, 1);
    EXPECT_EQ(t.program.input.SemiPolishedFlag, 0);
    EXPECT_EQ(t.program.app.ctype, "-");
    EXPECT_FALSE(t.window().isLoaded());  // made, not loaded

    AppHome withExport;
    withExport.window();
    EXPECT_EQ(withExport.program.app.ctype, "Brilliant");
}

TEST(MainWindowCreation, TheDriveIsThePathUpToItsFirstColon) {
    struct Case {
        const char* path;
        const char* drive;
    };
    // "d:/x:y" has two colons and yields "d:", so the search runs from the left and the letter's
    // case is kept. A path without a colon yields an empty drive, not the whole path.
    for (const Case c : {Case{"C:\\Tarvo\\Facetrix", "C:"}, Case{"d:/x:y", "d:"}, Case{"/opt/facetrix", ""}})
        EXPECT_EQ(appDriveOf(c.path), c.drive) << c.path;
}

TEST(MainWindowLoad, FirstStartWithAnEmptyRegistry) {
    AppHome t;
    auto& w = t.loadedWindow();
    auto& app = t.program.app;
    EXPECT_TRUE(t.dialogs.calls().empty());
    // The contents the load leaves in the two GIA files. They can be joined from stored pieces
    // named .part1 and .part2, which the test of the empty files removes.
    EXPECT_EQ(t.read("GIAGrid.dat"), "12345");
    EXPECT_EQ(t.read("GIAGrade.mdb"), "ab");
    EXPECT_EQ(t.program.grading.CutLabIndex, lab::AGS);
    // The shipped class database's user laboratory, stored as the installation's choice.
    EXPECT_EQ(app.usLabName, "USERLAB");
    EXPECT_EQ(t.setting("SOFTWARE\\Brillora\\Settings", "LastCnvLab"), "USERLAB");
    EXPECT_EQ(app.ctype, "Brilliant");
    EXPECT_EQ(w.AGSLabs.Text(), "");  // no class database
    // The step spinner stands at the step the stone starts with, which the step box shows.
    EXPECT_EQ(w.UpDown[0].Value(), 6);
    EXPECT_EQ(w.TeBox[0].Text(), "0.100");
    // The spinner's value is an index into StepSizes, whose last entry, 11, is checked below. A
    // longer or shorter list of steps needs this limit changed with it.
    EXPECT_EQ(w.UpDown[0].Max(), 11);
    EXPECT_EQ(w.UpDown[48].Min(), -999999);
    EXPECT_EQ(w.UpDown[48].Max(), 999999);
    EXPECT_FALSE(w.MnuEnableColor.Checked());
    EXPECT_FALSE(w.suggestions->MnuTBC.Visible());
    EXPECT_FALSE(w.suggestions->SugPics.Visible());
    EXPECT_EQ(w.suggestions->MSug.ColWidth(1), 2080);
    EXPECT_EQ(t.setting(kSettings, "WConstant"), "130");
    EXPECT_EQ(t.setting(kSettings, "AGSPath"), t.home().string());
    EXPECT_EQ(w.StepSizes[0], "0.001");
    EXPECT_EQ(w.StepSizes[11], "5.000");
    // Comparing the whole array proves that the step is the only field filled before a stone is
    // loaded. Its "0.100" is the text the step box shows above.
    ParamArray emptyStone(54);
    emptyStone[stone::SpinStep] = "0.100";
    EXPECT_EQ(t.program.input.StoneParams, emptyStone);
    EXPECT_FALSE(t.program.input.StoneLoaded);
    EXPECT_TRUE(t.program.input.ScanValuesMode);
    // The f suffix matters: 0.7f and the double 0.7 are different numbers, and the comparison is
    // exact.
    EXPECT_EQ(t.program.symmetry.SymRecutLimitG1, 0.7f);
    EXPECT_EQ(t.program.symmetry.SymRecutLimitG3.toNumber(), 1);
    // The dashes stop at index 15; the caption at 16 stays empty.
    for (int i = 0; i <= 15; ++i) EXPECT_EQ(w.Rct[i].Caption(), "-") << i;
    EXPECT_EQ(w.Rct[16].Caption(), "");
    EXPECT_EQ(w.RECT_WGT.Caption(), "-");
    EXPECT_EQ(w.Label_act.Caption(), "GIA");
    EXPECT_EQ(w.Org_wt.Caption(), "C");
    EXPECT_EQ(w.CheBx[31].Tag(), "1");
    EXPECT_TRUE(w.ToolBar.Buttons(12).Enabled());
    EXPECT_FALSE(w.ToolBar.Buttons(13).Enabled());
    EXPECT_TRUE(t.program.common.ReportConnection.isOpen());
    EXPECT_FALSE(t.exists("Grade.txt"));
    EXPECT_EQ(w.Top(), 0);
    EXPECT_EQ(w.facetWarePicture.ToolTipText(), " ");
}

// Every case gets a fresh home, since a load also writes settings and a second one would read what
// the first left. The stored WConstant of 140 must survive, where a start with an empty registry
// writes 130, and the laboratory name is read in capitals.
TEST(MainWindowLoad, ReadsTheStoredSettings) {
    struct Case {
        const char* lastSelLab;
        int lab;
        const char* enableColor;
        bool checked;
        const char* lastSteps;
        int steps;
    };
    // Halves round to the even neighbour: "2.5" gives 2 and "3.5" gives 4, while "10.5" gives 10.
    // Text that is no number, or empty, gives 0. The colour switch is on for "True" and "-1" but
    // off for "true", so the spelling's case counts.
    const Case cases[] = {
        {"2.5", 2, "True", true, "3", 3}, {"3.5", 4, "False", false, "10.5", 10},
        {"abc", 0, "true", false, "", 0}, {"1", 1, "-1", true, "2", 2},  // as "Disable Color" stores it
        {"0", 0, "0", false, "0", 0},
    };
    for (const auto& c : cases) {
        AppHome t;
        t.setSetting(kSettings, "LastSelLab", c.lastSelLab);
        t.setSetting(kSettings, "LastCnvLab", "Tarvo lab");
        t.setSetting(kSettings, "LastSteps", c.lastSteps);
        t.setSetting(kSettings, "WConstant", "140");
        t.setSetting("SOFTWARE\\Brillora\\Tools", "EnableColor", c.enableColor);
        t.setSetting("SOFTWARE\\Brillora\\CheBx", "CB-31", "0");
        auto& w = t.loadedWindow();
        EXPECT_EQ(t.program.grading.CutLabIndex, c.lab) << c.lastSelLab;
        EXPECT_EQ(w.MnuEnableColor.Checked(), c.checked) << c.enableColor;
        EXPECT_EQ(w.UpDown[0].Value(), c.steps) << c.lastSteps;
        EXPECT_EQ(t.program.app.usLabName, "TARVO LAB");
        EXPECT_EQ(t.setting(kSettings, "WConstant"), "140");
    }
}

TEST(MainWindowLoad, ReadsTheShippedCombinationDataWithTheKeySetting) {
    AppHome t;
    t.install("Combinations.enc");
    t.loadedWindow();
    const auto& table = t.program.input.CombinationTable;
    // A failed size check leaves the test at once, as the search below means little in a table
    // read wrongly.
    ASSERT_EQ(table.size(), 162u);
    // The sample stone's combination: table 56, pavilion 40.8, crown 34.5, star 50, lower
    // half 80, girdle 3.5, Excellent.
    const std::vector<std::string> sample = {"56", "40.8", "34.5", "50", "80", "3.5", "0"};
    const auto matches = std::count_if(table.begin(), table.end(), [&](const CombinationRecord& r) {
        // Fields 5 and 6 are left out of the comparison, so records may differ there. The others
        // are compared as text, where "50" and "50.0" would differ, and a missing field counts as
        // empty and so never matches the sample.
        const std::vector<std::string> fields = {
            r.fields[0].value_or(""), r.fields[1].value_or(""), r.fields[2].value_or(""), r.fields[3].value_or(""),
            r.fields[4].value_or(""), r.fields[7].value_or(""), r.fields[8].value_or("")};
        return fields == sample;
    });
    // Exactly one: a combination read twice fails the test just as a missing one does.
    EXPECT_EQ(matches, 1);
}

TEST(MainWindowLoad, TheGiaTabShowsItsFacetWarePicture) {
    for (const char* lab : {"2", "7"}) {
        AppHome t;
        t.write("gia_fw.jpg", "picture");
        t.setSetting(kSettings, "LastSelLab", lab);
        t.program.grading.CutLabIndex = static_cast<int16_t>(std::atoi(lab));  // as the road read it
        auto& w = t.loadedWindow();
        // gia_Recut.jpg and iidgr1.jpg are missing: the first picture stays, the tip is set.
        EXPECT_EQ(w.facetWarePicture.Picture(), (t.home() / "gia_fw.jpg").string());
        // Every laboratory other than "2" is expected to show the IIDGR tip, so a further entry in
        // the loop needs its own branch here.
        EXPECT_EQ(w.facetWarePicture.ToolTipText(), std::string(lab) == "2" ? " Double Click to Open - GIA FACETWARE "
                                                                            : " Double Click to Open - IIDGR GRADING ");
        EXPECT_FALSE(w.simpleReportPicture.Visible());
    }
}

// The window's pictures beside the program, the laboratories' pictures and those of the
// folder "icons" (tabs, lock boxes, tool bar), are found in any spelling of their names.
TEST(MainWindowLoad, ThePicturesBesideTheProgramAreFoundInAnySpelling) {
    // The folder and the copies are in capitals, so a lookup by one fixed spelling fails wherever
    // the file system tells case apart. On one that does not, the test passes without proving the
    // search.
    AppHome t;
    const auto icons = t.home() / "ICONS";
    std::filesystem::create_directories(icons);
    const auto upper = [](std::string name) {
        // The cast to unsigned char comes first because toupper is undefined for negative values,
        // which a plain char may hold.
        for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return name;
    };
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(FACETRIX_BUILT_HOME) / "icons"))
        std::filesystem::copy_file(e.path(), icons / upper(e.path().filename().string()));
    const auto gia = t.write("GIA_RECUT.JPG", "gia"), iidgr = t.write("Iidgr1.Jpg", "iidgr");
    auto& w = t.loadedWindow();

    EXPECT_EQ(w.TbPicture.Picture(1), (icons / "TAB_NORMAL.XPM").string());
    EXPECT_EQ(w.TbPicture.Picture(2), (icons / "TAB_SELECTED.XPM").string());
    EXPECT_EQ(w.CheBxPics.Picture(2), (icons / "LOCK_HELD.XPM").string());
    EXPECT_EQ(w.ToolBarImages.Picture("NewReports"), (icons / "NEWREPORTS.XPM").string());
    // After the load the view is called directly, once per laboratory, so one window shows both
    // pictures. The expected paths carry the spelling on disk, not the one the program asks for.
    t.program.app.windowViews->showChosenLab(lab::GIA);
    EXPECT_EQ(w.facetWarePicture.Picture(), gia.string());
    t.program.app.windowViews->showChosenLab(lab::IIDGR);
    EXPECT_EQ(w.facetWarePicture.Picture(), iidgr.string());
}

// An empty file with its stored parts at hand is joined anew (see gia_data_files_test);
// without them it cannot be mended.
TEST(MainWindowLoad, AnEmptyGiaFileEndsTheProgram) {
    for (const char* empty : {"GIAGrid.dat", "GIAGrade.mdb"}) {
        AppHome t;
        t.write(empty, "");
        for (const char* suffix : {".part1", ".part2"})
            std::filesystem::remove(t.home() / (std::string(empty) + suffix));
        EXPECT_THROW(t.window().Load(), ProgramEnd) << empty;
        const auto messages = t.dialogs.messages();
        // This must be an ASSERT, because messages[0] is read next and does not exist in an empty
        // list. A failure leaves the whole test, so the second file is then not tried.
        ASSERT_EQ(messages.size(), 1u);
        const auto& message = messages[0];
        EXPECT_EQ(
            message.prompt,
            std::string(std::string_view(empty) == "GIAGrid.dat" ? "The GIA grade grid " : "The GIA grade database ") +
                (t.home() / empty).string() + " is empty: the program ends without grading the stone.");
        EXPECT_EQ(message.title, std::optional<std::string>("GIA FACETWARE Database not found"));
        EXPECT_EQ(message.icon, platform::MsgBoxIcon::Information);
        EXPECT_FALSE(t.program.common.ReportConnection.isOpen());  // nothing after it ran
    }
}

TEST(MainWindowLoad, ListsTheSymmetryLaboratoriesOfTheShape) {
    struct Case {
        const char* cuttingType;
        std::vector<std::string> labs;
        const char* stored;  // the laboratory chosen last
        const char* chosen;
    };
    // Without a stored choice no laboratory is chosen: the road then grades the optical
    // symmetry, and GIA's only where GIA is chosen.
    const Case cases[] = {
        {"Brilliant", {"GIA", "AGS"}, "AGS", "AGS"},
        {"Brilliant", {"GIA", "AGS"}, "", ""},
        {"Bril'liant", {}, "", ""},  // a quote in the export is a value, never SQL
    };
    for (const auto& c : cases) {
        AppHome t;
        t.exportWith({{"CUTTING_TYPE", c.cuttingType}, {"STONE_ID", "S1"}});
        // The cut laboratories are no choice of the symmetry list.
        t.database("Class.mdb",
                   {"CREATE TABLE symlab (Lab TEXT, shape TEXT COLLATE NOCASE)",
                    "INSERT INTO symlab VALUES ('GIA', 'Brilliant'), ('X', 'Princess'), ('AGS', 'BRILLIANT')",
                    "CREATE TABLE Cutlab (Lab TEXT, shape TEXT COLLATE NOCASE)",
                    "INSERT INTO Cutlab VALUES ('HRD-2009', 'Brilliant'), ('IIDGR', 'Brilliant')"});
        t.setSetting(kSettings, "AgsSymLab", c.stored);
        auto& w = t.loadedWindow();
        // Collected in list order, which is the order of the inserted rows: GIA before AGS, not
        // alphabetical. 'BRILLIANT' matches the stone's "Brilliant" because the shape column
        // ignores case, and X is left out as a Princess laboratory.
        std::vector<std::string> listed;
        for (int i = 0; i < w.AGSLabs.ListCount(); ++i) listed.push_back(w.AGSLabs.List(i));
        EXPECT_EQ(listed, c.labs) << c.cuttingType;
        EXPECT_EQ(w.AGSLabs.Text(), c.chosen) << c.stored;
        EXPECT_TRUE(t.program.common.ClassConnection.isOpen());
        EXPECT_TRUE(t.program.recordWriters.Rec.isOpen());
    }
}

TEST(MainWindowLoad, EmptiesThePerLaboratoryTables) {
    AppHome t;
    // Images gets a row as the counterpart: the load must empty the laboratory tables and leave
    // this one alone.
    std::vector<std::string> statements = {"CREATE TABLE Images (Photo BLOB)", "INSERT INTO Images VALUES (x'00')"};
    for (const char* table : {"YK08_AGS", "YK08_AGSGOLD", "YK08_GIA", "YK08_IIDGR", "YK08_HA", "YK08_HRD09", "YK08_IGI",
                              "YK08_USERLAB", "GIA_Facetware_SYM"}) {
        statements.push_back(std::string("CREATE TABLE ") + table + " (Grade TEXT)");
        statements.push_back(std::string("INSERT INTO ") + table + " VALUES ('VG')");
    }
    {
        db::Connection c;
        // The home's own database is removed first, so the new one holds just the tables made
        // here. The inner block ends the connection before the window is loaded and opens the same
        // file.
        std::filesystem::remove(t.home() / "Reports.mdb");
        c.create(t.home() / "Reports.mdb");
        for (const auto& sql : statements) c.execute(sql);
    }
    t.loadedWindow();
    // Three of the nine tables stand for the rest: the first, the last YK08 one, and the one whose
    // name breaks the pattern.
    for (const char* table : {"YK08_AGS", "YK08_USERLAB", "GIA_Facetware_SYM"})
        EXPECT_EQ(rowsOf(t.home() / "Reports.mdb", table), 0) << table;
    EXPECT_EQ(rowsOf(t.home() / "Reports.mdb", "Images"), 1);
}

TEST(MainWindowLoad, OptionsSetBeforeTheLoadShapeIt) {
    // The start-up road loads the window before it reads the options; a window loaded
    // later (or with the options given) writes "Grade.txt" and shows one tab alone.
    AppHome t;
    t.install("Class.mdb");  // the pairs the export walks
    t.program.app.OptExCutSym = 1;
    t.program.app.OptFast = "1";
    t.program.grading.CutLabIndex = lab::HRDHeartsArrows;
    t.setSetting(kSettings, "LastSelLab", "3");
    auto& w = t.loadedWindow();
    // The export stream is still open while the file is read below, so the opening lines must have
    // reached the disk by then.
    EXPECT_TRUE(t.program.app.gradeExport.is_open());
    const std::string grades = t.read("Grade.txt");
    // rfind with position 0 can match only at the start, so this tests a prefix; whatever the
    // export writes after these three lines is left open.
    EXPECT_EQ(grades.rfind("[GRADE]\r\nSTONE_ID=SAMPLE-001\r\nSERIAL=GIA_101\r\n", 0), 0u) << grades;
    // The stored laboratory is 3, so of the eight tabs and their panels just those at index 3 may
    // show.
    for (int i = 0; i <= 7; ++i) {
        EXPECT_EQ(w.TbPic[i].Visible(), i == 3) << i;
        EXPECT_EQ(w.ScLabo[i].Visible(), i == 3) << i;
    }
}

// However the window comes to load (here by a routine reading a caption), the load
// builds its whole state, as at start-up.
TEST(MainWindowLoad, TheFirstTouchOfAControlRunsTheWholeLoad) {
    AppHome t;
    EXPECT_EQ(t.window().RECT_WGT.Caption(), "-");
    EXPECT_TRUE(t.window().isLoaded());
    EXPECT_EQ(t.read("GIAGrid.dat"), "12345");
    EXPECT_EQ(t.setting(kSettings, "LastCnvLab"), "USERLAB");
    EXPECT_TRUE(t.program.common.ReportConnection.isOpen());
}

TEST(MainWindowActivation, SemiPolishColoursAndTheUserInformationFocus) {
    AppHome t;
    auto& w = t.loadedWindow();
    t.program.input.SemiPolishedFlag = 1;
    w.frmUserData.setVisible(true);
    // A request good for one activation: showing the window moves the focus to the first User
    // Information box and clears the flag. The frame is made visible before that, as the box to be
    // focused stands for it.
    w.UserDataFocusPending = true;
    w.Show();
    EXPECT_EQ(w.semiPolishLabel.BackColor(), forms::rgb(255, 255, 200));
    EXPECT_EQ(w.semiPolishLabel.ForeColor(), forms::rgb(255, 100, 100));
    EXPECT_EQ(w.ActiveControl(), &w.UserBox[0]);
    EXPECT_FALSE(w.UserDataFocusPending);
    // A later activation leaves the focus where it is.
    w.TeBox[3].SetFocus();
    t.program.forms.get<Splash_Screen>().Show();
    w.activate();
    EXPECT_EQ(w.ActiveControl(), &w.TeBox[3]);
}

TEST(MainWindowClose, UnloadsEverythingCleansUpAndEnds) {
    AppHome t;
    t.write("RoughValues.txt", "x");
    t.write("ROUGH_RECUT.TXT", "x");
    {
        db::Connection c;
        c.open(t.home() / "Reports.mdb");
        // The row goes in before the load, which leaves Images alone, so finding the table empty
        // at the end proves that closing the window cleared it.
        c.execute("INSERT INTO Images (Photo) VALUES (x'01')");
    }
    auto& w = t.loadedWindow();
    auto& report = t.program.forms.get<ReportForm>(t.program);
    report.Show();
    // The exit is reported by an exception, so the checks below see only what was finished before
    // it was thrown. The report form is still asked through the same reference: closing unloads it
    // but leaves the object in place.
    EXPECT_THROW(MnuExit_Click(t.program), ProgramEnd);
    EXPECT_FALSE(report.isLoaded());
    for (const char* file : {"Test.txt", "RoughValues.txt", "ROUGH_RECUT.TXT"}) EXPECT_FALSE(t.exists(file)) << file;
    EXPECT_EQ(rowsOf(t.home() / "Reports.mdb", "Images"), 0);
    EXPECT_FALSE(t.program.common.ClassConnection.isOpen());
    (void)w;
}
