// The recut panel the program keeps and the main window's: after every road that writes
// or empties the panel, each cell, header, the recut weight and column and the grade and
// weight as loaded that the program keeps are the ones the window shows.

#include "app/frmgrading.h"
#include "common/recut_panel.h"
#include "common/recut_state.h"
#include "graded_home.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

using namespace facetrix;
using facetrix::testing::GradedHome;
using facetrix::testing::kSamples;

namespace {

void expectKeptAsShown(GradedHome& t, const std::string& after) {
    const RecutPanel& kept = t.program.recut.panel;
    frmgrading& w = t.window();
    for (int i = 0; i < recutCell::kCount; ++i)
        EXPECT_EQ(kept.cell(i), w.Rct[i].Caption()) << after << " Rct(" << i << ")";
    for (int i = 0; i < kRecutHeaderCount; ++i)
        EXPECT_EQ(kept.header(i), w.recutColumnHeaders[i].Caption()) << after << " header " << i;
    EXPECT_EQ(kept.recutWeight(), w.RECT_WGT.Caption()) << after << " recut weight";
    EXPECT_EQ(kept.recutColumn(), w.Label_RECT.Caption()) << after << " recut column";
    EXPECT_EQ(kept.loadedGrade(), w.Label_act.Caption()) << after << " grade as loaded";
    EXPECT_EQ(kept.loadedWeight(), w.Org_wt.Caption()) << after << " weight as loaded";
}

// The first or the last grade column whose weight cell holds a proposal; -1 when none
// does.
int proposal(const RecutPanel& panel, bool last) {
    int found = -1;
    for (int column = 0; column < 4; ++column) {
        if (panel.cell(recutCell::at(recutCell::Weight, column)) == "-") continue;
        found = column;
        if (!last) break;
    }
    return found;
}

struct Step {
    const char* name;
    std::function<void(GradedHome&)> run;
};

}  // namespace

TEST(RecutPanelMirror, KeptPanelIsTheWindowsAfterEveryRoad) {
    for (const char* sample : {"older_generation.txt", "poor_stone.txt"}) {
        GradedHome t(sample);
        // On the GIA tab, whose class the grade as loaded copies.
        t.setSetting("SOFTWARE\\Brillora\\Settings", "LastSelLab", "2");
        expectKeptAsShown(t, std::string(sample) + " before the road");
        t.road();
        expectKeptAsShown(t, std::string(sample) + " after the road");
        EXPECT_EQ(t.program.recut.panel.loadedWeight().back(), 'C') << sample;

        // A double-click takes a proposal back as the stone: on the last one's cell, then
        // on the first one's header, so that the recut column changes where it can.
        const auto doubleClickProposal = [](GradedHome& h, bool header) {
            const int column = proposal(h.program.recut.panel, !header);
            ASSERT_GE(column, 0) << "no proposal to take";
            if (header) {
                h.window().recutColumnHeaders[column].DblClick();
            } else {
                h.window().Rct[column].DblClick();
            }
        };
        const Step steps[] = {
            {"RECUT", [](GradedHome& h) { h.window().btnRecut.click(); }},
            {"Recut in EX Sym", [](GradedHome& h) { h.window().recutGradeSymButtons[0].click(); }},
            {"a double-click on a proposal's cell", [&](GradedHome& h) { doubleClickProposal(h, false); }},
            {"a double-click on a loss cell", [](GradedHome& h) { h.window().Rct[recutCell::WeightLoss].DblClick(); }},
            {"a double-click on a proposal's header", [&](GradedHome& h) { doubleClickProposal(h, true); }},
            {"Data > Actual", [](GradedHome& h) { h.window().MnuActual.click(); }},
            {"Ctrl+H on the sample",
             [sample](GradedHome& h) {
                 h.dialogs.answerOpenFile((kSamples / sample).string());
                 h.window().MnuLoadHPData.click();
             }},
            {"the stone saved and opened again",
             [](GradedHome& h) {
                 h.dialogs.answerSaveFile((h.home() / "stone.ykd").string());
                 h.window().MnuSaveYKData.click();
                 h.dialogs.answerOpenFile((h.home() / "stone.ykd").string());
                 h.window().MnuOpen.click();
             }},
        };
        for (const Step& s : steps) {
            s.run(t);
            const std::string after = std::string(sample) + " after " + s.name;
            expectKeptAsShown(t, after);
        }
        // Opening the saved stone fills the column of its GIA class and names it.
        const int opened = proposal(t.program.recut.panel, false);
        ASSERT_GE(opened, 0) << sample;
        EXPECT_EQ(t.program.recut.panel.recutColumn(), t.program.recut.panel.header(opened)) << sample;
        EXPECT_EQ(t.program.recut.panel.recutWeight(), t.program.recut.panel.cell(opened)) << sample;
    }
}
