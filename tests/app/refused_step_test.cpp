// A step of the grader that "Reports.mdb" did not take because another program held it,
// and the press after it: the refused step stores nothing and says so, and once the other
// program is done the next press leaves the file exactly as the same two presses leave it
// without the hold, every stone in its own record.
#include "app/report_commands.h"
#include "common/app_state.h"
#include "forms/windows/report_form.h"
#include "graded_home.h"
#include "input/input_state.h"
#include "input/stone_params.h"
#include "support/database_dump.h"
#include "support/database_hold.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace fs = std::filesystem;
using namespace facetrix;
using facetrix::testing::DatabaseHold;
using facetrix::testing::dumpDatabase;
using facetrix::testing::GradedHome;
using facetrix::testing::kSamples;

namespace {

using Press = std::function<void(GradedHome&)>;

void refreshReports(GradedHome& t) { t.window().refreshReportsButton.click(); }
void reportWindowMultiGrade(GradedHome& t) { t.program.forms.get<ReportForm>(t.program).multiGradeButton.click(); }

// The program folder with the cut border check on, GIA chosen and allowances on the graded
// rows: the older sample then has border-safe values to take.
void borderChecked(GradedHome& t) {
    std::string options = t.read("YKExportParam.txt");
    const std::string off = "\nBorderline Checking=0";
    options.replace(options.find(off), off.size(), "\nBorderline Checking=1");
    t.write("YKExportParam.txt", options);
    t.setSetting("SOFTWARE\\Brillora\\Settings", "LastSelLab", "2");
    for (const char* name : {"PAVILION", "CROWN", "STAR", "LOWER HALVES", "GIRDLE BEZEL MAX", "GIRDLE NARROW MIN"})
        t.setSetting("SOFTWARE\\Brillora\\Limits\\", name, "0.5");
}

struct Case {
    const char* name;
    const char* sample;
    std::function<void(GradedHome&)> prepare;
    Press step, next;
    DatabaseHold::Kind hold;
    bool records = true;  // the step writes records; one that writes none meets no refusal
};

// Every row of the reports database after the start, the step (under the other program's
// hold when held) and the next press.
std::string recordsAfter(const Case& c, bool held) {
    GradedHome t(c.sample);
    if (c.prepare) c.prepare(t);
    t.road();
    const fs::path file = t.home() / "Reports.mdb";
    t.dialogs.clearCalls();
    if (held) {
        const auto before = dumpDatabase(file).rows;
        DatabaseHold other(file, c.hold);
        EXPECT_TRUE(other.held());
        t.program.forms.runUserRoad([&] { c.step(t); });
        EXPECT_EQ(other.release(), 0);
        std::string said;
        for (const auto& p : t.dialogs.prompts()) said += p + "\n";
        EXPECT_EQ(said.find(file.string() + " did not take the records") != std::string::npos, c.records) << said;
        EXPECT_EQ(said.find("The stone is shown but not stored") != std::string::npos, c.records) << said;
        EXPECT_EQ(dumpDatabase(file).rows, before) << "the refused step stored nothing";
    } else {
        t.program.forms.runUserRoad([&] { c.step(t); });
    }
    t.dialogs.clearCalls();
    t.program.forms.runUserRoad([&] { c.next(t); });
    for (const auto& p : t.dialogs.prompts()) EXPECT_EQ(p.find("did not take"), std::string::npos) << p;
    EXPECT_EQ(t.program.app.shownNotStored, "");
    return dumpDatabase(file).rows;
}

}  // namespace

TEST(RefusedStep, TheNextPressStoresEveryRecordAsWithoutTheHold) {
    using Kind = DatabaseHold::Kind;
    const Case cases[] = {
        {"the poor stone's Recut in [EX] Sym, then Refresh Reports", "poor_stone.txt", nullptr,
         [](GradedHome& t) { t.window().recutGradeSymButtons[0].click(); }, refreshReports, Kind::Write},
        {"the same, another program reading", "poor_stone.txt", nullptr,
         [](GradedHome& t) { t.window().recutGradeSymButtons[0].click(); }, refreshReports, Kind::Read},
        {"the oval's MULTIGRADE in the report window, twice", "oval.txt", nullptr, reportWindowMultiGrade,
         reportWindowMultiGrade, Kind::Write},
        {"the oval's Load Reports in the report window, then MULTIGRADE", "oval.txt", nullptr,
         [](GradedHome& t) { t.program.forms.get<ReportForm>(t.program).loadReportsButton.click(); },
         reportWindowMultiGrade, Kind::Write},
        {"a typed table, then Refresh Reports", "older_generation.txt", nullptr,
         [](GradedHome& t) {
             t.window().TeBox[stone::Table].setText("58.5");
             t.window().keyDown(&t.window().TeBox[stone::Table], 13, 0);
         },
         refreshReports, Kind::Write},
        {"the GIA tile (it records nothing), then Refresh Reports", "older_generation.txt", nullptr,
         [](GradedHome& t) { t.window().TbPic[2].Click(); }, refreshReports, Kind::Write, false},
        {"Remove BorderLine Case (refused: it would lower the grades, and records nothing), then Refresh Reports",
         "older_generation.txt", borderChecked, [](GradedHome& t) { t.window().Remove_border.click(); }, refreshReports,
         Kind::Write, false},
        {"Ctrl+H on the poor stone, then Recut in [EX] Sym", "older_generation.txt", nullptr,
         [](GradedHome& t) {
             t.dialogs.answerOpenFile((kSamples / "poor_stone.txt").string());
             t.window().MnuLoadHPData.click();
         },
         [](GradedHome& t) { t.window().recutGradeSymButtons[0].click(); }, Kind::Write},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string without = recordsAfter(c, false);
        EXPECT_EQ(recordsAfter(c, true), without);
    }
}

// Where the refused writes could not be kept, the next step that records stores the stone
// shown whole: the stone as loaded in the actual record, a recut proposal the window shows
// beside it in the recut record, as "Refresh Reports" after the same step stores them, and
// the window still shows the proposal.
TEST(RefusedStep, TheStoneStoredWholeKeepsTheActualAndTheRecutRecordsApart) {
    const std::pair<const char*, Press> steps[] = {
        {"Recut in [EX] Sym", [](GradedHome& t) { t.window().recutGradeSymButtons[0].click(); }},
        {"the automatic recut",
         [](GradedHome& t) {
             auto& bar = t.window().ToolBar;
             bar.userClick(bar.Buttons("AutoGRD").Index());
         }},
    };
    for (const auto& [name, step] : steps) {
        SCOPED_TRACE(name);
        GradedHome refreshed("poor_stone.txt"), t("poor_stone.txt");
        for (GradedHome* home : {&refreshed, &t}) {
            home->road();
            home->program.forms.runUserRoad([&] { step(*home); });
        }
        const auto actual = t.reportRow("YK08_ACTUAL");
        ASSERT_NE(actual.at("ACT_TABLE_PC"), t.reportRow("YK08_RECUT").at("RCT_TABLE_PC"))
            << "a proposal is shown beside the stone";
        refreshed.program.forms.runUserRoad([&] { refreshReports(refreshed); });
        t.program.forms.runUserRoad([&] { storeShownStone(t.program); });
        EXPECT_EQ(t.reportRow("YK08_ACTUAL"), actual) << "the stone as loaded";
        // The GIA symmetry record included: both take it for the proposal shown, not for the
        // stone as recorded that the whole store grades meanwhile.
        EXPECT_EQ(dumpDatabase(t.home() / "Reports.mdb").rows, dumpDatabase(refreshed.home() / "Reports.mdb").rows);
        EXPECT_EQ(t.program.input.StoneParams, refreshed.program.input.StoneParams) << "the proposal still shown";
        EXPECT_EQ(t.tabClass(0), refreshed.tabClass(0));
    }
}
