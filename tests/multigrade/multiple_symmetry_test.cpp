// The multiple-symmetry grading: a single pair from the current pair row, or the two
// optical-symmetry rule sets side by side with the worse class kept in UserData.

#include "multigrade/multiple_symmetry.h"

#include "common/classifier_state.h"
#include "multigrade/multi_grading.h"
#include "multigrade/multigrade_fixture.h"
#include "multigrade/multigrade_state.h"

namespace facetrix::testing {
namespace {

// Grades the fixture's stone through CutSym, on the program or on the report form, and checks the
// rows left in RoundCutSym and UserData. SetUp writes two optical rule sets into the class
// database, so that the crown azimuth deviation in Round3 decides both classes. A test sets that
// deviation or spoils the rules, calls choosePair, grades, and reads the outcome back. The
// single-pair road also depends on where LabPairRecordset stands and on CurrentGradeRid.
class MultipleSymmetryTest : public MultigradeTest {
protected:
    void SetUp() override {
        MultigradeTest::SetUp();
        // Two optical rule sets on the crown azimuth deviation, with bands of their own.
        const struct {
            const char* lab;
            double bands[2];
        } sets[] = {{"OPT.SYM1", {0.5, 1}}, {"OPT.SYM2", {0.3, 2}}};
        for (const auto& set : sets) {
            const std::string lab = set.lab, prefix = lab == "OPT.SYM1" ? "S1 " : "S2 ";
            for (int serial = 1; serial <= 3; ++serial) {
                // The bands overlap: for OPT.SYM1 they are 0 to 0.5, 0 to 1 and -9999 to 9999. A
                // deviation of 0.4 lies in all three and is still expected to be Excellent, so the
                // lowest matching serial has to win.
                const double low = serial == 3 ? -9999 : 0, high = serial == 3 ? 9999 : set.bands[serial - 1];
                classWriter.execute(
                    "INSERT INTO SymData (Lab, cfPara, shape, Serial, cName, cMin, cMax, include, Show)"
                    " VALUES (?, 'CROWN_AZIMUTH_DEV_IDEAL_DEG_DEV', 'Brilliant', ?, 'band', ?, ?, -1, -1)",
                    {lab, serial, low, high});
            }
            const char* names[] = {"Excellent", "Good", "Poor"};
            for (int serial = 0; serial < 3; ++serial)
                classWriter.execute("INSERT INTO Sym (lab, Serial, shape, Class) VALUES (?, ?, 'Brilliant', ?)",
                                    {lab, serial, prefix + names[serial]});
        }
        // A second row beside the fixture's own, so that the pairs of equal values expected below
        // prove the grading writes both rows.
        reports.execute("INSERT INTO UserData (RID) VALUES (101)");
    }
};

TEST_F(MultipleSymmetryTest, TheWorseOfTheTwoOpticalClassesIsKept) {
    struct Case {
        const char* deviation;  // the crown azimuth deviation of the scan
        const char* sym1;
        const char* sym2;
        const char* worse;
    };
    // The sign must be dropped before the bands are searched: -1.5 counts as 1.5, beyond the 1 of
    // the first set and so Poor, but within the 2 of the second and so Good.
    const Case cases[] = {
        {"0.4", "S1 Excellent", "S2 Good", "S2 Good"},
        {"-1.5", "S1 Poor", "S2 Good", "S1 Poor"},
        {"0.2", "S1 Excellent", "S2 Excellent", "S2 Excellent"},  // equal serials: the second set's
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deviation);
        reports.execute("UPDATE Round3 SET CROWN_AZIMUTH_DEV_IDEAL_DEG_1 = ?", {c.deviation});
        choosePair("IGI", kMultipleSymmetry);
        CutSym(program);
        EXPECT_TRUE(t.dialogs.messages().empty());
        EXPECT_EQ(rids(), (std::vector<int>{101, 106, 107}));
        EXPECT_EQ(cell("SYM_LAB"), "OPT.SYM");
        EXPECT_EQ(cell("CUT_LAB", 106), "SYM-1");
        EXPECT_EQ(cell("SYM_OVER", 107), c.sym2);
        EXPECT_EQ(userData("Sym1"), (std::vector<std::string>{c.sym1, c.sym1}));
        EXPECT_EQ(userData("Sym2"), (std::vector<std::string>{c.sym2, c.sym2}));
        EXPECT_EQ(userData("SpSymLab"), (std::vector<std::string>{c.worse, c.worse}));
        EXPECT_EQ(userData("SYM_LAB"), (std::vector<std::string>{kMultipleSymmetry, kMultipleSymmetry}));
    }
}

TEST_F(MultipleSymmetryTest, AClassTheRuleSetDoesNotNameStopsWithAMessage) {
    // The second set keeps its bands, so a band is still found but has no class name. Sym1 stays
    // Null although the first set is complete: one class without the other is not kept.
    classWriter.execute("DELETE FROM Sym WHERE lab = 'OPT.SYM2'");
    choosePair("IGI", kMultipleSymmetry);
    CutSym(program);
    EXPECT_EQ(t.dialogs.messages().size(), 1u);
    EXPECT_EQ(rids(), (std::vector<int>{101, 106, 107}));
    EXPECT_EQ(userData("Sym1"), (std::vector<std::string>{"(null)", "(null)"}));
}

TEST_F(MultipleSymmetryTest, TheSinglePairRoadGradesTheCurrentPairRow) {
    program.multigrade.LabPairRecordset.open(classes, "Select * from MultiData where Shape='Brilliant'");
    program.multigrade.LabPairRecordset.moveNext();  // AGS / GIA
    program.multigrade.CurrentGradeRid = 103;
    // A leftover row that must be gone afterwards, since the table is emptied before the pair row
    // is written.
    reports.execute("INSERT INTO RoundCutSym (RID) VALUES (101)");
    choosePair("IGI", "OPT.SYM");
    CutSym(program);
    EXPECT_EQ(rids(), std::vector<int>{103});
    EXPECT_EQ(cell("CUT_LAB", 103), "AGS");
    EXPECT_EQ(cell("SYM_LAB", 103), "GIA");
    EXPECT_EQ(cell("CROWN_AZIMUTH_DEV_IDEAL_DEG_DEV", 101, "Round5"), "0.4");  // "OPT.SYM" selected
    EXPECT_EQ(userData("CUT_LAB"), (std::vector<std::string>{"IGI", "IGI"}));
}

TEST_F(MultipleSymmetryTest, AfterMultiGradingThePairRowsAreAtTheirEnd) {
    // This run leaves LabPairRecordset past its last row, so the single pair graded next has no
    // current row to read.
    MULTIGRADE(program);
    choosePair("IGI", "IGI");
    CutSym(program);
    EXPECT_EQ(t.dialogs.messages().size(), 1u);
    EXPECT_TRUE(rids().empty());  // emptied before the pair could be read
}

TEST_F(MultipleSymmetryTest, TheReportWindowGradesOnItsOwnConnections) {
    // Its load imports the scanned stone and grades it: the fixture's stone comes after.
    reportWindow().Load();
    reports.execute("UPDATE Round3 SET CROWN_AZIMUTH_DEV_IDEAL_DEG_1 = '0.4'");
    reports.execute("DELETE FROM RoundCutSym");
    ReportForm& form = reportWindow("IGI", kMultipleSymmetry);
    // The form carries its own result table, shape and shape tables, which are set before CutSym
    // is called on it directly.
    form.ResultTable = "RoundCutSym";
    form.GradeShape = "Brilliant";
    form.ShapeTables = program.classifier.ShapeTables;
    form.CutSym();
    EXPECT_TRUE(t.dialogs.messages().empty());
    EXPECT_EQ(rids(), (std::vector<int>{101, 106, 107}));
    EXPECT_EQ(userData("SpSymLab"), (std::vector<std::string>{"S2 Good", "S2 Good"}));
}

}  // namespace
}  // namespace facetrix::testing
