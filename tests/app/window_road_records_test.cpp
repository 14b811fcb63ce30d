// Roads the grader starts in the main window while another program holds "Reports.mdb":
// each road's records reach the file whole or not at all, the grader is told which file
// and why, no lock stays on the file, and nothing is printed or shown as a stone the file
// does not hold. Each road runs as the window runs a user's action (Forms::runUserRoad).
#include "app/report_commands.h"
#include "common/app_state.h"
#include "common/common_state.h"
#include "common/laboratory.h"
#include "engines/grade_range_windows.h"
#include "forms/windows/report_form.h"
#include "graded_home.h"
#include "input/input_state.h"
#include "input/main_window_link.h"
#include "support/database_dump.h"
#include "support/database_hold.h"
#include "support/file_locks.h"
#include "support/scripted_dialogs.h"
#include "support/unwritable_file.h"
#include "vb/number.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <regex>
#include <sqlite3.h>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;
using namespace facetrix;
using facetrix::testing::DatabaseHold;
using facetrix::testing::dumpDatabase;
using facetrix::testing::GradedHome;
using facetrix::testing::kSamples;
using facetrix::testing::locksOn;
using facetrix::testing::Unwritable;

namespace {

// Whether another program can take the file's write lock at once and commit.
bool writableAtOnce(const fs::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    const bool ok = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK &&
                    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

// A value of the file as another program reads it: its own connection, what was committed.
std::string readByAnotherProgram(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* row = nullptr;
    std::string value = "<none>";
    if (sqlite3_prepare_v2(db, sql, -1, &row, nullptr) == SQLITE_OK && sqlite3_step(row) == SQLITE_ROW)
        value = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
    sqlite3_finalize(row);
    sqlite3_close(db);
    return value;
}

std::string allPrompts(GradedHome& t) {
    std::string text;
    for (const auto& p : t.dialogs.prompts()) text += p + "\n";
    return text;
}

// The test's dialogs, with a look at the program's locks on a file at each dialog the
// grader would answer, and a step to take at the first message box (another program's
// commit, say).
class WatchingDialogs : public platform::ForwardingDialogs {
public:
    WatchingDialogs(platform::ScriptedDialogs& dialogs, fs::path file)
        : ForwardingDialogs(dialogs), file_(std::move(file)) {}
    std::function<void()> atFirstMessage;
    std::vector<std::string> locksSeen;  // each lock this program held while a dialog waited

    platform::MsgBoxResult msgBox(const platform::MessageRequest& request) override {
        beforeDialog();
        if (atFirstMessage) std::exchange(atFirstMessage, nullptr)();
        return target().msgBox(request);
    }

private:
    void beforeDialog() override {
        for (const auto& lock : locksOn(file_)) locksSeen.push_back(lock);
    }
    fs::path file_;
};

// The grader's roads of the main window, each as the window runs it.
struct Road {
    const char* name;
    std::function<void()> press;
};
std::vector<Road> graderRoads(GradedHome& t) {
    auto& w = t.window();
    return {
        {"Ctrl+H on the poor stone",
         [&t, &w] {
             t.dialogs.answerOpenFile((kSamples / "poor_stone.txt").string());
             w.MnuLoadHPData.click();
         }},
        {"Refresh Reports", [&w] { w.refreshReportsButton.click(); }},
        {"MULTI GRADE", [&w] { w.multiGradeButton.click(); }},
        {"Load Reports", [&w] { w.loadReportsButton.click(); }},
        {"RECUT", [&w] { w.btnRecut.click(); }},
        {"Recut in [EX] Sym", [&w] { w.recutGradeSymButtons[0].click(); }},
        {"an edit with Enter",
         [&w] {
             w.TeBox[2].setText("58.5");
             w.keyDown(&w.TeBox[2], 13, 0);
         }},
    };
}

}  // namespace

TEST(WindowRoadRecords, ARoadTheDatabaseDoesNotTakeKeepsNothingAndSaysSo) {
    GradedHome t("older_generation.txt");
    t.road();
    ASSERT_TRUE(t.program.input.StoneLoaded);
    auto& w = t.window();
    const fs::path file = t.home() / "Reports.mdb";
    const std::string shownBefore = mainwin::stoneIdCaption(t.program);
    // "Export" writes the report as PDF into "exported/".
    fs::create_directories(t.home() / "exported");
    t.write("export_path.txt", (t.home() / "exported").string() + "/\r\n.pdf\r\n");
    const std::vector<Road> roads = graderRoads(t);
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        const auto before = dumpDatabase(file);
        t.dialogs.clearCalls();
        DatabaseHold other(file, DatabaseHold::Kind::Read);
        ASSERT_TRUE(other.held());
        t.program.forms.runUserRoad(road.press);
        const std::string said = allPrompts(t);
        EXPECT_NE(said.find(file.string() + " did not take the records"), std::string::npos) << said;
        EXPECT_NE(said.find("another program holds it locked"), std::string::npos) << said;
        EXPECT_NE(said.find("The stone is shown but not stored"), std::string::npos) << said;
        EXPECT_EQ(dumpDatabase(file).rows, before.rows) << "nothing of the road is kept";
        // The file holds another stone than the one shown: the display shows no pages of
        // it but says why, in the words print uses.
        EXPECT_EQ(w.cViewer.Picture(), "");
        EXPECT_NE(
            w.cViewer.Text().find("the stone shown is not stored. " + file.string() + " did not take the records"),
            std::string::npos)
            << w.cViewer.Text();

        // The display would print what the file holds: nothing is printed while the other
        // program holds it, and the grader is told.
        t.dialogs.clearCalls();
        const auto printed = [&] {
            std::error_code ec;
            return std::distance(fs::directory_iterator(t.home() / "Printed", ec), fs::directory_iterator());
        };
        const auto printedBefore = printed();
        t.program.forms.runUserRoad([&] { w.printButton.click(); });
        const std::string print = allPrompts(t);
        EXPECT_NE(print.find("The report was not printed: the stone shown is not stored"), std::string::npos) << print;
        EXPECT_EQ(printed(), printedBefore);

        // Nor is it exported: "Export" writes no file of another stone under this one's id.
        t.dialogs.clearCalls();
        t.program.forms.runUserRoad([&] { w.Command_exp.click(); });
        const std::string exported = allPrompts(t);
        EXPECT_NE(exported.find("The report was not exported: the stone shown is not stored"), std::string::npos)
            << exported;
        EXPECT_TRUE(fs::is_empty(t.home() / "exported")) << "no file is written";
        EXPECT_EQ(other.release(), 0) << "the other program's read ends well";
        EXPECT_FALSE(fs::exists(t.home() / "Reports.mdb-journal")) << "no journal stays";
        EXPECT_TRUE(writableAtOnce(file)) << "no lock stays";
        EXPECT_EQ(dumpDatabase(file).rows, before.rows) << "nothing of the road is kept";
    }
    EXPECT_NE(mainwin::stoneIdCaption(t.program).find("SAMPLE-POOR"), std::string::npos)
        << "the window shows the stone opened, not " << shownBefore;

    // Once the other program is done, the next step stores what the file did not take.
    t.dialogs.clearCalls();
    t.program.forms.runUserRoad(roads.front().press);
    EXPECT_EQ(allPrompts(t), "");
    EXPECT_EQ(t.program.app.shownNotStored, "");
    EXPECT_EQ(w.cViewer.Text(), "") << "the display shows the stone's report again";
    EXPECT_EQ(t.reportRow("YK08_ACTUAL")["ACT_STONE_ID_label"], "Stone_ID= SAMPLE-POOR");
    // Stored, the export is no longer refused (this test program draws no reports: the
    // window tests export the file itself).
    t.program.forms.runUserRoad([&] { w.Command_exp.click(); });
    EXPECT_EQ(allPrompts(t).find("not stored"), std::string::npos) << allPrompts(t);
}

// The User Information saved while another program holds "Reports.mdb": the grader is told
// that it is not stored, the frame keeps what was typed (an opening of the frame does not
// read the stored row over it), and the next step that records stores it with the stone.
TEST(WindowRoadRecords, UserInformationTheDatabaseDidNotTakeIsStoredByTheNextRecordingStep) {
    struct Next {
        const char* name;
        std::function<void(GradedHome&)> press;
    };
    const Next nexts[] = {
        {"Refresh Reports", [](GradedHome& t) { t.window().refreshReportsButton.click(); }},
        {"Ctrl+H on the poor stone",
         [](GradedHome& t) {
             t.dialogs.answerOpenFile((kSamples / "poor_stone.txt").string());
             t.window().MnuLoadHPData.click();
         }},
    };
    for (const Next& next : nexts) {
        SCOPED_TRACE(next.name);
        GradedHome t("older_generation.txt");
        t.road();
        auto& w = t.window();
        const fs::path file = t.home() / "Reports.mdb";
        const auto openFrame = [&] {
            LoadUserData(t.program);
            w.frmUserData.setVisible(true);
        };
        // Typed and left by the last field: stored.
        t.program.forms.runUserRoad([&] {
            openFrame();
            w.UserBox[0].setText("L1");
            w.UserComboOpt[4].LostFocus();
        });
        ASSERT_EQ(t.reportRow("UserData")["LOT"], "L1");

        t.dialogs.clearCalls();
        {
            DatabaseHold other(file, DatabaseHold::Kind::Write);
            ASSERT_TRUE(other.held());
            t.program.forms.runUserRoad([&] {
                openFrame();
                w.UserBox[0].setText("L99");
                w.UserComboOpt[4].LostFocus();
            });
            EXPECT_EQ(other.release(), 0);
        }
        const std::string said = allPrompts(t);
        EXPECT_NE(said.find(file.string() + " did not take the records"), std::string::npos) << said;
        EXPECT_NE(said.find("The User Information typed is not stored either"), std::string::npos) << said;
        EXPECT_EQ(t.reportRow("UserData")["LOT"], "L1");
        EXPECT_FALSE(w.frmUserData.Visible());

        t.program.forms.runUserRoad(openFrame);
        EXPECT_EQ(w.UserBox[0].Text(), "L99") << "the frame keeps what was typed";
        w.frmUserData.setVisible(false);

        t.dialogs.clearCalls();
        t.program.forms.runUserRoad([&] { next.press(t); });
        EXPECT_EQ(allPrompts(t), "");
        EXPECT_EQ(t.program.app.shownNotStored, "");
        EXPECT_EQ(t.reportRow("UserData")["LOT"], "L99");

        // Stored, the frame reads the row again.
        t.program.forms.runUserRoad([&] {
            openFrame();
            w.UserBox[0].setText("typed, not left");
        });
        t.program.forms.runUserRoad(openFrame);
        EXPECT_EQ(w.UserBox[0].Text(), "L99");
    }
}

// The report window ("New Reports") and back leave the main window's connection to the
// reports database open. When a road finds it closed and it cannot be opened again, the
// stone opened is shown but not stored, with the reason, and nothing counts as its.
TEST(WindowRoadRecords, AnOpenWithoutADatabaseToWriteIsRefusedWithTheReason) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> spoil;
        const char* reason;
        std::size_t restoreAsked;
    };
    const std::vector<Case> cases = {
        {"missing, not restored", [](const fs::path& file) { fs::remove(file); },
         "the file is missing and was not copied from the backup", 1},
        {"no database", [](const fs::path& file) { std::ofstream(file) << "not a database\n"; }, "it is damaged", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GradedHome t("older_generation.txt");
        t.road();
        auto& w = t.window();
        const fs::path file = t.home() / "Reports.mdb";
        t.program.forms.runUserRoad([&] { w.ToolBar.userClick(24); });  // "New Reports"
        t.program.forms.runUserRoad([&] { t.program.forms.get<ReportForm>(t.program).CMDYK.click(); });
        ASSERT_TRUE(t.program.common.ReportConnection.isOpen());
        t.program.common.ReportConnection.close();  // as a road before left it
        c.spoil(file);
        t.dialogs.clearCalls();
        t.dialogs.answerMsgBox(platform::MsgBoxResult::No);  // no copy from the backup
        t.dialogs.answerOpenFile((kSamples / "poor_stone.txt").string());
        t.program.forms.runUserRoad([&] { w.MnuLoadHPData.click(); });

        const std::string said = allPrompts(t);
        EXPECT_NE(said.find(file.string() + " did not take the records"), std::string::npos) << said;
        EXPECT_NE(said.find(c.reason), std::string::npos) << said;
        std::size_t asked = 0;
        for (const auto& p : t.dialogs.prompts()) asked += p.find("Database not found") != std::string::npos;
        EXPECT_EQ(asked, c.restoreAsked) << said;
        EXPECT_NE(said.find("The stone is shown but not stored"), std::string::npos) << said;
        EXPECT_NE(mainwin::stoneIdCaption(t.program).find("SAMPLE-POOR"), std::string::npos);
        EXPECT_NE(t.program.app.shownNotStored.find(c.reason), std::string::npos) << t.program.app.shownNotStored;
        EXPECT_EQ(w.cViewer.Picture(), "");
        EXPECT_NE(w.cViewer.Text().find("the stone shown is not stored"), std::string::npos) << w.cViewer.Text();

        t.dialogs.clearCalls();
        t.program.forms.runUserRoad([&] { w.printButton.click(); });  // PRINT
        const std::string print = allPrompts(t);
        EXPECT_NE(print.find("The report was not printed: the stone shown is not stored"), std::string::npos) << print;
    }
}

// "Reports.mdb" taken away while the main window holds it open: the next road writes the
// file found under the name then, and never the file taken away, which no one reads again;
// with no file there, it offers the backup and, declined, says the stone is not stored.
// The roads after it store theirs too.
TEST(WindowRoadRecords, AReportsDatabaseTakenAwayUnderTheOpenConnectionGetsNoRecords) {
    struct Case {
        const char* name;
        bool replaced;  // another copy stands under the name; else none does
        platform::MsgBoxResult restore;
    };
    const Case cases[] = {{"renamed away, no copy from the backup", false, platform::MsgBoxResult::No},
                          {"renamed away, copied from the backup", false, platform::MsgBoxResult::Yes},
                          {"replaced by a copy", true, platform::MsgBoxResult::No}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GradedHome t("older_generation.txt");
        t.road();
        auto& w = t.window();
        ASSERT_TRUE(t.program.common.ReportConnection.isOpen());
        const fs::path file = t.home() / "Reports.mdb", away = t.home() / "Reports.away";
        if (c.replaced) fs::copy_file(file, t.home() / "Reports.copy");
        fs::rename(file, away);
        if (c.replaced) fs::rename(t.home() / "Reports.copy", file);
        const auto awayBefore = dumpDatabase(away);

        t.dialogs.clearCalls();
        t.dialogs.answerMsgBox(c.restore);
        t.dialogs.answerOpenFile((kSamples / "poor_stone.txt").string());
        t.program.forms.runUserRoad([&] { w.MnuLoadHPData.click(); });

        EXPECT_EQ(dumpDatabase(away).rows, awayBefore.rows) << "the file taken away took nothing";
        const std::string said = allPrompts(t);
        if (c.restore == platform::MsgBoxResult::No && !c.replaced) {
            EXPECT_NE(said.find("Database not found"), std::string::npos) << said;
            EXPECT_NE(said.find("The stone is shown but not stored"), std::string::npos) << said;
            EXPECT_NE(t.program.app.shownNotStored, "") << "the stone does not count as stored";
            EXPECT_FALSE(fs::exists(file));
            continue;
        }
        EXPECT_EQ(said.find("not stored"), std::string::npos) << said;
        EXPECT_EQ(t.program.app.shownNotStored, "");
        EXPECT_EQ(t.reportRow("YK08_ACTUAL")["ACT_STONE_ID_label"], "Stone_ID= SAMPLE-POOR");

        t.program.forms.runUserRoad([&] { w.printButton.click(); });  // PRINT
        t.dialogs.clearCalls();
        t.program.forms.runUserRoad([&] {
            w.TeBox[2].setText("58.5");
            w.keyDown(&w.TeBox[2], 13, 0);
        });
        EXPECT_EQ(allPrompts(t), "");
        EXPECT_EQ(t.program.app.shownNotStored, "");
        EXPECT_EQ(t.reportRow("YK08_ACTUAL")["ACT_TABLE_PC"], "58.5");
    }
}

// "Reports.mdb" that the system will not let the program write (the file, or the folder where
// SQLite keeps its journal), made so after the start: an edit is refused as under another
// program's lock, with the file and the true cause, and no message names a file that did not
// fail; no journal is left for other programs to trip on; nothing is printed as the stone's.
// Once the file can be written again, Refresh Reports stores the stone shown, with the edit.
TEST(WindowRoadRecords, AReportsDatabaseTheSystemWillNotLetUsWriteKeepsNothingAndSaysWhy) {
    for (const bool folder : {false, true}) {
        SCOPED_TRACE(folder ? "its folder" : "the file");
        GradedHome t("older_generation.txt");
        t.road();
        auto& w = t.window();
        const fs::path file = t.home() / "Reports.mdb";
        const auto before = dumpDatabase(file);
        {
            const Unwritable locked(folder ? t.home() : file);
            ASSERT_TRUE(locked.made());
            t.dialogs.clearCalls();
            t.program.forms.runUserRoad([&] {
                w.TeBox[2].setText("58.5");
                w.keyDown(&w.TeBox[2], 13, 0);
            });
            const std::string said = allPrompts(t);
            EXPECT_NE(said.find(file.string() + " did not take the records"), std::string::npos) << said;
            EXPECT_NE(said.find(locked.cause()), std::string::npos) << said;
            EXPECT_NE(said.find("The stone is shown but not stored"), std::string::npos) << said;
            EXPECT_EQ(said.find("QR_code"), std::string::npos) << said;
            EXPECT_EQ(said.find("disk I/O error"), std::string::npos) << said;
            EXPECT_FALSE(fs::exists(t.home() / "Reports.mdb-journal")) << "no journal stays";
            EXPECT_EQ(dumpDatabase(file).rows, before.rows) << "nothing of the road is kept";
            EXPECT_EQ(t.program.input.StoneParams[stone::Table], "58.5") << "the window shows the edit";

            t.dialogs.clearCalls();
            t.program.forms.runUserRoad([&] { w.printButton.click(); });
            const std::string print = allPrompts(t);
            EXPECT_NE(print.find("The report was not printed: the stone shown is not stored"), std::string::npos)
                << print;
        }
        EXPECT_TRUE(writableAtOnce(file)) << "no lock and no journal keeps another program out";

        t.dialogs.clearCalls();
        t.program.forms.runUserRoad([&] { w.refreshReportsButton.click(); });
        EXPECT_EQ(allPrompts(t), "");
        EXPECT_EQ(t.program.app.shownNotStored, "");
        EXPECT_EQ(w.cViewer.Text(), "") << "the display shows the stone's report again";
        EXPECT_EQ(t.reportRow("YK08_ACTUAL")["ACT_TABLE_PC"], "58.5");
    }
}

// Every road under another program's write lock, the other program waiting to commit a
// change: the grader gets the message every road gives (the file, why, not stored), never
// SQLite's bare words, and no message waits for the grader while this program holds a lock
// on the file, so the other program commits while the message is open.
TEST(WindowRoadRecords, UnderAnotherProgramsWriteLockNoMessageWaitsWithALockHeld) {
    GradedHome t("older_generation.txt");
    t.road();
    const fs::path file = t.home() / "Reports.mdb";
    WatchingDialogs watching(t.dialogs, file);
    t.program.useDialogs(watching);
    const std::unique_ptr<WatchingDialogs, std::function<void(WatchingDialogs*)>> putBack(
        &watching, [&](WatchingDialogs*) { t.program.useDialogs(t.dialogs); });
    for (const Road& road : graderRoads(t)) {
        SCOPED_TRACE(road.name);
        t.dialogs.clearCalls();
        watching.locksSeen.clear();
        std::optional<int> otherCommitted;
        {
            DatabaseHold other(file, DatabaseHold::Kind::Change);
            ASSERT_TRUE(other.held());
            watching.atFirstMessage = [&] { otherCommitted = other.release(); };
            t.program.forms.runUserRoad(road.press);
            if (!otherCommitted) otherCommitted = other.release();
        }
        const auto prompts = t.dialogs.prompts();
        ASSERT_EQ(prompts.size(), 1u) << allPrompts(t);
        EXPECT_NE(prompts[0].find(file.string() + " did not take the records"), std::string::npos) << prompts[0];
        EXPECT_NE(prompts[0].find("another program holds it locked"), std::string::npos) << prompts[0];
        EXPECT_NE(prompts[0].find("The stone is shown but not stored"), std::string::npos) << prompts[0];
        EXPECT_EQ(watching.locksSeen, std::vector<std::string>{}) << "a dialog waited with a lock held";
        EXPECT_EQ(otherCommitted, 0) << "the other program commits while the message is open";
        EXPECT_EQ(locksOn(file), std::vector<std::string>{}) << "no lock stays";
    }
}

// After a step failed under another program's hold, the next step that records the stone
// (an edit, MULTI GRADE, Refresh Reports) stores the stone shown whole: its records hold the
// window's stone and grades with every edit, the report is shown again and PRINT prints.
// The message of the failed step names the wait the grader had.
TEST(WindowRoadRecords, TheNextStepThatRecordsStoresTheStoneShownWhole) {
    struct Failed {
        const char* name;
        std::function<void(GradedHome&)> press;
        const char* stone;
    };
    const Failed failed[] = {
        {"an edit",
         [](GradedHome& t) {
             t.window().TeBox[2].setText("58.5");
             t.window().keyDown(&t.window().TeBox[2], 13, 0);
         },
         "SAMPLE-001"},
        {"Ctrl+H on the poor stone",
         [](GradedHome& t) {
             t.dialogs.answerOpenFile((kSamples / "poor_stone.txt").string());
             t.window().MnuLoadHPData.click();
         },
         "SAMPLE-POOR"},
    };
    struct Later {
        const char* name;
        std::function<void(GradedHome&)> press;
    };
    const Later later[] = {
        {"an edit of the crown angle",
         [](GradedHome& t) {
             t.window().TeBox[7].setText("35.1");
             t.window().keyDown(&t.window().TeBox[7], 13, 0);
         }},
        {"MULTI GRADE", [](GradedHome& t) { t.window().multiGradeButton.click(); }},
        {"Refresh Reports", [](GradedHome& t) { t.window().refreshReportsButton.click(); }},
    };
    for (const Failed& f : failed)
        for (const Later& l : later) {
            SCOPED_TRACE(std::string(f.name) + ", then " + l.name);
            GradedHome t("older_generation.txt");
            t.road();
            auto& w = t.window();
            const fs::path file = t.home() / "Reports.mdb";
            t.dialogs.clearCalls();
            {
                DatabaseHold other(file, DatabaseHold::Kind::Read);
                ASSERT_TRUE(other.held());
                const auto start = std::chrono::steady_clock::now();
                t.program.forms.runUserRoad([&] { f.press(t); });
                const auto waited = std::chrono::steady_clock::now() - start;
                const std::string said = allPrompts(t);
                std::smatch named;
                ASSERT_TRUE(std::regex_search(said, named, std::regex("waited ([0-9]+) seconds"))) << said;
                EXPECT_LE(std::chrono::seconds(std::stoi(named[1])), waited) << said;
                // A second wait would take as long again; a loaded machine adds only part of that.
                EXPECT_LT(waited, 2 * std::chrono::seconds(std::stoi(named[1]))) << "the road waited once";
            }
            ASSERT_NE(t.program.app.shownNotStored, "");

            t.dialogs.clearCalls();
            t.program.forms.runUserRoad([&] { l.press(t); });
            EXPECT_EQ(allPrompts(t), "");
            EXPECT_EQ(t.program.app.shownNotStored, "");
            EXPECT_EQ(w.cViewer.Text(), "") << "the display shows the stone's report again";
            const auto& P = t.program.input.StoneParams;
            auto actual = t.reportRow("YK08_ACTUAL");
            EXPECT_EQ(actual["ACT_STONE_ID_label"], std::string("Stone_ID= ") + f.stone);
            EXPECT_EQ(vb::Val(actual["ACT_TABLE_PC"]), vb::Val(P[stone::Table]));
            EXPECT_EQ(vb::Val(actual["ACT_CROWN_ANGLE"]), vb::Val(P[stone::CrownAngle]));
            EXPECT_EQ(t.reportRow("YK08_AGS")["A_OVERALL"], t.tabClass(0)) << "records and tiles agree";

            t.dialogs.clearCalls();
            t.program.forms.runUserRoad([&] { w.printButton.click(); });
            EXPECT_EQ(allPrompts(t).find("not stored"), std::string::npos) << allPrompts(t);
        }
}

// A value picked in the girdle description window, which stays open after the pick: the
// pick is stored in both records as it is made and the program lets go of the file, so
// another program (a report viewer) reads the pick and writes while the window is open.
// (The pick waited in the road's batch, the file write-locked, until the window closed.)
TEST(WindowRoadRecords, AStepTakenInAWindowTheRoadWaitsOnIsStoredAsItIsTaken) {
    GradedHome t("older_generation.txt");
    t.road();
    auto& w = t.window();
    const fs::path file = t.home() / "Reports.mdb";
    t.program.forms.runUserRoad([&] {
        auto& narrowMin = w.TeBox[stone::GirdleNarrowMin];
        w.focusMoved(&narrowMin);
        narrowMin.userEdit("0.7", 0);
        w.keyDown(&narrowMin, 13, 0);
    });
    t.program.forms.runUserRoad([&] { w.TbPic[lab::GIA].Click(); });
    ASSERT_TRUE(w.ssGirdle.Visible());
    t.dialogs.clearCalls();
    bool picked = false;
    t.loop.script([&] {
        auto& desc = t.program.forms.get<FrmGrdDesc>(t.program);
        for (int r = desc.MSF.FixedRows(); r < desc.MSF.Rows() && !picked; ++r)
            if (desc.MSF.TextMatrix(r, 6) == "2.04") {
                desc.MSF.userClickCell(r, 6);
                t.program.forms.runUserRoad([&] { desc.MSF.DblClick(); });
                picked = true;
            }
        ASSERT_TRUE(picked);
        EXPECT_EQ(t.program.input.StoneParams[stone::GirdleNarrowMax], "2.04");
        EXPECT_TRUE(desc.Visible()) << "the window stays open";
        EXPECT_EQ(locksOn(file), std::vector<std::string>{});
        EXPECT_TRUE(writableAtOnce(file));
        EXPECT_EQ(vb::Val(readByAnotherProgram(file, "SELECT ACT_GIRDLE_NARROW_MAX_PC FROM YK08_ACTUAL")), 2.04);
        EXPECT_EQ(vb::Val(readByAnotherProgram(file, "SELECT RCT_GIRDLE_NARROW_MAX_PC FROM YK08_RECUT")), 2.04);
        desc.Command1_Click();
    });
    t.program.forms.runUserRoad([&] { w.ssGirdle.Click(); });
    EXPECT_TRUE(picked);
    EXPECT_EQ(allPrompts(t), "");
    EXPECT_EQ(locksOn(file), std::vector<std::string>{});
    EXPECT_EQ(t.reportRow("YK08_ACTUAL").at("ACT_GIRDLE_NARROW_MAX_PC"), "2.04");
}
