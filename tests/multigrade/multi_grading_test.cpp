// Multi-grading: every laboratory pair of the shape into its own numbered row, and the
// copy tables of the multi-grade reports.

#include "multigrade/multi_grading.h"

#include "app/frmgrading.h"
#include "common/classifier_state.h"
#include "forms/forms.h"
#include "multigrade/lab_pair_grading.h"
#include "multigrade/multigrade_fixture.h"
#include "multigrade/multigrade_state.h"

namespace facetrix::testing {
namespace {

// Grades the sample stone under a list of laboratory pairs and reads the result and copy tables
// back to check what was written. A test may swap the shipped pairs for its own through the pairs
// helper, which empties MultiData first, and then runs MULTIGRADE or a button's handler. Pair n
// goes to the row with RID 100 + n, and copy table n takes that row for n from 1 to 6.
class MultiGradingTest : public MultigradeTest {
protected:
    void pairs(const std::string& shape, const std::vector<std::pair<std::string, std::string>>& list) {
        classWriter.execute("DELETE FROM MultiData");
        for (const auto& p : list)
            classWriter.execute("INSERT INTO MultiData (Shape, CutLab, SymLab) VALUES (?, ?, ?)",
                                {shape, p.first, p.second});
    }
};

TEST_F(MultiGradingTest, EveryPairOfTheShapeGetsItsRowAndTheCopiesTakeTheFirstRows) {
    // The pair chosen in the lists was graded first into row 101; the first pair replaces it.
    choosePair("HRD-HA", "IGI");
    GetCutSymGradeIvro(program);
    MULTIGRADE(program);
    const std::vector<int> eight = {101, 102, 103, 104, 105, 106, 107, 108};
    EXPECT_EQ(rids(), eight);
    EXPECT_EQ(cutLabs(),
              (std::vector<std::string>{"GIA", "AGS", "IGI", "USERLAB", "AGS GOLD", "HRD HA", "HRD-2009", "IIDGR"}));
    // USERLAB is the fourth pair, hence row 104; its symmetry key OPT.SYM is why the azimuth class
    // is filled there.
    EXPECT_EQ(cell("SYM_LAB", 104), "OPT.SYM");
    EXPECT_NE(cell("CUT_OVER", 101), "(null)");
    EXPECT_NE(cell("Sym_CROWN_AZIMUTH_DEV_IDEAL_DEG_DEV", 104), "(null)");
    // The counter rests one past the last row written: 101 plus eight pairs gives 109.
    EXPECT_EQ(program.multigrade.CurrentGradeRid, 109);
    EXPECT_TRUE(program.multigrade.LabPairRecordset.isEOF());
    // A copy holds one row under the RID it had in the result table; rows 107 and 108 have no copy
    // table.
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(rids("Roundcutsym_" + std::to_string(n)), std::vector<int>{100 + n}) << n;
    EXPECT_EQ(cell("CUT_LAB", 102, "Roundcutsym_2"), "AGS");

    // A second run replaces the rows instead of adding a second set.
    MULTIGRADE(program);
    EXPECT_EQ(rids(), eight);
}

TEST_F(MultiGradingTest, PairsBeyondTheSixthAreGradedButNotCopied) {
    std::vector<std::pair<std::string, std::string>> seven;
    for (int i = 1; i <= 7; ++i) seven.emplace_back("L" + std::to_string(i), "IGI");
    pairs("Brilliant", seven);
    // This row has the RID the sixth pair will get, so finding L6 alone shows that the copy table
    // is emptied before it is filled.
    reports.execute("INSERT INTO Roundcutsym_6 (RID, CUT_LAB) VALUES (106, 'stale')");
    MULTIGRADE(program);
    EXPECT_EQ(rids().size(), 7u);
    EXPECT_EQ(cutLabs("Roundcutsym_6"), std::vector<std::string>{"L6"});
    EXPECT_EQ(program.multigrade.CurrentGradeRid, 108);
}

TEST_F(MultiGradingTest, AShapeWithoutPairsStillRefreshesTheCopies) {
    program.classifier.GradeShape = "Pear";
    program.classifier.ResultTable = "FancyRoundCutSym";
    // With no pair to grade, this row is neither replaced nor removed, and the counter stays at
    // 101.
    reports.execute("INSERT INTO FancyRoundCutSym (RID, CUT_LAB) VALUES (101, 'import')");
    // RoundCutSym is empty here, so its copy must end empty too, although the current shape uses
    // another result table.
    reports.execute("INSERT INTO Roundcutsym_1 (RID) VALUES (5)");
    MULTIGRADE(program);
    EXPECT_EQ(program.multigrade.CurrentGradeRid, 101);
    EXPECT_EQ(cutLabs("FancyRoundCutSym"), std::vector<std::string>{"import"});
    EXPECT_EQ(cutLabs("FancyRoundcutsym_1"), std::vector<std::string>{"import"});
    EXPECT_TRUE(rids("Roundcutsym_1").empty());
}

TEST_F(MultiGradingTest, FixedLaboratoriesGradeEveryShape) {
    // The keys differ only in case: the first selects the AGS writer even for an oval, the second
    // falls to the rule tables.
    pairs("Oval", {{"AGS", "IGI"}, {"Ags", "IGI"}});
    program.classifier.GradeShape = "Oval";
    program.classifier.ResultTable = "FancyRoundCutSym";
    MULTIGRADE(program);
    EXPECT_EQ(cutLabs("FancyRoundCutSym"), (std::vector<std::string>{"AGS", "Ags"}));
    EXPECT_NE(cell("CUT_CULET_MM_DESC", 101, "FancyRoundCutSym"), "(null)");  // the AGS writer's row
    EXPECT_EQ(cell("CUT_CULET_MM_DESC", 102, "FancyRoundCutSym"), "(null)");  // a rule-table row
    EXPECT_EQ(cell("CUT_OVER", 102, "FancyRoundCutSym"), "-");
}

TEST_F(MultiGradingTest, UnreadablePairsGradeNothing) {
    // Without this connection the pairs cannot be read. Row 102 must survive and still reach copy
    // table 2, so a failed read may neither clear the result table nor stop the copying.
    classes.close();
    reports.execute("INSERT INTO RoundCutSym (RID, CUT_LAB) VALUES (102, 'kept')");
    MULTIGRADE(program);
    EXPECT_EQ(rids(), std::vector<int>{102});
    EXPECT_EQ(cutLabs("Roundcutsym_2"), std::vector<std::string>{"kept"});
}

TEST_F(MultiGradingTest, TheButtonShowsThatItWorksAndThenItsShortCaption) {
    pairs("Brilliant", {{"IGI", "IGI"}});
    Command9_Click(program);
    EXPECT_EQ(program.forms.get<frmgrading>(program).multiGradeButton.Caption(), "MULTIGRADE");
    EXPECT_EQ(cutLabs(), std::vector<std::string>{"IGI"});
}

TEST_F(MultiGradingTest, TheReportWindowGradesIntoTheTableOfItsStonesShape) {
    pairs("Brilliant", {{"HRD-2009", "IGI"}, {"IGI", "OPT.SYM"}});
    ReportForm& form = reportWindow();
    form.Command9_Click();
    EXPECT_EQ(form.ResultTable, "RoundCutSym");
    EXPECT_EQ(cutLabs(), (std::vector<std::string>{"HRD-2009", "IGI"}));
    // RID 101 is the stone's row in the data tables, not the first pair's; the second pair's
    // OPT.SYM step fills it.
    EXPECT_EQ(cell("CROWN_AZIMUTH_DEV_IDEAL_DEG_DEV", 101, "Round5"), "0.4");
    EXPECT_EQ(cutLabs("Roundcutsym_2"), std::vector<std::string>{"IGI"});
}

}  // namespace
}  // namespace facetrix::testing
