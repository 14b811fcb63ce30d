// The scanner writes the next stone's export over "Test.txt" while the windows still show
// the last stone. Every command that reads the working export again asks first whether it
// still holds the stone shown: "Load Reports" and "New Reports" take the new stone whole, as
// File > Open Vuvide Polish Data opens it; every other command names the change and changes
// nothing. A main window opened from the report window of another shape has no stone: it
// grades, stores and recuts nothing until a round brilliant is opened in it, on its road.
#include "common/app_state.h"
#include "common/grading_state.h"
#include "export/stone_data_window.h"
#include "forms/windows/main_window_controls.h"
#include "forms/windows/report_form.h"
#include "graded_home.h"
#include "input/input_state.h"
#include "support/database_dump.h"
#include "support/database_hold.h"
#include "vb/text.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace facetrix;
using facetrix::testing::DatabaseHold;
using facetrix::testing::dumpDatabase;
using facetrix::testing::GradedHome;
using facetrix::testing::kSamples;
namespace fs = std::filesystem;

namespace {

struct Command {
    const char* name;  // as the refusal names it
    std::function<void(GradedHome&)> press;
};

frmgrading& mainWindow(GradedHome& t) { return t.window(); }
ReportForm& reportWindow(GradedHome& t) { return t.program.forms.get<ReportForm>(t.program); }

void toolBar(GradedHome& t, const char* key) {
    auto& bar = t.window().ToolBar;
    bar.userClick(bar.Buttons(key).Index());
}

void otherCutLab(GradedHome& t) {
    auto& box = t.window().cboCutLab;
    const std::string other = box.Text() == "AGS" ? "GIA" : "AGS";
    for (int i = 0; i < box.ListCount(); ++i)
        if (box.List(i) == other) return box.userChoose(i);
    ADD_FAILURE() << "no entry " << other;
}

// Every command of either window that reads the working export again but loads no new
// stone with it. The edit comes last: it changes the window, not the records.
const Command kRefusing[] = {
    {"Refresh Reports", [](GradedHome& t) { mainWindow(t).refreshReportsButton.click(); }},
    {"The laboratory choice", otherCutLab},
    {"Recut in [EX] Sym", [](GradedHome& t) { mainWindow(t).recutGradeSymButtons[0].click(); }},
    {"Recut in [FR] Sym", [](GradedHome& t) { mainWindow(t).recutGradeSymButtons[3].click(); }},
    {"The recut with the stone's own symmetry", [](GradedHome& t) { mainWindow(t).recutOriginalSymButton.click(); }},
    {"The automatic recut", [](GradedHome& t) { toolBar(t, "AutoGRD"); }},
    {"\"G +\"", [](GradedHome& t) { mainWindow(t).Gplus.Click(); }},
    {"The recut view", [](GradedHome& t) { mainWindow(t).MnuRecut.click(); }},
    {"The actual view", [](GradedHome& t) { mainWindow(t).reloadActualButton.click(); }},
    {"MULTI GRADE", [](GradedHome& t) { mainWindow(t).multiGradeButton.click(); }},
    {"RECUT", [](GradedHome& t) { mainWindow(t).btnRecut.click(); }},
    {"The laboratory tile", [](GradedHome& t) { mainWindow(t).TbPic[1].Click(); }},
    {"The stone-data export", [](GradedHome& t) { t.exportStoneData(); }},
    {"The border check", [](GradedHome& t) { mainWindow(t).Border_line.click(); }},
    {"The symmetry border check", [](GradedHome& t) { mainWindow(t).Border_line_sym.click(); }},
    {"Remove BorderLine Case", [](GradedHome& t) { mainWindow(t).Remove_border.click(); }},
    {"Load Reports", [](GradedHome& t) { reportWindow(t).loadReportsButton.click(); }},
    {"MULTIGRADE", [](GradedHome& t) { reportWindow(t).multiGradeButton.click(); }},
    {"RECUT", [](GradedHome& t) { reportWindow(t).btnRecut.click(); }},
    {"The edit",
     [](GradedHome& t) {
         auto& w = mainWindow(t);
         w.TeBox[2].setText("58.5");
         w.keyDown(&w.TeBox[2], 13, 0);
     }},
};

// The two commands that load the reports of the working export.
const Command kLoading[] = {
    {"Load Reports", [](GradedHome& t) { mainWindow(t).loadReportsButton.click(); }},
    {"New Reports", [](GradedHome& t) { toolBar(t, "NewReports"); }},
};

std::string allPrompts(GradedHome& t) {
    std::string text;
    for (const auto& p : t.dialogs.prompts()) text += p + "\n";
    return text;
}

// The command pressed as the grader presses it, which says one thing and changes no record:
// what it said.
std::string refusedPress(GradedHome& t, const Command& command) {
    const auto records = dumpDatabase(t.home() / "Reports.mdb").rows;
    t.dialogs.clearCalls();
    t.program.forms.runUserRoad([&] { command.press(t); });
    EXPECT_EQ(t.dialogs.prompts().size(), 1u) << allPrompts(t);
    EXPECT_EQ(dumpDatabase(t.home() / "Reports.mdb").rows, records) << "no record changed";
    return allPrompts(t);
}

// The rows of two panels that differ, by label ("" when none does).
std::string panelDifference(const ResultPanel& a, const ResultPanel& b) {
    std::string text;
    for (int row = 0; row < panelRow::kCount; ++row) {
        const auto r = static_cast<panelRow::Row>(row);
        if (a[r] != b[r]) text += std::string(panelRow::kLabel[row]) + ": " + a[r] + " / " + b[r] + "\n";
    }
    return text;
}

std::string sample(const char* name) { return facetrix::testing::fileBytes(kSamples / name); }

// The sample stone with one pavilion depth 4.82 % deeper: the same stone id, another export;
// its LGM spread is 5.00, which IGI grades "Fair" (the sample's own: "Excellent").
std::string deepSample() {
    std::string text = sample("older_generation.txt");
    const std::string key = "PAVILION_DEPTH_PC_1=43.07";
    text.replace(text.find(key), key.size(), "PAVILION_DEPTH_PC_1=47.89");
    return text;
}

}  // namespace

TEST(ReplacedExport, ACommandThatLoadsNoNewStoneNamesTheChangeAndChangesNothing) {
    struct Change {
        const char* name;
        std::function<void(GradedHome&)> make;
        const char* named;  // in the refusal, after the stone shown's id
        std::vector<Command> alsoRefusing;
    };
    const Change changes[] = {
        {"another stone's export written over it",
         [](GradedHome& t) { t.write("Test.txt", sample("older_generation.txt")); },
         "another export was written over it (stone SAMPLE-001)",
         {}},
        {"the export gone", [](GradedHome& t) { fs::remove(t.home() / "Test.txt"); }, "is no longer beside the program",
         std::vector<Command>(std::begin(kLoading), std::end(kLoading))},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        // The poor stone: every recut command is open to it.
        GradedHome t("poor_stone.txt");
        t.road();
        t.program.forms.runUserRoad([&] { toolBar(t, "NewReports"); });
        ASSERT_TRUE(reportWindow(t).isLoaded());
        change.make(t);
        const std::string exportNow = fs::exists(t.home() / "Test.txt") ? t.read("Test.txt") : "";
        std::vector<Command> commands(std::begin(kRefusing), std::end(kRefusing) - 1);
        commands.insert(commands.end(), change.alsoRefusing.begin(), change.alsoRefusing.end());
        commands.push_back(std::end(kRefusing)[-1]);
        for (const Command& command : commands) {
            SCOPED_TRACE(command.name);
            const std::string said = refusedPress(t, command);
            EXPECT_NE(said.find("the stone shown, SAMPLE-POOR"), std::string::npos) << said;
            EXPECT_NE(said.find(change.named), std::string::npos) << said;
            EXPECT_NE(said.find(command.name), std::string::npos) << said;
            EXPECT_EQ(fs::exists(t.home() / "Test.txt") ? t.read("Test.txt") : "", exportNow)
                << "nothing appended to the export";
            EXPECT_NE(t.window().Caption().find("SAMPLE-POOR"), std::string::npos) << t.window().Caption();
        }
    }
}

// The stone-data export window fills its boxes from the working export: after the scanner
// wrote another stone over it, the window is not opened (it would show that stone) and the
// refusal names the change; with the export as loaded it shows the stone shown.
TEST(ReplacedExport, TheStoneDataWindowOpensOnlyOnTheStoneShown) {
    struct Case {
        const char* name;
        const char* exportNow;  // written over Test.txt ("" leaves it)
        const char* shown;      // the window's stone id box ("" when it did not open)
    };
    const Case cases[] = {
        {"the export as loaded", "", "SAMPLE-POOR"},
        {"another stone's export written over it", "older_generation.txt", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GradedHome t("poor_stone.txt");
        t.road();
        if (*c.exportNow) t.write("Test.txt", sample(c.exportNow));
        const std::string exportNow = t.read("Test.txt");
        auto& w = t.program.forms.get<FrmStoneID>(t.program);
        std::string shown, weight;
        t.loop.script([&] {
            shown = w.txtStoneID.Text();
            weight = w.txtRealWgt.Text();
            w.Hide();
        });
        t.dialogs.clearCalls();
        t.program.forms.runUserRoad([&] { t.window().MnuStoneDataExport.click(); });
        t.loop.dropScripted();
        EXPECT_EQ(shown, c.shown);
        if (*c.shown) {
            EXPECT_FALSE(weight.empty());
            EXPECT_TRUE(t.dialogs.prompts().empty()) << allPrompts(t);
        } else {
            EXPECT_EQ(weight, "");
            ASSERT_EQ(t.dialogs.prompts().size(), 1u) << allPrompts(t);
            const std::string said = t.dialogs.prompts()[0];
            EXPECT_NE(said.find("the stone shown, SAMPLE-POOR"), std::string::npos) << said;
            EXPECT_NE(said.find("The stone-data export was not run"), std::string::npos) << said;
        }
        EXPECT_EQ(t.read("Test.txt"), exportNow) << "nothing appended to the export";
    }
}

// Taken whole: the records, the window and the report window's rows are those File > Open
// Vuvide Polish Data gives the new stone before the same command, and the status line says so.
TEST(ReplacedExport, LoadReportsAndNewReportsTakeTheNewStoneWhole) {
    struct Next {
        const char* name;
        std::string text;
        const char* id;
    };
    const Next nexts[] = {
        {"another stone", sample("poor_stone.txt"), "SAMPLE-POOR"},
        {"the same stone id with an LGM spread of 5.00", deepSample(), "SAMPLE-001"},
    };
    for (const Next& next : nexts)
        for (const Command& command : kLoading) {
            SCOPED_TRACE(std::string(command.name) + ", " + next.name);
            GradedHome opened("older_generation.txt");
            opened.road();
            opened.dialogs.clearCalls();
            opened.write("next.txt", next.text);
            opened.dialogs.answerOpenFile((opened.home() / "next.txt").string());
            opened.program.forms.runUserRoad([&] { opened.window().MnuLoadHPData.click(); });
            opened.program.forms.runUserRoad([&] { command.press(opened); });

            GradedHome t("older_generation.txt");
            t.road();
            t.write("Test.txt", next.text);
            t.dialogs.clearCalls();
            t.program.forms.runUserRoad([&] { command.press(t); });
            EXPECT_EQ(allPrompts(t), allPrompts(opened));
            EXPECT_EQ(dumpDatabase(t.home() / "Reports.mdb").rows, dumpDatabase(opened.home() / "Reports.mdb").rows);
            EXPECT_EQ(t.window().Caption(), opened.window().Caption());
            EXPECT_EQ(t.program.input.StoneParams, opened.program.input.StoneParams);
            EXPECT_EQ(t.window().statusLabel.Caption(),
                      std::string("Test.txt: ") + next.id + " opened in place of SAMPLE-001");
            EXPECT_TRUE(t.window().statusLabel.Visible());
            // The clock's tick leaves the note; the grader's next step ends it.
            t.program.forms.runTimerRoad([] {});
            EXPECT_TRUE(t.window().statusLabel.Visible());
            t.program.forms.runUserRoad([&] { mainWindow(t).refreshReportsButton.click(); });
            EXPECT_FALSE(t.window().statusLabel.Visible()) << "the note tells what the step before did";
        }

    // The report window grades IGI's symmetry rows from the new stone's own spread.
    GradedHome t("older_generation.txt");
    t.road();
    t.write("Test.txt", deepSample());
    t.program.forms.runUserRoad([&] { toolBar(t, "NewReports"); });
    const auto rows = t.reportRows("Select RID, sym_Over from RoundCutSym where SYM_LAB='IGI'");
    ASSERT_FALSE(rows.empty());
    for (const auto& row : rows) EXPECT_EQ(row.at("sym_Over"), "Fair") << "row " << row.at("RID");
}

// An export the main window cannot take whole (another shape's, one the grading refuses) is
// refused by the loading commands too: the change and the reason named, nothing changed.
TEST(ReplacedExport, ALoadingCommandRefusesANewExportItCannotOpenWhole) {
    struct Next {
        const char* name;
        const char* sample;
        std::string reason;
    };
    const Next nexts[] = {
        {"an oval", "oval.txt", "is of cutting type Oval"},
        {"no table", "poor_stone.txt", "has no readable TABLE_PC"},
    };
    for (const Next& next : nexts)
        for (const Command& command : kLoading) {
            SCOPED_TRACE(std::string(command.name) + ", " + next.name);
            GradedHome t("older_generation.txt");
            t.road();
            std::string text = sample(next.sample);
            if (next.reason.find("TABLE_PC") != std::string::npos) {
                const auto at = text.find("\nTABLE_PC=") + 1;
                text.erase(at, text.find('\n', at) + 1 - at);
            }
            t.write("Test.txt", text);
            const std::string said = refusedPress(t, command);
            EXPECT_NE(said.find("no longer holds the stone shown, SAMPLE-001"), std::string::npos) << said;
            EXPECT_NE(said.find(next.reason), std::string::npos) << said;
            EXPECT_EQ(t.read("Test.txt"), text);
            EXPECT_NE(t.window().Caption().find("SAMPLE-001"), std::string::npos);
            EXPECT_EQ(t.program.forms.find<ReportForm>(), nullptr) << "no report window of the export";
        }
}

// The main window opened from the report window of an oval ("User Data") shows no stone: its
// commands grade, store, recut and show nothing and say why; its "New Reports" shows the oval's
// report window, which grades the oval on its own road. A round brilliant opened there takes
// the round road whole: its tables and pairs are those of its own run, the oval's are emptied
// as every table of a stone no longer shown, and the oval's report window goes with the oval.
TEST(ReplacedExport, AMainWindowWithoutAStoneGradesNothingUntilARoundStoneIsOpenedInIt) {
    GradedHome t("oval.txt");
    t.road();
    ASSERT_TRUE(reportWindow(t).isLoaded());
    t.program.forms.runUserRoad([&] { reportWindow(t).cmdsd[9].click(); });
    ASSERT_TRUE(t.window().Visible());
    std::vector<Command> commands = {kLoading[0]};
    for (const std::string name : {"Refresh Reports", "Recut in [EX] Sym", "The recut with the stone's own symmetry",
                                   "The automatic recut", "\"G +\"", "MULTI GRADE", "The laboratory tile"})
        for (const Command& command : kRefusing)
            if (command.name == name) commands.push_back(command);
    ASSERT_EQ(commands.size(), 8u);
    commands.push_back({"RECUT", [](GradedHome& g) { mainWindow(g).btnRecut.click(); }});
    // The bottom row's report button shows the report again: none of a stone here.
    const std::string bottomRow = vb::Replace(mainWindow(t).showReportAgainButton.Caption(), "&", "");
    commands.push_back({bottomRow.c_str(), [](GradedHome& g) { mainWindow(g).showReportAgainButton.click(); }});
    for (const Command& command : commands) {
        SCOPED_TRACE(command.name);
        const std::string said = refusedPress(t, command);
        EXPECT_NE(said.find("The main window shows no stone: " + std::string(command.name)), std::string::npos) << said;
        EXPECT_NE(said.find("SAMPLE-OVAL is graded on the report window"), std::string::npos) << said;
        EXPECT_EQ(said.find("Fast"), std::string::npos) << said;
    }
    t.dialogs.clearCalls();
    t.program.forms.runUserRoad([&] { kLoading[1].press(t); });  // "New Reports"
    EXPECT_EQ(allPrompts(t), "");
    EXPECT_TRUE(reportWindow(t).Visible());

    const std::vector<std::string> oval = {"FancyRound1", "FancyRoundCutSym", "Fancy_ACTUAL"};
    t.dialogs.clearCalls();
    t.dialogs.answerOpenFile((kSamples / "older_generation.txt").string());
    t.program.forms.runUserRoad([&] { t.window().MnuLoadHPData.click(); });
    EXPECT_EQ(allPrompts(t), "");
    EXPECT_EQ(dumpDatabase(t.home() / "Reports.mdb", oval).rows, "[FancyRound1]\n[FancyRoundCutSym]\n[Fancy_ACTUAL]\n")
        << "no table keeps the oval";
    EXPECT_FALSE(reportWindow(t).isLoaded()) << "the oval's report window went with it";

    GradedHome own("older_generation.txt");
    own.road();
    const std::vector<std::string> round = {"Round1",      "Round2",   "Round3",   "Round4",      "Round5",
                                            "RoundCutSym", "YK08_AGS", "YK08_GIA", "extra_Fields"};
    EXPECT_EQ(dumpDatabase(t.home() / "Reports.mdb", round).rows, dumpDatabase(own.home() / "Reports.mdb", round).rows);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(t.tabClass(i), own.tabClass(i)) << "tile " << i;
    EXPECT_EQ(t.window().cboCutLab.Text(), own.window().cboCutLab.Text());
    EXPECT_EQ(t.window().cboReportName.Text(), own.window().cboReportName.Text());
}

// A MULTIGRADE refused while another program holds "Reports.mdb" says the step's records are
// kept for the file, and the next press once the hold ends stores them: the report window
// shows its report again and the records are the stone's, as before the refused press.
TEST(ReplacedExport, ARefusedReportWindowStepIsMendedByTheRemedyItNames) {
    GradedHome t("oval.txt");
    t.road();
    auto& report = reportWindow(t);
    const fs::path file = t.home() / "Reports.mdb";
    const auto before = dumpDatabase(file).rows;
    t.dialogs.clearCalls();
    {
        DatabaseHold other(file, DatabaseHold::Kind::Read);
        ASSERT_TRUE(other.held());
        t.program.forms.runUserRoad([&] { report.multiGradeButton.click(); });
    }
    const std::string said = allPrompts(t);
    EXPECT_NE(said.find("the next step stores them once the file can be written again"), std::string::npos) << said;
    EXPECT_EQ(said.find("Refresh Reports"), std::string::npos) << said;

    t.dialogs.clearCalls();
    t.program.forms.runUserRoad([&] { report.multiGradeButton.click(); });
    EXPECT_EQ(allPrompts(t), "");
    EXPECT_EQ(t.program.app.shownNotStored, "");
    EXPECT_EQ(dumpDatabase(file).rows, before) << "the oval's records as before the refused press";
}

// An edit, an arrow or a pick after the scanner replaced the export grades the stone shown:
// every tile and panel is what the same step gives without the replacement, never graded
// partly from the new export.
TEST(ReplacedExport, AStepOnTheWindowGradesTheStoneShownAfterTheExportWasReplaced) {
    const Command steps[] = {
        {"The edit",
         [](GradedHome& t) {
             auto& w = mainWindow(t);
             w.TeBox[stone::Table].setText("58.5");
             w.keyDown(&w.TeBox[stone::Table], 13, 0);
         }},
        {"The table's arrow", [](GradedHome& t) { mainWindow(t).UpDown[stone::Table].userStep(true); }},
        {"The star's arrow", [](GradedHome& t) { mainWindow(t).UpDown[stone::Star].userStep(false); }},
    };
    for (const Command& step : steps) {
        SCOPED_TRACE(step.name);
        GradedHome own("older_generation.txt");
        own.road();
        own.program.forms.runUserRoad([&] { step.press(own); });

        GradedHome t("older_generation.txt");
        t.road();
        const auto records = dumpDatabase(t.home() / "Reports.mdb").rows;
        t.write("Test.txt", sample("poor_stone.txt"));
        t.program.forms.runUserRoad([&] { step.press(t); });
        EXPECT_EQ(t.program.input.StoneParams, own.program.input.StoneParams);
        for (int i = 0; i < 8; ++i) EXPECT_EQ(t.tabClass(i), own.tabClass(i)) << "tile " << i;
        EXPECT_EQ(panelDifference(t.program.grading.panel, own.program.grading.panel), "");
        for (std::size_t lab = 0; lab < t.program.grading.labPanels.size(); ++lab)
            EXPECT_EQ(panelDifference(t.program.grading.labPanels[lab], own.program.grading.labPanels[lab]), "")
                << "laboratory " << lab;
        EXPECT_NE(t.window().Caption().find("SAMPLE-001"), std::string::npos);
        const auto after = dumpDatabase(t.home() / "Reports.mdb").rows;
        EXPECT_TRUE(after == records || after == dumpDatabase(own.home() / "Reports.mdb").rows)
            << "the records are the stone shown's: as stored, or as the same step stores them";
    }
}
