// The girdle, culet, girdle-type and painting words and the range bands of the shipped
// grading databases, on and just beyond every edge, through the lookups the engines grade
// with. The expected edges are the published figures and the program's own bands they rest
// on, written out here and never read from the installed databases:
// - the GIA family's girdle words at the valleys: the built-in girdle-thickness bands
//   (Extremely Thin from 0, Very Thin 0.1, Thin 0.75, Medium 1.25, Slightly Thick 2.05,
//   Thick 2.95, Very Thick 4.15, Extremely Thick 6.15 %), with GIA's own words;
// - girdle words at the hills (GIA family) and AGS's girdle and culet words: the scanner
//   maker's AGS-style tables (girdle Very Thin from 0.4, Thin 1.0, Slightly Thin 1.5,
//   Medium 1.7, Slightly Thick 3.0, Thick 4.5, Very Thick 5.5, Extremely Thick 7.0 %;
//   culet 0.01, 0.02, 0.03, 0.09, 0.22, 0.40, 0.80 mm); the GIA family counts Slightly
//   Thin as Thin, a word GIA does not use; AGS's spread words our own (no deduction to 8 %,
//   then one grade for every further 4 %);
// - the GIA family's culet words: the built-in culet bands (SML from 1.25, MED 2.25, SLG
//   3.75, LGE 5.75, VLG 8.75, ELG 13.75 %); its painting words: the built-in painting
//   classes (crown to 4.2, 7.7, 9.7 degrees; pavilion to 3.2, 5.2, 6.7);
// - HRD's girdle and culet words: the HRD proportion chart's bands (girdle Very Thin to
//   0.5, Thin 1.0-1.5, Medium 2.0-4.5, Thick 5.0-7.5, Very Thick from 8.0 %; culet to 1.9,
//   2.0-3.9, from 4.0 %) with each gap closed halfway;
// - the girdle type: the figures data/gia/README.md gives.
// The range bands are walked in installed_band_edges_test.cpp.
#include "common/lab_result.h"
#include "common/laboratory.h"
#include "engine_fixture.h"
#include "engines/main_fnc.h"
#include "sample_stones.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace facetrix {
namespace {

// A value on the hundredth, as a stone's values come (2.24 + 0.01 is then 2.25 itself).
double hundredths(double value) { return std::round(value * 100) / 100; }

struct Word {
    double from;  // the band's lower edge
    const char* word;
    std::string id;  // the band's ID, which keys the girdle description grade
};

// A word table: its words from thinnest to thickest. On an edge a value takes the word
// above it (`upper`) or the one below it (tables whose bands share their bounds, where the
// first row holds the edge); `step` is how far beyond the edge the other word begins.
struct WordTable {
    int lab;
    const char* table;
    bool upper;
    double step;
    std::vector<Word> words;
};

// The GIA family's word tables, with the band IDs of the laboratory (GIA from 1, IIDGR
// from 11).
std::vector<WordTable> giaFamilyWords(int lab, int firstId) {
    auto id = [&](int i) { return std::to_string(firstId + i); };
    const std::vector<Word> valleys = {
        {0, "Extremely Thin", id(0)}, {0.1, "Very Thin", id(1)},        {0.75, "Thin", id(2)},
        {1.25, "Medium", id(3)},      {2.05, "Slightly Thick", id(4)},  {2.95, "Thick", id(5)},
        {4.15, "Very Thick", id(6)},  {6.15, "Extremely Thick", id(7)},
    };
    const std::vector<Word> hills = {
        {0, "Extremely Thin", id(0)}, {0.4, "Very Thin", id(1)},       {1.0, "Thin", id(2)},
        {1.7, "Medium", id(3)},       {3.0, "Slightly Thick", id(4)},  {4.5, "Thick", id(5)},
        {5.5, "Very Thick", id(6)},   {7.0, "Extremely Thick", id(7)},
    };
    std::vector<WordTable> tables = {
        {lab, "GIRDLE_DESC_NARROW", true, 0.01, valleys},
        {lab, "GirdleThickness", true, 0.01, valleys},
        {lab, "GIRDLE_DESC_BEZEL", true, 0.01, hills},
        {lab, "GIRDLE_DESC_BONE", true, 0.01, hills},
        {lab,
         "CULET_DESCRIPTION",
         true,
         0.01,
         {{0, "NON", "1"},
          {1.25, "SML", "1"},
          {2.25, "MED", "2"},
          {3.75, "SLG", "3"},
          {5.75, "LGE", "3"},
          {8.75, "VLG", "4"},
          {13.75, "ELG", "5"}}},
        {lab, "DIG_PAINT_CRN", true, 0.1, {{0, "NEG", "1"}, {4.3, "MOD", "2"}, {7.8, "SIG", "3"}, {9.8, "STG", "4"}}},
        {lab, "DIG_PAINT_PAV", true, 0.1, {{0, "NEG", "1"}, {3.3, "MOD", "2"}, {5.3, "SIG", "3"}, {6.8, "STG", "4"}}},
        // Girdle type by the signed crown height deviation: an edge belongs to the evener word.
        {lab,
         "GIRDLE_TYPE",
         false,
         0.01,
         {{0, "Even", "1"}, {1.2, "Slightly Wavy", "2"}, {2.0, "Wavy", "3"}, {4.5, "Very Wavy", "4"}}},
        {lab,
         "GIRDLE_TYPE",
         true,
         0.01,
         {{-100, "Very Wavy", "4"}, {-4.5, "Wavy", "3"}, {-2.0, "Slightly Wavy", "2"}, {-1.2, "Even", "1"}}},
    };
    if (lab == lab::IIDGR) tables.push_back({lab, "GIRDLE_DESCRIPTION", true, 0.01, hills});
    return tables;
}

std::vector<WordTable> agsWords(int lab) {
    const std::vector<Word> girdle = {
        {0, "Extremely Thin", "1"},  {0.4, "Very Thin", "2"},  {1.0, "Thin", "3"},
        {1.5, "Slightly Thin", "4"}, {1.7, "Medium", "5"},     {3.0, "Slightly Thick", "6"},
        {4.5, "Thick", "7"},         {5.5, "Very Thick", "8"}, {7.0, "Extremely Thick", "9"},
    };
    return {
        {lab, "GIRDLE_DESC_BEZEL", false, 0.01, girdle},
        {lab, "GIRDLE_DESC_BONE", false, 0.01, girdle},
        {lab, "GIRDLE_DESC_NARROW", false, 0.01, girdle},
        {lab,
         "CULET_DESCRIPTION",
         false,
         0.01,
         {{0, "Pointed", "1"},
          {0.01, "Very Small", "2"},
          {0.02, "Small", "3"},
          {0.03, "Medium", "4"},
          {0.09, "Slightly Large", "5"},
          {0.22, "Large", "6"},
          {0.40, "Very Large", "7"},
          {0.80, "Extremely Large", "8"}}},
        {lab,
         "SPREAD",
         false,
         0.01,
         {{-99, "No deduction", "1"}, {8, "One grade", "2"}, {12, "Two grades", "3"}, {16, "Three grades", "4"}}},
    };
}

std::vector<WordTable> hrdWords(int lab, std::initializer_list<const char*> girdleTables) {
    std::vector<WordTable> tables;
    for (const char* table : girdleTables)
        tables.push_back({lab,
                          table,
                          false,
                          0.01,
                          {{0, "Very Thin", "1"},
                           {0.75, "Thin", "2"},
                           {1.75, "Medium", "3"},
                           {4.75, "Thick", "4"},
                           {7.75, "Very Thick", "5"}}});
    // "Pointed" to 0.5 and "Small" beyond it are the model's own split of the chart's
    // pointed-to-1.9 band.
    tables.push_back({lab,
                      "CULET_DESCRIPTION",
                      false,
                      0.01,
                      {{0, "Pointed", "1"}, {0.5, "Small", "2"}, {1.95, "Medium", "3"}, {3.95, "Large", "4"}}});
    return tables;
}

struct InstalledDatabases : ::testing::Test {
    EngineFixture f;
    void SetUp() override {
        f.installAll();
        f.install("GIA2006.mdb");
        f.install("IIDGR2016.mdb");
        // Off the brilliant every table is read as installed (on it, the girdle-thickness
        // and culet words are the built-in bands themselves).
        f.host->cutting = "Rough";
    }
};

TEST_F(InstalledDatabases, EveryWordTableChangesWordOnItsEdges) {
    std::vector<WordTable> tables;
    for (auto more :
         {giaFamilyWords(lab::GIA, 1), giaFamilyWords(lab::IIDGR, 11), agsWords(lab::AGS), agsWords(lab::AGSGold),
          hrdWords(lab::HRDHeartsArrows, {"GIRDLE_DESC_BEZEL", "GIRDLE_DESC_NARROW"}),
          hrdWords(lab::HRD2009, {"GIRDLE_DESCRIPTION"})})
        tables.insert(tables.end(), more.begin(), more.end());
    for (const WordTable& t : tables) {
        db::Connection& con = f.open(t.lab);
        auto expectWord = [&](double value, const Word& w) {
            const std::string what =
                std::string(labDatabaseName(t.lab).file) + " " + t.table + " at " + std::to_string(value);
            EXPECT_EQ(f.fnc().eDescription(value, t.table, con), w.word) << what;
            EXPECT_EQ(f.fnc().eDescriptionID(value, t.table, con), w.id) << what;
        };
        expectWord(t.words.front().from, t.words.front());
        for (size_t i = 1; i < t.words.size(); ++i) {
            const double edge = t.words[i].from;
            if (t.upper) {
                expectWord(edge, t.words[i]);
                expectWord(hundredths(edge - t.step), t.words[i - 1]);
            } else {
                expectWord(edge, t.words[i - 1]);
                expectWord(hundredths(edge + t.step), t.words[i]);
            }
        }
    }
}

// The girdle description grade of the thinnest and the thickest girdle's bands (keys 0
// Extremely Thin to 7 Extremely Thick, 8 beyond; IIDGR's own band IDs 11 to 18 as well):
// Thin to Slightly Thick keep Excellent; Extremely Thin limits to Fair, Very Thin to Very
// Good; Thick to Very Good, Very Thick to Good, Extremely Thick to Fair, beyond to Poor.
TEST_F(InstalledDatabases, TheGirdleDescriptionGradeIsTheWorseLimitOfTheTwoWords) {
    const int thinLimit[] = {3, 1, 0, 0, 0, 0, 0, 0, 0};
    const int thickLimit[] = {0, 0, 0, 0, 0, 1, 2, 3, 4};
    struct Keys {
        int lab, first, count;
    };
    for (const Keys k : {Keys{lab::GIA, 0, 9}, Keys{lab::IIDGR, 0, 9}, Keys{lab::IIDGR, 11, 8}}) {
        db::Connection& con = f.open(k.lab);
        for (int thin = 0; thin < k.count; ++thin)
            for (int thick = 0; thick < k.count; ++thick)
                EXPECT_EQ(f.fnc().eDescription_ID(k.first + thin, k.first + thick, "GIRDLE_DESC_CLASS", con),
                          std::max(thinLimit[thin], thickLimit[thick]))
                    << labDatabaseName(k.lab).file << " " << k.first + thin << " " << k.first + thick;
    }
}

// AGS's girdle description grade, through the engines: the worse of the own grades of the
// thinnest minimum's word and the thickest maximum's, the AGS-style grades of the words (IDs 1
// to 9): Extremely Thin 6, Very Thin 1, Thin to Slightly Thick 0, Thick 1, Very Thick 3,
// Extremely Thick 6.
TEST_F(InstalledDatabases, TheAgsGirdleDescriptionGradeIsTheWorseGradeOfItsTwoWords) {
    const int wordGrade[] = {6, 1, 0, 0, 0, 0, 1, 3, 6};
    const char* inside[] = {"0.2", "0.7", "1.2", "1.6", "2.0", "3.5", "5.0", "6.0", "8.0"};  // a thickness of each
    f.host->cutting = "Brilliant";
    for (AgsEngineCore* engine : std::initializer_list<AgsEngineCore*>{&f.state.AGSEngine(), &f.state.AGSGoldEngine()})
        for (size_t thin = 0; thin < 9; ++thin)
            for (size_t thick = 0; thick < 9; ++thick) {
                SampleStone s = kWellCut;
                s.bezelMin = s.boneMin = s.narrowMin = inside[thin];
                s.bezelMax = s.boneMax = s.narrowMax = inside[thick];
                grade(*engine, s);
                EXPECT_EQ(engine->result[gradeItem::FinalGirdle].serial,
                          std::to_string(std::max(wordGrade[thin], wordGrade[thick])))
                    << labDatabaseName(engine->result.lab).file << " " << inside[thin] << " - " << inside[thick];
            }
}

}  // namespace
}  // namespace facetrix
