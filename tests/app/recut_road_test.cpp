// The recut commands and the border removal on the main window after the start-up road,
// graded by the installed laboratories: they never leave the stone worse or broken.

#include "app/run_report.h"
#include "common/app_state.h"
#include "common/recut_panel.h"
#include "common/recut_state.h"
#include "engines/suggestion_panel.h"
#include "forms/forms.h"
#include "forms/windows/report_form.h"
#include "graded_home.h"
#include "input/input_state.h"
#include "one_stone_check.h"
#include "stone_variants.h"
#include "vb/number.h"

#include <array>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using namespace facetrix;
using facetrix::testing::GradedHome;
using facetrix::testing::moveKeys;

namespace {

std::array<std::string, 8> tabCaptions(const frmgrading& w) {
    std::array<std::string, 8> captions;
    for (int i = 0; i < 8; ++i) captions[static_cast<size_t>(i)] = w.ScLabo[i].Caption();
    return captions;
}

}  // namespace

// Key U ("Recut in [ORG] Sym") on the freshly loaded poor stone: the search grades the
// values it proposes, so it reaches the stone the tool bar's recut reaches (EX), with the
// same amount off every diameter, and tells nothing. The button itself stays disabled, as
// the symmetry rule left it. (A search that finds nothing better: tests/recut.)
TEST(RecutRoad, KeyURecutsThePoorStoneAsTheToolBarDoes) {
    GradedHome t("poor_stone.txt");
    t.road();
    auto& w = t.window();
    EXPECT_FALSE(w.recutOriginalSymButton.Enabled());
    int key = 85;
    w.Form_KeyDown(key, 0);
    const ParamArray& after = t.program.input.StoneParams;
    EXPECT_EQ(after[stone::DiameterMax], "5.712");
    EXPECT_EQ(after[stone::Diameter], "5.702");
    EXPECT_EQ(after[stone::DiameterMin], "5.692");
    for (int i = 0; i < kStoneParamCount; ++i)
        EXPECT_EQ(vb::Val(w.TeBox[i].Text()), vb::Val(after[static_cast<size_t>(i)])) << i;
    EXPECT_EQ(t.tabClass(2), "GIA-E");
    EXPECT_TRUE(t.dialogs.prompts().empty()) << t.dialogs.prompts().front();
    EXPECT_FALSE(w.recutOriginalSymButton.Enabled());
}

// "Remove BorderLine Case" under GIA on the sample stone, whose pavilion lies within its
// allowance of a GIA class border: the safe values would thin the girdle and lower GIA,
// AGS and most other laboratories, so the stone, its boxes, its grades and its records
// stay as they were, and the operator is told which.
TEST(RecutRoad, TheBorderRemovalNeverLowersTheGrade) {
    const std::pair<const char*, const char*> lowered[] = {{"0.3", "AGS, AGS-GOLD, GIA, HRD, IIDGR"},
                                                           {"0.6", "AGS, AGS-GOLD, GIA, HRD, USERLAB, IIDGR"}};
    for (const auto& [allowance, labs] : lowered) {
        SCOPED_TRACE(allowance);
        GradedHome t("older_generation.txt");
        t.setSetting("SOFTWARE\\Brillora\\Settings", "LastSelLab", "2");
        t.setSetting("SOFTWARE\\Brillora\\Limits", "PAVILION", allowance);
        t.options({{"Borderline Checking", "1"}});
        t.road();
        auto& w = t.window();
        ASSERT_TRUE(w.Remove_border.Visible());
        ASSERT_EQ(w.Border_line.Caption(), "CUT-Degrades Border-Line");
        const ParamArray before = t.program.input.StoneParams;
        std::vector<std::string> boxes;
        for (int i = 0; i < kStoneParamCount; ++i) boxes.push_back(w.TeBox[i].Text());
        const bool estimateShown = w.TeBox[stone::EstimatedWeight].Visible();
        ASSERT_EQ(w.Manual_entry.Value(), 0);
        const auto tabs = tabCaptions(w);
        w.Remove_border.Click();

        const ParamArray& after = t.program.input.StoneParams;
        for (int i = 0; i < kStoneParamCount; ++i) {
            const auto k = static_cast<size_t>(i);
            EXPECT_EQ(vb::Val(after[k]), vb::Val(before[k])) << i << ": " << before[k] << " -> " << after[k];
            EXPECT_EQ(w.TeBox[i].Text(), boxes[k]) << i << ", with its unit";
        }
        // Manual entry as it was, and the estimate with it.
        EXPECT_EQ(w.Manual_entry.Value(), 0);
        EXPECT_EQ(w.TeBox[stone::EstimatedWeight].Visible(), estimateShown);
        EXPECT_EQ(tabCaptions(w), tabs);
        // The refresh wrote the stone as it stands into the recut side as well.
        for (const char* side : {"A_OVERALL", "R_OVERALL"}) {
            EXPECT_EQ(t.reportRow("YK08_GIA")[side], "GIA-E") << side;
            EXPECT_EQ(t.reportRow("YK08_AGS")[side], "0 Ideal") << side;
        }
        ASSERT_FALSE(t.dialogs.prompts().empty());
        EXPECT_EQ(t.dialogs.prompts().back(), std::string("The border-safe values would lower the grade under ") +
                                                  labs + ": the stone is left as it was.");
    }
}

// RECUT on a polished stone, which brought no recut plan: GIA grades the values on the
// screen into the recut row; AGS Gold and the user laboratory, which grade only a plan, are
// refused in plain words and the recut row is left as it was.
TEST(RecutRoad, RecutSaysWhyALaboratoryWithoutAPlanCannotBeGraded) {
    GradedHome t("older_generation.txt");
    t.road();
    auto& w = t.window();
    const auto choose = [&](const std::string& lab) {
        for (int i = 0; i < w.cboCutLab.ListCount(); ++i)
            if (w.cboCutLab.List(i) == lab) return w.cboCutLab.userChoose(i);
        ADD_FAILURE() << "no entry " << lab;
    };
    const std::string recutRows = "Select RID, CUT_LAB, CUT_OVER from RecutRoundCutSym";
    w.btnRecut.click();
    EXPECT_TRUE(t.dialogs.prompts().empty()) << t.dialogs.prompts().front();
    const auto gia = t.reportRows(recutRows);
    ASSERT_EQ(gia.size(), 1u);
    EXPECT_EQ(gia[0].at("CUT_LAB"), "GIA");
    EXPECT_EQ(gia[0].at("CUT_OVER"), "GIA-E");

    for (const std::string lab : {"AGSGOLD", "USERLAB"}) {
        SCOPED_TRACE(lab);
        choose(lab);
        t.dialogs.clearCalls();
        w.btnRecut.click();
        ASSERT_EQ(t.dialogs.prompts().size(), 1u);
        const std::string said = t.dialogs.prompts()[0];
        EXPECT_NE(said.find("RECUT with " + lab + " grades the recut plan of a semi-polished stone"), std::string::npos)
            << said;
        EXPECT_EQ(said.find("BOF"), std::string::npos) << said;
        EXPECT_EQ(t.reportRows(recutRows), gia);
        EXPECT_EQ(w.showReportAgainButton.Caption(), "Load Reports");
    }

    // The report window's GIA row grades the plan as well, and its refusal sends the
    // grader to the main window's RECUT.
    w.ToolBar.userClick(24);  // "New Reports"
    auto& reports = t.program.forms.get<ReportForm>(t.program);
    for (int i = 0; i < reports.cboCutLab.ListCount(); ++i)
        if (reports.cboCutLab.List(i) == "GIA") reports.cboCutLab.userChoose(i);
    ASSERT_EQ(reports.cboCutLab.Text(), "GIA");
    t.dialogs.clearCalls();
    reports.btnRecut.click();
    ASSERT_EQ(t.dialogs.prompts().size(), 1u);
    EXPECT_EQ(t.dialogs.prompts()[0],
              "RECUT with GIA grades the recut plan of a semi-polished stone (POLISH_RECUT.txt), and this stone has "
              "none: nothing was graded. RECUT on the main window grades the values on its screen with GIA or IIDGR.");
    EXPECT_EQ(t.reportRows(recutRows), gia);
}

// RECUT with a rule-table laboratory (IGI), whose recut grading reads the recut plan
// alone, on a stone that brought none: refused in words, as AGS Gold is, on the main
// window and the report window of a round stone and on the report window of an oval, and
// the recut rows are left as they were (never a row of "-" stored without a word).
TEST(RecutRoad, RecutWithARuleTableLaboratoryWithoutAPlanIsRefusedInWords) {
    const std::string refusal =
        "RECUT with IGI grades the recut plan of a semi-polished stone (POLISH_RECUT.txt), and this stone has "
        "none: nothing was graded.";
    const std::string recutRows = "Select * from RecutRoundCutSym";
    const auto chooseIgi = [](auto& window) {
        for (int i = 0; i < window.cboCutLab.ListCount(); ++i)
            if (window.cboCutLab.List(i) == "IGI") window.cboCutLab.userChoose(i);
        ASSERT_EQ(window.cboCutLab.Text(), "IGI");
    };
    {
        SCOPED_TRACE("round stone");
        GradedHome t("older_generation.txt");
        t.road();
        auto& w = t.window();
        const auto before = t.reportRows(recutRows);
        chooseIgi(w);
        t.dialogs.clearCalls();
        w.btnRecut.click();
        EXPECT_EQ(t.dialogs.prompts(),
                  std::vector<std::string>{refusal + " GIA and IIDGR grade the recut values on the screen."});
        EXPECT_EQ(t.reportRows(recutRows), before);

        w.ToolBar.userClick(24);  // "New Reports"
        auto& reports = t.program.forms.get<ReportForm>(t.program);
        chooseIgi(reports);
        t.dialogs.clearCalls();
        reports.btnRecut.click();
        EXPECT_EQ(t.dialogs.prompts(),
                  std::vector<std::string>{
                      refusal + " RECUT on the main window grades the values on its screen with GIA or IIDGR."});
        EXPECT_EQ(t.reportRows(recutRows), before);
    }
    {
        SCOPED_TRACE("oval");
        GradedHome t("oval.txt");
        t.road();
        auto& reports = t.program.forms.get<ReportForm>(t.program);
        const auto before = t.reportRows(recutRows);
        chooseIgi(reports);
        t.dialogs.clearCalls();
        reports.btnRecut.click();
        EXPECT_EQ(t.dialogs.prompts(), std::vector<std::string>{refusal});
        EXPECT_EQ(t.reportRows(recutRows), before);
    }
}

// "Recut in [EX] Sym" pressed twice on the freshly loaded poor stone: the second press
// starts from the stone as loaded again, so it fills the same columns and candidate
// records as the first.
TEST(RecutRoad, RecutInExSymmetryTwiceGivesTheSameColumns) {
    GradedHome t("poor_stone.txt");
    t.road();
    auto& w = t.window();
    struct Outcome {
        std::array<std::string, 20> cells;
        std::vector<std::map<std::string, std::string>> candidates[4];
    };
    const auto press = [&] {
        w.recutGradeSymButtons[0].click();
        Outcome o;
        for (int i = 0; i < 20; ++i) o.cells[static_cast<size_t>(i)] = t.program.recut.panel.cell(i);
        for (int k = 0; k < 4; ++k) o.candidates[k] = t.reportRows("Select * from YK08_AutoGrade_" + std::to_string(k));
        return o;
    };
    const Outcome first = press();
    ASSERT_FALSE(first.candidates[1].empty()) << "VG";
    ASSERT_FALSE(first.candidates[2].empty()) << "GD";
    EXPECT_EQ(first.cells[1], "0.7399C") << "VG";
    EXPECT_EQ(first.cells[2], "0.8787C") << "GD";
    const Outcome second = press();
    EXPECT_EQ(second.cells, first.cells);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(second.candidates[k], first.candidates[k]) << k;
}

// Every recut candidate record "Recut in [EX] Sym" writes on the poor stone holds "-" in the
// GIA girdle columns no grade fills (the bezel and bone minimum, the narrow maximum), as the
// stone record and the recut record do: never an empty text.
TEST(RecutRoad, TheCandidateRecordsShowTheUngradedGirdleColumnsAsTheStoneRecordsDo) {
    GradedHome t("poor_stone.txt");
    t.road();
    t.window().recutGradeSymButtons[0].click();
    const auto actual = t.reportRow("YK08_ACTUAL");
    const auto recut = t.reportRow("YK08_RECUT");
    int candidates = 0;
    for (int k = 0; k < 4; ++k)
        for (const auto& candidate : t.reportRows("Select * from YK08_AutoGrade_" + std::to_string(k))) {
            ++candidates;
            for (const char* column :
                 {"GIA_GIRDLE_BEZEL_MIN_GRADE", "GIA_GIRDLE_BONE_MIN_GRADE", "GIA_GIRDLE_NARROW_MAX_GRADE"}) {
                EXPECT_EQ(candidate.at(std::string("RCT_") + column), "-") << k << " " << column;
                EXPECT_EQ(recut.at(std::string("RCT_") + column), "-") << column;
                EXPECT_EQ(actual.at(std::string("ACT_") + column), "-") << column;
            }
        }
    EXPECT_GE(candidates, 2);
}

// "Recut in [EX] Sym" on the poor stone, 3.80 typed into the bezel maximum: the typed
// value's change takes the girdle (3.54, the mean of its extremes) with the crown height held
// under its lock (15.18) and the total depth under its own (63.18). The clicks after it with
// the focus still in the box (MANUAL ENTRY, three times; SEMI POLISH ticked and cleared)
// find nothing changed and change nothing: the crown height takes up no girdle change a
// second time (the rules took it up at the next click, 15.18 to 15.44, the table following).
// The recut record holds the proposal as typed; the actual record keeps the stone as loaded.
TEST(RecutRoad, AGirdleChangeOfAProposalIsTakenUpOnce) {
    GradedHome t("poor_stone.txt");
    t.road();
    auto& w = t.window();
    const ParamArray& P = t.program.input.StoneParams;
    w.recutGradeSymButtons[0].click();
    ASSERT_EQ(P[stone::CrownHeight], "15.18");
    auto& box = w.TeBox[stone::GirdleBezelMax];
    w.focusMoved(&box);
    box.userEdit("3.80", 0);
    w.keyDown(&box, 13, 0);
    ASSERT_EQ(P[stone::GirdleBezel], "3.54");
    ASSERT_EQ(P[stone::CrownHeight], "15.18");
    ASSERT_EQ(P[stone::TotalDepth], "63.18");
    const ParamArray typed = P;
    w.focusMoved(&box);
    for (auto* click : {&w.Manual_entry, &w.Manual_entry, &w.Manual_entry, &w.Semi_Polish, &w.Semi_Polish}) {
        click->click();
        EXPECT_TRUE(sameStoneValues(P, typed)) << click->Caption();
    }
    EXPECT_EQ(t.reportRow("YK08_RECUT").at("RCT_GIRDLE_BEZEL_MAX_PC"), "3.80*");
    EXPECT_EQ(t.reportRow("YK08_RECUT").at("RCT_CROWN_HEIGHT_PC"), "15.18*");
    EXPECT_EQ(t.reportRow("YK08_ACTUAL").at("ACT_CROWN_HEIGHT_PC"), "7.8");
}

// "G +" on the poor stone's AGS tile leaves one stone, better or as it was. As loaded, under
// the installation's locks (crown height and total depth), the AGS suggestion, a crown
// angle of 29.5, takes a table of 72.43 % beside the held crown height (the rules, skipped
// on a stone as loaded, left 7.8 % under 29.5 degrees and 68 %), which grades no better: the
// stone stays as loaded, a tab after it works nothing out again, and the window says what
// it found and why it was not kept.
// With 60 typed into the table under the table's lock, the press takes a crown of 27.91
// degrees, the crown height following (10.6) and the diameter giving way to 6.148 mm, where
// the stone's total depth fits the 3.703 mm loaded: AGS 10 to 9, GIA-F to GIA-G. A press that finds nothing better leaves the stone, its boxes and its
// grades as they were and says so, from the label and from the menu entry alike, and a tab
// after it runs no rule again (the crown height stays 10.6, not 10.59). Under
// every lock, after a typed table or crown angle, each held value keeps its value (the
// search's table steps, which move the crown angle, are no proposal under its lock) and the
// crown height agrees with the table and the crown angle.
TEST(RecutRoad, GPlusNeverLeavesTheStoneWorse) {
    {
        GradedHome t("poor_stone.txt");
        t.road();
        auto& w = t.window();
        const ParamArray& P = t.program.input.StoneParams;
        w.TbPic[0].Click();
        const ParamArray loaded = P;
        t.dialogs.clearCalls();
        w.Gplus.Click();
        EXPECT_EQ(P, loaded);
        EXPECT_EQ(t.tabClass(0), "10 Poor");
        EXPECT_EQ(t.tabClass(2), "GIA-F");
        ASSERT_EQ(t.dialogs.prompts().size(), 1u);
        EXPECT_EQ(t.dialogs.prompts()[0],
                  "\"G +\" found CROWN_ANGLE_DEG=29.5, but it grades AGS \"10 Poor\" and GIA-F, "
                  "as the stone shown does: the stone is left as it was.");
        w.focusMoved(&w.TeBox[stone::CrownAngle]);
        w.TbPic[2].Click();
        EXPECT_EQ(P, loaded);
    }
    const auto crownAgrees = [](const ParamArray& P) {
        const double table = vb::Val(P[stone::Table]), angle = vb::Val(P[stone::CrownAngle]);
        return std::fabs(vb::Val(P[stone::CrownHeight]) - (100 - table) / 2 * std::tan(angle * M_PI / 180)) <= 0.05;
    };
    const std::pair<int, const char*> typedValues[] = {{stone::Table, "60"}, {stone::CrownAngle, "32"}};
    for (const auto& [typedBox, typed] : typedValues)
        for (int held : {stone::Table, stone::CrownAngle, stone::CrownHeight})
            for (bool totalDepth : {false, true}) {
                SCOPED_TRACE(std::string(typed) + " typed, lock " + std::to_string(held) +
                             (totalDepth ? " and the total depth" : ""));
                GradedHome t("poor_stone.txt");
                t.road();
                auto& w = t.window();
                const ParamArray& P = t.program.input.StoneParams;
                if (w.CheBx[held].Tag() != "1") w.CheBx[held].Click();
                if ((w.CheBx[stone::TotalDepth].Tag() == "1") != totalDepth) w.CheBx[stone::TotalDepth].Click();
                auto& box = w.TeBox[typedBox];
                w.focusMoved(&box);
                box.userEdit(typed, 0);
                w.keyDown(&box, 13, 0);
                w.TbPic[0].Click();
                const ParamArray before = P;
                t.dialogs.clearCalls();
                w.Gplus.Click();
                for (int i = 0; i <= 46; ++i) {
                    if (w.CheBx[i].Tag() != "1") continue;
                    EXPECT_EQ(vb::Val(P[static_cast<std::size_t>(i)]), vb::Val(before[static_cast<std::size_t>(i)]))
                        << "held " << i;
                }
                EXPECT_TRUE(crownAgrees(P))
                    << P[stone::Table] << " " << P[stone::CrownAngle] << " " << P[stone::CrownHeight];
                EXPECT_EQ(t.dialogs.prompts().size(), P == before ? 1u : 0u);
                if (typedBox != stone::Table || held != stone::Table || totalDepth) continue;
                EXPECT_EQ(P[stone::Table], "60");
                EXPECT_EQ(P[stone::CrownAngle], "27.91");
                EXPECT_EQ(P[stone::CrownHeight], "10.6");
                EXPECT_EQ(P[stone::Diameter], "6.148");
                EXPECT_EQ(t.tabClass(0), "9 Poor");
                EXPECT_EQ(t.tabClass(2), "GIA-G");
                const ParamArray better = P;
                std::vector<std::string> shown;
                for (const auto& box : w.TeBox) shown.push_back(box.Text());
                for (forms::Control* press :
                     {static_cast<forms::Control*>(&w.Gplus), static_cast<forms::Control*>(&w.gPlusItem)}) {
                    t.dialogs.clearCalls();
                    press->Click();  // as the window runs a click
                    EXPECT_EQ(P, better) << press->Name();
                    for (int i = 0; i < kStoneParamCount; ++i)
                        EXPECT_EQ(w.TeBox[i].Text(), shown[static_cast<std::size_t>(i)])
                            << press->Name() << ", box " << i;
                    EXPECT_EQ(t.tabClass(0), "9 Poor") << press->Name();
                    EXPECT_EQ(t.tabClass(2), "GIA-G") << press->Name();
                    ASSERT_EQ(t.dialogs.prompts().size(), 1u) << press->Name();
                }
                w.TbPic[2].Click();
                // The tab's derivation writes the culet in mm with two decimals, as after any
                // typed or stepped value; no rule runs again.
                ParamArray tabbed = better;
                tabbed[stone::CuletMm] = vb::Format(vb::Val(better[stone::CuletMm]), "0.00");
                EXPECT_TRUE(sameStoneValues(P, tabbed)) << "a tab after them, crown height " << P[stone::CrownHeight];
            }

    // On the sample stone, AGS 0 Ideal, nothing grades better: the stone stays as loaded,
    // MANUAL ENTRY unticked as it was.
    GradedHome ideal("older_generation.txt");
    ideal.road();
    auto& v = ideal.window();
    v.TbPic[0].Click();
    const ParamArray loaded = ideal.program.input.StoneParams;
    ideal.dialogs.clearCalls();
    v.Gplus.Click();
    EXPECT_EQ(ideal.program.input.StoneParams, loaded);
    EXPECT_EQ(v.Manual_entry.Value(), 0);
    EXPECT_EQ(ideal.tabClass(0), "0 Ideal");
    EXPECT_EQ(ideal.dialogs.prompts().size(), 1u);
}

// The tool bar's automatic recut ("AutoGRD") on the freshly loaded poor stone: every
// regrade of the search grades the values it proposes, so the same amount comes off all
// three diameters and the proposal is the one "Recut in [EX] Sym" reaches; it is
// recorded in the EX column and in the recut record.
TEST(RecutRoad, TheToolBarRecutProposesAStoneAndRecordsIt) {
    GradedHome t("poor_stone.txt");
    t.road();
    auto& w = t.window();
    w.ToolBar.userClick(w.ToolBar.Buttons("AutoGRD").Index());
    const ParamArray& P = t.program.input.StoneParams;
    EXPECT_EQ(P[stone::DiameterMax], "5.712");
    EXPECT_EQ(P[stone::Diameter], "5.702");
    EXPECT_EQ(P[stone::DiameterMin], "5.692");
    EXPECT_EQ(t.tabClass(2), "GIA-E");
    EXPECT_TRUE(t.dialogs.prompts().empty()) << t.dialogs.prompts().front();
    const std::string cell = w.Rct[0].Caption();
    EXPECT_GT(vb::Val(cell), 0.5) << cell;
    EXPECT_EQ(vb::Val(t.reportRow("YK08_AutoGrade_0")["RCT_Weight"]), vb::Val(cell));
    // The recut record marks each value that differs from the stone as loaded with "*".
    const auto recut = t.reportRow("YK08_RECUT");
    EXPECT_EQ(vb::Val(recut.at("RCT_Weight")), vb::Val(cell));
    EXPECT_EQ(vb::Val(recut.at("RCT_DIAMETER_1")), 5.702);
    EXPECT_EQ(vb::Val(recut.at("RCT_DIAMETER_2")), 5.712);
}

// RELOAD ACTUAL DATA after the tool bar's recut puts back the values as loaded: the
// recut's links of the change procedure leave them alone (the table is not worked out
// again from the crown, which would give 68.02 %).
TEST(RecutRoad, ReloadActualDataAfterARecutRestoresTheValuesAsLoaded) {
    GradedHome t("poor_stone.txt");
    t.road();
    auto& w = t.window();
    const ParamArray loaded = t.program.input.StoneParams;
    ASSERT_EQ(w.TeBox[stone::TableMm].Text(), "4.386 mm");
    w.ToolBar.userClick(w.ToolBar.Buttons("AutoGRD").Index());
    ASSERT_NE(t.program.input.StoneParams[stone::Table], loaded[stone::Table]);
    w.reloadActualButton.click();
    for (int i : {stone::Table, stone::TableMm, stone::Diameter, stone::CrownAngle, stone::CrownHeight,
                  stone::PavilionAngle, stone::TotalDepth, stone::GirdleBezel})
        EXPECT_EQ(t.program.input.StoneParams[static_cast<size_t>(i)], loaded[static_cast<size_t>(i)]) << i;
    EXPECT_EQ(w.TeBox[stone::TableMm].Text(), "4.386 mm");
}

// After the tool bar's recut and RELOAD ACTUAL DATA the values as loaded are no proposal:
// a command pressed with nothing typed (a tab, MANUAL ENTRY), whichever box the focus
// names, leaves them as loaded (the recut's links would work the table out again from the
// crown, 68.02 %, or take a girdle extreme's change up in the crown height, 7.88 % and a
// table of 67.69 %). The "Recut" view (key R) brings back the proposal, which the recut's
// links drive again.
TEST(RecutRoad, AfterReloadActualDataNoCommandMovesTheValuesAsLoaded) {
    struct Case {
        const char* what;
        int focus;
        std::function<void(frmgrading&)> command;
    };
    const Case cases[] = {
        {"the AGS tab", stone::GirdleBezelMax, [](frmgrading& w) { w.TbPic[0].Click(); }},
        {"the GIA tab", stone::Table, [](frmgrading& w) { w.TbPic[2].Click(); }},
        {"MANUAL ENTRY", stone::GirdleBezelMax, [](frmgrading& w) { w.Manual_entry.click(); }},
        {"MANUAL ENTRY", stone::Table, [](frmgrading& w) { w.Manual_entry.click(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + ", the focus in box " + std::to_string(c.focus));
        GradedHome t("poor_stone.txt");
        t.road();
        auto& w = t.window();
        const ParamArray& P = t.program.input.StoneParams;
        const ParamArray loaded = P;
        w.ToolBar.userClick(w.ToolBar.Buttons("AutoGRD").Index());
        const ParamArray proposal = P;
        ASSERT_NE(proposal[stone::Table], loaded[stone::Table]);
        w.reloadActualButton.click();
        w.focusMoved(&w.TeBox[c.focus]);
        c.command(w);
        for (std::size_t i = 0; i < P.size(); ++i) {
            if (i == stone::EstimatedWeight) continue;  // estimated again by MANUAL ENTRY
            EXPECT_TRUE(sameStoneValue(P[i], loaded[i])) << "entry " << i << ": " << loaded[i] << " -> " << P[i];
        }
        EXPECT_FALSE(t.program.input.FacetWareValuesSet);

        w.focusMoved(&w.TbPic[0]);
        w.keyDown(&w.TbPic[0], 'R', 0);
        for (int i : {stone::Diameter, stone::Table, stone::CrownAngle, stone::CrownHeight, stone::PavilionAngle})
            EXPECT_TRUE(sameStoneValue(P[static_cast<std::size_t>(i)], proposal[static_cast<std::size_t>(i)])) << i;
        EXPECT_TRUE(t.program.input.FacetWareValuesSet) << "the proposal is the recut's again";
    }
}

// "Recut in [EX] Sym" on the poor stone, RELOAD ACTUAL DATA, then a double-click on the EX
// candidate and a click on the GIA tab: the window shows, grades and stores the candidate
// alone (the grading puts no measured proportion of the scan back over it), and the
// recut record holds it, its table and its weight together.
TEST(RecutRoad, APickedCandidateIsTheOneStoneShownAndStored) {
    GradedHome t("poor_stone.txt");
    t.road();
    auto& w = t.window();
    w.recutGradeSymButtons[0].click();
    std::vector<std::string> candidate;
    for (const auto& values : t.program.recut.RecutCandidates) candidate.push_back(values.at(0));
    ASSERT_EQ(vb::Val(candidate[stone::Table]), 53.52);
    w.reloadActualButton.click();
    ASSERT_EQ(t.program.input.StoneParams[stone::Table], "68");
    w.Rct[0].DblClick();
    w.TbPic[2].Click();
    const ParamArray& P = t.program.input.StoneParams;
    for (int i : {stone::Diameter, stone::Table, stone::PavilionAngle, stone::PavilionDepth, stone::CrownAngle,
                  stone::CrownHeight, stone::GirdleBezel, stone::TotalDepth, stone::Star, stone::LowerHalf,
                  stone::DiameterMax, stone::DiameterMin, stone::CrownPainting, stone::PavilionPainting}) {
        const auto at = static_cast<std::size_t>(i);
        EXPECT_EQ(vb::Val(P[at]), vb::Val(candidate[at])) << i;
        EXPECT_EQ(vb::Val(w.TeBox[i].Text()), vb::Val(P[at])) << "box " << i;
    }
    EXPECT_EQ(t.tabClass(2), "GIA-E");
    const auto recut = t.reportRow("YK08_RECUT");
    EXPECT_EQ(vb::Val(recut.at("RCT_TABLE_PC")), 53.52);
    EXPECT_EQ(vb::Val(recut.at("RCT_DIAMETER_1")), vb::Val(candidate[stone::Diameter]));
    EXPECT_EQ(vb::Val(recut.at("RCT_Weight")), vb::Val(P[stone::EstimatedWeight]));
}

// The automatic recut of the start-up road keeps the stone as loaded in the actual
// record and stores the symmetry border button as the road's last check left it, as
// the road without a recut does: at rest it reads "SAFE SYM Border".
TEST(RecutRoad, TheRoadsRecutStoresTheSymmetryBorderCaptionAsTheCheckLeftIt) {
    for (const char* recut : {"0", "1"}) {
        GradedHome t("poor_stone.txt");
        t.options({{"AutoRecut", recut}});
        t.road();
        EXPECT_EQ(t.window().Border_line_sym.Caption(), "SAFE SYM Border") << recut;
        const auto actual = t.reportRow("YK08_ACTUAL");
        EXPECT_EQ(actual.at("ACT_GIA_BORDER_LINE_SYM"), "SAFE SYM Border") << recut;
        EXPECT_EQ(vb::Val(actual.at("ACT_TABLE_PC")), 68) << recut;
    }
}

// With the option "Fast" the road grades the user laboratory alone: the stone has no GIA
// grade for the recut searches to follow. The automatic recut of the road, key U and
// "Recut in [EX] Sym" say so and leave the stone and its boxes as the road without a
// recut leaves them, and its recut record as it was; the printout shows no proposal.
TEST(RecutRoad, WithoutAGiaGradeTheRecutsSaySoAndLeaveTheStone) {
    const std::string told =
        "The recut search follows the stone's GIA grade, and the stone has none (the option "
        "\"Fast\" grades the user laboratory alone): the stone is left as it was.";
    GradedHome plain("poor_stone.txt");
    plain.options({{"Fast", "1"}});
    plain.road();
    const ParamArray unrecut = plain.program.input.StoneParams;
    const auto unrecutRecord = plain.reportRow("YK08_RECUT");
    const char* const roads[] = {"the road's automatic recut", "key U", "Recut in [EX] Sym"};
    for (const std::string road : roads) {
        GradedHome t("poor_stone.txt");
        t.options({{"Fast", "1"}, {"AutoRecut", road == roads[0] ? "1" : "0"}});
        t.road();
        auto& w = t.window();
        if (road == roads[0]) {
            std::ostringstream printed, errors;
            printRunReport(t.program, printed, errors);
            EXPECT_EQ(printed.str().find("shows a proposal"), std::string::npos) << printed.str();
        } else {
            ASSERT_TRUE(t.dialogs.prompts().empty()) << t.dialogs.prompts().front();
            if (road == roads[1]) {
                int key = 85;
                w.Form_KeyDown(key, 0);
            } else {
                w.recutGradeSymButtons[0].click();
            }
        }
        ASSERT_EQ(t.dialogs.prompts().size(), 1u) << road;
        EXPECT_EQ(t.dialogs.prompts()[0], told) << road;
        for (int i = 0; i < kStoneParamCount; ++i) {
            const auto k = static_cast<size_t>(i);
            EXPECT_EQ(t.program.input.StoneParams[k], unrecut[k]) << road << ": entry " << i;
            EXPECT_EQ(vb::Val(w.TeBox[i].Text()), vb::Val(unrecut[k])) << road << ": box " << i;
        }
        EXPECT_EQ(t.reportRow("YK08_RECUT"), unrecutRecord) << road;
        for (int c = 0; c < 4; ++c) EXPECT_EQ(t.program.recut.panel.cell(c), "-") << road;
    }
}

// The recut search holds the crown angle and height for its own trials; when a recut
// command ends, every lock box is the grader's again, its tag and its padlock, so the
// grader's locks hold on the next change as they did before it.
TEST(RecutRoad, TheRecutCommandsGiveTheGraderTheLocksBack) {
    struct Case {
        const char* what;
        std::function<void(frmgrading&)> command;
    };
    const Case cases[] = {
        {"AutoGRD", [](frmgrading& w) { w.ToolBar.userClick(w.ToolBar.Buttons("AutoGRD").Index()); }},
        {"Recut in [EX] Sym", [](frmgrading& w) { w.recutGradeSymButtons[0].click(); }},
        {"Recut in [VG] Sym", [](frmgrading& w) { w.recutGradeSymButtons[1].click(); }},
        {"key U",
         [](frmgrading& w) {
             int key = 85;
             w.Form_KeyDown(key, 0);
         }},
    };
    for (const Case& c : cases)
        for (int held : {stone::CrownHeight, stone::Table}) {
            SCOPED_TRACE(std::string(c.what) + ", lock " + std::to_string(held));
            GradedHome t("poor_stone.txt");
            t.road();
            auto& w = t.window();
            if (w.CheBx[held].Tag() != "1") w.CheBx[held].Click();
            std::vector<std::pair<std::string, std::string>> locks;
            for (const auto& box : w.CheBx) locks.emplace_back(box.Tag(), box.Picture());
            c.command(w);
            ASSERT_NE(t.program.input.StoneParams[stone::Diameter], "6.450") << "the command must recut";
            for (int i = 0; i < static_cast<int>(locks.size()); ++i) {
                EXPECT_EQ(w.CheBx[i].Tag(), locks[static_cast<std::size_t>(i)].first) << "box " << i;
                EXPECT_EQ(w.CheBx[i].Picture(), locks[static_cast<std::size_t>(i)].second) << "box " << i;
            }
        }
}

// Every road that shows a recut proposal leaves the recut record and the laboratories'
// recut grades holding that proposal, as "Recut in [EX] Sym" does: the window, the records
// and the report printed from them show one stone. So does the Recut view of an edit.
TEST(RecutRoad, TheRecutRecordHoldsTheProposalEveryRecutShows) {
    struct Road {
        const char* name;
        void (*press)(frmgrading&);
        // "G +" checks MANUAL ENTRY: the stone it leaves is the operator's edit, which the
        // actual record then holds as well.
        bool edits = false;
    };
    const Road roads[] = {
        {"Recut in [ORG] Sym (key U)",
         [](frmgrading& w) {
             int key = 85;
             w.Form_KeyDown(key, 0);
         }},
        {"the tool bar's recut", [](frmgrading& w) { w.ToolBar.userClick(w.ToolBar.Buttons("AutoGRD").Index()); }},
        {"G + on the AGS tile after a table typed under its lock",
         [](frmgrading& w) {
             w.CheBx[stone::Table].Click();
             w.CheBx[stone::TotalDepth].Click();
             auto& table = w.TeBox[stone::Table];
             w.focusMoved(&table);
             table.userEdit("60", 0);
             w.keyDown(&table, 13, 0);
             w.TbPic[0].Click();
             w.Gplus.Click();
         },
         true},
        {"the Recut view after the Actual one",
         [](frmgrading& w) {
             w.recutGradeSymButtons[0].click();
             w.MnuActual.click();
             w.MnuRecut.click();
         }},
        // An edit, not a search, put aside by the Actual view and shown again by the Recut one.
        {"the Recut view of an edit after the Actual one",
         [](frmgrading& w) {
             auto& table = w.TeBox[stone::Table];
             w.focusMoved(&table);
             table.userEdit("60", 0);
             w.keyDown(&table, 13, 0);
             w.MnuActual.click();
             w.MnuRecut.click();
         }},
    };
    // The recut record's value without the mark of a value that differs from the stone's.
    const auto unmarked = [](std::string text) {
        if (!text.empty() && text.back() == '*') text.pop_back();
        return text;
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        GradedHome t("poor_stone.txt");
        t.road();
        road.press(t.window());
        const ParamArray& P = t.program.input.StoneParams;
        ASSERT_NE(vb::Val(P[stone::CrownAngle]), 26) << "a proposal is shown";
        const auto recut = t.reportRow("YK08_RECUT");
        struct Column {
            const char* name;
            int entry;
        };
        for (const Column& c :
             {Column{"RCT_TABLE_PC", stone::Table}, Column{"RCT_CROWN_ANGLE", stone::CrownAngle},
              Column{"RCT_PAVILION_ANGLE", stone::PavilionAngle}, Column{"RCT_DIAMETER_1", stone::Diameter},
              Column{"RCT_TOTAL_DEPTH_PC", stone::TotalDepth}})
            EXPECT_EQ(vb::Val(unmarked(recut.at(c.name))), vb::Val(P[static_cast<std::size_t>(c.entry)])) << c.name;
        EXPECT_EQ(unmarked(recut.at("RCT_GIA_OVERALL_GRADE")), t.tabClass(2));
        EXPECT_EQ(unmarked(recut.at("RCT_AGS_OVERALL_GRADE")), t.tabClass(0));
        EXPECT_EQ(t.reportRow("YK08_GIA").at("R_OVERALL"), t.tabClass(2));
        // The actual record keeps the stone as loaded, or holds the edit shown.
        EXPECT_EQ(vb::Val(unmarked(t.reportRow("YK08_ACTUAL").at("ACT_CROWN_ANGLE"))),
                  road.edits ? vb::Val(P[stone::CrownAngle]) : 26);
    }
}

namespace {

struct Size {
    double diameter, largest;
    std::optional<double> smallest;  // the records keep none
    double depthMm, weight;
};
Size sizeOf(const ParamArray& P, int weight) {
    const auto v = [&](int i) { return vb::Val(P[static_cast<size_t>(i)]); };
    return {v(stone::Diameter), v(stone::DiameterMax), v(stone::DiameterMin), v(stone::TotalDepthMm), v(weight)};
}
// A recut of the stone: neither wider (any of its diameters), taller nor heavier.
void expectInside(const Size& recut, const Size& stone, const std::string& what) {
    EXPECT_LE(recut.diameter, stone.diameter) << what;
    EXPECT_LE(recut.largest, stone.largest) << what;
    if (recut.smallest) {
        EXPECT_LE(*recut.smallest, *stone.smallest) << what;
    }
    EXPECT_LE(recut.depthMm, stone.depthMm) << what;
    EXPECT_LE(recut.weight, stone.weight) << what;
    EXPECT_GT(recut.diameter, 0) << what;
}

}  // namespace

// A recut only takes material away. On the samples and on stones at the edges of the
// recut's clamps (the older sample with its pavilion at 39.60, the stone, also with
// a culet of 2.50 %; its pavilion just below the EX minimum 40.51, its crown just above the
// EX maximum 37, its table just above 62.49, its total depth just above 63.85, its girdle
// just below 2.92 with its pavilion below 40.51), the tool bar's recut, "Recut in [EX] Sym",
// "Recut in [VG] Sym" and key U (the recut with the stone's own symmetry) propose no stone
// wider, taller or heavier than the stone: not the stone shown, not a column of the recut
// panel, not a candidate record, not the recut record.
TEST(RecutRoad, NoRecutProposalIsLargerThanItsStone) {
    struct Stone {
        const char* name;
        const char* sample;
        std::vector<std::pair<std::string, double>> moves;
    };
    const std::pair<std::string, double> culet[] = {{"CULET_PC", 2.30}, {"CULET_MM", 0.148}};
    const Stone stones[] = {
        {"the older sample", "older_generation.txt", {}},
        {"the newer sample", "newer_generation.txt", {}},
        {"the poor stone", "poor_stone.txt", {}},
        {"pavilion 39.60", "older_generation.txt", {{"PAVILION_ANGLE_DEG", -1.2}}},
        {"pavilion 39.60, culet 2.50", "older_generation.txt", {{"PAVILION_ANGLE_DEG", -1.2}, culet[0], culet[1]}},
        {"pavilion 40.50", "older_generation.txt", {{"PAVILION_ANGLE_DEG", -0.3}}},
        {"crown 37.01", "older_generation.txt", {{"CROWN_ANGLE_DEG", 2.51}}},
        {"table 62.50", "older_generation.txt", {{"TABLE_PC", 6.2}, {"TABLE_MM", 0.400}}},
        {"total depth 63.86", "older_generation.txt", {{"TOTAL_DEPTH_PC", 2.37}, {"TOTAL_DEPTH_MM", 0.153}}},
        {"girdle 2.91, pavilion 40.50",
         "older_generation.txt",
         {{"GIRDLE_WIDE_BEZEL", -0.49}, {"PAVILION_ANGLE_DEG", -0.3}}},
    };
    const std::pair<const char*, std::function<void(frmgrading&)>> roads[] = {
        {"the tool bar's recut", [](frmgrading& w) { w.ToolBar.userClick(w.ToolBar.Buttons("AutoGRD").Index()); }},
        {"Recut in [EX] Sym", [](frmgrading& w) { w.recutGradeSymButtons[0].click(); }},
        {"Recut in [VG] Sym", [](frmgrading& w) { w.recutGradeSymButtons[1].click(); }},
        {"key U",
         [](frmgrading& w) {
             int key = 85;
             w.Form_KeyDown(key, 0);
         }},
    };
    // The symmetry recuts start from the stone as loaded again, key U from the stone shown,
    // each measured against the stone loaded: one home serves every road.
    for (const Stone& stone : stones) {
        GradedHome t(stone.sample);
        moveKeys(t, stone.moves);
        t.road();
        ASSERT_TRUE(t.program.app.runRefused.empty()) << stone.name << ": " << t.program.app.runRefused;
        const Size loaded = sizeOf(t.program.input.ActualParams, stone::Weight);
        for (const auto& [road, press] : roads) {
            const std::string what = std::string(stone.name) + ", " + road;
            press(t.window());
            expectInside(sizeOf(t.program.input.StoneParams, stone::EstimatedWeight), loaded, what + ": shown");
            const auto& candidates = t.program.recut.RecutCandidates;
            for (int c = 0; c < 4; ++c) {
                if (t.program.recut.panel.cell(recutCell::at(recutCell::Weight, c)) == "-") continue;
                ParamArray column(candidates.size());
                for (std::size_t i = 0; i < column.size(); ++i) column[i] = candidates.at(i).at(static_cast<size_t>(c));
                expectInside(sizeOf(column, stone::EstimatedWeight), loaded, what + ": column " + std::to_string(c));
            }
            for (int c = 0; c < 4; ++c)
                for (const auto& row : t.reportRows("Select * from YK08_AutoGrade_" + std::to_string(c)))
                    expectInside({vb::Val(row.at("RCT_DIAMETER_1")),
                                  vb::Val(row.at("RCT_DIAMETER_2")),
                                  {},
                                  vb::Val(row.at("RCT_TOTAL_DEPTH_MM")),
                                  vb::Val(row.at("RCT_Weight"))},
                                 loaded, what + ": YK08_AutoGrade_" + std::to_string(c));
            const auto recut = t.reportRow("YK08_RECUT");
            expectInside({vb::Val(recut.at("RCT_DIAMETER_1")),
                          vb::Val(recut.at("RCT_DIAMETER_2")),
                          {},
                          vb::Val(recut.at("RCT_TOTAL_DEPTH_MM")),
                          vb::Val(recut.at("RCT_Weight"))},
                         loaded, what + ": YK08_RECUT");
        }
    }
}

// Key U on the stone after the tool bar's recut left its EX proposal: the search
// finds nothing better, and says the stone is left as it was; the stone, its EX column and
// its candidate record all stay.
TEST(RecutRoad, KeyUThatFindsNothingBetterLeavesTheCandidateRecords) {
    GradedHome t("older_generation.txt");
    moveKeys(t, {{"PAVILION_ANGLE_DEG", -1.2}});
    t.road();
    auto& w = t.window();
    w.ToolBar.userClick(w.ToolBar.Buttons("AutoGRD").Index());
    ASSERT_EQ(t.tabClass(2), "GIA-E");
    const auto cells = t.program.recut.panel.cells();
    const ParamArray shown = t.program.input.StoneParams;
    std::vector<std::map<std::string, std::string>> before[4];
    for (int c = 0; c < 4; ++c) before[c] = t.reportRows("Select * from YK08_AutoGrade_" + std::to_string(c));
    ASSERT_EQ(before[0].size(), 1u);
    int key = 85;
    w.Form_KeyDown(key, 0);
    ASSERT_FALSE(t.dialogs.prompts().empty());
    EXPECT_NE(t.dialogs.prompts().back().find("the stone is left as it was"), std::string::npos)
        << t.dialogs.prompts().back();
    EXPECT_EQ(t.program.input.StoneParams, shown);
    EXPECT_EQ(t.program.recut.panel.cells(), cells);
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(t.reportRows("Select * from YK08_AutoGrade_" + std::to_string(c)), before[c]) << c;
}

// "G +" applies the value it found as an arrow does, and a recut only takes material away:
// the older sample with its pavilion at 42.00 (every pavilion key shifted by +1.2), the
// total depth free, takes the AGS suggestion of 41.6 degrees, whose parts add to a stone
// deeper than the one loaded (4.045 mm against 3.966). The stone shown and stored is the
// suggestion fitted inside the stone, its proportions kept (diameter 6.324 mm, AGS "8 Poor"
// to "4 Good", GIA-V to GIA-E), under each of the table's, the crown angle's and the crown
// height's locks, the held value keeping its value.
TEST(RecutRoad, GPlusProposesNoStoneLargerThanItsStone) {
    for (const int held : {stone::Table, stone::CrownAngle, stone::CrownHeight}) {
        SCOPED_TRACE("held " + std::to_string(held));
        GradedHome t("older_generation.txt");
        moveKeys(t, {{"PAVILION_ANGLE_DEG", 1.2}});
        t.road();
        auto& w = t.window();
        if (w.CheBx[held].Tag() != "1") w.CheBx[held].Click();
        if (w.CheBx[stone::TotalDepth].Tag() == "1") w.CheBx[stone::TotalDepth].Click();
        w.TbPic[0].Click();
        ASSERT_EQ(t.tabClass(0), "8 Poor");
        ASSERT_EQ(t.tabClass(2), "GIA-V");
        const Size loaded = sizeOf(t.program.input.ActualParams, stone::Weight);
        const ParamArray& P = t.program.input.StoneParams;
        const ParamArray before = P;
        t.dialogs.clearCalls();
        w.Gplus.Click();
        EXPECT_TRUE(t.dialogs.prompts().empty()) << t.dialogs.prompts().front();
        EXPECT_EQ(vb::Val(P[stone::PavilionAngle]), 41.6);
        EXPECT_EQ(P[stone::Diameter], "6.324");
        EXPECT_EQ(vb::Val(P[static_cast<std::size_t>(held)]), vb::Val(before[static_cast<std::size_t>(held)]));
        EXPECT_EQ(t.tabClass(0), "4 Good");
        EXPECT_EQ(t.tabClass(2), "GIA-E");
        expectInside(sizeOf(P, stone::EstimatedWeight), loaded, "the stone shown");
        const auto recut = t.reportRow("YK08_RECUT");
        expectInside({vb::Val(recut.at("RCT_DIAMETER_1")),
                      vb::Val(recut.at("RCT_DIAMETER_2")),
                      {},
                      vb::Val(recut.at("RCT_TOTAL_DEPTH_MM")),
                      vb::Val(recut.at("RCT_Weight"))},
                     loaded, "YK08_RECUT");
    }
}

// A table the grader holds keeps the value it shows through a recut search and both views:
// the older sample, its table held, the crown height stepped up three times (15.32 %, the
// angle following it to 35.02 degrees), then key U (which finds no better stone and proposes
// the one shown), "Actual" and "Recut". The proposal comes back as it was shown and graded,
// and the recut record holds it unmarked: worked out again from the crown, the table would
// move to 56.27 %.
TEST(RecutRoad, AHeldTableKeepsItsValueThroughASearchAndTheViews) {
    GradedHome t("older_generation.txt");
    t.road();
    auto& w = t.window();
    if (w.CheBx[stone::Table].Tag() != "1") w.CheBx[stone::Table].Click();
    for (int i = 0; i < 3; ++i) w.UpDown[stone::CrownHeight].userStep(true);
    const ParamArray& P = t.program.input.StoneParams;
    const ParamArray edited = P;
    ASSERT_EQ(edited[stone::CrownHeight], "15.32");
    ASSERT_EQ(edited[stone::CrownAngle], "35.02");
    ASSERT_EQ(edited[stone::Table], "56.3");
    for (int key : {85, 65, 82}) w.Form_KeyDown(key, 0);
    ASSERT_TRUE(t.program.input.ProposalShown);
    for (int entry : {stone::Table, stone::CrownHeight, stone::CrownAngle}) {
        const auto at = static_cast<std::size_t>(entry);
        EXPECT_EQ(P[at], edited[at]) << entry;
        EXPECT_EQ(vb::Val(w.TeBox[entry].Text()), vb::Val(edited[at])) << entry;
    }
    EXPECT_EQ(t.reportRow("YK08_RECUT").at("RCT_TABLE_PC"), "56.3");
}

// A value the grader holds keeps the value it shows through a girdle change of a recut
// proposal: "Recut in [EX] Sym" on the poor stone (its total depth held as installed), the
// table, the crown angle or the crown height held, then the bezel minimum changed by its
// arrow, its box named and the suggestion panel's OK pressed with no value picked, or its box
// named and "SEMI POLISH" ticked, followed by a tile, "Actual" and "Recut". The crown fits its
// table and angle and the parts add up to the total depth. (The panel's OK took the girdle's
// rules again: the held table went 53.52 to 53.03 %, the held crown height 15.18 to 15.34 %;
// the semi-polished girdle moved the held total depth 63.04 to 63.05 %.) A value typed goes
// past the total depth's lock, as it is meant to; the other held values keep theirs.
TEST(RecutRoad, HeldValuesKeepTheirValuesThroughAGirdleChangeOfAProposal) {
    struct Road {
        const char* what;
        std::function<void(frmgrading&)> change;
        bool passesTotalDepthLock;
    };
    const auto named = [](frmgrading& w) { w.focusMoved(&w.TeBox[stone::GirdleBezelMin]); };
    const Road roads[] = {
        {"2.9 typed",
         [&](frmgrading& w) {
             named(w);
             w.TeBox[stone::GirdleBezelMin].userEdit("2.9", 0);
             w.keyDown(&w.TeBox[stone::GirdleBezelMin], 13, 0);
         },
         true},
        {"its arrow down", [](frmgrading& w) { w.UpDown[stone::GirdleBezelMin].userStep(false); }, false},
        {"the suggestion panel's OK",
         [&](frmgrading& w) {
             named(w);
             w.suggestions->BtnHideSug.click();
         },
         false},
        {"SEMI POLISH",
         [&](frmgrading& w) {
             named(w);
             w.Semi_Polish.click();
         },
         false},
    };
    for (const int held : {stone::Table, stone::CrownAngle, stone::CrownHeight}) {
        for (const Road& road : roads) {
            SCOPED_TRACE(std::string(road.what) + ", held " + std::to_string(held));
            GradedHome t("poor_stone.txt");
            t.road();
            auto& w = t.window();
            w.recutGradeSymButtons[0].click();
            if (w.CheBx[held].Tag() != "1") w.CheBx[held].Click();
            ASSERT_EQ(w.CheBx[stone::TotalDepth].Tag(), "1");
            std::map<int, double> before = facetrix::testing::heldValues(t);
            if (road.passesTotalDepthLock) before.erase(stone::TotalDepth);
            road.change(w);
            for (const bool views : {false, true}) {
                if (views) {
                    for (int key : {int('A'), int('R')}) w.Form_KeyDown(key, 0);
                } else {
                    w.TbPic[2].Click();
                }
                const ParamArray& P = t.program.input.StoneParams;
                const auto v = [&](int i) { return vb::Val(P[static_cast<size_t>(i)]); };
                for (const auto& [box, value] : before)
                    EXPECT_EQ(vb::Val(w.TeBox[box].Text()), value)
                        << "box " << box << (views ? " after the views" : "");
                EXPECT_NEAR(v(stone::TotalDepth),
                            v(stone::CrownHeight) + v(stone::PavilionDepth) + v(stone::GirdleBezel), 0.011);
                EXPECT_NEAR(v(stone::CrownHeight),
                            (100 - v(stone::Table)) / 2 * std::tan(v(stone::CrownAngle) * 3.14159265358979 / 180),
                            0.02);
            }
        }
    }
}

// A value typed into a box of a recut proposal changes that value and what the rules derive
// from it, never a value the grader holds nor a value nobody changed: "Recut in [EX] Sym" on
// the poor stone (its total depth held as installed), then a star, a lower half or a culet
// typed. The girdle values stay as the boxes showed them, as on the stone as loaded, and so
// does the held total depth where the value typed is no part of it (a star of 50.2 on the
// proposal moved the bezel girdle 3.40 to 3.41 %, the bone girdle 3.37 to 3.36 %, the narrow
// girdle 1.21 to 1.2 % and the held total depth 63.04 to 63.05 %). A culet typed goes past the
// total depth's lock, as a typed value is meant to: the pavilion and the total depth follow it.
TEST(RecutRoad, AValueTypedOnAProposalMovesNoHeldValueNorTheGirdle) {
    struct Typed {
        int box;
        const char* value;
        bool passesTotalDepthLock;
    };
    const Typed typed[] = {{stone::Star, "50.2", false}, {stone::LowerHalf, "80", false}, {stone::Culet, "1.5", true}};
    const int girdle[] = {stone::GirdleBezel,   stone::GirdleBezelMm,  stone::GirdleBone,      stone::GirdleBoneMm,
                          stone::GirdleNarrow,  stone::GirdleNarrowMm, stone::GirdleBezelMin,  stone::GirdleBezelMax,
                          stone::GirdleBoneMin, stone::GirdleBoneMax,  stone::GirdleNarrowMin, stone::GirdleNarrowMax};
    for (const bool proposal : {true, false}) {
        for (const Typed& c : typed) {
            SCOPED_TRACE(std::string("box ") + std::to_string(c.box) + " typed " + c.value +
                         (proposal ? " on the proposal" : " on the stone as loaded"));
            GradedHome t("poor_stone.txt");
            t.road();
            auto& w = t.window();
            if (proposal) w.recutGradeSymButtons[0].click();
            ASSERT_EQ(t.program.input.ProposalShown, proposal);
            ASSERT_EQ(w.CheBx[stone::TotalDepth].Tag(), "1");
            std::map<int, std::string> shown;
            for (int box : girdle) shown[box] = w.TeBox[box].Text();
            if (!c.passesTotalDepthLock)
                for (int box : {stone::TotalDepth, stone::TotalDepthMm}) shown[box] = w.TeBox[box].Text();
            auto& box = w.TeBox[c.box];
            w.focusMoved(&box);
            box.userEdit(c.value, 0);
            w.keyDown(&box, 13, 0);
            const ParamArray& P = t.program.input.StoneParams;
            const auto v = [&](int i) { return vb::Val(P[static_cast<std::size_t>(i)]); };
            EXPECT_EQ(v(c.box), vb::Val(c.value));
            for (const auto& [i, text] : shown) {
                EXPECT_EQ(w.TeBox[i].Text(), text) << "box " << i;
                EXPECT_EQ(v(i), vb::Val(text)) << "value " << i;
            }
            EXPECT_NEAR(v(stone::TotalDepth), v(stone::CrownHeight) + v(stone::PavilionDepth) + v(stone::GirdleBezel),
                        0.011);
        }
    }
}
