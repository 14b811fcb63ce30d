// The report window is about one stone, the main window's: its RECUT grades the recut plan
// beside the stone under every laboratory as that stone's own run grades it; beside a recut
// proposal its load and "Load Reports" store the stone as loaded, and RELOAD ACTUAL DATA
// after it leaves the stone's own run; a new stone in the main window closes it.

#include "app/frmgrading.h"
#include "common/laboratory.h"
#include "forms/windows/report_form.h"
#include "graded_home.h"
#include "input/input_state.h"
#include "support/database_dump.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

using namespace facetrix;
using facetrix::testing::GradedHome;
using facetrix::testing::kSamples;

namespace {

void choose(forms::ComboBox& box, const std::string& text) {
    for (int i = 0; i < box.ListCount(); ++i)
        if (box.List(i) == text) return box.userChoose(i);
    ADD_FAILURE() << "no entry " << text;
}

ReportForm& newReports(GradedHome& t) {
    auto& bar = t.window().ToolBar;
    t.program.forms.runUserRoad([&] { bar.userClick(bar.Buttons("NewReports").Index()); });
    return t.program.forms.get<ReportForm>(t.program);
}

// The cells that describe a recut proposal shown: the recut record and candidates, the recut
// side of the laboratories' tables, of the FacetWare record and of the GIA symmetry record,
// whose cut grades are both GIA's grade of the stone shown.
bool proposalSide(const std::string& cell) {
    const std::string table = cell.substr(0, cell.find('[')), column = cell.substr(cell.find('.') + 1);
    if (table == "GIA_Facetware_SYM") {
        // Columns 5 to 11 of each detail row are its recut side.
        const std::string number = column.substr(column.rfind('_') + 1);
        return column.starts_with("OVERALL_CUT") ||
               (number.find_first_not_of("0123456789") == std::string::npos && std::stoi(number) >= 5);
    }
    return table == "YK08_RECUT" || table.starts_with("YK08_AutoGrade_") || column.starts_with("R_") ||
           column.starts_with("RCT_");
}

// The cells of the reports database that differ from `own`, "cell: now / own", but the
// column that names the road and, with `proposalShown`, the cells of the proposal's side.
std::string differing(GradedHome& t, const std::map<std::string, std::string>& own, bool proposalShown) {
    const auto now = facetrix::testing::databaseCells(t.home() / "Reports.mdb");
    std::string differ;
    for (const auto& [cell, value] : own) {
        if (cell.ends_with("_Load") || (proposalShown && proposalSide(cell))) continue;
        const auto it = now.find(cell);
        const std::string there = it == now.end() ? "(none)" : it->second;
        if (there != value) differ += cell + ": " + there + " / " + value + "\n";
    }
    return differ;
}

struct PoorStoneUnderGia : GradedHome {
    PoorStoneUnderGia() : GradedHome("poor_stone.txt") {
        setSetting("SOFTWARE\\Brillora\\Settings", "LastSelLab", "2");
        road();
    }
};

}  // namespace

// The older sample with the poor stone as its recut plan: the report window's RECUT grades the
// plan under each laboratory as the poor stone's own run does, GIA and IIDGR included, where
// the stone shown grades otherwise.
TEST(ReportWindowStone, ItsRecutGradesThePlanAsThePlansOwnRun) {
    const std::pair<const char*, int> laboratories[] = {{"GIA", lab::GIA},
                                                        {"IIDGR", lab::IIDGR},
                                                        {"AGS", lab::AGS},
                                                        {"AGSGOLD", lab::AGSGold},
                                                        {"HRD-HA", lab::HRDHeartsArrows},
                                                        {"HRD-2009", lab::HRD2009}};
    GradedHome plan("poor_stone.txt");
    plan.road();
    GradedHome t("older_generation.txt");
    t.road();
    // The plan written beside the stone, imported by the report row's "Load Reports".
    std::filesystem::copy_file(kSamples / "poor_stone.txt", t.home() / "POLISH_RECUT.txt");
    t.program.forms.runUserRoad([&] { t.window().loadReportsButton.click(); });
    ASSERT_EQ(t.reportRows("Select TABLE_PC from RecutRound1").size(), 1u);
    auto& report = newReports(t);
    for (const auto& [cutLab, tab] : laboratories) {
        SCOPED_TRACE(cutLab);
        choose(report.cboCutLab, cutLab);
        t.program.forms.runUserRoad([&] { report.btnRecut.click(); });
        const auto rows = t.reportRows("Select CUT_OVER from RecutRoundCutSym");
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].at("CUT_OVER"), plan.tabClass(tab));
        EXPECT_NE(rows[0].at("CUT_OVER"), t.tabClass(tab)) << "the stone shown grades otherwise";
    }
}

// "U" shows a recut proposal of the poor stone; "New Reports" and the report window's "Load
// Reports" store the stone as loaded, as its own run does, the proposal in the recut record
// alone; RELOAD ACTUAL DATA then leaves the reports database as the stone's own run.
TEST(ReportWindowStone, BesideAProposalItStoresTheStoneAsLoaded) {
    PoorStoneUnderGia own;
    const auto ownCells = facetrix::testing::databaseCells(own.home() / "Reports.mdb");

    PoorStoneUnderGia t;
    auto& w = t.window();
    t.program.forms.runUserRoad([&] { w.keyDown(&w.TbPic[0], 85, 0); });  // U
    ASSERT_NE(t.program.input.StoneParams[stone::Table], own.program.input.StoneParams[stone::Table]);
    auto& report = newReports(t);
    t.program.forms.runUserRoad([&] { report.loadReportsButton.click(); });
    EXPECT_EQ(differing(t, ownCells, true), "");
    report.Unload();
    t.program.forms.runUserRoad([&] { w.reloadActualButton.click(); });
    EXPECT_EQ(differing(t, ownCells, false), "");
}

// A new stone opened in the main window (Ctrl+H) closes the report window of the stone before:
// nothing of that stone is shown, printed or exported under the new one. "New Reports" opens
// it on the new stone, whose rows are its own run's.
TEST(ReportWindowStone, ANewStoneInTheMainWindowClosesIt) {
    GradedHome own("poor_stone.txt");
    own.road();
    const std::string pairs = "Select RID, CUT_LAB, SYM_LAB, CUT_OVER, SYM_OVER from RoundCutSym order by RID";
    GradedHome t("older_generation.txt");
    t.road();
    ReportForm& report = newReports(t);
    ASSERT_TRUE(report.isLoaded());
    t.dialogs.answerOpenFile((kSamples / "poor_stone.txt").string());
    t.program.forms.runUserRoad([&] { t.window().MnuLoadHPData.click(); });
    EXPECT_FALSE(report.isLoaded());
    EXPECT_TRUE(t.window().Visible());
    EXPECT_TRUE(newReports(t).isLoaded());
    EXPECT_EQ(t.reportRows(pairs), own.reportRows(pairs));
}
