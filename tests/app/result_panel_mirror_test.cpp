// The result panel and the parameter boxes the program keeps, and the main window's:
// after every road that writes or empties them, on every laboratory's tab, each row and
// box the program keeps is the one the window shows.

#include "app/frmgrading.h"
#include "common/grading_state.h"
#include "common/result_panel.h"
#include "graded_home.h"
#include "input/input_state.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

using namespace facetrix;
using facetrix::testing::GradedHome;

namespace {

// What the window shows in a row: a label's or a button's caption, a box's text.
std::string shownOnWindow(frmgrading& w, panelRow::Row row) {
    forms::Control* control = w.findControl(panelRow::kLabel[row]);
    if (auto* label = dynamic_cast<forms::Label*>(control)) return label->Caption();
    if (auto* button = dynamic_cast<forms::CommandButton*>(control)) return button->Caption();
    // The reference cast throws std::bad_cast for a control that is none of the three kinds, so a
    // row with an unexpected control fails the test instead of comparing as empty text.
    return dynamic_cast<forms::TextBox&>(*control).Text();
}

// EXPECT rather than ASSERT lets one call report every row and box that differs.
void expectKeptAsShown(GradedHome& t, const std::string& after) {
    const ResultPanel& kept = t.program.grading.panel;
    for (int r = 0; r < panelRow::kCount; ++r) {
        const auto row = static_cast<panelRow::Row>(r);
        EXPECT_EQ(kept[row], shownOnWindow(t.window(), row)) << after << " " << panelRow::kLabel[row];
    }
    for (int box = 0; box < kStoneParamCount; ++box)
        EXPECT_EQ(t.program.input.ShownParams.at(static_cast<std::size_t>(box)), t.window().TeBox[box].Text())
            << after << " TeBox(" << box << ")";
}

struct Step {
    const char* name;
    std::function<void(frmgrading&)> run;
    // Equality of panel and window alone would also hold if a tab changed neither, so each step
    // also states whether the Pavilion row must start with "GIA-".
    bool giaShown;  // whether the panel shows GIA's grading after it
};

}  // namespace

TEST(ResultPanelMirror, KeptPanelAndBoxesAreTheWindowsAfterEveryRoad) {
    for (const char* sample : {"older_generation.txt", "poor_stone.txt"}) {
        GradedHome t(sample);
        // The setting has to be written before the road runs, which then ends on laboratory 2, the
        // tab the steps call GIA; the assertion below stops the test if it did not.
        t.setSetting("SOFTWARE\\Brillora\\Settings", "LastSelLab", "2");
        expectKeptAsShown(t, std::string(sample) + " before the road");
        t.road();
        ASSERT_EQ(t.program.grading.CutLabIndex, 2) << sample;
        expectKeptAsShown(t, std::string(sample) + " after the road");
        // The steps share one window, and each starts from what the one before left. The GIA tab
        // is therefore opened again before the last two edits, which are checked with GIA's
        // grading in the panel.
        const Step steps[] = {
            {"the AGS tab", [](frmgrading& w) { w.TbPic[0].Click(); }, false},
            {"Load Reports on AGS", [](frmgrading& w) { w.loadReportsButton.click(); }, false},
            {"the GIA tab", [](frmgrading& w) { w.TbPic[2].Click(); }, true},
            {"Load Reports on GIA", [](frmgrading& w) { w.loadReportsButton.click(); }, true},
            {"RECUT on GIA", [](frmgrading& w) { w.btnRecut.click(); }, true},
            {"a steep crown", [](frmgrading& w) { typeIntoBox(w, 7, "37.5"); }, true},
            {"Data > Actual", [](frmgrading& w) { w.MnuActual.click(); }, true},
            {"the AGS Gold tab", [](frmgrading& w) { w.TbPic[1].Click(); }, false},
            {"the HRD H&A tab", [](frmgrading& w) { w.TbPic[3].Click(); }, false},
            {"the HRD 2009 tab", [](frmgrading& w) { w.TbPic[4].Click(); }, false},
            {"the IGI tab", [](frmgrading& w) { w.TbPic[5].Click(); }, false},
            {"the user laboratory's tab", [](frmgrading& w) { w.TbPic[6].Click(); }, false},
            {"the IIDGR tab", [](frmgrading& w) { w.TbPic[7].Click(); }, false},
            {"the GIA tab again", [](frmgrading& w) { w.TbPic[2].Click(); }, true},
            {"a symmetry grade typed", [](frmgrading& w) { w.aSYM.userEdit("Good", 4); }, true},
            {"a table typed, not yet taken", [](frmgrading& w) { w.TeBox[2].userEdit("61.5", 4); }, true},
        };
        for (const Step& s : steps) {
            s.run(t.window());
            const std::string after = std::string(sample) + " after " + s.name;
            expectKeptAsShown(t, after);
            // rfind with position 0 is a starts-with test. Comparing its result with the flag
            // catches both a GIA text missing on GIA's tab and one left behind on another
            // laboratory's.
            EXPECT_EQ(t.program.grading.panel[panelRow::Pavilion].rfind("GIA-", 0) == 0, s.giaShown) << after;
        }
        // The grade typed one step earlier has to outlast the edit of box 2, and that edit has to
        // be kept at once, without Enter. A step that dropped the typed text on both sides would
        // otherwise pass.
        EXPECT_EQ(t.program.grading.panel[panelRow::SymmetryGrade], "Good") << sample;
        EXPECT_EQ(t.program.input.ShownParams.at(2), "61.5") << sample;
    }
}
