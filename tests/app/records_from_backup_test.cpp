// The reports database lost under a stone the main window shows and copied back from the
// start-up road's backup "1.bak", which holds the records of an earlier run: the records
// that follow are those of the stone shown alone, as if the file had never gone. And a
// database moved away and put back is opened again by the next step that needs it.
#include "common/app_state.h"
#include "common/common_state.h"
#include "common/recut_panel.h"
#include "common/recut_state.h"
#include "forms/windows/report_form.h"
#include "graded_home.h"
#include "input/input_state.h"
#include "platform/program_end.h"
#include "support/database_dump.h"
#include "support/database_hold.h"
#include "support/scripted_dialogs.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <vector>

namespace fs = std::filesystem;
using namespace facetrix;
using facetrix::testing::DatabaseHold;
using facetrix::testing::dumpDatabase;
using facetrix::testing::GradedHome;
using facetrix::testing::kSamples;

namespace {

const char* const kRestoreQuestion = "Reports.mdb Database not found- Do you want to copy from backup";

std::string allPrompts(GradedHome& t) {
    std::string text;
    for (const auto& p : t.dialogs.prompts()) text += p + "\n";
    return text;
}

// Every table a report of a round stone reads.
std::vector<std::string> reportTables() {
    std::vector<std::string> tables = {
        "YK08_ACTUAL",       "YK08_RECUT", "YK08_FACETWARE", "extra_Fields", "YK08_AGS",    "YK08_AGSGOLD",
        "YK08_GIA",          "YK08_IIDGR", "YK08_HA",        "YK08_HRD09",   "YK08_IGI",    "YK08_USERLAB",
        "GIA_Facetware_SYM", "BorderLine", "BorderLine_Sym", "RoundCutSym",  "RecutRound1", "RecutRoundCutSym"};
    for (int n = 0; n <= 3; ++n) tables.push_back("YK08_AutoGrade_" + std::to_string(n));
    for (int n = 1; n <= 7; ++n) tables.push_back("Round" + std::to_string(n));
    for (int n = 1; n <= 6; ++n) tables.push_back("RoundCutSym_" + std::to_string(n));
    return tables;
}

// SAMPLE-001's run recorded, its records kept as the backup the next start makes, and the
// poor stone shown: opened in the main window.
void poorStoneShownOverBackupOfSample(GradedHome& t) {
    t.road();
    fs::copy_file(t.home() / "Reports.mdb", t.home() / "1.bak", fs::copy_options::overwrite_existing);
    t.dialogs.answerOpenFile((kSamples / "poor_stone.txt").string());
    t.program.forms.runUserRoad([&] { t.window().MnuLoadHPData.click(); });
    ASSERT_EQ(t.reportRow("YK08_ACTUAL")["ACT_STONE_ID_label"], "Stone_ID= SAMPLE-POOR");
    t.dialogs.clearCalls();
}

struct Command {
    const char* name;
    std::function<void(GradedHome&)> press;
};

std::vector<Command> commandsOfferingTheBackup() {
    const auto toolButton = [](const char* key) {
        return [key](GradedHome& t) {
            auto& bar = t.window().ToolBar;
            bar.userClick(bar.Buttons(key).Index());
        };
    };
    return {
        {"Recut in [EX] Sym", [](GradedHome& t) { t.window().recutGradeSymButtons[0].click(); }},
        {"Recut in [ORG] Sym", [](GradedHome& t) { t.window().recutOriginalSymButton.click(); }},
        {"the tool bar's Single Click Auto Grade", toolButton("AutoGRD")},
        {"the tool bar's New Reports", toolButton("NewReports")},
        {"Refresh Reports", [](GradedHome& t) { t.window().refreshReportsButton.click(); }},
        {"MULTI GRADE", [](GradedHome& t) { t.window().multiGradeButton.click(); }},
    };
}

}  // namespace

// Each command that offers the backup under the poor stone leaves every table a report
// reads as the same command leaves it where the file never went: the poor stone's alone.
TEST(RecordsFromBackup, AreFollowedByTheRecordsOfTheStoneShown) {
    for (const Command& command : commandsOfferingTheBackup()) {
        SCOPED_TRACE(command.name);
        GradedHome kept("older_generation.txt");
        poorStoneShownOverBackupOfSample(kept);
        kept.program.forms.runUserRoad([&] { command.press(kept); });

        GradedHome lost("older_generation.txt");
        poorStoneShownOverBackupOfSample(lost);
        fs::remove(lost.home() / "Reports.mdb");
        lost.dialogs.answerMsgBox(platform::MsgBoxResult::Yes);
        lost.program.forms.runUserRoad([&] { command.press(lost); });
        const std::string said = allPrompts(lost);
        EXPECT_NE(said.find(kRestoreQuestion), std::string::npos) << said;

        EXPECT_EQ(lost.reportRow("YK08_ACTUAL")["ACT_STONE_ID_label"], "Stone_ID= SAMPLE-POOR");
        EXPECT_EQ(dumpDatabase(lost.home() / "Reports.mdb", reportTables()).rows,
                  dumpDatabase(kept.home() / "Reports.mdb", reportTables()).rows);
        EXPECT_EQ(lost.program.app.shownNotStored, "");
    }
}

// The recut candidates found before the file was lost are in no file: once the backup is
// copied, the recut panel is emptied with their tables, while the proposal shown stays the
// stone's recut record.
TEST(RecordsFromBackup, LeaveNoCandidateThePanelShowsAndNoTableHolds) {
    GradedHome t("older_generation.txt");
    poorStoneShownOverBackupOfSample(t);
    auto& w = t.window();
    t.program.forms.runUserRoad([&] { w.recutGradeSymButtons[0].click(); });
    ASSERT_EQ(t.program.recut.panel.cell(recutCell::at(recutCell::Weight, 0)), "0.7336C");
    const std::string proposal = t.reportRow("YK08_RECUT")["RCT_Weight"];
    fs::remove(t.home() / "Reports.mdb");
    t.dialogs.answerMsgBox(platform::MsgBoxResult::Yes);
    t.program.forms.runUserRoad([&] { w.refreshReportsButton.click(); });
    for (int c = 0; c <= 3; ++c) {
        EXPECT_EQ(t.program.recut.panel.cell(recutCell::at(recutCell::Weight, c)), "-") << c;
        EXPECT_TRUE(t.reportRows("Select * from YK08_AutoGrade_" + std::to_string(c)).empty()) << c;
    }
    EXPECT_EQ(t.reportRow("YK08_RECUT")["RCT_Weight"], proposal);
    EXPECT_EQ(t.reportRow("YK08_ACTUAL")["ACT_STONE_ID_label"], "Stone_ID= SAMPLE-POOR");
    EXPECT_EQ(t.program.app.shownNotStored, "");
}

// Reports.mdb moved away, the copy from the backup refused, the file put back: the next
// Refresh Reports and Load Reports store the stone shown again, and F1 shows its report.
TEST(RecordsFromBackup, ADatabasePutBackIsOpenedByTheNextStep) {
    GradedHome t("older_generation.txt");
    poorStoneShownOverBackupOfSample(t);
    auto& w = t.window();
    const fs::path file = t.home() / "Reports.mdb";
    fs::rename(file, t.home() / "away.mdb");
    t.dialogs.answerMsgBox(platform::MsgBoxResult::No);
    t.program.forms.runUserRoad([&] { w.refreshReportsButton.click(); });
    const std::string refused = allPrompts(t);
    EXPECT_NE(refused.find(kRestoreQuestion), std::string::npos) << refused;
    EXPECT_NE(refused.find("did not take the records"), std::string::npos) << refused;
    ASSERT_FALSE(fs::exists(file));
    fs::rename(t.home() / "away.mdb", file);

    // F1 reads the shape's report row on the connection opened again.
    t.dialogs.clearCalls();
    t.program.forms.runUserRoad([&] { w.cmdsd[0].click(); });
    EXPECT_EQ(allPrompts(t), "");
    // Each command stores what it writes: the records (Refresh Reports), the stone tables
    // (Load Reports).
    for (const auto& [name, table, column, press] :
         std::vector<std::tuple<const char*, const char*, const char*, std::function<void()>>>{
             {"Refresh Reports", "YK08_RECUT", "RCT_Weight", [&] { w.refreshReportsButton.click(); }},
             {"Load Reports", "Round1", "STONE_ID", [&] { w.loadReportsButton.click(); }},
         }) {
        SCOPED_TRACE(name);
        const std::string stored = t.reportRow(table)[column];
        ASSERT_NE(stored, "");
        {
            db::Connection con;
            con.open(file);
            con.execute(std::string("Delete from ") + table);
        }
        t.dialogs.clearCalls();
        t.program.forms.runUserRoad(press);
        EXPECT_EQ(allPrompts(t), "");
        EXPECT_EQ(t.program.app.shownNotStored, "");
        EXPECT_EQ(t.reportRow(table)[column], stored);
    }
}

// A plan beside the stone shown imported by "Load Reports" while another program holds
// Reports.mdb: the plan file stays beside the program, the grader is told so, and closing
// the program while the hold lasts loses nothing; once the file takes the records, the
// plan is stored and its file removed.
TEST(PlanUnderHeldDatabase, StaysBesideTheProgramUntilItsRecordsAreStored) {
    for (const char* plan : {"POLISH_RECUT.txt", "ROUGH_RECUT.txt", "RoughValues.txt"}) {
        for (const bool closeWhileHeld : {false, true}) {
            SCOPED_TRACE(std::string(plan) + (closeWhileHeld ? ", closed while held" : ""));
            GradedHome t("older_generation.txt");
            t.road();
            auto& w = t.window();
            const fs::path file = t.home() / "Reports.mdb";
            t.write(plan, "PLAN\r\nSTONE_ID=PLAN-1\r\n");
            t.dialogs.clearCalls();
            DatabaseHold other(file, DatabaseHold::Kind::Read);
            ASSERT_TRUE(other.held());
            t.program.forms.runUserRoad([&] { w.loadReportsButton.click(); });
            const std::string said = allPrompts(t);
            EXPECT_NE(said.find(file.string() + " did not take the records"), std::string::npos) << said;
            EXPECT_TRUE(t.exists(plan)) << said;
            EXPECT_NE(said.find(plan), std::string::npos) << said;
            if (closeWhileHeld) {
                t.dialogs.clearCalls();
                t.dialogs.answerMsgBox(platform::MsgBoxResult::Yes);  // "not saved": end the program
                try {
                    t.program.forms.runUserRoad([&] { w.userClose(); });
                } catch (const ProgramEnd&) {}
                const std::string closing = allPrompts(t);
                EXPECT_TRUE(t.exists(plan)) << closing;
                EXPECT_NE(closing.find("The program ends without the records of this step"), std::string::npos)
                    << closing;
                EXPECT_NE(closing.find(std::string("The plan ") + plan + " stays beside the program"),
                          std::string::npos)
                    << closing;
                EXPECT_EQ(other.release(), 0);
                continue;
            }
            EXPECT_EQ(other.release(), 0);
            t.dialogs.clearCalls();
            t.program.forms.runUserRoad([&] { w.refreshReportsButton.click(); });
            EXPECT_EQ(allPrompts(t), "");
            if (std::string(plan) == "POLISH_RECUT.txt") {
                EXPECT_EQ(t.reportRow("RecutRound1").at("STONE_ID"), "PLAN-1");
            }
            // Stored, the plan is removed as its import removes it; the rough plan by the
            // program's end.
            EXPECT_EQ(t.exists(plan), std::string(plan) == "ROUGH_RECUT.txt");
            t.dialogs.answerMsgBox(platform::MsgBoxResult::Yes);  // "not saved": end the program
            try {
                t.program.forms.runUserRoad([&] { w.userClose(); });
            } catch (const ProgramEnd&) {}
            EXPECT_FALSE(t.exists(plan));
        }
    }
}
