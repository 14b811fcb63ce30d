// The main window's shape context and the values of rule parameters by name.
#include "classifier/shape_context.h"

#include "classifier_fixture.h"
#include "common/app_state.h"
#include "common/classifier_state.h"
#include "common/reportdb_state.h"
#include "common/symmetry_state.h"
#include "forms/forms.h"
#include "forms/windows/report_form.h"
#include "input/input_state.h"

#include <gtest/gtest.h>

namespace facetrix {
namespace {

using ShapeContext = testing::ClassifierTest;

// Runs the laboratory click handler and the named-value lookups against a temporary home folder
// and reports database. The click takes the shape from the application state, finds its result
// table in shapes.TXT and leaves the list of data tables that later lookups search in order. The
// lookups answer from computed values first, then from those tables, and give an empty text when
// neither has the name. The recut lookup and the report window follow narrower rules of their own.
TEST_F(ShapeContext, MapNamesTheResultTableAndTheShapePicksTheDataTables) {
    auto& c = program.classifier;
    t.write("shapes.TXT", "Brilliant~RoundCutSym\r\nSquare Radiant~PrinceCutSym\r\n");
    program.app.ctype = "Square Radiant";
    cmbLabs1_Click(program);
    EXPECT_EQ(c.GradeShape, "Square Radiant");
    EXPECT_EQ(c.ResultTable, "PrinceCutSym");
    EXPECT_EQ(c.ShapeTables.size(), 11u);

    // No item for the shape: no result table, and the data tables stay.
    program.app.ctype = "Oval";
    cmbLabs1_Click(program);
    EXPECT_EQ(c.GradeShape, "Oval");
    EXPECT_EQ(c.ResultTable, "");
    EXPECT_EQ(c.ShapeTables.front(), "Prince1");

    // Nor when the map is gone.
    std::filesystem::remove(t.home() / "shapes.TXT");
    program.app.ctype = "Brilliant";
    cmbLabs1_Click(program);
    EXPECT_EQ(c.ResultTable, "");
    EXPECT_EQ(c.GradeShape, "Brilliant");
}

// The list order decides: TABLE_PC is 56.3 from Round1, not 99 from Round2. NoSuchTable and the
// rowless Round3 are passed over without an error.
TEST_F(ShapeContext, ValuesComeFromComputedNamesThenTheFirstTableWithTheColumn) {
    dataTable("Round1", {{"TABLE_PC", "56.3"}, {"CULET_PC", "N/A"}, {"calc_crn", "12"}});
    dataTable("Round2", {{"TABLE_PC", "99"}, {"GIRDLE_WIDE_BONE", "3.36"}, {"LGM", "1"}, {"Calc_Crn", "13"}});
    reportDb.execute("CREATE TABLE Round3 (EMPTY_COLUMN TEXT)");
    program.input.LgmValue = "75.3";
    program.symmetry.SymmetryDetails[55] = "0.37";
    program.reportdb.Calc_Crn = 34.48;
    program.reportdb.Calc_Grd = 3.4f;
    program.classifier.ShapeTables = {"NoSuchTable", "Round3", "Round1", "Round2"};
    struct Case {
        const char* name;
        const char* value;
    };
    // Computed names match by letter case, columns do not: Calc_Crn gives the computed 34.48,
    // while CALC_CRN falls through to Round1's calc_crn column and gives 12. Calc_Grd is a single
    // and must print as 3.4, without the digits that widening it to a double would add.
    const Case cases[] = {
        {"TABLE_PC", "56.3"}, {"GIRDLE_WIDE_BONE", "3.36"}, {"CULET_PC", "N/A"},
        {"EMPTY_COLUMN", ""}, {"NO_SUCH_KEY", ""},          {"TABLE_PC; drop", ""},
        {"LGM", "75.3"},      {"LGM_DEV", "0.37"},          {"Calc_Crn", "34.48"},
        {"Calc_Tbl", ""},     {"Calc_Grd", "3.4"},          {"CALC_CRN", "12"},
    };
    db::TableColumns runColumns;  // as a grading run reads them: each table's columns once
    for (const auto& c : cases) {
        EXPECT_EQ(GetForCutSymDef(program, c.name), c.value) << c.name;
        EXPECT_EQ(GetForCutSymDef(program, c.name, &runColumns), c.value) << c.name << " (kept columns)";
    }

    // The report window computes only the LGM names; it reads its "Calc_" values from its tables.
    auto& form = program.forms.get<ReportForm>(program);
    form.OwnReportConnection.open(t.home() / "Reports.mdb");
    // Round2 has an LGM column holding 1, yet the window must still answer 75.3 from the input.
    form.ShapeTables = {"Round1", "Round2"};
    EXPECT_EQ(form.GetForCutSymDef("Calc_Crn"), "12");
    EXPECT_EQ(form.GetForCutSymDef("LGM"), "75.3");
    form.ShapeTables = {"Round2"};
    EXPECT_EQ(form.GetForCutSymDef("Calc_Crn"), "13");
}

// The recut lookup must not fall back: the empty LGM stays empty although the input holds 75.3,
// and CROWN_ANGLE_DEG, present only in Round1, is not found. A dropped recut table gives an empty
// text, not a failure.
TEST_F(ShapeContext, RecutValuesComeFromTheRecutModelOnly) {
    dataTable("RecutRound1", {{"TABLE_PC", "57"}, {"LGM", ""}});
    dataTable("Round1", {{"CROWN_ANGLE_DEG", "34.5"}});
    program.input.LgmValue = "75.3";
    EXPECT_EQ(RecutGetForCutSymDef(program, "TABLE_PC"), "57");
    EXPECT_EQ(RecutGetForCutSymDef(program, "LGM"), "");
    EXPECT_EQ(RecutGetForCutSymDef(program, "CROWN_ANGLE_DEG"), "");
    reportDb.execute("DROP TABLE RecutRound1");
    EXPECT_EQ(RecutGetForCutSymDef(program, "TABLE_PC"), "");
}

}  // namespace
}  // namespace facetrix
