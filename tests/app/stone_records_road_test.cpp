// What the start-up road stores for the stone: each record holds this stone's values and
// each laboratory's row its own grade, on the installed grading data.

#include <gtest/gtest.h>

#include "forms/windows/report_form.h"
#include "graded_home.h"
#include "support/sql_script.h"

using namespace facetrix;
using facetrix::testing::GradedHome;

// The multi-grading's IIDGR row carries IIDGR's grade, not the one the main window shows
// for the selected laboratory.
TEST(StoneRecordsRoad, TheMultiGradingsIidgrRowCarriesIidgrsOwnGrade) {
    GradedHome t("older_generation.txt");
    sqlScript(t.home() / "Class.mdb",
              "INSERT INTO MultiData (Shape, CutLab, SymLab) SELECT 'Brilliant', 'IIDGR', 'GIA' WHERE NOT EXISTS "
              "(SELECT 1 FROM MultiData WHERE Shape = 'Brilliant' AND CutLab = 'IIDGR');");
    t.setSetting("SOFTWARE\\Brillora\\Settings", "LastSelLab", "0");
    t.road();
    ASSERT_EQ(t.window().FinalGrade.Caption(), "0 Ideal");
    const std::string iidgr = t.reportRow("YK08_IIDGR")["A_OVERALL"];
    EXPECT_EQ(iidgr, "Excellent");
    const auto rows = t.reportRows("select CUT_OVER from RoundCutSym where CUT_LAB = 'IIDGR'");
    ASSERT_FALSE(rows.empty());
    for (const auto& row : rows) EXPECT_EQ(row.at("CUT_OVER"), iidgr);
}

// A fancy stone's symmetry is graded from its own deviations, in the result table and in
// "Grade.txt" alike.
TEST(StoneRecordsRoad, AFancyStonesSymmetryIsGradedFromItsDeviations) {
    struct Case {
        const char* key;  // a deviation given another value, "" for the sample's
        const char* value;
        const char* symmetry;
    };
    const Case cases[] = {
        {"", "", "Excellent"},
        {"TABLE_PC_DEV", "7.00", "Fair"},
        {"PAVILION_ANGLE_DEG_DEV", "2.00", "Good"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        GradedHome t("oval.txt");
        if (*c.key) t.setKey(c.key, c.value);
        t.options({{"ExCutSym", "1"}});
        t.road();
        const auto rows = t.reportRows("select SYM_LAB, SYM_OVER from FancyRoundCutSym");
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows.front().at("SYM_LAB"), "IGI");
        EXPECT_EQ(rows.front().at("SYM_OVER"), c.symmetry);
        t.program.forms.get<ReportForm>(t.program).GradeFileStream.flush();  // held open by the window
        const std::string grades = t.read("Grade.txt");
        EXPECT_NE(grades.find(std::string("IGI_SYM_Over=") + c.symmetry + "\r\n"), std::string::npos) << grades;
        if (*c.key) {
            const std::string line = "IGI_SYM_" + std::string(c.key) + "_=" + std::string(c.symmetry) + "\r\n";
            EXPECT_NE(grades.find(line), std::string::npos) << grades;
        }
    }
}
