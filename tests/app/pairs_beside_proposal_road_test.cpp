// The laboratory pairs of the result table are the stone the actual record holds, whose id
// and weight their print names: beside a recut proposal, MULTI GRADE and "Load Reports"
// grade that stone, as its own run did, and leave the proposal (its tiles, its boxes, its
// recut record, the recut side of its GIA symmetry and FacetWare records) as it stood.

#include "app/frmgrading.h"
#include "forms/windows/report_form.h"
#include "graded_home.h"
#include "input/input_state.h"
#include "support/database_dump.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

using namespace facetrix;
using facetrix::testing::changedCells;
using facetrix::testing::databaseCells;
using facetrix::testing::GradedHome;

namespace {

// Each pair row's laboratories and cut grade, "101 GIA/GIA: GIA-F".
std::vector<std::string> pairGrades(GradedHome& t) {
    std::vector<std::string> rows;
    for (auto& row : t.reportRows("Select RID, CUT_LAB, SYM_LAB, CUT_OVER from RoundCutSym order by RID"))
        rows.push_back(row["RID"] + " " + row["CUT_LAB"] + "/" + row["SYM_LAB"] + ": " + row["CUT_OVER"]);
    return rows;
}

// What the window shows: the stone's boxes and every laboratory's tile.
std::vector<std::string> shown(GradedHome& t) {
    std::vector<std::string> texts;
    for (int i = 0; i < kStoneParamCount; ++i) texts.push_back(t.window().TeBox[i].Text());
    for (int lab = 0; lab < 8; ++lab) texts.push_back(t.tabClass(lab));
    return texts;
}

}  // namespace

// The poor stone under GIA, "Recut in [EX] Sym" (GIA-E, AGS "3 Good" beside the stone's GIA-F
// and "10 Poor"), then each command. (MULTI GRADE graded the proposal into the stone's pair
// rows, which the pairs' print showed under the stone as loaded's weight; both commands left
// the stone as loaded's values in the recut side of "GIA_Facetware_SYM" and "YK08_FACETWARE".)
TEST(PairsBesideAProposal, GradeTheStoneAsRecordedAndLeaveTheProposalAsItStood) {
    struct Command {
        const char* name;
        std::function<void(frmgrading&)> press;
    };
    const Command commands[] = {
        {"MULTI GRADE", [](frmgrading& w) { w.multiGradeButton.click(); }},
        {"Load Reports", [](frmgrading& w) { w.loadReportsButton.click(); }},
    };
    for (const Command& command : commands) {
        SCOPED_TRACE(command.name);
        GradedHome t("poor_stone.txt");
        t.setSetting("SOFTWARE\\Brillora\\Settings", "LastSelLab", "2");
        t.road();
        const auto ownRun = pairGrades(t);
        ASSERT_EQ(ownRun.at(0), "101 GIA/GIA: GIA-F");
        ASSERT_EQ(ownRun.at(1), "102 AGS/GIA: 10 Poor");
        t.program.forms.runUserRoad([&] { t.window().recutGradeSymButtons[0].click(); });
        ASSERT_EQ(t.tabClass(2), "GIA-E");
        ASSERT_EQ(t.tabClass(0), "3 Good");
        const auto proposal = databaseCells(t.home() / "Reports.mdb");
        const ParamArray values = t.program.input.StoneParams;
        const auto window = shown(t);

        t.program.forms.runUserRoad([&] { command.press(t.window()); });
        EXPECT_EQ(pairGrades(t), ownRun);
        EXPECT_EQ(changedCells(proposal, databaseCells(t.home() / "Reports.mdb")), "");
        EXPECT_EQ(t.program.input.StoneParams, values);
        EXPECT_EQ(shown(t), window);
    }
}

namespace {

// The cells of the FacetWare record and of the GIA symmetry record.
std::map<std::string, std::string> facetWareRecords(GradedHome& t) {
    std::map<std::string, std::string> cells;
    for (const auto& [cell, value] : databaseCells(t.home() / "Reports.mdb"))
        if (cell.starts_with("GIA_Facetware_SYM[") || cell.starts_with("YK08_FACETWARE[")) cells[cell] = value;
    return cells;
}

}  // namespace

// The poor stone under GIA, "Recut in [EX] Sym", then the other laboratory chosen: the pairs
// grade the stone as recorded, and the FacetWare and GIA symmetry records go on describing the
// proposal on their recut side and the stone as loaded on their measured side. (The change
// wrote the stone as loaded's 6.45 mm, table 68 and crown 26 into the recut side.)
TEST(PairsBesideAProposal, ALaboratoryChangeLeavesTheRecutSideToTheProposal) {
    GradedHome t("poor_stone.txt");
    t.setSetting("SOFTWARE\\Brillora\\Settings", "LastSelLab", "2");
    t.road();
    t.program.forms.runUserRoad([&] { t.window().recutGradeSymButtons[0].click(); });
    ASSERT_EQ(t.tabClass(2), "GIA-E");
    const auto proposal = facetWareRecords(t);
    ASSERT_NE(proposal.at("GIA_Facetware_SYM[1].TABLE_PC_DEV_6"), "68.0");
    const ParamArray values = t.program.input.StoneParams;
    const auto window = shown(t);

    auto& labs = t.window().cboCutLab;
    t.program.forms.runUserRoad([&] { labs.userChoose(labs.ListIndex() == 0 ? 1 : 0); });
    EXPECT_EQ(changedCells(proposal, facetWareRecords(t)), "");
    EXPECT_EQ(t.program.input.StoneParams, values);
    EXPECT_EQ(shown(t), window);
}

// "U" shows the poor stone's recut proposal: the GIA symmetry record's measured side names the
// stone as loaded's GIA grade, its recut side the proposal's; RELOAD ACTUAL DATA gives both
// the stone's again. (The measured side named the proposal's grade until RELOAD.)
TEST(PairsBesideAProposal, TheSymmetryRecordNamesEachSidesOwnGiaGrade) {
    GradedHome t("poor_stone.txt");
    t.setSetting("SOFTWARE\\Brillora\\Settings", "LastSelLab", "2");
    t.road();
    const std::string own = t.tabClass(2);
    ASSERT_EQ(own, "GIA-F");
    const auto grades = [&] {
        const auto row = t.reportRow("GIA_Facetware_SYM");
        return row.at("OVERALL_CUT") + " / " + row.at("OVERALL_CUT_RECUT");
    };
    EXPECT_EQ(grades(), own + " / " + own);
    auto& w = t.window();
    t.program.forms.runUserRoad([&] { w.keyDown(&w.TbPic[0], 85, 0); });  // U
    const std::string proposal = t.tabClass(2);
    ASSERT_NE(proposal, own);
    EXPECT_EQ(grades(), own + " / " + proposal);
    t.program.forms.runUserRoad([&] { w.reloadActualButton.click(); });
    EXPECT_EQ(grades(), own + " / " + own);
}

// Beside the poor stone's recut proposal, with a recut plan imported and the grade export on,
// every road that grades another stone (the stone as recorded, the plan, the scan's stone)
// leaves the proposal the stone shown: its values, its boxes and tiles, and the recut side of
// its FacetWare and GIA symmetry records.
TEST(PairsBesideAProposal, EveryRoadThatGradesAnotherStoneLeavesTheProposalShown) {
    struct Road {
        const char* name;
        std::function<void(GradedHome&)> press;
    };
    const auto newReports = [](GradedHome& t) -> ReportForm& {
        auto& bar = t.window().ToolBar;
        t.program.forms.runUserRoad([&] { bar.userClick(bar.Buttons("NewReports").Index()); });
        return t.program.forms.get<ReportForm>(t.program);
    };
    const Road roads[] = {
        {"MULTI GRADE",
         [](GradedHome& t) { t.program.forms.runUserRoad([&] { t.window().multiGradeButton.click(); }); }},
        {"a laboratory choice",
         [](GradedHome& t) {
             auto& labs = t.window().cboCutLab;
             t.program.forms.runUserRoad([&] { labs.userChoose(labs.ListIndex() == 0 ? 1 : 0); });
         }},
        {"RE&CUT on the plan",
         [](GradedHome& t) { t.program.forms.runUserRoad([&] { t.window().btnRecut.click(); }); }},
        {"New Reports and its RECUT",
         [&](GradedHome& t) {
             ReportForm& report = newReports(t);
             t.program.forms.runUserRoad([&] { report.btnRecut.click(); });
             report.Unload();
         }},
        {"the stone-data export", [](GradedHome& t) { t.exportStoneData(); }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        GradedHome t("poor_stone.txt");
        t.options({{"ExCutSym", "1"}});
        t.setSetting("SOFTWARE\\Brillora\\Settings", "LastSelLab", "2");
        t.road();
        t.program.forms.runUserRoad([&] { t.window().recutGradeSymButtons[0].click(); });
        t.write("POLISH_RECUT.txt", t.read("Test.txt"));
        t.program.forms.runUserRoad([&] { t.window().loadReportsButton.click(); });
        ASSERT_EQ(t.reportRows("Select TABLE_PC from RecutRound1").size(), 1u);
        const auto records = facetWareRecords(t);
        const ParamArray values = t.program.input.StoneParams;
        const auto window = shown(t);

        road.press(t);
        EXPECT_EQ(t.program.input.StoneParams, values);
        EXPECT_EQ(shown(t), window);
        EXPECT_EQ(changedCells(records, facetWareRecords(t)), "");
    }
}
