// The RECUT command: the recut values graded under the chosen pair into the recut table.

#include "multigrade/recut_grading.h"

#include "app/frmgrading.h"
#include "common/classifier_state.h"
#include "forms/forms.h"
#include "multigrade/lab_pair_grading.h"
#include "multigrade/multigrade_fixture.h"
#include "multigrade/multigrade_state.h"

namespace facetrix::testing {
namespace {

using RecutGradingTest = MultigradeTest;

const char* const kRecut = "RecutRoundCutSym";

TEST_F(RecutGradingTest, ARoundStonesFixedLaboratoryRowTakesTheRecutValues) {
    // Recut grade data that differs from the stone's: a table of 70 grades worse.
    makeGradeData("RecutGradeData", {{"TABLE_PC", "70"}}, {});
    choosePair("HRD-HA", "GIA");
    btnRecut_Click(program);
    btnRecut_Click(program);  // a second recut leaves one row
    EXPECT_EQ(rids(kRecut), std::vector<int>{101});
    EXPECT_EQ(cell("CUT_LAB", 101, kRecut), "HRD HA");
    EXPECT_EQ(cell("SYM_LAB", 101, kRecut), "GIA");
    // "GIA" symmetry goes to the recut rule tables like any other key.
    EXPECT_EQ(cell("SYM_OVER", 101, kRecut), "-");
    EXPECT_TRUE(rids().empty());  // the shape's result table is not touched
    EXPECT_TRUE(t.dialogs.messages().empty());

    choosePair("HRD-HA", "IGI");
    GetCutSymGradeIvro(program);  // the stone as imported, for comparison
    EXPECT_NE(cell("CUT_OVER", 101, kRecut), cell("CUT_OVER"));

    EXPECT_FALSE(program.multigrade.RecutMode);
    EXPECT_EQ(program.classifier.ResultTable, "RoundCutSym");
    EXPECT_EQ(program.forms.get<frmgrading>(program).showReportAgainButton.Caption(), "Load Reports");
    EXPECT_EQ(userData("CUT_LAB"), std::vector<std::string>{"HRD-HA"});
}

TEST_F(RecutGradingTest, AnotherShapeOrARuleTableLaboratoryGetsARowOfItsOwn) {
    reports.execute("INSERT INTO RecutRound1 (RID) VALUES (101)");  // the recut plan the classifier grades
    struct Case {
        const char* shape;
        const char* cut;
    };
    for (const Case c : {Case{"Oval", "AGS"}, Case{"Brilliant", "IGI"}}) {
        SCOPED_TRACE(std::string(c.shape) + " " + c.cut);
        program.classifier.GradeShape = c.shape;
        choosePair(c.cut, "IGI");
        btnRecut_Click(program);
        EXPECT_EQ(cutLabs(kRecut), std::vector<std::string>{c.cut});
        EXPECT_EQ(cell("CUT_CULET_MM_DESC", 101, kRecut), "(null)");  // no writer ran
        EXPECT_NE(cell("CUT_OVER", 101, kRecut), "(null)");           // the recut rule tables did
    }
}

TEST_F(RecutGradingTest, AFailureEndsTheGradingAndIsShown) {
    reports.execute("DROP TABLE RecutRoundCutSym");
    choosePair("AGS", "IGI");
    btnRecut_Click(program);
    ASSERT_EQ(t.dialogs.messages().size(), 1u);
    EXPECT_FALSE(program.multigrade.RecutMode);
    EXPECT_EQ(program.classifier.ResultTable, "RoundCutSym");
    EXPECT_EQ(program.forms.get<frmgrading>(program).showReportAgainButton.Caption(), "Load Reports");
    EXPECT_EQ(userData("CUT_LAB"), std::vector<std::string>{"(null)"});
}

TEST_F(RecutGradingTest, TheReportWindowsRecutRowsGoToTheRecutTable) {
    reportWindow().Load();  // loaded first: its load grades the pair into the table
    reports.execute("DELETE FROM RoundCutSym");
    reports.execute("INSERT INTO RoundCutSym (RID, CUT_LAB) VALUES (101, 'pair')");
    ReportForm& form = reportWindow("AGSGOLD", "IGI");
    form.ResultTable = "RoundCutSym";
    form.btnRecut_Click();
    EXPECT_EQ(cutLabs(kRecut), std::vector<std::string>{"AGS GOLD"});
    EXPECT_EQ(cutLabs(), std::vector<std::string>{"pair"});
    EXPECT_EQ(form.ResultTable, "RoundCutSym");
    EXPECT_FALSE(form.RecutMode);
    EXPECT_EQ(form.loadReportsButton.Caption(), "Load Reports");
}

}  // namespace
}  // namespace facetrix::testing
