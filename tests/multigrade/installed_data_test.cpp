// The installed reports database as the gradings use it: the grade data in the column
// order the writers read, the columns they write, and copy tables that match the result
// tables they copy.

#include "classifier/shape_context.h"
#include "common/app_state.h"
#include "common/classifier_state.h"
#include "engines/ags_engines.h"
#include "engines/engine_state.h"
#include "multigrade/lab_pair_grading.h"
#include "multigrade/multi_grading.h"
#include "multigrade/multigrade_fixture.h"
#include "platform/text_case.h"
#include "reportdb/scan_import.h"

#include <algorithm>

namespace facetrix::testing {
namespace {

class InstalledReportsTest : public ::testing::Test {
protected:
    void SetUp() override { reports.open(std::filesystem::path(FACETRIX_BUILT_HOME) / "Reports.mdb"); }
    bool has(const std::string& table, const std::string& column) {
        const auto names = reports.columnNames(table);
        return std::any_of(names.begin(), names.end(),
                           [&](const std::string& n) { return platform::equalsIgnoreCase(n, column); });
    }
    db::Connection reports;
};

TEST_F(InstalledReportsTest, TheCopyTablesHaveTheColumnsOfTheResultTables) {
    for (int n = 1; n <= 6; ++n) {
        const std::string k = std::to_string(n);
        EXPECT_EQ(reports.columnNames("Roundcutsym_" + k), reports.columnNames("RoundCutSym")) << n;
        EXPECT_EQ(reports.columnNames("FancyRoundcutsym_" + k), reports.columnNames("FancyRoundCutSym")) << n;
    }
}

TEST_F(InstalledReportsTest, TheGradeDataAndResultTablesServeTheWriters) {
    if (!reports.hasTable("Round1")) GTEST_SKIP() << "the stone tables come with the import's tables";
    for (const char* query : {"GradeData", "RecutGradeData"}) {
        SCOPED_TRACE(query);
        db::Recordset rs;
        rs.open(reports, std::string("Select * from ") + query);
        ASSERT_GE(rs.fieldCount(), 11);
        EXPECT_EQ(rs.fieldName(9), "DEPTH_GIRDLE_FACET");
        EXPECT_EQ(rs.fieldName(10), "STAR_RATIO_PC");
        // Every column is a key a round brilliant's export is refused without: the writers
        // and the grade export would grade a missing one as 0.
        EXPECT_EQ(rs.fieldNames(), kGradeDataColumns);
    }
    const char* written[] = {"CUT_LAB",
                             "SYM_LAB",
                             "CUT_OVER",
                             "SYM_OVER",
                             "CUT_GIRDLE_WIDE_BONE",
                             "CUT_DEPTH_GIRDLE_FACET",
                             "CUT_STAR_ANGLE_DEG",
                             "CUT_CULET_MM_DESC",
                             "CUT_FW_GIRDLE_VALUE",
                             "GIRDLE_TYPE_DEV",
                             "DIG_PAINT_SUMClass"};
    for (const char* table : {"RoundCutSym", "FancyRoundCutSym", "PrinceCutSym", "RecutRoundCutSym"})
        for (const char* column : written) EXPECT_TRUE(has(table, column)) << table << "." << column;
}

// The sample export imported into the installed reports database, then graded under the
// chosen pair and every pair of its shape.
TEST_F(MultigradeTest, TheImportedStoneIsGradedUnderEveryPairOfItsShape) {
    reports.close();
    std::filesystem::copy_file(std::filesystem::path(FACETRIX_BUILT_HOME) / "Reports.mdb", t.home() / "Reports.mdb",
                               std::filesystem::copy_options::overwrite_existing);
    reports.open(t.home() / "Reports.mdb");
    reports.execute("PRAGMA synchronous=OFF");
    program.app.ctype = "Brilliant";
    LoadPolishData(program);
    cmbLabs1_Click(program);
    ASSERT_EQ(program.classifier.ResultTable, "RoundCutSym");
    choosePair("AGS", "GIA");
    GetCutSymGradeIvro(program);
    EXPECT_EQ(cutLabs(), std::vector<std::string>{"AGS"});
    EXPECT_EQ(userData("CUT_LAB"), std::vector<std::string>{"AGS"});

    // The AGS row grades what the grade data presents, its lower half and star included.
    db::Recordset gd;
    gd.open(reports, "Select * from GradeData");
    auto v = [&gd](int i) { return gd.field(i).isNull() ? std::string("0") : gd.field(i).toText(); };
    MainAGS ags(program.engines.databases());
    const std::string grade =
        ags.FindGrade(v(0), v(1), v(2), v(3), v(4), v(5), v(6), v(7), v(11), v(12), v(8), v(14), v(9), v(10));
    EXPECT_NE(grade, "");
    EXPECT_EQ(cell("CUT_OVER"), grade);

    MULTIGRADE(program);
    // One pair per cut laboratory; the fixed laboratories' rows carry their display names.
    EXPECT_EQ(cutLabs(),
              (std::vector<std::string>{"GIA", "AGS", "IGI", "USERLAB", "AGS GOLD", "HRD HA", "HRD-2009", "IIDGR"}));
    EXPECT_NE(cell("CUT_OVER", 101), "");
    EXPECT_EQ(cutLabs("Roundcutsym_2"), std::vector<std::string>{"AGS"});
    EXPECT_EQ(cell("CUT_OVER", 102, "Roundcutsym_2"), grade);
}

}  // namespace
}  // namespace facetrix::testing
