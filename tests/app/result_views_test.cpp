// The main window's views of the results: the grade panel's captions, icons and tool
// button, and the class colours, as the program's panel and results hold them.

#include "app/frmgrading.h"
#include "common/classifier_state.h"
#include "common/grading_state.h"
#include "common/laboratory.h"
#include "engines/engine_state.h"
#include "engines/gia/gia_engine.h"
#include "engines/gia/gia_state.h"
#include "forms/forms.h"
#include "graded_home.h"
#include "grading/grade_display.h"
#include "grading/grading_dispatch.h"
#include "grading/lab_results.h"
#include "support/temp_program.h"
#include "vb/number.h"

#include <gtest/gtest.h>

namespace facetrix {
namespace {

// The main window loaded on an empty program folder.
struct Window : TempProgram {
    // Loading in the constructor means a test can write results and repaint straight away.
    Window() { loadedWindow(); }
    frmgrading& w() { return program.forms.get<frmgrading>(program); }
};

}  // namespace

// The serials are written straight into the laboratory's results and only ShowSelectedGrades runs
// after them, so the test covers the display rule without any grading. Icon and button follow
// different rules: "-1" hides the icon but enables the button, "0" turns both off, and an empty
// serial shows the icon but disables the button.
TEST(GradePanel, IconsAndTheAutoGradeButtonFollowTheSerials) {
    Window g;
    auto& ags = g.program.engines.AGSEngine();
    auto& autoGrade = g.w().ToolBar.Buttons("AutoGRD");
    struct Case {
        const char* serial;
        bool icon;
        bool button;
    };
    for (const Case c :
         {Case{"-1", false, true}, Case{"0", false, false}, Case{"2", true, true}, Case{"", true, false}}) {
        // Both items get the same serial, so one repaint checks the icon and the button together.
        ags.result[gradeItem::LowerHalf].serial = c.serial;
        ags.result[gradeItem::Proportions].serial = c.serial;
        ShowSelectedGrades(g.program);
        EXPECT_EQ(g.w().SsLower.Visible(), c.icon) << "'" << c.serial << "'";
        EXPECT_EQ(autoGrade.Enabled(), c.button) << "'" << c.serial << "'";
    }
    // IGI hides an icon on its best serial 1 only; the user laboratory shows one above 0.
    struct RuleCase {
        const char* serial;
        bool igi;
        bool user;
    };
    // Both laboratories hold the same serial, so only the change of CutLabIndex can turn the icon:
    // "1" hides it for IGI and shows it for the user laboratory, "-1" does the reverse.
    for (const RuleCase c : {RuleCase{"1", false, true}, RuleCase{"-1", true, false}, RuleCase{"2", true, true},
                             RuleCase{"", true, false}, RuleCase{"0", true, false}}) {
        g.program.classifier.igi[gradeItem::CrownAngle].serial = c.serial;
        g.program.classifier.userLab[gradeItem::CrownAngle].serial = c.serial;
        g.program.grading.CutLabIndex = lab::IGI;
        ShowSelectedGrades(g.program);
        EXPECT_EQ(g.w().SsCrown.Visible(), c.igi) << "IGI '" << c.serial << "'";
        g.program.grading.CutLabIndex = lab::UserLab;
        ShowSelectedGrades(g.program);
        EXPECT_EQ(g.w().SsCrown.Visible(), c.user) << "user '" << c.serial << "'";
    }
}

TEST(ResultColours, EachLaboratoryPaintsItsOwnFields) {
    Window g;
    auto& w = g.w();
    const forms::Color red = forms::rgb(255, 0, 0), white = forms::rgb(255, 255, 255);
    const forms::Color mark = forms::rgb(216, 254, 236);
    auto& gold = g.program.engines.AGSGoldEngine();
    // Colours are kept as decimal text with red in the low byte: "255" is 0x0000FF, pure red, and
    // "65280" is 0x00FF00, pure green. Expecting red below shows that these fields take colour and
    // not wordColour.
    gold.result[gradeItem::Spread].colour = "255";
    gold.result[gradeItem::Spread].wordColour = "65280";
    g.program.grading.CutLabIndex = lab::AGSGold;
    FindColor(g.program);
    EXPECT_EQ(w.Deduction.BackColor(), red);
    EXPECT_EQ(w.TeBox[35].BackColor(), red);

    g.program.engines.HRD2009Engine().result[gradeItem::SumAB].value = "3.5";
    g.program.grading.CutLabIndex = lab::HRD2009;
    FindColor(g.program);
    EXPECT_EQ(w.TxtSumAB.Text(), "3.5%");

    g.program.gia.IIDGREngine(g.program).result[gradeItem::Proportions].colour = "255";
    // The odd colour is there so that a return to ButtonFace can be told from a label that was
    // never painted.
    w.Table.setBackColor(forms::rgb(1, 2, 3));
    g.program.grading.CutLabIndex = lab::IIDGR;
    FindColor(g.program);
    for (int box : {2, 4, 7}) EXPECT_EQ(w.TeBox[box].BackColor(), white) << box;
    EXPECT_EQ(w.Table.BackColor(), forms::SystemColors::ButtonFace) << "IIDGR colours no table class";

    for (int16_t lab : {5, 6}) {
        g.program.grading.CutLabIndex = lab;
        FindColor(g.program);
        EXPECT_EQ(w.Table.BackColor(), mark) << lab;
        EXPECT_EQ(w.TeBox[5].BackColor(), mark) << lab;
        EXPECT_EQ(w.TeBox[11].BackColor(), lab == 6 ? mark : white) << lab;
    }
    // The pass for 6 left boxes 5 and 11 in the mark colour, so finding them white shows that
    // index 9 clears the boxes while the label is left alone.
    g.program.grading.CutLabIndex = 9;
    FindColor(g.program);
    for (int box : {2, 5, 11}) EXPECT_EQ(w.TeBox[box].BackColor(), white) << box;
    EXPECT_EQ(w.Table.BackColor(), mark) << "a result label keeps its colour";
}

// Each tab shows the panel as the program holds it, every row's caption; the overall
// grade is painted in GIA's colour on GIA's tab alone, and keeps it under the others.
TEST(ResultViews, EachTabShowsThePanelAndTheGradesColour) {
    testing::GradedHome t("poor_stone.txt");
    t.road();
    auto& w = t.window();
    const ResultPanel& panel = t.program.grading.panel;
    // The start colours are read after the road but before any tab is clicked. The loop then has
    // to run upward, because the laboratories below GIA are expected to show these colours only
    // until GIA's tab is first opened.
    const forms::Color atStart = w.FinalGrade.BackColor(), patternAtStart = w.pat_grade.BackColor();
    for (int16_t lab = lab::AGS; lab <= lab::IIDGR; ++lab) {
        w.TbPic[lab].Click();
        for (int row = 0; row <= panelRow::PatternGrade; ++row) {
            const auto r = static_cast<panelRow::Row>(row);
            EXPECT_EQ(panelLabel(w, r).Caption(), panel[r]) << lab << " " << panelRow::kLabel[r];
        }
        // Checked first, as two empty grades would pass the comparison that follows.
        EXPECT_NE(panel[panelRow::Overall], "") << lab;
        EXPECT_EQ(panel[panelRow::Overall], shownResult(t.program, lab).grade) << lab;
        const forms::Color colour =
            lab < lab::GIA ? atStart : static_cast<forms::Color>(vb::CLng(shownResult(t.program, lab::GIA).colour));
        EXPECT_EQ(w.FinalGrade.BackColor(), colour) << lab;
        // The pattern, GIA's grade under every tab, keeps GIA's colour the same way.
        const vb::Variant& strict = t.program.gia.GIAEngine(t.program).StrictColor;
        EXPECT_EQ(w.pat_grade.BackColor(),
                  lab < lab::GIA ? patternAtStart : static_cast<forms::Color>(vb::CLng(strict.toNumber())))
            << lab;
    }
}

}  // namespace facetrix
