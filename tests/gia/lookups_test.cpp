// The engines' single-row lookups: the proportion serial through the work table, the
// strict (pattern) grade, and the girdle description grade.

#include "engines/engine_state.h"
#include "engines/gia/gia_state.h"
#include "gia/gia_test_program.h"

#include <array>
#include <gtest/gtest.h>

namespace facetrix {
namespace {

using test::GiaTestProgram;

TEST(ProportionSerial, ReadsTheWorkTableOfTheRoundedTable) {
    GiaTestProgram t;
    MainGIA& gia = t.program.gia.GIAEngine(t.program);
    t.grade(gia);  // opens the grading database
    // The grading database changes under the engine's connection, which only reads it.
    db::Connection con;
    con.open(t.program.engines.databases().labConnection(2).connectionText());
    gia.Table = "kept";

    EXPECT_EQ(gia.AGSGClass(57.2, "40.8", "34.5"), "0");
    EXPECT_EQ(gia.Table, "kept");
    // The proportion table changes under the connection: the work table shows the rows
    // of the same table % as the file holds them now, without a reload.
    con.execute("Update IGA set Serial=3 where Pavilion=40.8 and Crown=34.5");
    con.execute("Insert into IGA values (58, 30, 30, 50, 3), (58, 30, 30, 50, 1), (58, 30, 30, 50, 2)");
    EXPECT_EQ(gia.AGSGClass(56.6, "40.8", "34.5"), "3");  // same work table
    EXPECT_EQ(gia.AGSGClass(57.4996, "30", "30"), "1");   // 57.500 rounds to 58: the best row
    EXPECT_EQ(gia.AGSGClass(58, "40.8", "34.5"), "3");
    EXPECT_EQ(gia.AGSGClass(58, "31", "31"), "4");  // no such combination: the worst class
    EXPECT_EQ(gia.Table, "kept");
}

// The shown girdle-thickness serial: below a total depth of 61.99 a band reaches half a
// percent beyond its maximum (band 0 of the grading database is 1.5 to 4.5).
TEST(ShownSerials, GirdleThicknessBandsReachHalfAPercentFurtherBelowADepthOf61_99) {
    struct Case {
        const char* depth;
        const char* thickness;
        const char* serial;
    };
    const Case cases[] = {
        {"61.98", "5.0", "0"},  {"61.98", "5.01", "1"}, {"61.99", "4.5", "0"},
        {"61.99", "4.51", "1"}, {"61.99", "5.0", "1"},
    };
    GiaTestProgram t;
    MainGIA& gia = t.program.gia.GIAEngine(t.program);
    for (const auto& c : cases) {
        t.param(stone::TotalDepth) = c.depth;
        t.grade(gia, c.thickness);
        EXPECT_EQ(gia.result[gradeItem::GirdleThickness].firstSerial, c.serial) << c.depth << " " << c.thickness;
    }
}

TEST(StrictGrade, NamesAndColoursTheGridAndProportionPair) {
    GiaTestProgram t;
    MainGIA& gia = t.program.gia.GIAEngine(t.program);
    t.grade(gia);
    EXPECT_EQ(gia.Strict(0, 0), "Ideal");
    EXPECT_EQ(gia.Strict(0, 1), "Excellent");
    EXPECT_EQ(gia.StrictColor.toNumber(), 5287936);
    EXPECT_EQ(gia.Strict(2, 3), "Good");
    EXPECT_EQ(gia.StrictColor.toNumber(), 65535);  // 255, 255, 0
    EXPECT_EQ(gia.Strict(9, 9), "-");
    EXPECT_EQ(gia.StrictColor.toNumber(), 65535);  // kept
    db::Connection writer;                         // the engine's own connection only reads
    writer.open(t.program.engines.databases().labConnection(2).connectionText());
    writer.execute("Insert into Strict values (7, 7, NULL, 1, 2, 3)");
    EXPECT_EQ(gia.Strict(7, 7), "-");
    EXPECT_EQ(gia.StrictColor.toNumber(), 197121);
}

TEST(GirdleDescription, ChoosesTheThinnestAndThickestOfTheSixGirdles) {
    // Readings in the order bezel, bone, narrow, each minimum then maximum.
    struct Case {
        const char* what;
        std::array<const char*, 6> values;
        size_t thinnest, thickest;
    };
    const Case cases[] = {
        {"bone as thick as the bezel: the bezel stays", {"3.0", "3.5", "3.0", "3.6", "1.2", "1.8"}, 4, 1},
        {"narrow thickest", {"3.0", "3.5", "3.0", "3.6", "1.2", "4.5"}, 4, 5},
        {"bone and narrow equally thin: the bone", {"3.0", "3.5", "1.0", "3.6", "1.1", "1.8"}, 2, 1},
    };
    for (const auto& c : cases) {
        GiaTestProgram t;
        MainGIA& gia = t.program.gia.GIAEngine(t.program);
        MainIIDGR& iidgr = t.program.gia.IIDGREngine(t.program);
        t.grade(gia);
        t.grade(iidgr);
        for (GiaFamilyEngine* e : {static_cast<GiaFamilyEngine*>(&gia), static_cast<GiaFamilyEngine*>(&iidgr)}) {
            for (size_t i = 0; i < c.values.size(); ++i) e->result.girdle[i].value = c.values[i];
            e->GirdleDescClass();
        }
        // GIA describes the girdle from the narrow values alone; IIDGR from the choice.
        const LabResult& g = gia.result;
        const LabResult& i = iidgr.result;
        EXPECT_EQ(g.girdleMinWord + "|" + g.girdleMaxWord, g.girdle[4].word + "|" + g.girdle[5].word) << c.what;
        EXPECT_EQ(i.girdleMinWord + "|" + i.girdleMaxWord, i.girdle[c.thinnest].word + "|" + i.girdle[c.thickest].word)
            << c.what;
        EXPECT_EQ(g[gradeItem::FinalGirdle].word, g.girdleMinWord + " - " + g.girdleMaxWord) << c.what;
        EXPECT_EQ(i[gradeItem::FinalGirdle].word, i.girdleMinWord + " - " + i.girdleMaxWord) << c.what;
    }
}

TEST(GirdleDescription, GradesTheBandsOfTheNarrowValues) {
    GiaTestProgram t;
    MainGIA& gia = t.program.gia.GIAEngine(t.program);
    MainIIDGR& iidgr = t.program.gia.IIDGREngine(t.program);
    t.grade(gia);
    t.grade(iidgr);
    struct Case {
        const char *narrowMin, *narrowMax;
        int16_t thinId, thickId;
        const char* giaGrade;
        const char* iidgrGrade;
    };
    const Case cases[] = {
        {"0.745", "2.0", 2, 3, "0", "1"},  // 0.745 rounds to 0.75: band 3 (ID 2); IIDGR's list says Very Thin
        {"1.3", "6.15", 3, 7, "3", "3"},   // 6.15: band 8 (ID 7), Extremely Thick
        {"1.3", "1.9", 3, 3, "0", "0"},    // both in one band; IIDGR's thickest is the bezel's Slightly Thick
        // A recut's trial that thins the girdle past nothing: no girdle, the thinnest band
        // (ID 0), never the band of the girdle graded before.
        {"-0.05", "1.9", 0, 3, "3", "3"},
        // Between the ends of two of IIDGR's bands as given: the band of its two decimals,
        // 0.10, which its description names.
        {"0.0995", "1.9", 1, 3, "1", "1"},
    };
    for (const auto& c : cases) {
        for (GiaFamilyEngine* e : {static_cast<GiaFamilyEngine*>(&gia), static_cast<GiaFamilyEngine*>(&iidgr)}) {
            e->result.girdle[0].value = e->result.girdle[2].value = "2.5";
            e->result.girdle[1].value = e->result.girdle[3].value = "3.0";
            e->result.girdle[4].value = c.narrowMin;
            e->result.girdle[5].value = c.narrowMax;
            e->GirdleDescClass();
        }
        EXPECT_EQ(gia.result.girdle[4].band, c.thinId) << c.narrowMin;
        EXPECT_EQ(gia.result.girdle[5].band, c.thickId) << c.narrowMax;
        EXPECT_EQ(gia.result[gradeItem::FinalGirdle].serial, c.giaGrade) << c.narrowMin << " " << c.narrowMax;
        EXPECT_EQ(iidgr.result[gradeItem::FinalGirdle].serial, c.iidgrGrade) << c.narrowMin << " " << c.narrowMax;
    }
}

// A girdle's word depends on where it is measured: at the hills (bezels and bones, and
// IIDGR's bone girdle description) a girdle is thicker than at the valleys of the same
// stone, so the same percentage reads thinner there.
TEST(GirdleDescription, HillsAndValleysHaveTheirOwnWords) {
    struct Case {
        const char* value;
        const char* hill;
        const char* valley;
    };
    const Case cases[] = {
        {"0.3", "EXTREMELY THIN", "VERY THIN"},
        {"0.8", "VERY THIN", "THIN"},
        {"1.5", "THIN", "MEDIUM"},
        {"2.5", "MEDIUM", "SLIGHTLY THICK"},
        {"3.48", "SLIGHTLY THICK", "THICK"},
        {"5.0", "THICK", "VERY THICK"},
        {"6.5", "VERY THICK", "EXTREMELY THICK"},
        {"7.5", "EXTREMELY THICK", "EXTREMELY THICK"},
    };
    for (const auto& c : cases) {
        GiaTestProgram t;
        for (int i : {stone::GirdleBezelMin, stone::GirdleBezelMax, stone::GirdleBoneMin, stone::GirdleBoneMax,
                      stone::GirdleNarrowMin, stone::GirdleNarrowMax})
            t.param(i) = c.value;
        MainGIA& gia = t.program.gia.GIAEngine(t.program);
        MainIIDGR& iidgr = t.program.gia.IIDGREngine(t.program);
        t.grade(gia);
        t.grade(iidgr);
        for (GiaFamilyEngine* e : {static_cast<GiaFamilyEngine*>(&gia), static_cast<GiaFamilyEngine*>(&iidgr)}) {
            EXPECT_EQ(e->result.girdle[1].word, c.hill) << c.value;
            EXPECT_EQ(e->result.girdle[2].word, c.hill) << c.value;
            EXPECT_EQ(e->result.girdle[5].word, c.valley) << c.value;
        }
        EXPECT_EQ(iidgr.result[gradeItem::GirdleBone].word, c.hill) << c.value;
    }
}

}  // namespace
}  // namespace facetrix
