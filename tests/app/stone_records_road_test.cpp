// What the start-up road stores for the stone: each record holds this stone's values and
// each laboratory's row its own grade, on the installed grading data.

#include <gtest/gtest.h>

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
