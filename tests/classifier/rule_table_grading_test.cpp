// The rule-table grading of one laboratory into a result row: the main window's
// three graders and the report window's copies.
#include "classifier/main_window_rule_tables.h"
#include "classifier_fixture.h"
#include "common/app_state.h"
#include "common/classifier_state.h"
#include "common/symmetry_state.h"
#include "forms/forms.h"
#include "forms/windows/report_form.h"
#include "multigrade/main_window_cut_class.h"

#include <gtest/gtest.h>

namespace facetrix {
namespace {

class RuleTableGrading : public testing::ClassifierTest {
protected:
    void SetUp() override {
        ClassifierTest::SetUp();
        classNames("Cut", "IGI", {"Ideal", "Excellent", "Very Good", "Good", "Poor"});
        dataTable("Round1", {{"TABLE_PC", "56.3"}, {"CROWN_ANGLE_DEG", "34.5"}});
        dataTable("Round2", {{"TABLE_PC", "99"}, {"PAVILION_ANGLE_DEG", "N/A"}});
        dataTable("RecutRound1", {{"TABLE_PC", "61"}, {"CROWN_ANGLE_DEG", "36"}});
    }
    ReportForm& reportWindow() {
        auto& form = program.forms.get<ReportForm>(program);
        if (!form.OwnClassConnection.isOpen()) {
            form.OwnClassConnection.open(t.home() / "Class.mdb");
            form.OwnReportConnection.open(t.home() / "Reports.mdb");
            form.GradeShape = "Brilliant";
            form.ResultTable = "RoundCutSym";
            form.ShapeTables = {"Round1", "Round2"};
        }
        return form;
    }
};

TEST_F(RuleTableGrading, ClassesEveryParameterAndNamesTheWorstLessOne) {
    param("Cut", 2, "CROWN_ANGLE_DEG");
    param("Cut", 1, "TABLE_PC");
    range("Cut", "IGI", "TABLE_PC", 1, "Ideal", 53, 60);
    range("Cut", "IGI", "TABLE_PC", 2, "Excellent", 52, 63);
    range("Cut", "IGI", "CROWN_ANGLE_DEG", 2, "Excellent", 34.5, 35);  // on a bound: inside
    range("Cut", "IGI", "CROWN_ANGLE_DEG", 3, "Very Good", 30, 40);
    resultTable("RoundCutSym", {"Cut_TABLE_PC", "Cut_CROWN_ANGLE_DEG"});

    EXPECT_EQ(GetCutClass(program, "Cut", "IGI", 101), "Excellent");
    EXPECT_EQ(cell("Cut_TABLE_PC"), "Ideal");
    EXPECT_EQ(cell("Cut_CROWN_ANGLE_DEG"), "Excellent");
    EXPECT_EQ(cell("CUT_OVER"), "Excellent");  // worst serial 2 names class serial 1
    EXPECT_EQ(cell("CUT_LAB"), "IGI");
    EXPECT_EQ(cell("SYM_OVER"), "(null)");
}

// Both ends of a range are inside it and one hundredth beyond either end is not: two
// ranges with a gap between them, the value on and beside each end.
TEST_F(RuleTableGrading, RangeEndsAreInsideAndAHundredthBeyondIsNot) {
    param("Cut", 1, "TABLE_PC");
    range("Cut", "IGI", "TABLE_PC", 1, "One", 1, 2);
    range("Cut", "IGI", "TABLE_PC", 2, "Two", 2.1, 3);
    resultTable("RoundCutSym", {"Cut_TABLE_PC"});
    struct Case {
        const char* value;
        const char* cell;
    };
    const Case cases[] = {
        {"0.99", "-"}, {"1", "One"},   {"2", "One"}, {"2.01", "-"},
        {"2.09", "-"}, {"2.1", "Two"}, {"3", "Two"}, {"3.01", "-"},
    };
    for (const auto& c : cases) {
        reportDb.execute("UPDATE Round1 SET TABLE_PC = ?", {std::string(c.value)});
        GetCutClass(program, "Cut", "IGI", 101);
        EXPECT_EQ(cell("Cut_TABLE_PC"), c.cell) << c.value;
    }
}

// Per flag pair of the first range row, with a value that a range (serial 4) holds:
// the cell each grader writes ("old" when it is left as it was), and whether the
// serial counts (the overall class "Good") or not ("-").
TEST_F(RuleTableGrading, FlagsDecideSearchCellAndCountPerGrader) {
    param("Cut", 1, "TABLE_PC");
    resultTable("RoundCutSym", {"Cut_TABLE_PC"});
    struct Case {
        int include, show;
        const char *mainCell, *mainOver, *recutCell, *recutOver, *windowCell, *windowOver;
    };
    const Case cases[] = {
        {-1, -1, "Poor", "Good", "Poor", "Good", "Poor", "Good"},
        {-1, 0, "-", "-", "-", "Good", "-", "Good"},
        {0, -1, "-", "-", "Poor", "-", "Poor", "-"},
        {0, 0, "-", "-", "-", "-", "-", "-"},
        {1, -1, "old", "Good", "old", "Good", "old", "Good"},
    };
    for (const auto& c : cases) {
        classDb.execute("DELETE FROM CutData");
        range("Cut", "IGI", "TABLE_PC", 4, "Poor", 50, 70, c.include, c.show);
        auto graded = [&](auto grade, const char* label) {
            reportDb.execute("UPDATE RoundCutSym SET Cut_TABLE_PC = 'old', CUT_OVER = NULL");
            grade();
            return std::string(label) + ": " + cell("Cut_TABLE_PC") + " / " + cell("CUT_OVER");
        };
        const std::string flags = std::to_string(c.include) + "," + std::to_string(c.show);
        EXPECT_EQ(graded([&] { GetCutClass(program, "Cut", "IGI", 101); }, "main"),
                  std::string("main: ") + c.mainCell + " / " + c.mainOver)
            << flags;
        EXPECT_EQ(graded([&] { RecutGetCutClass(program, "Cut", "IGI", 101); }, "recut"),
                  std::string("recut: ") + c.recutCell + " / " + c.recutOver)
            << flags;
        EXPECT_EQ(graded([&] { reportWindow().GetCutClass("Cut", "IGI", 101); }, "window"),
                  std::string("window: ") + c.windowCell + " / " + c.windowOver)
            << flags;
    }
}

TEST_F(RuleTableGrading, ValueZeroIsSearchedOnlyByTheMeasuredStoneGraders) {
    param("Cut", 1, "PAVILION_ANGLE_DEG");  // "N/A" in Round2, no column in RecutRound1
    range("Cut", "IGI", "PAVILION_ANGLE_DEG", 3, "Very Good", -1, 1);
    resultTable("RoundCutSym", {"Cut_PAVILION_ANGLE_DEG"});

    EXPECT_EQ(GetCutClass(program, "Cut", "IGI", 101), "Very Good");
    EXPECT_EQ(cell("Cut_PAVILION_ANGLE_DEG"), "Very Good");
    RecutGetCutClass(program, "Cut", "IGI", 101);
    EXPECT_EQ(cell("Cut_PAVILION_ANGLE_DEG"), "-");
    EXPECT_EQ(cell("CUT_OVER"), "-");
    EXPECT_EQ(reportWindow().GetCutClass("Cut", "IGI", 101), "");
    EXPECT_EQ(cell("Cut_PAVILION_ANGLE_DEG"), "Very Good");
}

// The ranges of a parameter as the class database selects them: laboratory, parameter
// and shape letter case aside, in serial order, equal serials in table order.
TEST_F(RuleTableGrading, RangesAreSelectedLetterCaseAsideInSerialOrder) {
    param("Cut", 1, "TABLE_PC");
    resultTable("RoundCutSym", {"Cut_TABLE_PC"});
    range("Cut", "IGI", "TABLE_PC", 1, "Other shape", 0, 100, -1, -1, "Oval");
    range("Cut", "GIA", "TABLE_PC", 1, "Other lab", 0, 100);
    range("Cut", "igi", "table_pc", 3, "Third", 0, 100);
    range("Cut", "IGI", "TABLE_PC", 2, "Second, first row", 50, 60, -1, -1, "BRILLIANT");
    range("Cut", "IGI", "TABLE_PC", 2, "Second, second row", 0, 100);
    range("Cut", "IGI", "TABLE_PC", 1, "First", 0, 50);
    EXPECT_EQ(GetCutClass(program, "Cut", "IGI", 101), "Excellent");
    EXPECT_EQ(cell("Cut_TABLE_PC"), "Second, first row");
    classDb.execute("UPDATE CutData SET cMax = 55 WHERE cName = 'Second, first row'");
    EXPECT_EQ(GetCutClass(program, "Cut", "IGI", 101), "Excellent");
    EXPECT_EQ(cell("Cut_TABLE_PC"), "Second, second row") << "the changed file is read again";

    // A range table without a column the run selects by ends the recut run as the query does.
    classDb.execute("ALTER TABLE CutData DROP COLUMN cfPara");
    RecutGetCutClass(program, "Cut", "IGI", 101);
    ASSERT_EQ(t.dialogs.prompts().size(), 1u);
    EXPECT_NE(t.dialogs.prompts()[0].find("cfPara"), std::string::npos) << t.dialogs.prompts()[0];
}

TEST_F(RuleTableGrading, NullBoundCatchesEveryValueOrEndsTheRecutRun) {
    param("Cut", 1, "TABLE_PC");
    param("Cut", 2, "CROWN_ANGLE_DEG");
    range("Cut", "IGI", "TABLE_PC", 1, "Ideal", 53, 60);
    range("Cut", "IGI", "CROWN_ANGLE_DEG", 1, "Ideal", 40, 41);
    range("Cut", "IGI", "CROWN_ANGLE_DEG", 4, "Poor", 45, vb::Variant(vb::NullValue{}));
    resultTable("RoundCutSym", {"Cut_TABLE_PC", "Cut_CROWN_ANGLE_DEG"});

    GetCutClass(program, "Cut", "IGI", 101);  // 34.5 lies below the row's cMin of 45
    EXPECT_EQ(cell("Cut_CROWN_ANGLE_DEG"), "Poor");
    EXPECT_EQ(cell("CUT_OVER"), "Good");

    reportDb.execute("UPDATE RoundCutSym SET Cut_TABLE_PC = 'old', Cut_CROWN_ANGLE_DEG = 'old', CUT_OVER = 'old'");
    RecutGetCutClass(program, "Cut", "IGI", 101);
    EXPECT_EQ(cell("Cut_TABLE_PC"), "-");  // 61 lies in no range of the recut model
    EXPECT_EQ(cell("Cut_CROWN_ANGLE_DEG"), "old");
    EXPECT_EQ(cell("CUT_OVER"), "old");
    ASSERT_EQ(t.dialogs.prompts().size(), 1u);
    EXPECT_EQ(t.dialogs.prompts()[0], "Invalid use of Null : ReportForm - RecutGetCutclass");
}

TEST_F(RuleTableGrading, OverallDashWithoutCountedSerialAndLabKeptWithoutClassRow) {
    resultTable("RoundCutSym", {"Cut_TABLE_PC"});
    reportDb.execute("UPDATE RoundCutSym SET CUT_LAB = 'before', CUT_OVER = 'before'");
    EXPECT_EQ(GetCutClass(program, "Cut", "IGI", 101), "");  // no parameter rows
    EXPECT_EQ(cell("CUT_OVER"), "-");
    EXPECT_EQ(cell("CUT_LAB"), "before");

    param("Cut", 1, "TABLE_PC");
    range("Cut", "IGI", "TABLE_PC", 0, "Zero", 0, 100);  // serial 0 never names a class
    GetCutClass(program, "Cut", "IGI", 101);
    EXPECT_EQ(cell("Cut_TABLE_PC"), "Zero");
    EXPECT_EQ(cell("CUT_OVER"), "-");

    classDb.execute("UPDATE CutData SET Serial = 9");  // no class row of serial 8
    reportDb.execute("UPDATE RoundCutSym SET CUT_OVER = 'before'");
    EXPECT_EQ(GetCutClass(program, "Cut", "IGI", 101), "");
    EXPECT_EQ(cell("CUT_OVER"), "before");
    EXPECT_EQ(cell("CUT_LAB"), "before");
}

TEST_F(RuleTableGrading, FailingWritesAreSkippedByTheMainGraderOnly) {
    param("Cut", 1, "CROWN_ANGLE_DEG");  // no result column
    param("Cut", 2, "TABLE_PC");
    range("Cut", "IGI", "CROWN_ANGLE_DEG", 2, "Excellent", 30, 40);
    range("Cut", "IGI", "TABLE_PC", 2, "Ex'cellent", 50, 70);  // an apostrophe is only text
    resultTable("RoundCutSym", {"Cut_TABLE_PC"});

    EXPECT_EQ(GetCutClass(program, "Cut", "IGI", 101), "Excellent");
    EXPECT_EQ(cell("Cut_TABLE_PC"), "Ex'cellent");
    EXPECT_EQ(cell("CUT_OVER"), "Excellent");

    reportDb.execute("UPDATE RoundCutSym SET Cut_TABLE_PC = 'old', CUT_OVER = 'old'");
    RecutGetCutClass(program, "Cut", "IGI", 101);
    EXPECT_EQ(cell("Cut_TABLE_PC"), "old");
    EXPECT_EQ(cell("CUT_OVER"), "old");
    EXPECT_EQ(t.dialogs.prompts().size(), 1u);

    // Without a result table nothing is written, and the class is still named.
    program.classifier.ResultTable.clear();
    EXPECT_EQ(GetCutClass_H(program, "Cut", "IGI", 101), "Excellent");
    EXPECT_EQ(cell("CUT_OVER"), "old");
}

TEST_F(RuleTableGrading, UnreadableParameterTableEndsWithADashOverall) {
    classDb.execute("DROP TABLE SymPara");
    resultTable("RoundCutSym", {});
    EXPECT_EQ(GetCutClass(program, "Sym", "IGI", 101), "");
    EXPECT_EQ(cell("SYM_OVER"), "-");
    reportWindow().GetCutClass("Sym", "IGI", 101);
    EXPECT_EQ(cell("SYM_OVER"), "-");
}

// A run reads each data table's values once and writes its cells in one statement at its
// end, the failure that ends a recut run included; a run whose result table is one of its
// data tables writes each cell at once, so that its later values see it. The next run
// reads the values anew.
TEST_F(RuleTableGrading, ARunWritesItsCellsTogetherAndTheNextReadsValuesAnew) {
    param("Cut", 1, "TABLE_PC");
    param("Cut", 2, "CROWN_ANGLE_DEG");
    range("Cut", "IGI", "TABLE_PC", 1, "Ideal", 53, 60);
    range("Cut", "IGI", "TABLE_PC", 2, "Excellent", 60, 70);
    range("Cut", "IGI", "CROWN_ANGLE_DEG", 2, "Excellent", 30, 40);
    resultTable("RoundCutSym", {"Cut_TABLE_PC", "Cut_CROWN_ANGLE_DEG"});
    reportDb.execute("CREATE TABLE Writes (Cells TEXT)");
    reportDb.execute(
        "CREATE TRIGGER Counted AFTER UPDATE ON RoundCutSym BEGIN INSERT INTO Writes VALUES "
        "(coalesce(new.Cut_TABLE_PC, '') || '/' || coalesce(new.Cut_CROWN_ANGLE_DEG, '') || '/' || "
        "coalesce(new.CUT_OVER, '')); END");
    const auto writes = [&] {
        db::Recordset rs;
        rs.open(reportDb, "SELECT Cells FROM Writes ORDER BY rowid");
        std::string out;
        for (; !rs.isEOF(); rs.moveNext()) out += rs.field(0).toText() + " ";
        reportDb.execute("DELETE FROM Writes");
        return out;
    };

    EXPECT_EQ(GetCutClass(program, "Cut", "IGI", 101), "Excellent");
    EXPECT_EQ(writes(), "Ideal/Excellent/Excellent ");
    reportDb.execute("UPDATE Round1 SET TABLE_PC = '65'");
    GetCutClass(program, "Cut", "IGI", 101);
    EXPECT_EQ(writes(), "Excellent/Excellent/Excellent ") << "the changed value of the next run";

    // The recut run ends at a range it cannot read: what it classed before is stored.
    range("Cut", "IGI", "CROWN_ANGLE_DEG", 1, "Broken", vb::Variant(vb::NullValue{}), 40);
    reportDb.execute("UPDATE RoundCutSym SET Cut_TABLE_PC = 'old', Cut_CROWN_ANGLE_DEG = 'old', CUT_OVER = 'old'");
    writes();
    RecutGetCutClass(program, "Cut", "IGI", 101);
    EXPECT_EQ(writes(), "Excellent/old/old ");
    EXPECT_EQ(t.dialogs.prompts().size(), 1u);

    classDb.execute("DELETE FROM CutData WHERE cName = 'Broken'");
    program.classifier.ShapeTables = {"RoundCutSym", "Round1", "Round2"};
    GetCutClass(program, "Cut", "IGI", 101);
    EXPECT_EQ(writes(), "Excellent/old/old Excellent/Excellent/old Excellent/Excellent/Excellent ");
}

TEST_F(RuleTableGrading, SpecialLaboratoriesOfTheMainGrader) {
    param("Cut", 1, "TABLE_PC");
    range("Cut", "GIA", "TABLE_PC", 1, "Ideal", 0, 100);
    range("Cut", "OPT.SYM", "TABLE_PC", 1, "Ideal", 0, 100);
    resultTable("RoundCutSym", {"Cut_TABLE_PC"});
    dataTable("Round3", {{"CROWN_AZIMUTH_DEV_IDEAL_DEG_1", "-0.4"}});
    dataTable("Round5", {{"CROWN_AZIMUTH_DEV_IDEAL_DEG_DEV", ""}});
    auto crownDeviation = [&] {
        db::Recordset rs;
        rs.open(reportDb, "SELECT CROWN_AZIMUTH_DEV_IDEAL_DEG_DEV FROM Round5");
        return rs.field(0).toText();
    };

    // "GIA" cut grading writes the GIA symmetry into the round stones' row and reads no rule table ...
    program.symmetry.SymDetailTable[22][4] = "GIA-E";
    EXPECT_EQ(GetCutClass(program, "Cut", "GIA", 101), "");
    EXPECT_EQ(cell("SYM_OVER"), "GIA-E");
    EXPECT_EQ(cell("Cut_TABLE_PC"), "(null)");
    // ... unless the option "Int" takes the plain road, which a value that is no
    // number does as well; symmetry grading ignores a numeric option.
    for (const char* option : {"1", "abc"}) {
        program.app.OptInt = option;
        reportDb.execute("UPDATE RoundCutSym SET Cut_TABLE_PC = NULL");
        GetCutClass(program, "Cut", "GIA", 101);
        EXPECT_EQ(cell("Cut_TABLE_PC"), "Ideal") << option;
    }
    program.app.OptInt = "1";
    GetCutClass(program, "Cut", "OPT.SYM", 101);
    EXPECT_EQ(crownDeviation(), "");

    // "OPT.SYM" cut grading refreshes the azimuth deviations before it grades.
    program.app.OptInt = "0";
    reportDb.execute("UPDATE RoundCutSym SET Cut_TABLE_PC = NULL");
    GetCutClass(program, "Cut", "OPT.SYM", 101);
    EXPECT_EQ(crownDeviation(), "0.4");
    EXPECT_EQ(cell("Cut_TABLE_PC"), "Ideal");
}

TEST_F(RuleTableGrading, ReportWindowExportLines) {
    auto& form = reportWindow();
    const auto file = t.home() / "Grade.txt";
    form.GradeFileStream.open(file, std::ios::binary | std::ios::trunc);
    param("Cut", 1, "TABLE_PC");
    param("Cut", 2, "CROWN_ANGLE_DEG");
    param("Cut", 3, "PAVILION_ANGLE_DEG");  // value 0: classed, as the window's pair rows class it
    range("Cut", "IGI", "TABLE_PC", 2, "Excellent", 50, 60);
    range("Cut", "IGI", "CROWN_ANGLE_DEG", 3, "Very Good", 30, 40, -1, 0);
    range("Cut", "IGI", "PAVILION_ANGLE_DEG", 1, "Ideal", -1, 1);

    EXPECT_EQ(form.GetCutClass_Velt("Cut", "IGI", 101), "");
    form.GetCutClass_Velt("Cut", "AGS", 7);  // no ranges at all
    classDb.execute("DELETE FROM Cut");      // the worst serial has no class row now
    EXPECT_THROW(form.GetCutClass_Velt("Cut", "IGI", 101), vb::Failure);
    form.GradeFileStream.close();
    EXPECT_EQ(t.read("Grade.txt"),
              "SERIAL=IGI_101\r\n"
              "IGI_CUT_TABLE_PC_=Excellent\r\n"
              "IGI_CUT_CROWN_ANGLE_DEG_=-\r\n"
              "IGI_CUT_PAVILION_ANGLE_DEG_=Ideal\r\n"
              "IGI_CUT_Over=Very Good\r\n"
              "SERIAL=AGS_7\r\n"
              "AGS_Cut_TABLE_PC_=-\r\n"
              "AGS_Cut_CROWN_ANGLE_DEG_=-\r\n"
              "AGS_Cut_PAVILION_ANGLE_DEG_=-\r\n"
              "AGS_CUT_Over=-\r\n"
              "SERIAL=IGI_101\r\n"
              "IGI_CUT_TABLE_PC_=Excellent\r\n"
              "IGI_CUT_CROWN_ANGLE_DEG_=-\r\n"
              "IGI_CUT_PAVILION_ANGLE_DEG_=Ideal\r\n");

    // A shape without parameter rows: the serial line and the overall line.
    form.GradeFileStream.open(file, std::ios::binary | std::ios::trunc);
    form.GradeShape = "Oval";
    form.GetCutClass_Velt("Sym", "OPT.SYM", 101);
    form.GradeFileStream.close();
    EXPECT_EQ(t.read("Grade.txt"), "SERIAL=OPT.SYM_101\r\nOPT.SYM_SYM_Over=-\r\n");
}

}  // namespace
}  // namespace facetrix
