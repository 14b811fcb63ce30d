// The GIA-family engine object: a whole grading of the sample stone under both
// laboratories, how FindGrade stores its inputs, and a missing grading database.

#include "common/gia_result.h"
#include "common/lab_result.h"
#include "common/laboratory.h"
#include "engines/gia/gia_grid.h"
#include "engines/gia/gia_state.h"
#include "gia/gia_test_program.h"
#include "input/stone_params.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace facetrix {
namespace {

TEST(FindGrade, GradesTheWellCutStoneExcellentUnderBothLaboratories) {
    test::GiaTestProgram t;
    MainGIA& gia = t.program.gia.GIAEngine(t.program);
    EXPECT_EQ(t.grade(gia), "GIA-E");
    EXPECT_EQ(gia.result[gradeItem::Proportions].serial, "0");
    // The proportions serial is the grid's own grade, while this one is the stone's after the
    // downgrade rules. Serials run from "0", the best, to "4", so the two agree here because no
    // rule applied.
    EXPECT_EQ(gia.result.serial, "0");
    EXPECT_EQ(gia.result[gradeItem::Proportions].name, "GIA-E");
    EXPECT_EQ(gia.result[gradeItem::Star].serial, "0");
    EXPECT_EQ(gia.result[gradeItem::LowerHalf].serial, "0");
    EXPECT_EQ(gia.result[gradeItem::Culet].word, "NON");
    EXPECT_EQ(gia.result[gradeItem::FinalGirdle].word, "THIN - MEDIUM");
    EXPECT_EQ(gia.result[gradeItem::FinalGirdle].name, "GIA-E");
    EXPECT_EQ(t.program.gia.result.notes.girdleClass, "GIA-E");
    EXPECT_EQ(t.program.gia.GiaCutSerial, 0);
    EXPECT_EQ(gia.result.colour, "5287936");  // 0 + 256 x 176 + 65536 x 80
    EXPECT_EQ(t.program.gia.result.notes.gridClass, "GIA-E");
    EXPECT_EQ(gia.result.gradeNote, "Final Cut Grade-YK08_GIA_A_OVERALL");
    // Each downgrade rule writes its sentence among these line breaks; the bare breaks mean that
    // no rule lowered the grade.
    EXPECT_EQ(gia.result.patternNote, "\r\n\r\n\r\n");

    // The second engine grades the same stone in the same program but keeps its own result, with
    // its own grade names on the same serial scale.
    MainIIDGR& iidgr = t.program.gia.IIDGREngine(t.program);
    EXPECT_EQ(t.grade(iidgr), "Excellent");
    EXPECT_EQ(iidgr.result[gradeItem::Table].name, "Excellent");
    EXPECT_EQ(iidgr.result[gradeItem::PavilionAngle].serial, "0");
    EXPECT_EQ(iidgr.result[gradeItem::GirdleBone].word,
              "SLIGHTLY THICK");  // a bone girdle of 3.48 %, measured at a hill
    EXPECT_EQ(iidgr.result[gradeItem::Proportions].serial, "0");
    EXPECT_EQ(iidgr.result.serial, "0");
    // Checked after both gradings, so a message from either engine fails the test.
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
    // The star goes to the nearest 5, so 62.5 gives 65 and 62.4 gives 60. Crown painting loses its
    // sign; digging keeps it in the result and loses it in eDigPaint. The row of dashes runs on
    // the same engine after the others, so its zeros also show that no earlier value survives.
    const Case cases[] = {
        {"57.5", "62.5", "-3.4", "-1.2", "58", 65, "3.4", "-1.2", "1.2"},
        {"57.49", "62.4", "0.3", "0", "57", 60, "0.3", "0", "0"},
        {"57", "-", "-", "-", "57", 0, "0", "0", "0"},
    };
    for (const auto& c : cases) {
        // All twenty arguments are texts, so the compiler cannot catch a swapped pair. The girdle
        // readings go in as bezel, narrow, bone, each minimum then maximum, whereas the result
        // lists them as bezel, bone, narrow.
        gia.FindGrade(c.table, "40.8", "34.5", "3.28", "3.52", "1.15", "1.75", "3.24", "3.48", "0.2", "-1.59", "78",
                      c.star, "0.05", "0.2", c.crownPaint, "61.49", c.digPaint, "2.51", "61");
        EXPECT_EQ(gia.Table, c.tableField) << c.table;
        EXPECT_EQ(gia.StarFacetValue, c.starFacet) << c.star;
        EXPECT_EQ(gia.result[gradeItem::PaintCrown].value, c.crownField) << c.crownPaint;
        EXPECT_EQ(gia.result[gradeItem::DigPaint].value, c.dig) << c.digPaint;
        EXPECT_EQ(gia.eDigPaint, c.eDig) << c.digPaint;
    }
}

TEST(FindGrade, OnlyTheIidgrEngineClearsThePaintingSum) {
    test::GiaTestProgram t;
    MainGIA& gia = t.program.gia.GIAEngine(t.program);
    MainIIDGR& iidgr = t.program.gia.IIDGREngine(t.program);
    // Both results get the same mark before either engine runs, and both are read after the two
    // gradings, so the test also shows that the IIDGR engine's clearing does not reach GIA's
    // result.
    gia.result[gradeItem::PaintSum].value = iidgr.result[gradeItem::PaintSum].value = "7";
    t.grade(gia);
    t.grade(iidgr);
    EXPECT_EQ(gia.result[gradeItem::PaintSum].value, "7");
    EXPECT_EQ(iidgr.result[gradeItem::PaintSum].value, "0");
}

// Every grading opens the database again; the operator is told once per run.
TEST(FindGrade, MissingGradingDatabaseGivesNoGradeAndTellsOnce) {
    test::GiaTestProgram t;
    std::filesystem::remove(t.home / "GIA2006.mdb");
    MainGIA& gia = t.program.gia.GIAEngine(t.program);
    // The mark must still be there at the end: without the database the grading stops before it
    // touches the result. A missing grid, tested below, empties the result instead.
    gia.result.serial = "3";
    EXPECT_EQ(t.grade(gia), "");
    EXPECT_EQ(t.grade(gia), "");
    EXPECT_EQ(gia.result.serial, "3");
    // Comparing the whole list checks the count too: two failed gradings, one message.
    EXPECT_EQ(t.dialogs.prompts(), (std::vector<std::string>{"The database " + (t.home / "GIA2006.mdb").string() +
                                                             " was not found: GIA is not graded."}));
}

// A girdle of 8.3 % grades the grid cell GIA-G and limits the stone to GIA-F: the girdle
// and depth sub-grades take the limiting serial, their first serials keep what the
// tables gave. A grading that then finds the grid missing empties every sub-grade.
TEST(FindGrade, KeepsEachSubGradeInTheResultAndAFailedGradingEmptiesThem) {
    test::GiaTestProgram t;
    MainGIA& gia = t.program.gia.GIAEngine(t.program);
    // The grid reads 8.3 as its half step 8.5, above the 7.0 where the thick-girdle rule begins,
    // and the rule's limit there is GIA-F, serial 3.
    t.param(stone::GirdleBezel) = "8.3";
    ASSERT_EQ(t.grade(gia), "GIA-F");
    // A reference, not a copy: the checks after the second grading read the new state through it.
    const LabResult& r = gia.result;
    EXPECT_EQ(r.lab, lab::GIA);
    EXPECT_EQ(r.serial, "3");
    // The colours are red + 256 x green + 65536 x blue: 65535 is 255 + 256 x 255, yellow, and
    // 49407 is 255 + 256 x 192, orange.
    const std::map<std::string, std::string> colourOf = {{"GIA-E", "5287936"}, {"GIA-G", "65535"}, {"GIA-F", "49407"}};
    EXPECT_EQ(r.colour, colourOf.at("GIA-F"));
    struct Item {
        gradeItem::Item item;
        const char* serial;
        const char* name;
        const char* firstSerial;
    };
    using namespace gradeItem;
    // An empty first serial marks the sub-grades that record none: proportions, star, lower half
    // and the painting sum. The limit raises the girdle and depth rows from 0 to 3, while crown
    // and pavilion painting go the other way, from a first 1 to a final 0.
    const Item graded[] = {
        {Proportions, "2", "GIA-G", ""},  {Star, "0", "GIA-E", ""},           {LowerHalf, "0", "GIA-E", ""},
        {GirdleBezel, "3", "GIA-F", "0"}, {GirdleBone, "3", "GIA-F", "0"},    {GirdleNarrow, "3", "GIA-F", "0"},
        {TotalDepth, "3", "GIA-F", "0"},  {TotalDepthGia, "3", "GIA-F", "0"}, {GirdleThickness, "0", "GIA-E", "0"},
        {Culet, "0", "GIA-E", "0"},       {Spread, "0", "GIA-E", "0"},        {GirdleWavy, "0", "GIA-E", "0"},
        {DigPaint, "0", "GIA-E", "0"},    {PaintCrown, "0", "GIA-E", "1"},    {PaintPavilion, "0", "GIA-E", "1"},
        {PaintSum, "0", "GIA-E", ""},
    };
    for (const Item& i : graded) {
        SCOPED_TRACE(i.item);
        EXPECT_EQ(r[i.item].serial, i.serial);
        EXPECT_EQ(r[i.item].name, i.name);
        EXPECT_EQ(r[i.item].colour, colourOf.at(i.name));
        EXPECT_EQ(r[i.item].firstSerial, i.firstSerial);
    }
    // The first name goes with the first serial, so it still says GIA-E where the sub-grade itself
    // has become GIA-F.
    EXPECT_EQ(r[GirdleBezel].firstName, "GIA-E");
    EXPECT_EQ(r[Culet].word, "NON");
    EXPECT_EQ(r[GirdleType].word, "Even");
    // The six girdle readings (bezel, bone, narrow; minimum, maximum) with their words and
    // bands; GIA's narrow bands are the built-in girdle bands less one, and its girdle
    // description joins the narrow words.
    const char* readings[] = {"3.28 SLIGHTLY THICK 5", "3.52 SLIGHTLY THICK 5", "3.24 SLIGHTLY THICK 5",
                              "3.48 SLIGHTLY THICK 5", "1.15 THIN 2",           "1.75 MEDIUM 3"};
    for (size_t i = 0; i < 6; ++i) {
        const GirdleReading& g = r.girdle[i];
        EXPECT_EQ(g.value + " " + g.word + " " + std::to_string(g.band), readings[i]);
        // The readings keep the best grade's colour although the girdle sub-grades above are
        // limited to GIA-F: the limit comes from the 8.3 % girdle, not from these six values.
        EXPECT_EQ(g.colour.toNumber(), 5287936) << readings[i];
    }
    EXPECT_EQ(r.girdleMinWord + " | " + r.girdleMaxWord, "THIN | MEDIUM");
    EXPECT_EQ(r[FinalGirdle].word, "THIN - MEDIUM");
    EXPECT_EQ(r[FinalGirdle].serial, "0");
    EXPECT_EQ(r[FinalGirdle].name, "GIA-E");
    EXPECT_EQ(r[FinalGirdle].colour, colourOf.at("GIA-E"));

    // The same engine has just graded with this grid, so the failure below also shows that the
    // file is needed again at each grading.
    std::filesystem::remove(t.home / kGiaGridFileName);
    EXPECT_EQ(t.grade(gia), "");
    EXPECT_EQ(r.serial, "");
    EXPECT_EQ(r.colour, "");
    for (int i = 0; i < kCount; ++i) {
        SCOPED_TRACE(i);
        const SubGrade& g = r.items[i];
        // The value is left out of these five texts because it is input, not a grade, and has to
        // survive.
        for (const std::string* text : {&g.serial, &g.name, &g.colour, &g.firstSerial, &g.firstName})
            EXPECT_EQ(*text, "");
    }
    EXPECT_EQ(r[GirdleType].word, "");
    // The joined text is empty only if all three words are.
    EXPECT_EQ(r[FinalGirdle].word + r.girdleMinWord + r.girdleMaxWord, "");
    // The stone's own values stay: they are what the failed grading was given.
    EXPECT_EQ(r[Culet].value, "0.2");
    for (size_t i = 0; i < 6; ++i) {
        const GirdleReading& g = r.girdle[i];
        // Each value has four characters, so the first five of a reading are the value and its
        // space. With word and colour empty and the band back at 0, the first reading becomes
        // "3.28 0".
        EXPECT_EQ(g.value + " " + g.word + g.colour.toText() + std::to_string(g.band),
                  std::string(readings[i]).substr(0, 5) + "0");
    }
}

}  // namespace
}  // namespace facetrix
