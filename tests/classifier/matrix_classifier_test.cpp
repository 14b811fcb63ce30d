// The IGI and user-laboratory class matrices and their overall classes.
#include "classifier/matrix_classifier.h"

#include "classifier_fixture.h"
#include "common/app_state.h"
#include "common/classifier_state.h"
#include "common/grading_state.h"
#include "common/laboratory.h"
#include "grading/lab_results.h"
#include "input/input_state.h"

#include <gtest/gtest.h>

namespace facetrix {
namespace {

class MatrixClassifier : public testing::ClassifierTest {
protected:
    void SetUp() override {
        ClassifierTest::SetUp();
        classNames("Cut", "LAB", {"Best", "Fine", "Fair", "Weak"});
        range("Cut", "LAB", "P", 1, "A", 10, 20);
        range("Cut", "LAB", "P", 2, "B", 5, 25);
        range("Cut", "LAB", "P", 3, "C", 0, 30);
    }
    ClassMatrix& matrix() { return grid_; }
    void row(size_t i, const std::string& name, const std::string& v, const std::string& lo, const std::string& hi) {
        matrix()[i][0] = name;
        matrix()[i][1] = v;
        matrix()[i][4] = lo;
        matrix()[i][5] = hi;
    }

private:
    ClassMatrix grid_{};
};

TEST_F(MatrixClassifier, RowKeepsTheWorstRangeOfValueMinimumAndMaximum) {
    struct Case {
        const char *option, *v, *lo, *hi, *serial, *name, *overall;
    };
    const Case cases[] = {
        {"1", "15", "12", "18", "1", "A", "Best"},
        {"1", "15", "8", "18", "2", "B", "Fine"},
        {"1", "15", "8", "28", "3", "C", "Fair"},
        {"1", "8", "15", "18", "2", "B", "Fine"},  // a minimum in a better range changes nothing
        {"1", "15", "0", "-3", "1", "A", "Best"},  // 0 or below stands for the value
        {"1", "15", "-", "", "1", "A", "Best"},
        {"0", "15", "8", "28", "1", "A", "Best"},      // option "Int" off: the value alone
        {"1", "20", "20", "20", "1", "A", "Best"},     // bounds are inside
        {"1", "40", "40", "40", "3", "Weak", "Fair"},  // no range: the table's largest serial, LAB's
        // each end of each range, and one hundredth beyond it; the minimum and maximum alike
        {"1", "10", "10", "10", "1", "A", "Best"},
        {"1", "9.99", "9.99", "9.99", "2", "B", "Fine"},
        {"1", "20.01", "20.01", "20.01", "2", "B", "Fine"},
        {"1", "5", "5", "5", "2", "B", "Fine"},
        {"1", "4.99", "4.99", "4.99", "3", "C", "Fair"},
        {"1", "25", "25", "25", "2", "B", "Fine"},
        {"1", "25.01", "25.01", "25.01", "3", "C", "Fair"},
        {"1", "0", "0", "0", "3", "C", "Fair"},
        {"1", "-0.01", "-0.01", "-0.01", "3", "Weak", "Fair"},
        {"1", "30", "30", "30", "3", "C", "Fair"},
        {"1", "30.01", "30.01", "30.01", "3", "Weak", "Fair"},
        {"1", "15", "10", "20", "1", "A", "Best"},
        {"1", "15", "9.99", "18", "2", "B", "Fine"},
        {"1", "15", "12", "20.01", "2", "B", "Fine"},
    };
    for (const auto& c : cases) {
        program.app.OptInt = c.option;
        row(0, "P", c.v, c.lo, c.hi);
        const std::string overall = CalcCnvClass(program, matrix(), "LAB", 0);
        const std::string label = std::string(c.option) + " " + c.v + " " + c.lo + " " + c.hi;
        EXPECT_EQ(matrix()[0][2], c.serial) << label;
        EXPECT_EQ(matrix()[0][3], c.name) << label;
        EXPECT_EQ(overall, c.overall) << label;
    }
}

TEST_F(MatrixClassifier, OverallClassNeverBelowTheSmallestSerialOfTheLaboratory) {
    // LAB1 names its classes from serial 1.
    for (int serial = 1; serial <= 3; ++serial)
        classDb.execute("INSERT INTO Cut VALUES ('LAB1', ?, 'Brilliant', ?)", {serial, "S" + std::to_string(serial)});
    range("Cut", "LAB1", "P", 1, "one", 0, 1);
    range("Cut", "LAB1", "P", 3, "three", 2, 3);
    struct Case {
        const char* value;
        const char* overall;
    };
    for (const Case& c : {Case{"3", "S2"}, Case{"1", "S1"}}) {
        row(0, "P", c.value, c.value, c.value);
        EXPECT_EQ(CalcCnvClass(program, matrix(), "LAB1", 0), c.overall) << c.value;
    }
}

TEST_F(MatrixClassifier, SwitchedOffRowsAreSkippedAndMissingRulesFallBack) {
    range("Cut", "LAB", "OFF", 3, "C", 0, 100, 0, -1);
    classDb.execute("INSERT INTO Cut VALUES ('OTHER', 9, 'Brilliant', 'Other')");
    row(0, "OFF", "50", "50", "50");
    row(1, "P", "15", "15", "15");
    row(2, "NONE", "15", "15", "15");  // no rules for this name
    matrix()[0][3] = "old";
    matrix()[2][2] = "2";
    // The table's largest serial is another laboratory's: the row keeps its serial
    // text, which still counts, and gets no class.
    EXPECT_EQ(CalcCnvClass(program, matrix(), "LAB", 2), "Fine");
    EXPECT_EQ(matrix()[0][2], "-1");
    EXPECT_EQ(matrix()[0][3], "old");
    EXPECT_EQ(matrix()[1][3], "A");
    EXPECT_EQ(matrix()[2][2], "2");
    EXPECT_EQ(matrix()[2][3], "");

    // The largest serial is LAB's "Weak" (3): the row takes it.
    classDb.execute("DELETE FROM Cut WHERE lab = 'OTHER'");
    EXPECT_EQ(CalcCnvClass(program, matrix(), "LAB", 2), "Fair");
    EXPECT_EQ(matrix()[2][2], "3");
    EXPECT_EQ(matrix()[2][3], "Weak");

    // Every row switched off: "-"; no laboratory: "" and the grid untouched.
    row(1, "OFF", "15", "15", "15");
    row(2, "OFF", "15", "15", "15");
    EXPECT_EQ(CalcCnvClass(program, matrix(), "LAB", 2), "-");
    const ClassMatrix before = matrix();
    EXPECT_EQ(CalcCnvClass(program, matrix(), "", 2), "");
    EXPECT_EQ(matrix(), before);
}

// The ranges are read as the class database holds them at each grading: an edit between
// two gradings counts at once; names match letter case aside, only the brilliant's rows
// count, and ranges of one serial are tried in table order.
TEST_F(MatrixClassifier, RangesAreReadAsTheClassDatabaseHoldsThemAtEachGrading) {
    range("Cut", "lab", "q", 2, "first", 0, 10);
    range("Cut", "LAB", "Q", 2, "second", 0, 10);
    range("Cut", "LAB", "Q", 1, "oval only", 0, 10, -1, -1, "Oval");
    row(0, "Q", "5", "5", "5");
    EXPECT_EQ(CalcCnvClass(program, matrix(), "LAB", 0), "Fine");  // one serial below the row's 2
    EXPECT_EQ(matrix()[0][2], "2");
    EXPECT_EQ(matrix()[0][3], "first");

    classDb.execute("UPDATE CutData SET cMax = 4 WHERE cName = 'first'");
    EXPECT_EQ(CalcCnvClass(program, matrix(), "LAB", 0), "Fine");
    EXPECT_EQ(matrix()[0][3], "second");
    classDb.execute("UPDATE CutData SET cMax = 4 WHERE cName = 'second'");
    range("Cut", "LAB", "Q", 3, "third", 0, 10);
    EXPECT_EQ(CalcCnvClass(program, matrix(), "LAB", 0), "Fair");
    EXPECT_EQ(matrix()[0][3], "third");
}

TEST_F(MatrixClassifier, UserLaboratoryReadsItsExtremesFromTheScanExport) {
    auto& p = program.input.StoneParams;
    p[stone::CrownAngle] = "34.5";
    p[stone::TotalDepth] = "61.5";
    p[stone::PavilionDepth] = "43.1";
    p[stone::Star] = "-";
    p[stone::Table] = "56.3";
    t.write(
        "TEST.TXT",
        "[NumericalParameters]\r\nCROWN_ANGLE_DEG_MIN=34.3\r\nCROWN_ANGLE_DEG_MAX=34.7mm\r\n"
        "STAR_RATIO_PC_MIN=49.5\r\nTOTAL_DEPTH_PC=61.5\r\nPAVILION_DEPTH_PC_1=43.0\r\nPAVILION_DEPTH_PC_2=43.4\r\n");
    program.app.usLabName = "NOLAB";  // no rules: the grid is only filled
    program.grading.CutLabIndex = lab::UserLab;
    GetCnvClass2(program);
    const ClassMatrix& m = program.classifier.UserLabClassMatrix;
    EXPECT_EQ(m[0][0], "CROWN_ANGLE_DEG");
    EXPECT_EQ(m[0][4], "34.3");
    EXPECT_EQ(m[0][5], "34.7");
    EXPECT_EQ(m[1][4], "0");  // a missing key reads "-", stored as 0
    EXPECT_EQ(m[11][4], "49.5");
    EXPECT_EQ(m[11][1], "-");
    EXPECT_EQ(m[12][0], "LGM");
    EXPECT_EQ(m[12][1], "18.4");
    EXPECT_EQ(m[12][4], "18.1");      // total depth less the deepest pavilion
    EXPECT_EQ(m[12][5], "61.5");      // a missing pavilion depth leaves the total depth
    EXPECT_EQ(m[15][0], "Calc_Tbl");  // worked out from the stone's values
    EXPECT_EQ(m[15][1], "56.3");
    EXPECT_EQ(m[15][5], "56.3");
    EXPECT_EQ(m[16][1], "0");
    EXPECT_EQ(shownResult(program, lab::UserLab).grade, "-");

    // Only the user laboratory graded ("Fast") and another laboratory selected: the value.
    program.app.OptFast = "1";
    GetCnvClass2(program);
    EXPECT_EQ(program.classifier.UserLabClassMatrix[0][4], "34.5");
    program.grading.CutLabIndex = lab::GIA;
    GetCnvClass2(program);
    EXPECT_EQ(program.classifier.UserLabClassMatrix[0][4], "34.3");
}

TEST_F(MatrixClassifier, IgiClassesItsSevenRowsOnly) {
    classNames("Cut", "IGI", {"Ideal", "Excellent", "Very Good", "Good", "Fair", "Poor"});
    classDb.execute("INSERT INTO Cut VALUES ('OTHER', 9, 'Brilliant', 'Other')");
    range("Cut", "IGI", "TABLE_PC", 2, "Excellent", 50, 60);
    range("Cut", "IGI", "GIRDLE_NARROW", 5, "Fair", 0, 10);
    auto& p = program.input.StoneParams;
    p[stone::Table] = "56.3";
    // The user laboratory's rows take no part.
    p[stone::GirdleNarrow] = "1.4";
    program.app.usLabName = "IGI";
    GetCnvClass2(program);
    GetCnvClass1(program);
    const ClassMatrix& m = program.classifier.IgiClassMatrix;
    EXPECT_EQ(m[5][0], "TABLE_PC");
    EXPECT_EQ(m[5][1], "56.3");
    const LabResult& igi = program.classifier.igi;
    EXPECT_EQ(igi[gradeItem::Table].serial, "2");
    EXPECT_EQ(igi[gradeItem::Table].name, "Excellent");
    EXPECT_EQ(igi[gradeItem::CrownAngle].name, "");  // no rules for this name
    EXPECT_EQ(igi[gradeItem::GirdleNarrow].name, "");
    EXPECT_EQ(shownResult(program, lab::IGI).grade, "Excellent");
}

}  // namespace
}  // namespace facetrix
