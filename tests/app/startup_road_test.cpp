#include "app/startup_road.h"

#include "app/run_report.h"
#include "app_home.h"
#include "common/app_state.h"
#include "common/common_state.h"
#include "common/grading_state.h"
#include "common/laboratory.h"
#include "common/symmetry_state.h"
#include "forms/forms.h"
#include "forms/windows/report_windows.h"
#include "forms/windows/splash_screen.h"
#include "input/input_state.h"
#include "platform/db/recordset.h"
#include "platform/program_end.h"
#include "platform/settings.h"
#include "vb/number.h"

#include <chrono>
#include <gtest/gtest.h>
#include <sstream>
#include <thread>

using namespace facetrix;
using facetrix::testing::AppHome;

namespace {

// A program folder ready for the road, recording the status texts of the main window.
struct Road : AppHome {
    std::vector<std::string> statuses;
    std::ostringstream echo;

    // The whole installation, so that the road grades the sample stone for real.
    Road() : AppHome(false) {
        for (const auto& entry : std::filesystem::directory_iterator(FACETRIX_BUILT_HOME))
            install(entry.path().filename());
        auto& w = window();  // made, not loaded: the road loads it
        w.statusLabel.Change = [this] { statuses.push_back(window().statusLabel.Caption()); };
        program.app.progressEcho = &echo;
    }
    // Runs the road; whether it ended the program.
    bool run() {
        try {
            SetR7ProcessStatus::Main(program);
            return false;
        } catch (const ProgramEnd&) {
            return true;
        }
    }
    // The overall class a laboratory's table of the reports database holds.
    std::string stored(const char* table) const {
        db::Connection con;
        con.open(home() / "Reports.mdb");
        db::Recordset rs;
        rs.open(con, std::string("Select A_OVERALL from ") + table);
        return rs.isEOF() ? "<no row>" : rs.field(0).toText();
    }
    // The windowless run's printout of what the road stored, and its exit code.
    std::pair<int, std::string> printout() {
        std::ostringstream out, err;
        const int code = printRunReport(program, out, err);
        return {code, out.str() + err.str()};
    }
    // Waits for a hook started in the background to leave its mark.
    bool marked(const char* name) const {
        for (int i = 0; i < 500 && !exists(name); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return exists(name);
    }
};

// The road's own texts, with those of the Load Reports command after "Calculating Grades...".
const std::vector<std::string> kBrilliantStatuses = {
    "Analysing Data..",           "Saving Pictures..",        "Calculating Grades...", "Updating Database Records ...",
    "Main Lab Grading...",        "Other Lab Grading...",     "Grading Main Lab...",   "Now Multi Grading...",
    "Calulating Main Reports...", "Multiple Lab Grading ...", "Finalising ...",        "Checking BorderLines ...",
    "Checking Border...",         "Calculating Report...",    "Generating Reports...", "Almost Done ...",
    "    Over    !!!! "};

}  // namespace

TEST(StartupOptions, ReadsEveryOptionAsText) {
    AppHome t(false);
    t.options({{"AutoID", "1"},
               {"ExCutSym", "1"},
               {"AutoRecut", "1"},
               {"Fast", "1"},
               {"Double", "2"},
               {"Borderline Checking", "yes"},
               {"Str", "52.5"},
               {"Table Border", ""}});
    SetR7ProcessStatus::readOptions(t.program);
    const auto& app = t.program.app;
    EXPECT_EQ(app.OptAutoID, "1");
    EXPECT_EQ(app.OptExCutSym, 1);
    EXPECT_EQ(app.OptAutoRecut, "1");
    EXPECT_EQ(app.OptFast, "1");
    EXPECT_EQ(app.OptDouble, 2);
    EXPECT_EQ(app.OptBorderlineChecking, "yes");
    EXPECT_EQ(app.OptStr, "52.5");
    EXPECT_EQ(app.OptTableBorder, "0");      // empty
    EXPECT_EQ(app.OptAutoRecutPolish, "0");  // missing
}

TEST(StartupOptions, WithoutTheFileOrWithBadNumbers) {
    AppHome missing(false);
    SetR7ProcessStatus::readOptions(missing.program);
    EXPECT_EQ(missing.program.app.OptFast, "0");
    EXPECT_EQ(missing.program.app.OptLmt, "0");
    EXPECT_EQ(missing.program.app.OptExCutSym, 0);

    AppHome bad(false);
    bad.program.app.OptExCutSym = 1;
    bad.program.app.OptDouble = 2;
    bad.options({{"ExCutSym", "on"}, {"Double", "1.5x"}});
    SetR7ProcessStatus::readOptions(bad.program);
    EXPECT_EQ(bad.program.app.OptExCutSym, 1);  // a text that is not a number keeps the value
    EXPECT_EQ(bad.program.app.OptDouble, 2);
}

TEST(StartupRoad, RoughRecutImportsAndEndsWithoutTheMainWindow) {
    Road t;
    t.write("ROUGH_RECUT.txt", "[NumericalParameters]\r\n");
    EXPECT_TRUE(t.run());
    EXPECT_FALSE(t.window().isLoaded());
    EXPECT_FALSE(t.exists("ROUGH_RECUT.txt"));
    EXPECT_EQ(t.program.app.HiddenRun, 1);
    EXPECT_FALSE(t.program.forms.get<Splash_Screen>().isLoaded());
    EXPECT_TRUE(t.program.common.ReportConnection.isOpen());
    EXPECT_TRUE(t.exists("1.bak"));  // the database was compacted first
}

TEST(StartupRoad, AttendedBrilliantStoneLeavesTheMainWindowOpen) {
    Road t;
    t.setSetting("SOFTWARE\\Brillora\\Settings", "LastSelLab", "4");
    t.program.symmetry.SymRecutTarget = 3;  // the road starts the symmetry recut's target at EX
    EXPECT_FALSE(t.run());
    auto& w = t.window();
    EXPECT_EQ(t.statuses, kBrilliantStatuses);
    EXPECT_TRUE(w.Visible());
    EXPECT_FALSE(w.statusLabel.Visible());
    EXPECT_EQ(w.Left(), 0);
    EXPECT_EQ(w.Top(), 0);
    EXPECT_TRUE(t.program.input.StoneLoaded);
    EXPECT_EQ(vb::Val(t.program.input.ActualParams[stone::Diameter]), 6.45);
    EXPECT_EQ(vb::Val(t.program.input.RecutParams[stone::Table]), 56.3);
    // The grading leaves the GIA-relevant entries at the measured values.
    EXPECT_EQ(vb::Val(t.program.input.StoneParams[stone::Diameter]), 6.45);
    EXPECT_EQ(t.program.grading.CutLabIndex, lab::HRD2009);
    EXPECT_TRUE(w.cmdsd[7].Enabled());
    EXPECT_EQ(t.program.app.CuttingType, "Brilliant");
    EXPECT_EQ(t.program.symmetry.SymRecutTarget, 1);
    EXPECT_EQ(t.program.forms.find<Splash_Screen>(), nullptr);
    EXPECT_TRUE(t.echo.str().empty());
    EXPECT_NE(w.Label_Time.Caption().find("Sec]"), std::string::npos);
    // HRD 2009 selected: its class on the grade panel, every laboratory graded and stored.
    EXPECT_EQ(w.FinalGrade.Caption(), "Excellent");
    EXPECT_EQ(w.ScLabo[2].Caption(), "GIA\rGIA-E");
    for (const char* table : {"YK08_AGS", "YK08_GIA", "YK08_HRD09", "YK08_IGI", "YK08_USERLAB", "YK08_IIDGR"})
        EXPECT_NE(t.stored(table), "") << table;
    EXPECT_EQ(t.stored("YK08_HRD09"), "Excellent");
    EXPECT_EQ(t.printout().first, 0) << t.printout().second;
}

TEST(StartupRoad, UnattendedBrilliantStoneShowsProgressOnTheSplashAndEnds) {
    Road t;
    t.write("user_end.sh", "echo > user_end.ran\n");
    t.write("Report.sh", "echo > report.ran\n");
    t.write("CLEAN.sh", "echo > clean.ran\n");
    EXPECT_TRUE(t.run());
    EXPECT_EQ(t.statuses, kBrilliantStatuses);
    EXPECT_FALSE(t.window().Visible());
    auto& splash = t.program.forms.get<Splash_Screen>();
    EXPECT_TRUE(splash.Visible());
    EXPECT_EQ(splash.statusLabel.Caption(), "    Over    !!!! ");
    EXPECT_EQ(t.program.app.HiddenRun, 1);
    // Without a display the splash texts also go to the console.
    EXPECT_NE(t.echo.str().find("Analysing Data..  ["), std::string::npos);
    EXPECT_NE(t.echo.str().find("    Over    !!!!   ["), std::string::npos);
    EXPECT_TRUE(t.marked("user_end.ran"));
    EXPECT_TRUE(t.marked("report.ran"));
    EXPECT_TRUE(t.marked("clean.ran"));
    // The hidden run graded as the attended one does.
    EXPECT_EQ(t.stored("YK08_AGS"), "0 Ideal");
    EXPECT_EQ(t.stored("YK08_GIA"), "GIA-E");
    const auto [code, printed] = t.printout();
    EXPECT_EQ(code, 0) << printed;
    EXPECT_NE(printed.find("\nUser laboratory USERLAB: Excellent\n"), std::string::npos) << printed;
}

// A first road on a fresh settings file writes the file once, with every value it set.
TEST(StartupRoad, WritesTheSettingsFileOnce) {
    Road t;
    EXPECT_FALSE(t.run()) << "the attended road leaves the main window open";
    EXPECT_EQ(t.program.settings.fileWrites(), 1u);
    platform::SettingsStore written(t.program.settings.file());
    for (const char* name : {"R7xRun", "CombinationKey", "LastCnvLab", "AGSPath", "GIAPath", "WConstant", "LastSelLab"})
        EXPECT_EQ(written.get("SOFTWARE\\Brillora\\Settings", name), t.setting("SOFTWARE\\Brillora\\Settings", name))
            << name;
    EXPECT_EQ(written.get("SOFTWARE\\Brillora\\Settings", "LastCnvLab"), "USERLAB");
    EXPECT_EQ(written.get("SOFTWARE\\Brillora\\Settings", "AGSPath"), t.home().string());
}

TEST(StartupRoad, FastSelectsTheUserLaboratory) {
    Road t;
    t.setSetting("SOFTWARE\\Brillora\\Settings", "LastSelLab", "2");
    t.options({{"Fast", "1"}, {"ExCutSym", "1"}, {"Borderline Checking", "yes"}});
    // A pattern grade shown late on the road, which the end of a Fast road empties. (A
    // touch before the road would load the window ahead of it.)
    auto& shell = t.window();
    shell.statusLabel.Change = [&t, statuses = shell.statusLabel.Change] {
        statuses();
        if (t.window().statusLabel.Caption() == "Almost Done ...") t.window().pat_grade.setCaption("x");
    };
    EXPECT_FALSE(t.run());
    auto& w = t.window();
    EXPECT_EQ(t.program.grading.CutLabIndex, lab::UserLab);
    EXPECT_EQ(w.pat_grade.Caption(), "");
    EXPECT_EQ(t.program.app.OptBorderlineChecking, "0");
    // The window loaded before the options were read: every tab stays; the road itself
    // starts "Grade.txt" for "ExCutSym".
    for (int i = 0; i <= 7; ++i) EXPECT_TRUE(w.TbPic[i].Visible()) << i;
    EXPECT_TRUE(t.exists("Grade.txt"));
    // The user laboratory alone is graded; the printout says so of the others.
    EXPECT_EQ(t.program.app.usLabName, "USERLAB");
    EXPECT_EQ(w.FinalGrade.Caption(), "Excellent");
    EXPECT_EQ(t.stored("YK08_USERLAB"), "Excellent");
    for (const char* table : {"YK08_AGS", "YK08_GIA", "YK08_HA", "YK08_HRD09", "YK08_IIDGR"})
        EXPECT_EQ(t.stored(table), "") << table << " holds no grade of a laboratory the road did not grade";
    const auto [code, printed] = t.printout();
    EXPECT_EQ(code, 0) << printed;
    EXPECT_NE(printed.find("\nUser laboratory USERLAB: Excellent\n"), std::string::npos) << printed;
    EXPECT_NE(printed.find("\nGIA: not graded (the option \"Fast\" grades the user laboratory alone)\n"),
              std::string::npos)
        << printed;
    // The GIA symmetry is left out with the other laboratories: its pairs say so, and
    // nothing counts as missing.
    for (const char* pair : {"101 GIA/GIA: cut GIA-E", "102 AGS/GIA: cut 0 Ideal", "108 IIDGR/GIA: cut Excellent"})
        EXPECT_NE(printed.find("\nRoundCutSym " + std::string(pair) +
                               ", symmetry not graded (the option \"Fast\" leaves the GIA symmetry out)\n"),
                  std::string::npos)
            << pair << "\n"
            << printed;
    EXPECT_NE(printed.find("\nRoundCutSym 104 USERLAB/OPT.SYM: cut Excellent, symmetry Excellent\n"), std::string::npos)
        << printed;
    EXPECT_EQ(printed.find("missing"), std::string::npos) << printed;
}

// Without "Fast" every pair's symmetry is graded: one the road did not store is missing,
// and the run says so with its exit code.
TEST(StartupRoad, APairWithoutItsStoredSymmetryIsMissing) {
    Road t;
    EXPECT_FALSE(t.run());
    ASSERT_EQ(t.printout().first, 0);
    {
        db::Connection con;
        con.open(t.home() / "Reports.mdb");
        con.execute("Update RoundCutSym set SYM_OVER = '' where RID = 102");
    }
    const auto [code, printed] = t.printout();
    EXPECT_EQ(code, kMissingGrade) << printed;
    EXPECT_NE(printed.find("\nRoundCutSym 102 AGS/GIA: cut 0 Ideal, symmetry missing\n"), std::string::npos) << printed;
    EXPECT_NE(printed.find("missing: AGS/GIA symmetry\n"), std::string::npos) << printed;
}

TEST(StartupRoad, DustOnTheStoneShowsTheWarningButton) {
    struct Case {
        const char* error;
        bool shown;
    };
    for (const Case c : {Case{"0.5", true}, Case{"0", false}, Case{nullptr, false}}) {
        Road t;
        if (c.error)
            t.exportWith({{"CUTTING_TYPE", "Rough"}, {"MODEL_BUILDING_GIRDLE_ERR_VALUE_1", c.error}});
        else
            t.exportWith({{"CUTTING_TYPE", "Rough"}});
        t.run();
        EXPECT_EQ(t.window().DUST.Visible(), c.shown) << (c.error ? c.error : "(missing)");
    }
}

TEST(StartupRoad, RoughOrSemiPolishEndsAfterTheWindowLoad) {
    for (const char* type : {"Rough", "SemiPolish"}) {
        Road t;
        t.exportWith({{"CUTTING_TYPE", type}});
        EXPECT_TRUE(t.run()) << type;
        EXPECT_TRUE(t.window().isLoaded());
        EXPECT_FALSE(t.window().Visible());
        EXPECT_TRUE(t.statuses.empty());
    }
}

TEST(StartupRoad, WithoutAnyScanFileTheImportEndsTheProgram) {
    Road t;
    std::filesystem::remove(t.home() / "Test.txt");
    EXPECT_TRUE(t.run());
    ASSERT_EQ(t.dialogs.messages().size(), 1u);
    EXPECT_EQ(t.dialogs.prompts()[0],
              "No Data Files (txt) Files Found !!!\r\nLOAD Project/Re-MEASURE diamond Properly.");
    EXPECT_EQ(t.dialogs.messages()[0].title, std::optional<std::string>("Confirmation"));
}

TEST(StartupRoad, RoughValuesAloneEndAsARoughStone) {
    Road t;
    std::filesystem::remove(t.home() / "Test.txt");
    t.write("RoughValues.txt", "[NumericalParameters]\r\n");
    EXPECT_TRUE(t.run());
    EXPECT_EQ(t.program.app.CuttingType, "Rough");
    EXPECT_FALSE(t.exists("RoughValues.txt"));
}

TEST(StartupRoad, OtherCuttingTypesGoToTheReportWindow) {
    for (bool unattended : {false, true}) {
        Road t;
        // The sample stone as a princess cut (the report window's import needs its weight,
        // the princess rules its length to width).
        std::string text = t.read("Test.txt");
        text.replace(text.find("CUTTING_TYPE=Brilliant"), 22, "CUTTING_TYPE=Princess\r\nDIAMETER_RATIO=1.00");
        t.write("Test.txt", text);
        if (unattended) t.write("User_End.sh", "exit 0\n");
        EXPECT_EQ(t.run(), unattended);
        auto& report = t.program.forms.get<ReportForm>(t.program);
        EXPECT_TRUE(report.isLoaded());
        EXPECT_EQ(report.Visible(), !unattended);
        // Attended: placed at the top left; unattended: hidden where it was designed.
        EXPECT_EQ(report.Left(), unattended ? 60 : 0);
        EXPECT_NE(report.Label_Time.Caption().find("--Tot--"), std::string::npos);
        EXPECT_FALSE(t.window().Visible());
        EXPECT_EQ(t.program.forms.find<Splash_Screen>() != nullptr, unattended);
        // The shipped class database's princess pair grades the stone: a round brilliant's
        // proportions are a poor princess.
        const auto [code, printed] = t.printout();
        EXPECT_EQ(code, 0) << printed;
        EXPECT_NE(printed.find("\nPrinceCutSym 101 IGI/IGI: cut Poor, symmetry "), std::string::npos) << printed;
    }
}
