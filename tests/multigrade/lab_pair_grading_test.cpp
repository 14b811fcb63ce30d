// Grading the chosen laboratory pair into its row in either window, the main window's
// laboratory lists and the report window's shape context.

#include "multigrade/lab_pair_grading.h"

#include "app/frmgrading.h"
#include "common/app_state.h"
#include "common/classifier_state.h"
#include "common/laboratory.h"
#include "common/symmetry_state.h"
#include "forms/forms.h"
#include "grading/lab_results.h"
#include "multigrade/multigrade_fixture.h"
#include "multigrade/multigrade_state.h"
#include "support/database_dump.h"
#include "vb/step.h"

namespace facetrix::testing {
namespace {

using LabPairTest = MultigradeTest;

TEST_F(LabPairTest, ARoundStonesPairGetsOneRowFromItsCutLaboratory) {
    struct Case {
        const char* cut;
        const char* sym;
        const char* cutLab;  // the row's CUT_LAB
        bool writerRow;      // a fixed laboratory's writer filled the sub-grades
    };
    const Case cases[] = {
        {"AGSGOLD", "IGI", "AGS GOLD", true},
        {"HRD-2009", "IGI", "HRD-2009", true},
        {"IGI", "IGI", "IGI", false},  // graded "Ideal" and the like
        {"ags", "IGI", "ags", false},  // keys are matched exactly: a rule-table laboratory
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cut);
        shownResult(program, lab::UserLab).grade = "unchanged";
        choosePair(c.cut, c.sym);
        GetCutSymGradeIvro(program);
        EXPECT_EQ(rids(), std::vector<int>{101});
        EXPECT_EQ(cell("CUT_LAB"), c.cutLab);
        EXPECT_EQ(cell("SYM_LAB"), c.sym);
        EXPECT_NE(cell("SYM_OVER"), "(null)");  // the rule tables graded the symmetry
        EXPECT_EQ(userData("CUT_LAB"), std::vector<std::string>{c.cut});
        EXPECT_EQ(userData("SYM_LAB"), std::vector<std::string>{c.sym});
        EXPECT_EQ(program.forms.get<frmgrading>(program).showReportAgainButton.Caption(), "Load Reports");
        EXPECT_EQ(program.multigrade.CurrentGradeRid, 101);
        EXPECT_EQ(program.multigrade.CurrentCutLab, c.cut);
        // A pair's row leaves the user laboratory's grade as its own grading left it.
        EXPECT_EQ(shownResult(program, lab::UserLab).grade, "unchanged");
        if (c.writerRow) {
            EXPECT_NE(cell("CUT_GIRDLE_WIDE_BONE"), "(null)");
        } else {
            EXPECT_EQ(cell("CUT_GIRDLE_WIDE_BONE"), "(null)");
            if (std::string(c.cut) == "IGI") {
                EXPECT_NE(cell("CUT_OVER"), "-");
            }
        }
    }
}

TEST_F(LabPairTest, TheSymmetryStepFollowsTheSymmetryKey) {
    // "OPT.SYM": the optical deviations are computed before the rule tables grade them.
    choosePair("GIA", "OPT.SYM");
    GetCutSymGradeIvro(program);
    EXPECT_EQ(cell("CROWN_AZIMUTH_DEV_IDEAL_DEG_DEV", 101, "Round5"), "0.4");
    EXPECT_NE(cell("Sym_CROWN_AZIMUTH_DEV_IDEAL_DEG_DEV"), "(null)");

    // "GIA": the GIA symmetry table computed and written into the row, no rule-table symmetry.
    program.symmetry.SymDetailTable[22][4].clear();
    choosePair("AGS", "GIA");
    GetCutSymGradeIvro(program);
    EXPECT_NE(program.symmetry.SymDetailTable[22][4], "");
    EXPECT_EQ(cell("SYM_OVER"), program.symmetry.SymDetailTable[22][4]);
    EXPECT_EQ(cell("Sym_CROWN_AZIMUTH_DEV_IDEAL_DEG_DEV"), "(null)");
}

TEST_F(LabPairTest, AnotherGradingOfThePairReplacesItsRow) {
    choosePair("GIA", "IGI");
    GetCutSymGradeIvro(program);
    choosePair("IGI", "IGI");
    GetCutSymGradeIvro(program);
    EXPECT_EQ(cutLabs(), std::vector<std::string>{"IGI"});
}

TEST_F(LabPairTest, OtherShapesGetARuleTableRowWhateverTheCutKey) {
    program.classifier.GradeShape = "Oval";
    program.classifier.ResultTable = "FancyRoundCutSym";
    reports.execute("INSERT INTO FancyRoundCutSym (RID) VALUES (101)");  // the import's empty row
    choosePair("AGS", "IGI");
    GetCutSymGradeIvro(program);
    EXPECT_EQ(cutLabs("FancyRoundCutSym"), std::vector<std::string>{"AGS"});
    EXPECT_EQ(cell("CUT_OVER", 101, "FancyRoundCutSym"), "-");  // no rules for the shape
    EXPECT_EQ(cell("CUT_GIRDLE_WIDE_BONE", 101, "FancyRoundCutSym"), "(null)");
    EXPECT_TRUE(rids().empty());
}

TEST_F(LabPairTest, WithoutAResultTableOnlyThePairIsRecorded) {
    program.classifier.ResultTable.clear();
    reports.execute("INSERT INTO UserData (RID) VALUES (101)");
    choosePair("O'Brien", "IGI");
    GetCutSymGradeIvro(program);
    EXPECT_TRUE(rids().empty());
    // Every row, and a key with an apostrophe is stored as it stands.
    EXPECT_EQ(userData("CUT_LAB"), (std::vector<std::string>{"O'Brien", "O'Brien"}));
}

TEST_F(LabPairTest, TheReportWindowTakesItsShapeContextFromUserDataAndTheMap) {
    struct Case {
        const char* shape;
        const char* map;  // nullptr: no map beside the program
        const char* table;
        const char* firstDataTable;
    };
    const Case cases[] = {
        {"Oval", "Brilliant~RoundCutSym\r\nOval~FancyRoundCutSym\r\n", "FancyRoundCutSym", "FancyRound1"},
        {"Hexagon", "Brilliant~RoundCutSym\r\n", "PrinceCutSym", "Prince1"},
        {"Brilliant", "\r\nnotes\r\nBrilliant~RoundCutSym\r\n", "RoundCutSym", "Round1"},
        {"Brilliant", "Brilliant~\r\n", "", "before"},
        {"Brilliant", nullptr, "", "before"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.shape) + " / " + (c.map ? c.map : "no map"));
        reports.execute("UPDATE UserData SET SHAPE = ?", {c.shape});
        if (c.map)
            t.write("Shapes.txt", c.map);
        else
            std::filesystem::remove(t.home() / "Shapes.txt");
        ReportForm& form = reportWindow();
        form.ShapeTables = {"before"};
        form.ResultTable = "before";
        vb::firstFailureEnds([&] { form.loadShapeContext(); });
        EXPECT_EQ(form.GradeShape, c.shape);
        EXPECT_EQ(form.ResultTable, c.table);
        EXPECT_EQ(form.ShapeTables.front(), c.firstDataTable);
    }
}

// The report window grades another shape's pair into the pair's own row, as the main
// window does, and leaves the other rows; GIA's symmetry, a round stone's, writes nothing
// there nor into the round stone's result row.
TEST_F(LabPairTest, TheReportWindowGradesAnotherShapesPairIntoItsOwnRow) {
    reportWindow().Load();  // its load runs the window's own road, which records the stone's shape
    reports.execute("UPDATE UserData SET SHAPE = 'Oval'");
    reports.execute("CREATE TABLE LabAliases (Alias TEXT, Code TEXT)");  // the pairs' rows are told apart
    reports.execute("DELETE FROM FancyRoundCutSym");
    reports.execute("INSERT INTO FancyRoundCutSym (RID, CUT_LAB, CUT_OVER) VALUES (101, 'IGI', 'Excellent')");
    reports.execute("DELETE FROM RoundCutSym");
    reports.execute("INSERT INTO RoundCutSym (RID, CUT_LAB, sym_Over) VALUES (101, 'GIA', 'GIA-E')");
    const auto round = dumpDatabase(t.home() / "Reports.mdb", {"RoundCutSym", "YK08_FACETWARE", "GIA_Facetware_SYM"});
    reportWindow("AGS", "GIA").GetCutSymGradeIvro();
    EXPECT_EQ(rids("FancyRoundCutSym"), (std::vector<int>{101, 102}));
    EXPECT_EQ(cell("CUT_OVER", 101, "FancyRoundCutSym"), "Excellent");
    EXPECT_EQ(cell("CUT_LAB", 102, "FancyRoundCutSym"), "AGS");
    EXPECT_EQ(cell("SYM_OVER", 102, "FancyRoundCutSym"), "(null)");
    EXPECT_EQ(reportWindow().loadReportsButton.Caption(), "Load Reports");
    EXPECT_EQ(userData("CUT_LAB"), std::vector<std::string>{"AGS"});
    // IGI's own row, 101 in both tables.
    reportWindow("IGI", "GIA").GetCutSymGradeIvro();
    EXPECT_EQ(rids("FancyRoundCutSym"), (std::vector<int>{101, 102}));
    EXPECT_EQ(cell("SYM_LAB", 101, "FancyRoundCutSym"), "GIA");
    EXPECT_EQ(dumpDatabase(t.home() / "Reports.mdb", {"RoundCutSym", "YK08_FACETWARE", "GIA_Facetware_SYM"}).rows,
              round.rows);
}

TEST_F(LabPairTest, TheReportWindowsRoundStoneRowComesFromTheWriter) {
    reports.execute("INSERT INTO RoundCutSym (RID, CUT_LAB) VALUES (101, 'import')");
    reportWindow("AGS", "IGI").GetCutSymGradeIvro();
    EXPECT_EQ(cutLabs(), std::vector<std::string>{"AGS"});
    EXPECT_NE(cell("CUT_OVER"), "-");
    EXPECT_NE(cell("CUT_CULET_MM_DESC"), "-");
}

TEST_F(LabPairTest, TheLaboratoryListsAreThoseOfTheStonesShape) {
    classes.close();
    LoadLabLists(program);
    frmgrading& w = program.forms.get<frmgrading>(program);
    EXPECT_TRUE(classes.isOpen());
    EXPECT_EQ(w.cboCutLab.ListCount(), 8);
    EXPECT_EQ(w.cboCutLab.List(0), "AGS");
    EXPECT_EQ(w.cboSymLab.ListCount(), 3);
    EXPECT_EQ(w.cboSymLab.List(2), "OPT.SYM");

    program.app.ctype = "Oval";
    LoadLabLists(program);
    EXPECT_EQ(program.classifier.GradeShape, "Oval");
    EXPECT_EQ(w.cboCutLab.ListCount(), 1);  // IGI grades ovals
    program.app.ctype = "Pear";
    LoadLabLists(program);
    EXPECT_EQ(w.cboCutLab.ListCount(), 0);

    std::filesystem::remove(t.home() / "Class.mdb");
    program.app.ctype = "Brilliant";
    LoadLabLists(program);
    ASSERT_EQ(t.dialogs.messages().size(), 1u);
    EXPECT_FALSE(t.dialogs.messages()[0].title.has_value());
}

}  // namespace
}  // namespace facetrix::testing
