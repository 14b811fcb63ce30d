// The recut commands and the border removal on the main window after the start-up road,
// graded by the installed laboratories: they never leave the stone worse or broken.

#include "common/recut_state.h"
#include "graded_home.h"
#include "input/input_state.h"
#include "vb/number.h"

#include <array>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

using namespace facetrix;
using facetrix::testing::GradedHome;

namespace {

std::array<std::string, 8> tabCaptions(const frmgrading& w) {
    std::array<std::string, 8> captions;
    for (int i = 0; i < 8; ++i) captions[static_cast<size_t>(i)] = w.ScLabo[i].Caption();
    return captions;
}

}  // namespace

// Key U ("Recut in [ORG] Sym") on the freshly loaded poor stone: the search finds no
// stone that grades better, so the stone, its boxes and its grades stay as loaded and
// the operator is told. The button itself stays disabled, as the symmetry rule left it.
TEST(RecutRoad, ARecutThatFindsNothingLeavesTheStoneAndSaysSo) {
    GradedHome t("poor_stone.txt");
    t.road();
    auto& w = t.window();
    EXPECT_FALSE(w.recutOriginalSymButton.Enabled());
    const ParamArray before = t.program.input.StoneParams;
    const auto tabs = tabCaptions(w);
    int key = 85;
    w.Form_KeyDown(key, 0);

    const ParamArray& after = t.program.input.StoneParams;
    for (int i = 0; i < kStoneParamCount; ++i) {
        const auto k = static_cast<size_t>(i);
        EXPECT_EQ(vb::Val(after[k]), vb::Val(before[k])) << i << ": " << before[k] << " -> " << after[k];
        EXPECT_EQ(vb::Val(w.TeBox[i].Text()), vb::Val(before[k])) << i;
    }
    EXPECT_GT(vb::Val(after[1]), 6);
    EXPECT_EQ(tabCaptions(w), tabs);
    ASSERT_FALSE(t.dialogs.prompts().empty());
    EXPECT_EQ(t.dialogs.prompts().back(),
              "The recut search found no stone that grades better: the stone is left as it was.");
    EXPECT_FALSE(w.recutOriginalSymButton.Enabled());
}

// "Remove BorderLine Case" under GIA on the sample stone, whose pavilion lies within its
// allowance of a GIA class border: the safe values would thin the girdle and lower GIA
// and AGS, so the stone, its boxes, its grades and its records stay as they were, and
// the operator is told.
TEST(RecutRoad, TheBorderRemovalNeverLowersTheGrade) {
    for (const char* allowance : {"0.3", "0.6"}) {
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
        const auto tabs = tabCaptions(w);
        w.Remove_border.Click();

        const ParamArray& after = t.program.input.StoneParams;
        for (int i = 0; i < kStoneParamCount; ++i) {
            const auto k = static_cast<size_t>(i);
            EXPECT_EQ(vb::Val(after[k]), vb::Val(before[k])) << i << ": " << before[k] << " -> " << after[k];
            EXPECT_EQ(vb::Val(w.TeBox[i].Text()), vb::Val(before[k])) << i;
        }
        EXPECT_EQ(tabCaptions(w), tabs);
        // The refresh wrote the stone as it stands into the recut side as well.
        for (const char* side : {"A_OVERALL", "R_OVERALL"}) {
            EXPECT_EQ(t.reportRow("YK08_GIA")[side], "GIA-E") << side;
            EXPECT_EQ(t.reportRow("YK08_AGS")[side], "0 Ideal") << side;
        }
        ASSERT_FALSE(t.dialogs.prompts().empty());
        EXPECT_EQ(t.dialogs.prompts().back(),
                  "The border-safe values would lower the grade: the stone is left as it was.");
    }
}

// RECUT on a polished stone, which brought no recut plan: GIA grades the values on the
// screen into the recut row; AGS Gold, which grades only a plan, is refused in plain
// words and the recut row is left as it was.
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

    choose("AGSGOLD");
    t.dialogs.clearCalls();
    w.btnRecut.click();
    ASSERT_EQ(t.dialogs.prompts().size(), 1u);
    const std::string said = t.dialogs.prompts()[0];
    EXPECT_NE(said.find("RECUT with AGSGOLD grades the recut plan of a semi-polished stone"), std::string::npos)
        << said;
    EXPECT_EQ(said.find("BOF"), std::string::npos) << said;
    EXPECT_EQ(t.reportRows(recutRows), gia);
    EXPECT_EQ(w.showReportAgainButton.Caption(), "Load Reports");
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
