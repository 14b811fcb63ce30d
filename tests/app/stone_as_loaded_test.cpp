// The stone as loaded stays the stone as loaded: a recut proposal touched changes the
// proposal and its record alone, and "RELOAD ACTUAL DATA" gives back the stone as its load
// left it, so that the next command does what it does on the stone freshly loaded.
#include "capturing_renderer.h"
#include "common/recut_panel.h"
#include "common/recut_state.h"
#include "graded_home.h"
#include "input/input_state.h"
#include "reports/reports_state.h"
#include "reports/show_report.h"
#include "stone_variants.h"

#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <thread>
#include <vector>

using namespace facetrix;
using facetrix::testing::CapturingRenderer;
using facetrix::testing::GradedHome;

namespace {

using Rows = std::vector<std::map<std::string, std::string>>;

// What describes the stone as loaded: its record, the actual side of the laboratories'
// grade tables and the border-line table.
Rows actualSide(GradedHome& t) {
    Rows rows = t.reportRows("Select * from YK08_ACTUAL");
    for (const char* table : {"YK08_GIA", "YK08_AGS", "YK08_AGSGOLD", "YK08_IIDGR"}) {
        for (const auto& row : t.reportRows(std::string("Select * from ") + table)) {
            auto& kept = rows.emplace_back();
            for (const auto& [column, value] : row)
                if (column.starts_with("A_")) kept[column] = value;
        }
    }
    for (auto& row : t.reportRows("Select * from BorderLine")) rows.push_back(std::move(row));
    return rows;
}

// Every table of the stone shown: those above, its recut record, its symmetry records and
// its FacetWare figures.
Rows stoneTables(GradedHome& t) {
    Rows rows = actualSide(t);
    for (const char* table : {"YK08_RECUT", "YK08_FACETWARE", "GIA_Facetware_SYM", "RoundCutSym", "BorderLine_Sym"})
        for (auto& row : t.reportRows(std::string("Select * from ") + table)) rows.push_back(std::move(row));
    return rows;
}

// The poor stone (or a variant of it) graded under GIA, as the grader at the desk has it,
// with a printer.
struct PoorStone : GradedHome {
    explicit PoorStone(bool borderChecking = false, void (*variant)(GradedHome&) = nullptr)
        : GradedHome("poor_stone.txt") {
        setSetting("SOFTWARE\\Brillora\\Settings", "LastSelLab", "2");
        if (borderChecking) options({{"Borderline Checking", "1"}});
        if (variant) variant(*this);
        program.reports.renderer = &printer;
        road();
    }
    // What key P prints of the report of function key F (F5, the FacetWare report: 116).
    std::vector<std::string> printedReport(int key) {
        auto& w = window();
        w.focusMoved(&w.TbPic[0]);
        w.keyDown(&w.TbPic[0], key, 0);
        return printed();
    }
    // What key P prints once the window's display shows the report.
    std::vector<std::string> printed() {
        while (displayBusy(program, Display::Main)) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        auto& w = window();
        w.focusMoved(&w.TbPic[0]);
        w.keyDown(&w.TbPic[0], 'P', 0);
        return printer.texts;
    }
    void typeInto(int box, const char* value) {
        auto& w = window();
        w.focusMoved(&w.TeBox[box]);
        w.TeBox[box].userEdit(value, 0);
        w.keyDown(&w.TeBox[box], 13, 0);
    }
    CapturingRenderer printer;
};

// The recut commands that show a proposal beside the stone as loaded.
struct RecutCommand {
    const char* what;
    std::function<void(frmgrading&)> press;
};
const RecutCommand kRecutCommands[] = {
    {"key U",
     [](frmgrading& w) {
         int key = 85;
         w.Form_KeyDown(key, 0);
     }},
    {"AutoGRD", [](frmgrading& w) { w.ToolBar.userClick(w.ToolBar.Buttons("AutoGRD").Index()); }},
    {"Recut in [EX] Sym", [](frmgrading& w) { w.recutGradeSymButtons[0].click(); }},
};

// The columns of a row whose names begin with `prefix`, or end with one of `suffixes`.
std::map<std::string, std::string> columnsOf(const std::map<std::string, std::string>& row, const std::string& prefix,
                                             const std::vector<std::string>& suffixes = {}) {
    std::map<std::string, std::string> kept;
    for (const auto& [column, value] : row) {
        bool wanted = !prefix.empty() && column.starts_with(prefix);
        for (const std::string& suffix : suffixes) wanted = wanted || column.ends_with(suffix);
        if (wanted) kept[column] = value;
    }
    return kept;
}

// The "Actual" column of the printed FacetWare report: each figure's name and its cell.
std::map<std::string, std::string> actualColumn(const std::vector<std::string>& texts) {
    std::map<std::string, std::string> cells;
    for (std::size_t i = 0; i + 2 < texts.size(); ++i) {
        if (texts[i] != "Figure" || texts[i + 1] != "Actual" || texts[i + 2] != "Recut") continue;
        for (std::size_t j = i + 3; j + 2 < texts.size() && !texts[j].starts_with("Culet: "); j += 3)
            cells[texts[j]] = texts[j + 1];
    }
    return cells;
}

}  // namespace

// A recut proposal shown beside a stone with a thick girdle (key U, AutoGRD, "Recut in [EX]
// Sym" thin it, 4.70 to 3.99 %): the FacetWare record's measured side, the measured side of
// the GIA symmetry record and the "Actual" column of the FacetWare report stay those of the
// stone as loaded, as its own run stores and prints them (they took the proposal's girdle and
// GIA's words of it: 4.5 to 4.0 %, "THICK" to "SLIGHTLY THICK", "SLIGHTLY THICK" to "MEDIUM");
// the working side and the "Recut" column are the proposal's.
TEST(StoneAsLoaded, ARecutLeavesTheFacetWareFiguresOfTheStoneAsLoaded) {
    PoorStone own(false, facetrix::testing::thickerGirdle);
    ASSERT_EQ(own.program.input.StoneParams[stone::GirdleBezel], "4.70");
    const auto measured = columnsOf(own.reportRow("YK08_FACETWARE"), "ACT_");
    const std::vector<std::string> measuredSide = {"_1", "_2", "_3", "_4"};
    const auto measuredSymmetry = columnsOf(own.reportRow("GIA_Facetware_SYM"), "", measuredSide);
    const auto printed = actualColumn(own.printedReport(116));
    ASSERT_EQ(printed.at("Girdle, thickest"), "THICK");
    for (const RecutCommand& command : kRecutCommands) {
        SCOPED_TRACE(command.what);
        PoorStone t(false, facetrix::testing::thickerGirdle);
        command.press(t.window());
        const ParamArray& P = t.program.input.StoneParams;
        ASSERT_EQ(P[stone::GirdleBezel], "3.99");
        const auto facetWare = t.reportRow("YK08_FACETWARE");
        EXPECT_EQ(columnsOf(facetWare, "ACT_"), measured);
        EXPECT_EQ(facetWare.at("RCT_FACETWARE_GIRDLE_FW"), "4");
        EXPECT_EQ(facetWare.at("RCT_FACETWARE_G_MAX_DESC"), "SLIGHTLY THICK");
        const auto symmetry = t.reportRow("GIA_Facetware_SYM");
        EXPECT_EQ(columnsOf(symmetry, "", measuredSide), measuredSymmetry);
        // The recut side's FacetWare figures are the proposal's.
        EXPECT_EQ(symmetry.at("GIRDLE_WIDE_BEZEL_DEV_6"), "4.0");
        EXPECT_EQ(symmetry.at("TABLE_PC_DEV_6"), "62.0");
        const auto column = actualColumn(t.printedReport(116));
        EXPECT_EQ(column, printed);
    }
}

// "Recut in [EX] Sym" (and the other recuts) on the poor stone, then the "Actual" view (key
// A) and the "Recut" view (key R): the recut proposal comes back whole, its values, its
// records and the recut side of its GIA symmetry record as the recut left them (the record
// lost its recut side, 61 cells, and the culet as scanned took the proposal's culet).
TEST(StoneAsLoaded, TheRecutViewBringsBackTheWholeProposal) {
    for (const RecutCommand& command : kRecutCommands) {
        SCOPED_TRACE(command.what);
        PoorStone t;
        auto& w = t.window();
        command.press(w);
        const auto shown = [&] {
            Rows rows = stoneTables(t);
            auto& values = rows.emplace_back();
            for (int i = 0; i <= kLastStoneParam; ++i) values[std::to_string(i)] = t.program.input.StoneParams[i];
            values["symmetry"] = w.aSYM.Text();
            values["grade"] = t.tabClass(2);
            return rows;
        };
        const Rows proposal = shown();
        int actualKey = 'A', recutKey = 'R';
        w.Form_KeyDown(actualKey, 0);
        ASSERT_NE(t.program.input.StoneParams[stone::Table], t.program.input.RecutParams[stone::Table]);
        w.Form_KeyDown(recutKey, 0);
        EXPECT_EQ(shown(), proposal);
    }
}

// "Recut in [EX] Sym" on the poor stone, then the proposal touched. A click into a box with
// nothing typed and a click on the GIA tile change nothing (the girdle maximum's rule moved
// the locked crown height, 12.05 to 12.18 %). A value typed on the proposal changes the
// proposal: the window and the recut record take it, marked where it differs from the stone
// as loaded; the actual record, the actual grade tables, the grade and weight as loaded and
// the printout stay the stone's as its own road left them.
TEST(StoneAsLoaded, ATouchedProposalChangesTheProposalAlone) {
    PoorStone own;
    const Rows loaded = actualSide(own);
    PoorStone t;
    auto& w = t.window();
    const ParamArray& P = t.program.input.StoneParams;
    w.recutGradeSymButtons[0].click();
    const ParamArray proposal = P;
    const auto recut = t.reportRow("YK08_RECUT");
    ASSERT_EQ(recut.at("RCT_DIAMETER_1"), "5.999*");
    const auto asLoadedCaptions = [&](const char* what) {
        EXPECT_EQ(w.Label_act.Caption(), own.window().Label_act.Caption()) << what;
        EXPECT_EQ(w.Org_wt.Caption(), "0.94C") << what;
        EXPECT_EQ(actualSide(t), loaded) << what;
    };
    asLoadedCaptions("the proposal");

    for (int box : {stone::GirdleBezelMax, stone::GirdleBezel, stone::PavilionAngle, stone::Diameter}) {
        w.focusMoved(&w.TeBox[box]);
        w.TbPic[2].Click();
        EXPECT_EQ(P, proposal) << box;
        EXPECT_EQ(t.reportRow("YK08_RECUT"), recut) << box;
    }
    asLoadedCaptions("an empty click and the GIA tile");

    t.typeInto(stone::Table, "62.3");
    EXPECT_EQ(P[stone::Table], "62.3");
    EXPECT_EQ(t.program.input.RecutParams, P);
    const auto typed = t.reportRow("YK08_RECUT");
    EXPECT_EQ(typed.at("RCT_TABLE_PC"), "62.3*");
    EXPECT_EQ(typed.at("RCT_DIAMETER_1"), "5.999*");
    EXPECT_EQ(typed.at("RCT_GIA_OVERALL_GRADE"), t.tabClass(2) + "*");
    asLoadedCaptions("62.3 typed into the table");
    w.TbPic[2].Click();
    EXPECT_EQ(t.reportRow("YK08_RECUT"), typed);
    asLoadedCaptions("a tile after the typed value");
    EXPECT_EQ(t.printed(), own.printed());
}

// "RELOAD ACTUAL DATA" after the proposal was touched gives back the stone freshly loaded:
// its records, grade tables, border lines, symmetry and FacetWare records (no recut of its
// symmetry, its own star and lower half), border button and print are those of its own
// road, and "Recut in [EX] Sym" pressed next proposes what it proposes on the stone freshly
// loaded (an empty click into the girdle maximum left its rule to the recut: girdle 3.31 %,
// 6.006 mm where the stone freshly loaded gives 3.40 % and 5.999 mm). The FacetWare girdle a
// typed value worked out is none of the stone as loaded's. The GIA border check
// of a touched proposal finds a border ("CUT-Degrades"); the stone as loaded, checked by
// its own road (with the check on, as the check's key leaves it), has none, and after
// RELOAD none is shown, stored or printed.
TEST(StoneAsLoaded, ReloadActualDataGivesBackTheStoneFreshlyLoaded) {
    struct Case {
        const char* what;
        bool borderChecked;
        std::function<void(PoorStone&)> touch;
    };
    const Case cases[] = {
        {"an empty click into the girdle maximum and the GIA tile", false,
         [](PoorStone& t) {
             auto& w = t.window();
             w.focusMoved(&w.TeBox[stone::GirdleBezelMax]);
             w.TbPic[2].Click();
         }},
        {"62.3 typed into the table", false, [](PoorStone& t) { t.typeInto(stone::Table, "62.3"); }},
        {"40.6 typed into the pavilion angle and the GIA border check", true,
         [](PoorStone& t) {
             t.typeInto(stone::PavilionAngle, "40.6");
             auto& w = t.window();
             w.ToolBar.userClick(w.ToolBar.Buttons("ChLmt").Index());
             ASSERT_EQ(w.Border_line.Caption(), "CUT-Degrades Border-Line") << "the check must find a border";
         }},
    };
    const auto recutState = [](PoorStone& t) {
        Rows rows = t.storedRecords();
        for (auto& row : t.reportRows("Select * from YK08_AutoGrade_2")) rows.push_back(std::move(row));
        auto& cells = rows.emplace_back();
        for (int i = 0; i < 20; ++i) cells[std::to_string(i)] = t.program.recut.panel.cell(i);
        return rows;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PoorStone own(c.borderChecked);
        const Rows loaded = stoneTables(own);
        const auto printed = own.printed();
        const std::string button = own.window().Border_line.Caption();
        const std::string facetWareGirdle = own.window().FWGrd.Text();
        ASSERT_EQ(button, "SAFE CUT Border");
        own.window().recutGradeSymButtons[0].click();
        ASSERT_EQ(own.program.input.StoneParams[stone::GirdleBezel], "3.40");
        const Rows recut = recutState(own);

        PoorStone t;
        auto& w = t.window();
        w.recutGradeSymButtons[0].click();
        c.touch(t);
        w.reloadActualButton.click();
        EXPECT_EQ(stoneTables(t), loaded);
        EXPECT_EQ(w.Border_line.Caption(), button);
        EXPECT_FALSE(w.Remove_border.Visible());
        EXPECT_EQ(w.FWGrd.Text(), facetWareGirdle);
        EXPECT_EQ(t.printed(), printed);
        w.recutGradeSymButtons[0].click();
        EXPECT_EQ(t.program.input.StoneParams[stone::GirdleBezel], "3.40");
        EXPECT_EQ(t.program.input.StoneParams[stone::Diameter], "5.999");
        EXPECT_EQ(recutState(t), recut);
    }
}

// The symmetry recuts read the export again for their search; the weight as loaded stays
// the weight graded, as the weight box and the report keep it (the export's 1.0065 was
// shown as read, 1.0065C, beside the 1.007 of the box and the report).
TEST(StoneAsLoaded, ASymmetryRecutLeavesTheWeightAsLoaded) {
    for (int button : {0, 3}) {
        SCOPED_TRACE(button);
        GradedHome t("older_generation.txt");
        t.road();
        auto& w = t.window();
        ASSERT_EQ(w.Org_wt.Caption(), "1.007C");
        const auto weight = t.reportRow("YK08_ACTUAL").at("ACT_Weight");
        w.recutGradeSymButtons[button].click();
        EXPECT_EQ(w.Org_wt.Caption(), "1.007C");
        EXPECT_EQ(t.reportRow("YK08_ACTUAL").at("ACT_Weight"), weight);
        EXPECT_EQ(t.program.input.ActualParams[stone::Weight], "1.007");
    }
}

// A stone file keeps the stone as loaded whether a symmetry recut was shown or not: opened
// after another stone and taken back as loaded ("RELOAD ACTUAL DATA"), its stone weighs what
// its scan gives, as in the window that saved it (the weight as graded, 0.94, gave 0.9399 for
// the scan's 0.9397), and its weight as loaded is the weight graded.
TEST(StoneAsLoaded, AStoneFileTakenBackAsLoadedWeighsWhatItsScanGives) {
    for (const bool recut : {false, true}) {
        SCOPED_TRACE(recut ? "saved after Recut in [EX] Sym" : "saved as loaded");
        GradedHome saved("poor_stone.txt");
        saved.road();
        if (recut) saved.program.forms.runUserRoad([&] { saved.window().recutGradeSymButtons[0].click(); });
        saved.dialogs.answerSaveFile((saved.home() / "stone.ykd").string());
        saved.program.forms.runUserRoad([&] { saved.window().MnuSaveYKData.click(); });
        GradedHome opened("older_generation.txt");
        opened.road();
        opened.write("stone.ykd", saved.read("stone.ykd"));
        opened.dialogs.answerOpenFile((opened.home() / "stone.ykd").string());
        opened.program.forms.runUserRoad([&] { opened.window().MnuOpen.click(); });
        for (GradedHome* t : {&saved, &opened})
            t->program.forms.runUserRoad([&] { t->window().reloadActualButton.click(); });
        EXPECT_EQ(opened.reportRow("YK08_RECUT").at("RCT_Weight"), "0.9397*");
        EXPECT_EQ(saved.reportRow("YK08_RECUT").at("RCT_Weight"), "0.9397*");
        for (GradedHome* t : {&saved, &opened}) EXPECT_EQ(t->reportRow("YK08_ACTUAL").at("ACT_Weight"), "0.94");
        EXPECT_EQ(opened.window().Org_wt.Caption(), "0.94C");
    }
}
