// The HRD Hearts & Arrows and HRD 2009 engines.
#include "engine_fixture.h"
#include "sample_stones.h"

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
    EXPECT_EQ(ha.Table, "57");
    EXPECT_EQ(ha.LastTable, "57");
    EXPECT_EQ(ha.Pavilion, "40.8");
    EXPECT_EQ(ha.Crown, "34.5");
    EXPECT_EQ(ha.StarFacetValue, 60);
    EXPECT_EQ(ha.LowerFacetValue, 0);
    EXPECT_EQ(ha.StarSerial, "");
    EXPECT_EQ(ha.StarClass, "");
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

TEST(HeartsArrowsEngine, ClassIsTheWorstOfProportionAndSubGrades) {
    EngineFixture f;
    f.installAll();
    auto& ha = f.state.HAEngine();
    SampleStone s = kWellCut;
    s.lowerLength = "71";  // lower halves: Very Good
    EXPECT_EQ(grade(ha, s), "Very Good");
    EXPECT_EQ(ha.ClassGIA, "0");
    EXPECT_EQ(ha.LowerSerial, "1");
    EXPECT_EQ(ha.Class, "1");
    EXPECT_EQ(ha.TBCClass, "Excellent");
    EXPECT_EQ(ha.LowerClass, "Very Good");

    s.crown = "30.0";  // no row for this pair: the worst class
    EXPECT_EQ(grade(ha, s), "Unusual");
    EXPECT_EQ(ha.ClassGIA, "3");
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
