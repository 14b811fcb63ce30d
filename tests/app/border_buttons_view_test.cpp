// The border buttons the border checks mark, as the main window shows them: after the
// start-up road, at the clock's blink and after a laboratory tab; and the start-up road's
// border removal, which runs when the marks show the removal button.

#include "common/border_buttons.h"
#include "common/grading_state.h"
#include "common/progress_display.h"
#include "common/result_panel.h"
#include "graded_home.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>

using namespace facetrix;
using facetrix::testing::GradedHome;

namespace {

// The sample stone under GIA, whose pavilion lies within an allowance of 0.3 of a class
// border, graded with the cut check on.
void onTheBorder(GradedHome& t) {
    t.setSetting("SOFTWARE\\Brillora\\Settings", "LastSelLab", "2");
    t.setSetting("SOFTWARE\\Brillora\\Limits", "PAVILION", "0.3");
}

void expectShown(GradedHome& t, const std::string& after) {
    const ResultPanel& panel = t.program.grading.panel;
    const BorderMarks& marks = t.program.grading.borderMarks;
    auto& w = t.window();
    EXPECT_EQ(w.Border_line.Caption(), panel[panelRow::CutBorder]) << after;
    EXPECT_EQ(w.Border_line.BackColor(), marks.cutColour) << after;
    EXPECT_EQ(w.Border_line_sym.Caption(), panel[panelRow::SymmetryBorder]) << after;
    EXPECT_EQ(w.Border_line_sym.BackColor(), marks.symmetryColour) << after;
    EXPECT_EQ(w.Remove_border.Visible(), marks.removalShown) << after;
    EXPECT_EQ(w.Remove_border.BackColor(), marks.removalColour) << after;
}

}  // namespace

TEST(BorderButtonsView, TheWindowShowsTheMarksOfTheRoadTheClockAndTheTab) {
    GradedHome t("older_generation.txt");
    onTheBorder(t);
    t.options({{"Borderline Checking", "1"}});
    t.road();
    const BorderMarks& marks = t.program.grading.borderMarks;
    EXPECT_EQ(t.program.grading.panel[panelRow::CutBorder], "CUT-Degrades Border-Line");
    EXPECT_EQ(marks.cutColour, forms::rgb(255, 205, 201));
    EXPECT_TRUE(marks.removalShown);
    expectShown(t, "the road");

    Timer4_Timer(t.program);
    EXPECT_EQ(marks.removalColour, forms::rgb(255, 0, 0));
    EXPECT_EQ(t.window().DUST.BackColor(), marks.removalColour);
    expectShown(t, "the blink");

    t.window().TbPic[0].Click();  // AGS: the buttons still say what the stone's check found
    EXPECT_EQ(t.program.grading.panel[panelRow::CutBorder], "CUT-Degrades Border-Line");
    EXPECT_EQ(marks.cutColour, forms::rgb(255, 205, 201));
    EXPECT_TRUE(marks.removalShown);
    expectShown(t, "the AGS tab");
}

// With the automatic recut and border removal on, the road removes the border only where
// the check showed the removal button: there the removal's regrades add to the road's.
TEST(BorderButtonsView, TheRoadRemovesTheBorderWhenTheRemovalButtonShows) {
    for (const bool border : {true, false}) {
        std::uint64_t runs[2] = {};
        for (const bool removal : {false, true}) {
            GradedHome t("older_generation.txt");
            if (border) onTheBorder(t);
            t.options({{"Borderline Checking", "1"}, {"AutoRecut", "1"}, {"AutoRemove_Border", removal ? "1" : "0"}});
            t.road();
            EXPECT_EQ(t.program.grading.borderMarks.removalShown, border) << removal;
            runs[removal] = t.program.grading.GradingRuns;
        }
        if (border)
            EXPECT_GT(runs[1], runs[0]);
        else
            EXPECT_EQ(runs[1], runs[0]);
    }
}
