// The main window's "Cut Lab" and "Sym Lab" lists choose the laboratory pair that the
// reports show: a choice grades that pair into its cut laboratory's result row and
// records it in "UserData", also when the shape's reports ask for multi-grading, and also
// after an edit and a MULTI GRADE; the other laboratories' rows stay as they were.

#include "app/frmgrading.h"
#include "graded_home.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

using facetrix::testing::GradedHome;

namespace {

int entryOf(const facetrix::forms::ComboBox& box, const std::string& text) {
    for (int i = 0; i < box.ListCount(); ++i)
        if (box.List(i) == text) return i;
    ADD_FAILURE() << "no entry " << text;
    return -1;
}

struct Choice {
    const char* cut;
    const char* sym;
    const char* stored;    // the cut laboratory as its row names it
    const char* cutClass;  // the class the main window's tab shows for that laboratory
    const char* symClass;
};

}  // namespace

TEST(LaboratoryLists, AChoiceGradesThatPairForTheReports) {
    GradedHome t("poor_stone.txt");
    t.road();
    auto& w = t.window();
    ASSERT_EQ(w.cboCutLab.Text(), "GIA") << "the shape's settings pair";
    // The installed settings of "Brilliant" ask for multi-grading in every row.
    const Choice choices[] = {
        {"AGSGOLD", "GIA", "AGS GOLD", "10 Poor", "GIA-E"},
        {"HRD-2009", "GIA", "HRD-2009", "Unusual", "GIA-E"},
        {"IGI", "IGI", "IGI", "Poor", "Excellent"},
        {"GIA", "OPT.SYM", "GIA", "GIA-F", "Excellent"},
    };
    for (const Choice& c : choices) {
        w.cboSymLab.userChoose(entryOf(w.cboSymLab, c.sym));
        w.cboCutLab.userChoose(entryOf(w.cboCutLab, c.cut));
        const auto first =
            t.reportRows("Select CUT_LAB, SYM_LAB, CUT_OVER, SYM_OVER as SYMMETRY from RoundCutSym where CUT_LAB='" +
                         std::string(c.stored) + "'");
        ASSERT_EQ(first.size(), 1u) << c.cut;
        EXPECT_EQ(first[0].at("CUT_LAB"), c.stored);
        EXPECT_EQ(first[0].at("SYM_LAB"), c.sym);
        EXPECT_EQ(first[0].at("CUT_OVER"), c.cutClass) << c.cut;
        EXPECT_EQ(first[0].at("SYMMETRY"), c.symClass) << c.cut << " " << c.sym;
        const auto user = t.reportRow("UserData");
        EXPECT_EQ(user.at("CUT_LAB"), c.cut);
        EXPECT_EQ(user.at("SYM_LAB"), c.sym);
    }
    EXPECT_TRUE(t.dialogs.prompts().empty()) << t.dialogs.prompts().front();
}

// The choice stays through an edit, which grades the edited stone under it, and a choice
// after an edit and MULTI GRADE grades that pair.
TEST(LaboratoryLists, AChoiceHoldsThroughAnEditAndMultiGrade) {
    GradedHome t("older_generation.txt");
    t.road();
    auto& w = t.window();
    const auto rowOf = [&](const std::string& lab) {
        const auto rows = t.reportRows("Select CUT_LAB, CUT_OVER from RoundCutSym where CUT_LAB='" + lab + "'");
        return rows.size() == 1 ? rows[0] : std::map<std::string, std::string>{};
    };
    w.cboCutLab.userChoose(entryOf(w.cboCutLab, "AGS"));
    ASSERT_EQ(rowOf("AGS")["CUT_OVER"], "0 Ideal");
    typeIntoBox(w, 7, "37.5");  // a steep crown: AGS 4 Good
    EXPECT_EQ(rowOf("AGS")["CUT_OVER"], "4 Good");
    w.multiGradeButton.click();  // MULTI GRADE
    t.dialogs.clearCalls();
    w.cboCutLab.userChoose(entryOf(w.cboCutLab, "HRD-2009"));
    EXPECT_TRUE(t.dialogs.prompts().empty()) << t.dialogs.prompts().front();
    EXPECT_EQ(rowOf("HRD-2009")["CUT_LAB"], "HRD-2009");
    EXPECT_EQ(t.reportRow("UserData").at("CUT_LAB"), "HRD-2009");
}

// Choosing AGS Gold with IGI's symmetry, a pair the multi-grading does not grade: AGS
// Gold's row takes the pair, every other laboratory's row stays as the multi-grading
// wrote it, and the Full report's GIA line keeps its symmetry and who graded it.
TEST(LaboratoryLists, AChoiceLeavesTheOtherLaboratoriesRows) {
    GradedHome t("poor_stone.txt");
    t.road();
    auto& w = t.window();
    const std::string others = "Select * from RoundCutSym where CUT_LAB<>'AGS GOLD' order by RID";
    const auto before = t.reportRows(others);
    ASSERT_EQ(before.size(), 7u);
    ASSERT_EQ(before[0].at("CUT_LAB"), "GIA");
    const std::string giaLine = "Select SYM, SYM_LAB from LabGrades where Tbl='RoundCutSym' and Code='GIA'";
    const auto giaBefore = t.reportRows(giaLine).at(0);
    ASSERT_NE(giaBefore.at("SYM"), "-");
    ASSERT_NE(giaBefore.at("SYM_LAB"), "-");

    w.cboSymLab.userChoose(entryOf(w.cboSymLab, "IGI"));
    w.cboCutLab.userChoose(entryOf(w.cboCutLab, "AGSGOLD"));

    EXPECT_EQ(t.reportRows(others), before);
    EXPECT_EQ(t.reportRows(giaLine).at(0), giaBefore);
    const auto gold = t.reportRows("Select RID, SYM_LAB, CUT_OVER from RoundCutSym where CUT_LAB='AGS GOLD'");
    ASSERT_EQ(gold.size(), 1u);
    EXPECT_EQ(gold[0].at("SYM_LAB"), "IGI");
    EXPECT_EQ(gold[0].at("CUT_OVER"), "10 Poor");
    EXPECT_TRUE(t.dialogs.prompts().empty()) << t.dialogs.prompts().front();
}
