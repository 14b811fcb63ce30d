// The installed reports database as the gradings use it: the grade data in the column
// order the writers read, the columns they write, and copy tables that match the result
// tables they copy.

#include <algorithm>

#include "multigrade/multigrade_fixture.h"
#include "platform/text_case.h"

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
        for (const std::string& column : kGradeDataColumns) EXPECT_TRUE(rs.hasField(column)) << column;
    }
    const char* written[] = {"CUT_LAB", "SYM_LAB", "CUT_OVER", "SYM_OVER", "CUT_GIRDLE_WIDE_BONE",
                             "CUT_DEPTH_GIRDLE_FACET", "CUT_STAR_ANGLE_DEG", "CUT_CULET_MM_DESC",
                             "CUT_FW_GIRDLE_VALUE", "GIRDLE_TYPE_DEV", "DIG_PAINT_SUMClass"};
    for (const char* table : {"RoundCutSym", "FancyRoundCutSym", "PrinceCutSym", "RecutRoundCutSym"})
        for (const char* column : written) EXPECT_TRUE(has(table, column)) << table << "." << column;
}

}  // namespace
}  // namespace facetrix::testing
