// The HRD Hearts & Arrows and HRD 2009 engines.
#include "common/lab_result.h"
#include "common/laboratory.h"
#include "engine_fixture.h"
#include "platform/db/connection.h"
#include "result_checks.h"
#include "sample_stones.h"
#include "vb/number.h"

#include <array>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace facetrix {
namespace {

// A result as before any grading of laboratory lab: no overall serial or colour, no item.
void expectEmpty(const LabResult& r, int lab) {
    EXPECT_EQ(r.lab, lab);
    EXPECT_EQ(r.serial, "");
    EXPECT_EQ(r.colour, "");
    for (int i = 0; i < gradeItem::kCount; ++i) {
        const SubGrade& g = r.items[i];
        SCOPED_TRACE(i);
        for (const std::string* text : {&g.value, &g.serial, &g.name, &g.colour, &g.word, &g.wordColour})
            EXPECT_EQ(*text, "");
    }
}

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
    EXPECT_EQ(ha.result[gradeItem::PavilionAngle].value, "40.8");
    EXPECT_EQ(ha.result[gradeItem::CrownAngle].value, "34.5");
    EXPECT_EQ(ha.StarFacetValue, 60);
    EXPECT_EQ(ha.LowerFacetValue, 80);  // the lower-half length 78 on the five-step
    EXPECT_EQ(ha.result[gradeItem::Star].serial, "");
    EXPECT_EQ(ha.result[gradeItem::Star].name, "");
    db::Recordset rs;
    rs.open(f.dbs().labConnection(3), "SELECT count(*), min(\"Table\"), max(\"Table\") FROM AGS");
    EXPECT_GT(rs.field(0).toNumber(), 0);
    EXPECT_EQ(rs.field(1).toNumber(), 57);
    EXPECT_EQ(rs.field(2).toNumber(), 57);

    s.star = "62.5";
    s.table = "57.4";
    s.lowerLength = "77.4";
    grade(ha, s);
    EXPECT_EQ(ha.StarFacetValue, 65);
    EXPECT_EQ(ha.LowerFacetValue, 75);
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
    expectEmpty(r, lab::HRDHeartsArrows);
    EXPECT_EQ(ha.StarFacetValue, 0);
}

TEST(Hrd2009Engine, GradesFourteenParametersWithoutRounding) {
    EngineFixture f;
    f.installAll();
    auto& hrd = f.state.HRD2009Engine();
    const LabResult& r = hrd.result;
    SampleStone s = kWellCut;
    s.table = "57.4";
    s.crown = "34.3";
    s.pavilion = "40.9";
    s.kozibe = "-1.2";
    EXPECT_EQ(grade(hrd, s), "Very Good");
    EXPECT_EQ(r[gradeItem::Table].value, "57.4");
    EXPECT_EQ(r[gradeItem::SumAB].value, "75.2");
    EXPECT_EQ(r[gradeItem::Kozibe].value, "-1.2");
    EXPECT_EQ(r[gradeItem::Kozibe].serial, "1") << "graded by its absolute value";
    EXPECT_EQ(r.serial, "1");
    EXPECT_EQ(r[gradeItem::Kozibe].name, "Very Good");

    s = kWellCut;
    s.crown = "34.5";
    s.pavilion = "40.8";
    grade(hrd, s);
    EXPECT_EQ(r[gradeItem::SumAB].value, "75.3");
    EXPECT_EQ(r.serial, "0");
}

// Each of the fourteen parameters lands in its own item, the worst of them the class;
// the items the laboratory does not grade stay empty.
TEST(Hrd2009Engine, ClassIsTheWorstOfItsFourteenSubGrades) {
    EngineFixture f;
    f.installAll();
    auto& hrd = f.state.HRD2009Engine();
    SampleStone s = kWellCut;
    s.table = "62.1";          // Very Good
    s.pavilionDepth = "45.3";  // Good
    s.totalDepth = "67";       // Unusual
    ASSERT_EQ(grade(hrd, s), "Unusual");
    const LabResult& r = hrd.result;
    EXPECT_EQ(r.lab, lab::HRD2009);
    EXPECT_EQ(r.serial, "3");
    using namespace gradeItem;
    struct Graded {
        Item item;
        const char* serial;
        const char* name;
    };
    const Graded graded[] = {
        {Table, "1", "Very Good"},       {PavilionDepth, "2", "Good"},    {TotalDepth, "3", "Unusual"},
        {CrownAngle, "0", "Excellent"},  {CrownHeight, "0", "Excellent"}, {PavilionAngle, "0", "Excellent"},
        {GirdleBezel, "0", "Excellent"}, {GirdleBone, "0", "Excellent"},  {Culet, "0", "Excellent"},
        {SumAB, "0", "Excellent"},       {LowerHalf, "0", "Excellent"},   {Star, "0", "Excellent"},
        {FishEye, "0", "Excellent"},     {Kozibe, "0", "Excellent"},
    };
    std::array<bool, kCount> isGraded{};
    for (const Graded& g : graded) {
        SCOPED_TRACE(g.item);
        isGraded[g.item] = true;
        EXPECT_EQ(r[g.item].serial, g.serial);
        EXPECT_EQ(r[g.item].name, g.name);
        EXPECT_TRUE(vb::IsNumeric(r[g.item].colour)) << r[g.item].colour;
    }
    for (int i = 0; i < kCount; ++i) {
        if (isGraded[i]) continue;
        EXPECT_EQ(r.items[i].serial + r.items[i].name, "") << i;
    }
    // Four classes, four colours; the overall colour is the worst sub-grade's.
    EXPECT_EQ(r.colour, r[TotalDepth].colour);
    const std::set<std::string> colours = {r[Table].colour, r[PavilionDepth].colour, r[TotalDepth].colour,
                                           r[Kozibe].colour};
    EXPECT_EQ(colours.size(), 4u);
    EXPECT_EQ(r[GirdleBezel].word, "MEDIUM");
    // The laboratory's own word for the well-cut stone's culet, not GIA's scale ("NON").
    EXPECT_EQ(r[Culet].word, "POINTED");
    EXPECT_TRUE(vb::IsNumeric(r[Culet].wordColour)) << r[Culet].wordColour;
}

// A grading that fails on a missing band table empties every result, not just the ones
// it reached.
TEST(Hrd2009Engine, AFailedGradingEmptiesEveryResult) {
    EngineFixture f;
    f.installAll();
    auto& hrd = f.state.HRD2009Engine();
    ASSERT_EQ(grade(hrd, kPoor), "Unusual");
    ASSERT_NE(hrd.result[gradeItem::GirdleBone].word, "");
    {
        db::Connection con;
        con.open(f.home.path() / "hrd_2020.enc");
        con.execute("DROP TABLE FISHEYE");
    }
    EXPECT_EQ(grade(hrd, kWellCut), "");
    expectEmpty(hrd.result, lab::HRD2009);
}

TEST(Hrd2009Engine, WithoutADatabaseReturnsNothing) {
    EngineFixture f;
    auto& hrd = f.state.HRD2009Engine();
    EXPECT_EQ(grade(hrd, kWellCut), "");
    EXPECT_EQ(f.host->messages, std::vector<std::string>{"The database " + (f.home.path() / "hrd_2020.enc").string() +
                                                         " was not found: HRD 2009 is not graded."});
    EXPECT_EQ(hrd.result.serial, "");
}

}  // namespace
}  // namespace facetrix
