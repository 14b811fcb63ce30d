// The main window's keys, views and small forms leave one stone: a key does what its
// button does, a view pressed again with nothing changed changes nothing, a form opened
// and closed changes nothing of the stone, and an edit reaches the stone tables with no
// value nobody typed. After each, what the window shows is what is graded, both records
// hold it and the print shows it.

#include "app/frmgrading.h"
#include "capturing_renderer.h"
#include "common/grading_state.h"
#include "common/laboratory.h"
#include "engines/gia/facetware_window.h"
#include "engines/gia/gia_state.h"
#include "forms/forms.h"
#include "forms/windows/report_form.h"
#include "graded_home.h"
#include "input/input_state.h"
#include "input/scan_export_reader.h"
#include "reports/reports_state.h"
#include "reports/show_report.h"
#include "support/database_dump.h"
#include "support/main_window_load.h"
#include "vb/number.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <thread>
#include <vector>

using namespace facetrix;
using facetrix::testing::CapturingRenderer;
using facetrix::testing::dumpDatabase;
using facetrix::testing::GradedHome;

namespace {

// A key pressed while the focus is on a laboratory tile, where letters are commands.
void press(frmgrading& w, int keyCode, int shift = 0) {
    w.focusMoved(&w.TbPic[0]);
    w.keyDown(&w.TbPic[0], keyCode, shift);
}

void toolButton(frmgrading& w, const char* key) { w.ToolBar.userClick(w.ToolBar.Buttons(key).Index()); }

// The record of a stone without the columns that name the road or the time it took.
std::map<std::string, std::string> record(GradedHome& t, const char* table) {
    auto row = t.reportRow(table);
    for (const char* column : {"ACT_Load", "ACT_STONE_ID_label", "RCT_Load", "RCT_STONE_ID_label"}) row.erase(column);
    return row;
}

// What the window shows, grades and stores of its stone.
struct StoneState {
    std::vector<std::string> boxes, tiles;
    ParamArray values;
    std::map<std::string, std::string> actual, recut;
    bool actualButton = false, recutButton = false;
    bool operator==(const StoneState&) const = default;
};

StoneState stateOf(GradedHome& t) {
    auto& w = t.window();
    StoneState s;
    for (int i = 0; i <= kLastStoneParam; ++i) s.boxes.push_back(w.TeBox[i].Text());
    for (int lab = 0; lab < kLabCount; ++lab) s.tiles.push_back(t.tabClass(lab));
    s.values = t.program.input.StoneParams;
    s.actual = record(t, "YK08_ACTUAL");
    s.recut = record(t, "YK08_RECUT");
    s.actualButton = w.ToolBar.Buttons(12).Enabled();
    s.recutButton = w.ToolBar.Buttons(13).Enabled();
    return s;
}

// Where two states differ, for the failure's message.
std::string difference(const StoneState& a, const StoneState& b) {
    std::string said;
    for (std::size_t i = 0; i < a.boxes.size() && i < b.boxes.size(); ++i)
        if (a.boxes[i] != b.boxes[i]) said += " box " + std::to_string(i) + ": " + a.boxes[i] + " / " + b.boxes[i];
    for (std::size_t i = 0; i < a.values.size(); ++i)
        if (a.values[i] != b.values[i])
            said += " entry " + std::to_string(i) + ": " + a.values[i] + " / " + b.values[i];
    for (std::size_t i = 0; i < a.tiles.size(); ++i)
        if (a.tiles[i] != b.tiles[i]) said += " tile " + std::to_string(i) + ": " + a.tiles[i] + " / " + b.tiles[i];
    for (const auto& [column, value] : a.actual)
        if (b.actual.count(column) && b.actual.at(column) != value)
            said += " " + column + ": " + value + " / " + b.actual.at(column);
    for (const auto& [column, value] : a.recut)
        if (b.recut.count(column) && b.recut.at(column) != value)
            said += " " + column + ": " + value + " / " + b.recut.at(column);
    if (a.actualButton != b.actualButton || a.recutButton != b.recutButton) said += " the tool bar's view buttons";
    return said;
}

// The rule after every control: the recut record holds the values shown and graded, the
// actual record the stone shown or, while a proposal is shown, the stone as loaded; the
// laboratory tables hold the grades the tiles show, and the parts add up to the total depth.
void expectOneStone(GradedHome& t, bool proposalShown = false) {
    const ParamArray& P = t.program.input.StoneParams;
    const ParamArray& A = proposalShown ? t.program.input.ActualParams : P;
    const std::pair<const char*, int> columns[] = {
        {"DIAMETER_1", stone::Diameter},          {"TABLE_PC", stone::Table},
        {"CROWN_ANGLE", stone::CrownAngle},       {"CROWN_HEIGHT_PC", stone::CrownHeight},
        {"PAVILION_ANGLE", stone::PavilionAngle}, {"PAVILION_DEPTH_PC", stone::PavilionDepth},
        {"GIRDLE_BEZEL_PC", stone::GirdleBezel},  {"TOTAL_DEPTH_PC", stone::TotalDepth},
    };
    const auto actual = t.reportRow("YK08_ACTUAL");
    const auto recut = t.reportRow("YK08_RECUT");
    for (const auto& [column, entry] : columns) {
        const auto at = static_cast<std::size_t>(entry);
        EXPECT_EQ(vb::Val(actual.at(std::string("ACT_") + column)), vb::Val(A[at])) << "YK08_ACTUAL " << column;
        EXPECT_EQ(vb::Val(recut.at(std::string("RCT_") + column)), vb::Val(P[at])) << "YK08_RECUT " << column;
    }
    EXPECT_NEAR(vb::Val(P[stone::TotalDepth]),
                vb::Val(P[stone::CrownHeight]) + vb::Val(P[stone::PavilionDepth]) + vb::Val(P[stone::GirdleBezel]),
                0.015);
    EXPECT_EQ(t.reportRow("YK08_AGS").at("A_OVERALL"), t.tabClass(lab::AGS));
    EXPECT_EQ(t.reportRow("YK08_GIA").at("A_OVERALL"), t.tabClass(lab::GIA));
}

// Print as the grader does (key P): once the window's display shows the report.
void printShown(GradedHome& t) {
    while (displayBusy(t.program, Display::Main)) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    press(t.window(), 'P');
}

// The stone edited: 57 typed into the table of the sample stone.
void typedTable(GradedHome& t) { typeIntoBox(t.window(), stone::Table, "57"); }

}  // namespace

// Each key against its button on the same stone: the window, both records, the grades and
// the tool bar's view buttons end alike, and they hold one stone. (Ctrl+F1 loaded its
// preset into the boxes and stored nothing; A switched the tool bar's view buttons and
// RELOAD ACTUAL DATA or the menu did not.)
TEST(KeysAsButtons, AKeyDoesWhatItsButtonDoes) {
    using Command = std::function<void(frmgrading&)>;
    // A preset of the edited stone under Ctrl+F1, then the stone as loaded again.
    const auto presetOfTheEdit = [](GradedHome& t) {
        typedTable(t);
        t.window().cmdF[1].MouseDown(2, 0, 0, 0);
        press(t.window(), 'A');
    };
    const auto actualThenEdit = [](GradedHome& t) {
        typedTable(t);
        press(t.window(), 'A');
    };
    struct Case {
        const char* what;
        std::function<void(GradedHome&)> before;
        Command key, button;
        bool proposalShown;
    };
    const Case cases[] = {
        {"Ctrl+F1 and CTRL+F1", presetOfTheEdit, [](frmgrading& w) { press(w, 112, 2); },
         [](frmgrading& w) { w.cmdF[1].MouseDown(1, 0, 0, 0); }, false},
        {"A and RELOAD ACTUAL DATA", typedTable, [](frmgrading& w) { press(w, 'A'); },
         [](frmgrading& w) { w.reloadActualButton.click(); }, false},
        {"A and Actual Data", typedTable, [](frmgrading& w) { press(w, 'A'); },
         [](frmgrading& w) { toolButton(w, "ActData"); }, false},
        {"A and the menu Actual", typedTable, [](frmgrading& w) { press(w, 'A'); },
         [](frmgrading& w) { w.MnuActual.click(); }, false},
        {"R and Recut Data", actualThenEdit, [](frmgrading& w) { press(w, 'R'); },
         [](frmgrading& w) { toolButton(w, "RctData"); }, true},
        {"R and the menu Recut", actualThenEdit, [](frmgrading& w) { press(w, 'R'); },
         [](frmgrading& w) { w.MnuRecut.click(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StoneState states[2];
        for (int way = 0; way < 2; ++way) {
            GradedHome t("older_generation.txt");
            t.road();
            c.before(t);
            const ParamArray before = t.program.input.StoneParams;
            (way == 0 ? c.key : c.button)(t.window());
            ASSERT_FALSE(sameStoneValues(t.program.input.StoneParams, before)) << "the command must move the stone";
            expectOneStone(t, c.proposalShown);
            states[way] = stateOf(t);
        }
        EXPECT_TRUE(states[0] == states[1]) << difference(states[0], states[1]);
    }
}

// A view pressed a second time with nothing changed changes nothing: the edit it put aside
// stays, and "Recut" brings it back to the window, the records and the grade. (The second
// press put the stone as loaded in the edit's place.)
TEST(PressTwice, AViewPressedAgainKeepsTheEditItPutAside) {
    const std::pair<const char*, std::function<void(frmgrading&)>> presses[] = {
        {"RELOAD ACTUAL DATA", [](frmgrading& w) { w.reloadActualButton.click(); }},
        {"key A", [](frmgrading& w) { press(w, 'A'); }},
        {"the menu Actual", [](frmgrading& w) { w.MnuActual.click(); }},
    };
    for (const auto& [what, viewPress] : presses) {
        SCOPED_TRACE(what);
        GradedHome t("older_generation.txt");
        t.road();
        auto& w = t.window();
        typedTable(t);
        const StoneState edited = stateOf(t);
        viewPress(w);
        const StoneState once = stateOf(t);
        viewPress(w);
        EXPECT_TRUE(stateOf(t) == once) << difference(stateOf(t), once);
        press(w, 'R');
        EXPECT_EQ(t.program.input.StoneParams[stone::Table], "57");
        EXPECT_EQ(t.tabClass(lab::GIA), edited.tiles[lab::GIA]);
        expectOneStone(t, true);
    }
}

// A stone file opened as its stone was edited (pavilion 41 on the sample stone), then
// RELOAD ACTUAL DATA: the window shows the file's stone as loaded, and both records and the
// print follow it; a tile pressed next moves nothing. (The records and the print kept the
// edited 41.00 under the window's 40.80.)
TEST(PressTwice, ReloadActualDataAfterAStoneFileBringsTheRecordsAndThePrintAlong) {
    GradedHome t("older_generation.txt");
    CapturingRenderer printer;
    t.program.reports.renderer = &printer;
    t.road();
    auto& w = t.window();
    typeIntoBox(w, stone::PavilionAngle, "41");
    t.dialogs.answerSaveFile((t.home() / "edited.ykd").string());
    w.MnuSaveYKData.click();
    t.dialogs.answerOpenFile((t.home() / "edited.ykd").string());
    w.MnuOpen.click();
    ASSERT_EQ(vb::Val(t.program.input.StoneParams[stone::PavilionAngle]), 41);

    w.reloadActualButton.click();
    EXPECT_EQ(vb::Val(t.program.input.StoneParams[stone::PavilionAngle]), 40.8);
    expectOneStone(t);
    const StoneState reloaded = stateOf(t);
    w.TbPic[lab::GIA].Click();
    w.reloadActualButton.click();
    EXPECT_TRUE(stateOf(t).values == reloaded.values) << difference(stateOf(t), reloaded);
    expectOneStone(t);
    printShown(t);
    ASSERT_EQ(printer.prints, 1);
    const ParamArray& P = t.program.input.StoneParams;
    for (const auto& [entry, unit] : {std::pair{stone::PavilionAngle, " °"}, std::pair{stone::TotalDepth, " %"},
                                      std::pair{stone::PavilionDepth, " %"}}) {
        const std::string shown = vb::Format(vb::Val(P[static_cast<std::size_t>(entry)]), "0.00") + unit;
        EXPECT_TRUE(printer.showsWhole(shown)) << shown;
    }
}

// The FacetWare data entry opened on an edited stone (the pavilion one step up) and closed
// with Esc, then the GIA tile and "Refresh Reports": the window, its grades and both records
// are those of the same presses without the form. (The form left the scan's GIA-rounded
// values in the boxes, and the tile graded them: diameter 6.514, girdle 2.80 above its
// maximum, GIA-V.)
TEST(FormsOpenedAndClosed, ChangeNothingOfTheStone) {
    const std::pair<const char*, std::function<void(frmgrading&)>> forms[] = {
        {"the tool bar's FacetWare data entry", [](frmgrading& w) { toolButton(w, "GiaFacet"); }},
        {"View > FacetWare Data Entry Form", [](frmgrading& w) { w.MnuGiaFacetWareData.click(); }},
    };
    for (const auto& [what, open] : forms) {
        SCOPED_TRACE(what);
        StoneState states[2];
        for (bool withForm : {false, true}) {
            GradedHome t("older_generation.txt");
            t.road();
            auto& w = t.window();
            w.UpDown[stone::PavilionAngle].userStep(true);
            if (withForm) {
                auto& form = t.program.forms.get<FrmGiaFCT>(t.program);
                t.program.gia.FacetWareFormShown = false;  // as at the form's first opening
                t.loop.script([&] { form.keyDown(nullptr, 27, 0); });
                open(w);
                EXPECT_EQ(t.loop.scriptedSteps(), 0u) << "the form was shown and closed with Esc";
            }
            w.TbPic[lab::GIA].Click();
            w.showReportAgainButton.click();
            expectOneStone(t);
            states[withForm ? 1 : 0] = stateOf(t);
        }
        EXPECT_TRUE(states[1] == states[0]) << difference(states[1], states[0]);
    }
}

// "New Reports" opens the report window on the stone shown; back in the main window (the
// window left open, or closed with "Facetrix" or "EXIT"), a click on the laboratory tile is
// no edit: MANUAL ENTRY stays unticked and the window, its grades, both records and the
// paintings stay as before. (The tile ticked MANUAL ENTRY and zeroed the paintings.)
TEST(FormsOpenedAndClosed, TheReportWindowOfNewReportsThenATileChangeNothing) {
    const std::pair<const char*, std::function<void(ReportForm&)>> backs[] = {
        {"left open", [](ReportForm&) {}},
        {"\"Facetrix\"", [](ReportForm& r) { r.CMDYK.Click(); }},
        {"\"EXIT\"", [](ReportForm& r) { r.exitButton.Click(); }},
    };
    for (const int lab : {lab::GIA, lab::AGS})
        for (const auto& [back, press] : backs) {
            SCOPED_TRACE(std::string(back) + ", tile " + std::to_string(lab));
            GradedHome t("older_generation.txt");
            t.setSetting("SOFTWARE\\Brillora\\Settings", "LastSelLab", std::to_string(lab).c_str());
            t.road();
            auto& w = t.window();
            t.program.forms.runUserRoad([&] { w.TbPic[lab].Click(); });
            const StoneState before = stateOf(t);
            ASSERT_FALSE(t.program.grading.choices.manualEntry);
            t.program.forms.runUserRoad([&] { toolButton(w, "NewReports"); });
            auto& reportWindow = t.program.forms.get<ReportForm>(t.program);
            ASSERT_TRUE(reportWindow.Visible());
            t.program.forms.runUserRoad([&] { press(reportWindow); });
            t.program.forms.runUserRoad([&] { w.TbPic[lab].Click(); });
            EXPECT_FALSE(t.program.grading.choices.manualEntry);
            EXPECT_TRUE(stateOf(t) == before) << difference(stateOf(t), before);
            EXPECT_EQ(t.program.input.StoneParams[stone::CrownPainting], "0.35");
        }
}

// An edit brings the stone tables up to the values it moved and leaves every other one as
// the stone's own line gives it; the "Actual" view puts them all back. (Table 57 turned
// Round1's CORRECTED_MASS 1.0065 into the window's 1.007 and wrote the window's exchanged
// painting words into Round5.)
TEST(EditedStoneTables, TakeTheEditAndKeepWhatNobodyTyped) {
    for (const char* sample : {"older_generation.txt", "poor_stone.txt"}) {
        SCOPED_TRACE(sample);
        GradedHome t(sample);
        t.road();
        auto& w = t.window();
        std::map<std::string, std::map<std::string, std::string>> loaded;
        for (int n = 1; n <= 7; ++n) {
            const std::string table = "Round" + std::to_string(n);
            loaded[table] = t.reportRow(table);
        }
        const ParamArray asLoaded = t.program.input.StoneParams;
        typedTable(t);
        w.showReportAgainButton.click();
        const ParamArray& P = t.program.input.StoneParams;
        for (const auto& [table, row] : loaded) {
            const auto now = t.reportRow(table);
            for (const StoneParamKey& key : stoneParamKeys()) {
                if (!row.count(key.key)) continue;
                const auto at = static_cast<std::size_t>(key.index);
                const bool moved = !sameStoneValue(P[at], asLoaded[at]);
                EXPECT_EQ(now.at(key.key), moved ? P[at] : row.at(key.key)) << table << "." << key.key;
            }
        }
        press(w, 'A');
        for (const auto& [table, row] : loaded) EXPECT_EQ(t.reportRow(table), row) << table;
    }
}

// A control that only sets how the window works edits nothing and stores nothing: the whole
// reports database, the stone's values and its boxes stay as they were; the step controls
// change the step alone, and a step the spinner does not offer is said. (The step spinner's
// arrow ran the manual change: the stone was regraded and stored as an edit, its girdle type
// and paintings put to 0 and its values rewritten, 6.450 as 6.45.)
TEST(ControlsThatEditNothing, StoreNothing) {
    struct Case {
        const char* what;
        std::function<void(frmgrading&)> use;
        const char* step;  // the step after it
        std::size_t messages;
    };
    const auto there = [](forms::ComboBox& list, int index) {
        ASSERT_GT(list.ListCount(), 1) << list.Name();
        const int was = list.ListIndex();
        ASSERT_NE(was, -1) << list.Name();
        list.userChoose(index);
        list.userChoose(was);
    };
    const auto otherEntry = [](const forms::ComboBox& list) { return list.ListIndex() == 0 ? 1 : 0; };
    const Case cases[] = {
        {"the step spinner's up arrow", [](frmgrading& w) { w.UpDown[stone::SpinStep].userStep(true); }, "0.300", 0},
        {"the step spinner's down arrow", [](frmgrading& w) { w.UpDown[stone::SpinStep].userStep(false); }, "0.050", 0},
        {"a step typed and Enter", [](frmgrading& w) { typeIntoBox(w, stone::SpinStep, "0.5"); }, "0.500", 0},
        {"a step the spinner does not offer", [](frmgrading& w) { typeIntoBox(w, stone::SpinStep, "0.2"); }, "0.100",
         1},
        {"the step box's own step and Enter", [](frmgrading& w) { typeIntoBox(w, stone::SpinStep, "0.1"); }, "0.100",
         0},
        {"the table's lock box", [](frmgrading& w) { w.CheBx[stone::Table].Click(); }, "0.100", 0},
        {"the total depth's lock box twice",
         [](frmgrading& w) {
             w.CheBx[stone::TotalDepth].Click();
             w.CheBx[stone::TotalDepth].Click();
         },
         "0.100", 0},
        {"the cut laboratory's list there and back",
         [&](frmgrading& w) { there(w.cboCutLab, otherEntry(w.cboCutLab)); }, "0.100", 0},
        {"the symmetry laboratory's list there and back",
         [&](frmgrading& w) { there(w.cboSymLab, otherEntry(w.cboSymLab)); }, "0.100", 0},
        {"the \"Symmetry lab\" choice there and back", [&](frmgrading& w) { there(w.AGSLabs, otherEntry(w.AGSLabs)); },
         "0.100", 0},
        {"the shown tile clicked again", [](frmgrading& w) { w.TbPic[lab::AGS].Click(); }, "0.100", 0},
        {"the step's arrow, then a tile",
         [](frmgrading& w) {
             w.UpDown[stone::SpinStep].userStep(true);
             w.TbPic[lab::AGS].Click();
         },
         "0.300", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GradedHome t("older_generation.txt");
        t.setSetting("SOFTWARE\\Brillora\\Settings", "AgsSymLab", "GIA");  // a symmetry laboratory chosen before
        t.road();
        auto& w = t.window();
        ASSERT_EQ(t.program.grading.CutLabIndex, lab::AGS);
        const auto stored = dumpDatabase(t.home() / "Reports.mdb").rows;
        const StoneState before = stateOf(t);
        c.use(w);
        EXPECT_EQ(t.dialogs.messages().size(), c.messages);
        const ParamArray& P = t.program.input.StoneParams;
        EXPECT_EQ(P[stone::SpinStep], c.step);
        EXPECT_EQ(w.TeBox[stone::SpinStep].Text(), c.step);
        // The same values (a grading may spell 6.450 as 6.45), the same boxes, tiles and records.
        StoneState after = stateOf(t);
        after.boxes[stone::SpinStep] = before.boxes[stone::SpinStep];
        after.values[stone::SpinStep] = before.values[stone::SpinStep];
        EXPECT_TRUE(sameStoneValues(after.values, before.values)) << difference(after, before);
        after.values = before.values;
        EXPECT_TRUE(after == before) << difference(after, before);
        EXPECT_EQ(dumpDatabase(t.home() / "Reports.mdb").rows, stored);
        // The step chosen is kept for the next start, as the spinner's index.
        const auto chosen = std::find(w.StepSizes.begin(), w.StepSizes.end(), c.step) - w.StepSizes.begin();
        if (std::string(c.step) != "0.100") {
            EXPECT_EQ(t.setting("SOFTWARE\\Brillora\\Settings", "LastSteps"), std::to_string(chosen));
        }
    }
}

// After an edit the painting sum box shows the sum of the paintings shown and graded, and the
// stone as loaded brings the loaded ones back. (The sum box kept the loaded 0.57 beside two 0s.)
TEST(EditedPaintings, TheSumShownIsTheSumOfThePaintings) {
    const std::pair<const char*, std::function<void(frmgrading&)>> edits[] = {
        {"a typed table", [](frmgrading& w) { typeIntoBox(w, stone::Table, "57"); }},
        {"the pavilion's arrow", [](frmgrading& w) { w.UpDown[stone::PavilionAngle].userStep(true); }},
    };
    for (const auto& [what, edit] : edits) {
        SCOPED_TRACE(what);
        GradedHome t("older_generation.txt");
        t.road();
        auto& w = t.window();
        const ParamArray& P = t.program.input.StoneParams;
        const auto sumShown = [&] {
            return vb::Val(w.TeBox[stone::CrownPainting].Text()) + vb::Val(w.TeBox[stone::PavilionPainting].Text());
        };
        ASSERT_NEAR(sumShown(), 0.57, 1e-9);
        ASSERT_NEAR(vb::Val(w.TeBox[stone::PaintingSum].Text()), 0.57, 1e-9);
        const ParamArray loaded = P;
        edit(w);
        ASSERT_FALSE(sameStoneValues(P, loaded)) << "the edit must move the stone";
        EXPECT_EQ(P[stone::CrownPainting], "0");
        EXPECT_EQ(P[stone::PavilionPainting], "0");
        EXPECT_EQ(P[stone::PaintingSum], "0");
        EXPECT_EQ(w.TeBox[stone::PaintingSum].Text(), "0");
        press(w, 'A');
        EXPECT_NEAR(sumShown(), 0.57, 1e-9);
        EXPECT_NEAR(vb::Val(w.TeBox[stone::PaintingSum].Text()), 0.57, 1e-9);
    }
}
