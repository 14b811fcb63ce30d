// The AGS and AGS Gold engines: stored inputs, the work table refill, the class
// routine, girdle descriptions and the spread deduction.
#include "common/lab_result.h"
#include "common/laboratory.h"
#include "engine_fixture.h"
#include "result_checks.h"
#include "sample_stones.h"
#include "vb/number.h"

#include <gtest/gtest.h>

namespace facetrix {
namespace {

// Reads the first field of the first row, so it is meant for queries such as count(*), which
// return exactly one row.
int count(db::Connection& con, const std::string& sql) {
    db::Recordset rs;
    rs.open(con, sql);
    return static_cast<int>(rs.field(0).toNumber());
}

// The fixture is used without installAll, so the AGS database is absent from the home folder.
TEST(AgsEngine, WithoutADatabaseGradesNothing) {
    EngineFixture f;
    auto& ags = f.state.AGSEngine();
    // Leftovers of an earlier stone are planted here. Grading has to clear them even when it can't
    // go on, or the old class would be shown for the new stone.
    ags.result.serial = "7";
    ags.result[gradeItem::Proportions].serial = "3";
    EXPECT_EQ(grade(ags, kWellCut), "");
    EXPECT_EQ(ags.result.serial, "");
    EXPECT_EQ(ags.result[gradeItem::Proportions].serial, "");
    EXPECT_EQ(ags.result[gradeItem::Table].value, "");
    // Compares the whole list, so a second message, or a repeat of this one, would fail as well.
    EXPECT_EQ(f.host->messages, std::vector<std::string>{"The database " + (f.home.path() / "AGS2006.mdb").string() +
                                                         " was not found: AGS is not graded."});
}

TEST(AgsEngine, StoresItsInputsRoundedAndSnapped) {
    EngineFixture f;
    f.installAll();
    auto& ags = f.state.AGSEngine();
    struct Case {
        const char* table;
        const char* star;
        const char* lower;
        const char* tableField;
        // The star snaps to steps of 5 with the half going up: 52.4 becomes 50 and 52.5 becomes
        // 55. The lower half snaps in the same way, 77.4 to 75 and 77.5 to 80.
        double starSnap;
        double lowerSnap;
        // The field keeps the measured lower half with three decimals, not the snapped one. A zero
        // or a "-" is stored as plain "0".
        const char* lowerField;
    };
    // Every grading rounds the table % in its field, which leaves Table as its three-decimal
    // text, whether the work table held its rows already or not.
    const Case cases[] = {
        {"57.5", "52.4", "77.4", "58.000", 50, 75, "77.400"},
        {"57.49", "52.5", "77.5", "57.000", 55, 80, "77.500"},
        {"57.2", "57.4", "0", "57.000", 55, 0, "0"},
        {"57.3", "57.5", "45", "57.000", 60, 45, "45.000"},
        {"57", "45", "-", "57.000", 45, 0, "0"},
        {"57", "0", "70", "57.000", 0, 70, "70.000"},
    };
    // One engine grades the cases in turn, so the table % goes from 58 to 57 and stays there; the
    // row count after the loop depends on the last case having 57.
    for (const auto& c : cases) {
        // A fresh copy for each case, so that no input carries over from the case before.
        SampleStone s = kWellCut;
        s.table = c.table;
        s.star = c.star;
        s.lowerDepth = c.lower;
        grade(ags, s);
        EXPECT_EQ(ags.result[gradeItem::Table].value, c.tableField) << c.table;
        EXPECT_EQ(ags.StarFacetValue, c.starSnap) << c.star;
        EXPECT_EQ(ags.LowerFacetValue, c.lowerSnap) << c.lower;
        EXPECT_EQ(ags.result[gradeItem::LowerHalf].value, c.lowerField) << c.lower;
    }
    EXPECT_EQ(ags.result[gradeItem::PavilionAngle].value, "40.8");
    EXPECT_EQ(ags.result[gradeItem::CrownAngle].value, "34.4") << "34.5 on the even tenths";
    EXPECT_EQ(f.host->spread, -1.59);
    db::Connection& con = f.dbs().labConnection(0);
    // Equal counts mean that no row of another table % is left. Had the rows for 58 from the first
    // case stayed, the total would be the larger number.
    EXPECT_EQ(count(con, "SELECT count(*) FROM AGS"), count(con, "SELECT count(*) FROM AGSDATA WHERE \"Table\"=57"))
        << "the work table holds the rows of the last table %";
}

TEST(AgsEngine, ANewDiameterThatChoosesAnotherTableRefillsTheWorkTable) {
    EngineFixture f;
    f.installAll();
    {
        db::Connection con;
        con.open(f.home.path() / "AGS2006.mdb");
        // The copy has the same proportions with serials one higher, so the serial of a grading
        // shows which of the two tables its rows came from.
        con.execute(
            "CREATE TABLE SMALLSTONES AS SELECT \"Table\", Crown, Pavilion, Star, Serial + 1 AS Serial FROM AGSDATA");
        // Raising the lower bound of the original table to 3 leaves a diameter of 2.5 to
        // SMALLSTONES alone.
        con.execute("UPDATE source SET Dmin = 3");
        con.execute("INSERT INTO source VALUES ('SMALLSTONES', 0, 3)");
    }
    auto& ags = f.state.AGSEngine();
    grade(ags, kWellCut);
    EXPECT_EQ(ags.AgsDataTable, "AGSDATA");
    EXPECT_EQ(ags.result[gradeItem::Proportions].serial, "0");
    SampleStone small = kWellCut;
    // Only the diameter changes. The table % stays the same, so a refill that looked at the table
    // % alone would keep the old rows and grade 0 again.
    small.diameter = "2.5";
    grade(ags, small);
    EXPECT_EQ(ags.AgsDataTable, "SMALLSTONES");
    EXPECT_EQ(ags.LastDiameter, "2.5");
    // 1 is the serial 0 of AGSDATA plus the 1 added in the copy: proof that the rows were
    // exchanged and not only the table's name.
    EXPECT_EQ(ags.result[gradeItem::Proportions].serial, "1");
    EXPECT_EQ(ags.result[gradeItem::Table].value, "56.000") << "refilled for the same table %";
}

// A proportion table serves the diameters from its Dmin to its dmax, both inclusive; a
// diameter no table serves has none, whichever stone came before.
TEST(AgsEngine, ATableServesBothEndsOfItsDiameters) {
    EngineFixture f;
    f.installAll();
    {
        db::Connection con;
        con.open(f.home.path() / "AGS2006.mdb");
        con.execute("CREATE TABLE SMALLSTONES AS SELECT * FROM AGSDATA");
        con.execute("UPDATE source SET Dmin = 3, dmax = 100");
        // The ranges 0 to 2.99 and 3 to 100 do not overlap, so each diameter tested has one
        // possible table or none.
        con.execute("INSERT INTO source VALUES ('SMALLSTONES', 0, 2.99)");
    }
    auto& ags = f.state.AGSEngine();
    struct Case {
        const char* diameter;
        const char* table;
    };
    // The order is deliberate: neighbouring cases choose different tables, so a name kept from the
    // previous stone would show. The last one, 100.01, follows a stone that had a table and must
    // still end with an empty name.
    const Case cases[] = {
        {"2.99", "SMALLSTONES"}, {"3", "AGSDATA"},     {"2.99", "SMALLSTONES"},
        {"100", "AGSDATA"},      {"0", "SMALLSTONES"}, {"100.01", ""},
    };
    for (const auto& c : cases) {
        SampleStone s = kWellCut;
        s.diameter = c.diameter;
        grade(ags, s);
        EXPECT_EQ(ags.AgsDataTable, c.table) << c.diameter;
    }
}

// The culet reaches the AGS engines in millimetres: its word is the band of the
// laboratory's own table that holds it, rounded to two decimals (not a built-in word of a
// culet in per cent).
TEST(AgsEngine, TheCuletWordIsTheDatabasesBandOfTheMillimetres) {
    // The first two lie on either side of a rounding step: 0.013 becomes 0.01 and is still
    // Pointed, 0.015 becomes 0.02 and is Very Small.
    const std::pair<const char*, const char*> cases[] = {
        {"0.013", "Pointed"}, {"0.015", "Very Small"}, {"0.258", "Large"}, {"0.5", "Very Large"}, {"0.05", "Medium"}};
    for (const bool gold : {false, true}) {
        EngineFixture f;
        f.installAll();
        // The two engines have different types, so one side of the conditional is cast to their
        // common base. The result is then a reference to the fixture's own engine, not a copy.
        AgsEngineCore& engine = gold ? static_cast<AgsEngineCore&>(f.state.AGSGoldEngine()) : f.state.AGSEngine();
        for (const auto& [mm, word] : cases) {
            SampleStone s = kWellCut;
            s.culetMm = mm;
            grade(engine, s);
            EXPECT_EQ(engine.result[gradeItem::Culet].word, word) << (gold ? "AGS Gold " : "AGS ") << mm;
        }
    }
}

// One grading fills the graded sub-grades of the result, the worst of them the class.
TEST(AgsEngine, ClassIsTheWorstSerialAndAMissingPairTheWorstClass) {
    EngineFixture f;
    f.installAll();
    auto& ags = f.state.AGSEngine();
    SampleStone s = kWellCut;
    s.bezelMax = "5.0";  // thick: serial 1
    s.star = "33";       // serial 3
    ASSERT_EQ(grade(ags, s), "3 Good");
    // A reference, not a copy: the checks after the second grading below read the new result
    // through it.
    const LabResult& r = ags.result;
    EXPECT_EQ(r.lab, lab::AGS);
    EXPECT_EQ(r.serial, "3");
    // The worst of 0, 0, 3, 1, 0, 0 and 0 is the star's 3, which gives the class "3 Good" asserted
    // above.
    expectGraded(r, {{gradeItem::Proportions, "0", "0 Ideal"},
                     {gradeItem::LowerHalf, "0", "0 Ideal"},
                     {gradeItem::Star, "3", "3 Good"},
                     {gradeItem::GirdleBezel, "1", "1 Excellent"},
                     {gradeItem::GirdleBone, "0", "0 Ideal"},
                     {gradeItem::GirdleNarrow, "0", "0 Ideal"},
                     {gradeItem::Culet, "0", "0 Ideal"}});
    // The overall colour is the colour of the worst sub-grade's class.
    EXPECT_EQ(r.colour, r[gradeItem::Star].colour);
    // Guards the line before it, which would also hold if the classes shared one colour.
    EXPECT_NE(r.colour, r[gradeItem::Proportions].colour);
    EXPECT_FALSE(r[gradeItem::Culet].word.empty());
    EXPECT_TRUE(vb::IsNumeric(r[gradeItem::Culet].wordColour));
    EXPECT_TRUE(vb::IsNumeric(r[gradeItem::Spread].wordColour));
    EXPECT_EQ(r[gradeItem::Spread].name, "") << "AGS takes no spread deduction";
    EXPECT_EQ(r[gradeItem::Spread].colour, "") << "nor colours a spread class";

    // Starts again from the good stone, so the thick girdle and the poor star are gone. The serial
    // 10 can then only come from the crown of 45, which has no row with this pavilion.
    s = kWellCut;
    s.crown = "45";
    EXPECT_EQ(grade(ags, s), "10 Poor");
    EXPECT_EQ(r[gradeItem::Proportions].serial, "10");
    EXPECT_EQ(r[gradeItem::Star].serial, "0");
}

TEST(AgsEngine, GirdleDescriptionsTakeTheThinnestAndThickestPosition) {
    EngineFixture f;
    f.installAll();
    auto& ags = f.state.AGSEngine();
    SampleStone s = kWellCut;
    s.bezelMax = "3.5";   // slightly thick, 6
    s.boneMax = "5.0";    // thick, 7
    s.narrowMax = "5.0";  // thick, 7: a tie keeps the bone
    s.bezelMin = "0.8";   // very thin, 2
    s.boneMin = "0.8";
    s.narrowMin = "0.3";  // extremely thin, 1
    grade(ags, s);
    EXPECT_EQ(ags.result.girdle[3].band, 7);
    // The three minima are bands 2, 2 and 1 and the three maxima 6, 7 and 7. The description runs
    // from the smallest of the first to the largest of the second, 1 to 7.
    EXPECT_EQ(ags.result[gradeItem::FinalGirdle].word, "EXTREMELY THIN - THICK");
    EXPECT_EQ(ags.result[gradeItem::FinalGirdle].serial, "6");
    EXPECT_EQ(ags.result[gradeItem::GirdleNarrow].serial, "6");
}

TEST(AgsGoldEngine, AddsTheSpreadDeductionAndNamesASumBeyondTheScaleAsTheWorst) {
    EngineFixture f;
    f.installAll();
    auto& gold = f.state.AGSGoldEngine();
    SampleStone s = kWellCut;
    // This spread costs one grade. The final serial is also 1, so the proportions and the other
    // sub-grades contribute 0.
    s.spread = "9";
    EXPECT_EQ(grade(gold, s), "1 Excellent");
    EXPECT_EQ(gold.result[gradeItem::Spread].name, "1");
    EXPECT_EQ(gold.result.serial, "1");
    // The plain AGS engine stores the same crown as 34.4, on its even tenths; the two engines must
    // not share this rounding.
    EXPECT_EQ(gold.result[gradeItem::CrownAngle].value, "34.5") << "half degrees";
    EXPECT_EQ(gold.result[gradeItem::PavilionAngle].value, "40.8");
    EXPECT_EQ(gold.result[gradeItem::Spread].colour, "40960") << "the never-filled spread serial reads as 0";

    s = kPoor;
    s.spread = "20";
    EXPECT_EQ(grade(gold, s), "10 Poor");
    // The serial keeps the full sum of grade and deduction, 13, while the name stops at 10, the
    // end of the scale. Code that reads the serial must therefore expect numbers above 10.
    EXPECT_EQ(gold.result.serial, "13");
}

}  // namespace
}  // namespace facetrix
