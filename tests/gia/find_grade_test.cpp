// The GIA-family engine object: a whole grading of the sample stone under both
// laboratories, how FindGrade stores its inputs, and a missing grading database.

#include "common/gia_result.h"
#include "engines/gia/gia_state.h"
#include "gia/gia_test_program.h"

#include <gtest/gtest.h>

namespace facetrix {
namespace {

TEST(FindGrade, GradesTheWellCutStoneExcellentUnderBothLaboratories) {
    test::GiaTestProgram t;
    MainGIA& gia = t.program.gia.GIAEngine(t.program);
    EXPECT_EQ(t.grade(gia), "GIA-E");
    EXPECT_EQ(gia.ClassGIA, "0");
    EXPECT_EQ(gia.Class, "0");
    EXPECT_EQ(gia.TBCClass, "GIA-E");
    EXPECT_EQ(gia.StarSerial, "0");
    EXPECT_EQ(gia.LowerSerial, "0");
    EXPECT_EQ(gia.CuletDesc, "NON");
    EXPECT_EQ(gia.FinalGrdDesc, "THIN - MEDIUM");
    EXPECT_EQ(gia.FinalGrdClass, "GIA-E");
    EXPECT_EQ(t.program.gia.result.notes.girdleClass, "GIA-E");
    EXPECT_EQ(t.program.gia.GiaCutSerial, 0);
    EXPECT_EQ(t.program.gia.GiaCutColor, "5287936");  // 0 + 256 x 176 + 65536 x 80
    EXPECT_EQ(t.program.gia.result.notes.gridClass, "GIA-E");
    EXPECT_EQ(giaWindow(t.program).toolTip("FinalGrade"), "Final Cut Grade-YK08_GIA_A_OVERALL");
    EXPECT_EQ(giaWindow(t.program).toolTip("pat_grade"), "\r\n\r\n\r\n");

    MainIIDGR& iidgr = t.program.gia.IIDGREngine(t.program);
    EXPECT_EQ(t.grade(iidgr), "Excellent");
    EXPECT_EQ(iidgr.TableClass, "Excellent");
    EXPECT_EQ(iidgr.PavlionAngleSerial, "0");
    EXPECT_EQ(iidgr.BoneDesc, "SLIGHTLY THICK");  // a bone girdle of 3.48 %, measured at a hill
    EXPECT_EQ(iidgr.ClassGIA, "0");
    EXPECT_EQ(iidgr.Class, "0");
    EXPECT_TRUE(t.dialogs.calls().empty());
}

TEST(FindGrade, StoresItsInputsAsNumberTexts) {
    test::GiaTestProgram t;
    MainGIA& gia = t.program.gia.GIAEngine(t.program);
    struct Case {
        const char* table;
        const char* star;
        const char* crownPaint;
        const char* digPaint;
        const char* tableField;
        double starFacet;
        const char* crownField;
        const char* dig;
        const char* eDig;
    };
    const Case cases[] = {
        {"57.5", "62.5", "-3.4", "-1.2", "58", 65, "3.4", "-1.2", "1.2"},
        {"57.49", "62.4", "0.3", "0", "57", 60, "0.3", "0", "0"},
        {"57", "-", "-", "-", "57", 0, "0", "0", "0"},
    };
    for (const auto& c : cases) {
        gia.FindGrade(c.table, "40.8", "34.5", "3.28", "3.52", "1.15", "1.75", "3.24", "3.48", "0.2", "-1.59", "78",
                      c.star, "0.05", "0.2", c.crownPaint, "61.49", c.digPaint, "2.51", "61");
        EXPECT_EQ(gia.Table, c.tableField) << c.table;
        EXPECT_EQ(gia.StarFacetValue, c.starFacet) << c.star;
        EXPECT_EQ(gia.DIG_PAINT_CRN, c.crownField) << c.crownPaint;
        EXPECT_EQ(gia.DigPaint, c.dig) << c.digPaint;
        EXPECT_EQ(gia.eDigPaint, c.eDig) << c.digPaint;
    }
}

TEST(FindGrade, OnlyTheIidgrEngineClearsThePaintingSum) {
    test::GiaTestProgram t;
    MainGIA& gia = t.program.gia.GIAEngine(t.program);
    MainIIDGR& iidgr = t.program.gia.IIDGREngine(t.program);
    gia.DIG_PAINT_SUM = iidgr.DIG_PAINT_SUM = "7";
    t.grade(gia);
    t.grade(iidgr);
    EXPECT_EQ(gia.DIG_PAINT_SUM, "7");
    EXPECT_EQ(iidgr.DIG_PAINT_SUM, "0");
}

// Every grading opens the database again; the operator is told once per run.
TEST(FindGrade, MissingGradingDatabaseGivesNoGradeAndTellsOnce) {
    test::GiaTestProgram t;
    std::filesystem::remove(t.home / "GIA2006.mdb");
    MainGIA& gia = t.program.gia.GIAEngine(t.program);
    gia.Class = "3";
    EXPECT_EQ(t.grade(gia), "");
    EXPECT_EQ(t.grade(gia), "");
    EXPECT_EQ(gia.Class, "3");
    EXPECT_EQ(t.dialogs.prompts(), (std::vector<std::string>{"GIA2006 CLASS Database not found"}));
}

}  // namespace
}  // namespace facetrix
