// The HRD Hearts & Arrows and HRD 2009 engines.
#include "common/lab_result.h"
#include "common/laboratory.h"
#include "engine_fixture.h"
#include "platform/db/connection.h"
#include "result_checks.h"
#include "sample_stones.h"
#include "vb/number.h"

#include <gtest/gtest.h>

namespace facetrix {
namespace {

TEST(HeartsArrowsEngine, RoundsItsAnglesAndRefillsTheWorkTableForTheTable) {
    EngineFixture f;
    f.installAll();
    auto& ha = f.state.HAEngine();
    SampleStone s = kWellCut;
    s.table = "56.5";
    s.pavilion = "40.75";
    s.crown = "34.45";
    s.star = "62.4";
    EXPECT_EQ(grade(ha, s), "Excellent");
    EXPECT_EQ(ha.result[gradeItem::Table].value, "57");
    EXPECT_EQ(ha.LastTable, "57");
    EXPECT_EQ(ha.result[gradeItem::PavilionAngle].value, "40.8");
    EXPECT_EQ(ha.result[gradeItem::CrownAngle].value, "34.5");
    EXPECT_EQ(ha.StarFacetValue, 60);
    EXPECT_EQ(ha.LowerFacetValue, 0);
    EXPECT_EQ(ha.result[gradeItem::Star].serial, "");
    EXPECT_EQ(ha.result[gradeItem::Star].name, "");
    db::Recordset rs;
    rs.open(f.dbs().labConnection(3), "SELECT count(*), min(\"Table\"), max(\"Table\") FROM AGS");
    EXPECT_GT(rs.field(0).toNumber(), 0);
    EXPECT_EQ(rs.field(1).toNumber(), 57);
    EXPECT_EQ(rs.field(2).toNumber(), 57);

    s.star = "62.5";
    s.table = "57.4";
    grade(ha, s);
    EXPECT_EQ(ha.StarFacetValue, 65);
}

// One grading fills the graded sub-grades of the result, the worst of them the class.
TEST(HeartsArrowsEngine, ClassIsTheWorstOfProportionAndSubGrades) {
    EngineFixture f;
    f.installAll();
    auto& ha = f.state.HAEngine();
    SampleStone s = kWellCut;
    s.lowerLength = "71";  // lower halves: Very Good
    ASSERT_EQ(grade(ha, s), "Very Good");
    const LabResult& r = ha.result;
    EXPECT_EQ(r.lab, lab::HRDHeartsArrows);
    EXPECT_EQ(r.serial, "1");
    expectGraded(r, {{gradeItem::Proportions, "0", "Excellent"},
                     {gradeItem::LowerHalf, "1", "Very Good"},
                     {gradeItem::GirdleBezel, "0", "Excellent"},
                     {gradeItem::GirdleNarrow, "0", "Excellent"},
                     {gradeItem::Culet, "0", "Excellent"}});
    // The overall colour is the colour of the worst sub-grade's class.
    EXPECT_EQ(r.colour, r[gradeItem::LowerHalf].colour);
    EXPECT_NE(r.colour, r[gradeItem::Proportions].colour);
    EXPECT_EQ(r[gradeItem::GirdleBezel].word, "MEDIUM");
    EXPECT_FALSE(r[gradeItem::Culet].word.empty());
    EXPECT_TRUE(r[gradeItem::Star].name.empty());  // the laboratory grades no star

    s.crown = "30.0";  // no row for this pair: the worst class
    EXPECT_EQ(grade(ha, s), "Unusual");
    EXPECT_EQ(r[gradeItem::Proportions].serial, "3");
}

// A grading that fails on a missing band table empties every result, not just the ones
// it reached, and the inputs it stored.
TEST(HeartsArrowsEngine, AFailedGradingEmptiesEveryResult) {
    EngineFixture f;
    f.installAll();
    auto& ha = f.state.HAEngine();
    ASSERT_EQ(grade(ha, kPoor), "Unusual");
    const LabResult& r = ha.result;
    ASSERT_NE(ha.StarFacetValue, 0);
    {
        db::Connection con;
        con.open(f.home.path() / "HA2008.mdb");
        con.execute("DROP TABLE CULET");
    }
    EXPECT_EQ(grade(ha, kWellCut), "");
    EXPECT_EQ(r.lab, lab::HRDHeartsArrows);
    EXPECT_EQ(r.serial, "");
    EXPECT_EQ(r.colour, "");
    for (int i = 0; i < gradeItem::kCount; ++i) {
        const SubGrade& g = r.items[i];
        SCOPED_TRACE(i);
        for (const std::string* text : {&g.value, &g.serial, &g.name, &g.colour, &g.word, &g.wordColour})
            EXPECT_EQ(*text, "");
    }
    EXPECT_EQ(ha.StarFacetValue, 0);
}

TEST(Hrd2009Engine, GradesFourteenParametersWithoutRounding) {
    EngineFixture f;
    f.installAll();
    auto& hrd = f.state.HRD2009Engine();
    SampleStone s = kWellCut;
    s.table = "57.4";
    s.crown = "34.3";
    s.pavilion = "40.9";
    s.kozibe = "-1.2";
    EXPECT_EQ(grade(hrd, s), "Very Good");
    EXPECT_EQ(hrd.Table, "57.4");
    EXPECT_EQ(hrd.SumAB, "75.2");
    EXPECT_EQ(hrd.Kozibe, "-1.2");
    EXPECT_EQ(hrd.KozibeSerial, "1") << "graded by its absolute value";
    EXPECT_EQ(hrd.ClassHRD09, "1");
    EXPECT_EQ(hrd.KozibeClass, "Very Good");
    EXPECT_EQ(hrd.TableClass, "Excellent");
    EXPECT_EQ(hrd.CuletDesc, "NON");
    for (const std::string* unfilled : {&hrd.ClassHRD09Serial, &hrd.BoneMin, &hrd.BoneDescColor, &hrd.GirdleDescColor})
        EXPECT_EQ(*unfilled, "");

    s = kWellCut;
    s.crown = "34.5";
    s.pavilion = "40.8";
    grade(hrd, s);
    EXPECT_EQ(hrd.SumAB, "75.3");
    EXPECT_EQ(hrd.ClassHRD09, "0");
}

TEST(Hrd2009Engine, WithoutADatabaseReturnsNothing) {
    EngineFixture f;
    auto& hrd = f.state.HRD2009Engine();
    EXPECT_EQ(grade(hrd, kWellCut), "");
    EXPECT_EQ(f.host->messages, std::vector<std::string>{"HRD2008.mdb CLASS File not found!"});
    EXPECT_EQ(hrd.ClassHRD09, "");
}

}  // namespace
}  // namespace facetrix
