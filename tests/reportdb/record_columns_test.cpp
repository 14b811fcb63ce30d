// Every column of the records written from one stone takes the value of its own source:
// the stone columns of the actual and recut records and of the recut candidates, the
// FacetWare record and each laboratory's grade table. The fixture stone's values all
// differ (support/distinct_record.h), so a value written into another column shows. The
// columns and their sources are written out here as the record layout gives them, never
// read from the writers' own column lists.

#include "common/recut_state.h"
#include "engines/gia/gia_engine.h"
#include "input/input_state.h"
#include "platform/db/recordset.h"
#include "reportdb/record_writers.h"
#include "reportdb/report_db_fixture.h"
#include "reportdb/stone_record.h"
#include "support/distinct_record.h"
#include "vb/number.h"
#include "vb/text.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace facetrix::test {
namespace {

struct Column {
    const char* name;  // after the record prefix
    int entry;         // the stone's entry it takes
};

// The stone columns of the record layout, in their order, with the entry of each.
constexpr Column kColumns[] = {
    {"DIAMETER_1", 1},
    {"DIAMETER_2", 37},
    {"DIAMETER_RATIO", 38},
    {"TABLE_PC", 2},
    {"TABLE_MM", 3},
    {"PAVILION_ANGLE", 4},
    {"PAVILION_DEPTH_PC", 5},
    {"PAVILION_DEPTH_MM", 6},
    {"CROWN_ANGLE", 7},
    {"CROWN_HEIGHT_PC", 8},
    {"CROWN_HEIGHT_MM", 9},
    {"LOWER_HALVES_PC", 43},
    {"STAR_PC", 11},
    {"GIRDLE_BEZEL_PC", 12},
    {"GIRDLE_BEZEL_MM", 13},
    {"GIRDLE_BEZEL_MIN_PC", 14},
    {"GIRDLE_BEZEL_MIN_MM", 15},
    {"GIRDLE_BEZEL_MAX_PC", 16},
    {"GIRDLE_BEZEL_MAX_MM", 17},
    {"GIRDLE_BONE_PC", 18},
    {"GIRDLE_BONE_MM", 19},
    {"GIRDLE_BONE_MIN_PC", 20},
    {"GIRDLE_BONE_MIN_MM", 21},
    {"GIRDLE_BONE_MAX_PC", 22},
    {"GIRDLE_BONE_MAX_MM", 23},
    {"GIRDLE_NARROW_PC", 24},
    {"GIRDLE_NARROW_MM", 25},
    {"GIRDLE_NARROW_MIN_PC", 26},
    {"GIRDLE_NARROW_MIN_MM", 27},
    {"GIRDLE_NARROW_MAX_PC", 28},
    {"GIRDLE_NARROW_MAX_MM", 29},
    {"GIRDLE_TYPE", 30},
    {"TOTAL_DEPTH_PC", 31},
    {"TOTAL_DEPTH_MM", 32},
    {"CULET_PC", 33},
    {"CULET_MM", 34},
    {"Spread", 35},
};
constexpr int kShape = 36, kWeight = 39, kEstimatedWeight = 40;
// A recut candidate's lower-half column takes its lower-girdle facet depth.
constexpr int kCandidateLowerHalves = 10;

using facetrix::testing::distinctValue;

std::string valueOf(int i) { return distinctValue(i); }

struct RecordColumns : ReportDb {
    void SetUp() override {
        ReportDb::SetUp();
        facetrix::testing::fillDistinctStone(program);
    }
    // Each stone column of the record holds its entry's value (`mark` appended where the
    // recut marks add one); a mismatch names the column and the value it holds.
    void expectColumns(const std::string& table, const std::string& prefix, int weightEntry, int lowerHalvesEntry,
                       const std::string& weightMark = "") {
        const Row r = row(table);
        EXPECT_EQ(r.at("Shape"), "Brilliant") << table;
        EXPECT_EQ(r.at(prefix + "Weight"), valueOf(weightEntry) + weightMark) << table;
        for (const Column& c : kColumns) {
            const int entry = std::string(c.name) == "LOWER_HALVES_PC" ? lowerHalvesEntry : c.entry;
            const auto it = r.find(prefix + c.name);
            ASSERT_NE(it, r.end()) << table << " has no column " << prefix << c.name;
            EXPECT_EQ(it->second, valueOf(entry)) << table << "." << prefix << c.name;
        }
    }
};

TEST_F(RecordColumns, TheActualAndRecutRecordsTakeEachEntryIntoItsOwnColumn) {
    SetDBData(program, "YK08_ACTUAL", "ACT_");
    SetDBData(program, "YK08_RECUT", "RCT_");
    expectColumns("YK08_ACTUAL", "ACT_", kWeight, 43);
    // Only the weight differs between the two records: the recut one is marked.
    expectColumns("YK08_RECUT", "RCT_", kEstimatedWeight, 43, "*");
}

TEST_F(RecordColumns, EachRecutCandidateTakesEachEntryOfItsSnapshotIntoItsOwnColumn) {
    auto& snapshots = program.recut.RecutCandidates;
    for (int16_t candidate = 0; candidate < 4; ++candidate) {
        for (size_t i = 0; i < snapshots.size(); ++i)
            snapshots[i][static_cast<size_t>(candidate)] = i == kShape ? "Brilliant" : valueOf(static_cast<int>(i));
        const std::string table = "YK08_AutoGrade_" + std::to_string(candidate);
        int16_t column = candidate;
        SetDBData_Ivro(program, table, "RCT_", column);
        expectColumns(table, "RCT_", kEstimatedWeight, kCandidateLowerHalves);
    }
}

}  // namespace
}  // namespace facetrix::test

namespace facetrix::test {
namespace {

using Expected = std::vector<std::pair<std::string, std::string>>;

// Each grade column of the actual and recut records takes its own source: a row of its
// laboratory's grade rows (GIA's, AGS's), a caption of the result panel, a field of the AGS
// or GIA engine, a FacetWare girdle figure of the working
// values, the stone's name. The columns the writer leaves to the table stay empty, those
// it fills with a fixed text hold it; the recut record marks the one value that differs
// from the actual one, its weight.
TEST_F(RecordColumns, TheActualAndRecutRecordsTakeEachGradeIntoItsOwnColumn) {
    using namespace panelRow;
    const auto& panel = program.grading.panel;
    const auto& giaRows = program.grading.labPanels[lab::GIA];
    const LabResult& gia = shownResult(program, lab::GIA);
    // The pattern grade, from the GIA and AGS proportion classes; none is given without
    // GIA's database here.
    shownResult(program, lab::GIA)[gradeItem::Proportions].serial = "0";
    shownResult(program, lab::AGS)[gradeItem::Proportions].serial = "0";
    const FacetWareGirdle figures = facetWareGirdleFigures(program);
    SetDBData(program, "YK08_ACTUAL", "ACT_");
    SetDBData(program, "YK08_RECUT", "RCT_");
    const char* const dashes[] = {
        "AGS_GIRDLE_BEZEL_GRADE",
        "AGS_GIRDLE_BEZEL_MIN_GRADE",
        "AGS_GIRDLE_BONE_GRADE",
        "AGS_GIRDLE_BONE_MIN_GRADE",
        "AGS_GIRDLE_NARROW_GRADE",
        "AGS_GIRDLE_NARROW_MAX_GRADE",
        "AGS_GIRDLE_BEZEL_DESCRIPTION",
        "AGS_GIRDLE_BONE_DESCRIPTION",
        "AGS_GIRDLE_NARROW_DESCRIPTION",
        "AGS_GIRDLE_TYPE_GRADE",
        "AGS_GIRDLE_TYPE_DESCRIPTION",
        "AGS_TOTAL_DEPTH_GRADE",
        "GIA_GIRDLE_BEZEL_MIN_GRADE",
        "GIA_GIRDLE_BONE_GRADE",
        "GIA_GIRDLE_BONE_MIN_GRADE",
        "GIA_GIRDLE_NARROW_GRADE",
        "GIA_GIRDLE_NARROW_MAX_GRADE",
        "GIA_DEDUCTION",
        "GIA_PAT_GRADE",
    };
    const auto& agsRows = program.grading.labPanels[lab::AGS];
    const std::vector<std::pair<std::string, std::string>> grades = {
        {"AGS_SPREAD", agsRows[Deduction]},
        {"AGS_DEDUCTION", agsRows[Deduction]},
        {"AGS_SYMMETRY_GRADE", panel[SymmetryGrade]},
        {"AGS_OVERALL_GRADE", shownResult(program, lab::AGS).grade},
        {"GIA_TPC_GRADE", giaRows[Table]},
        {"GIA_PAVILION_GRADE", giaRows[Pavilion]},
        {"GIA_LOWER_HALVES_GRADE", giaRows[Lower]},
        {"GIA_STAR_GRADE", giaRows[Star]},
        {"GIA_GIRDLE_BEZEL_GRADE", ""},
        {"GIA_GIRDLE_BEZEL_MAX_GRADE", giaRows[BezelMax]},
        {"GIA_GIRDLE_BONE_MAX_GRADE", giaRows[BoneMax]},
        {"GIA_GIRDLE_NARROW_MIN_GRADE", giaRows[NarrowMin]},
        {"GIA_GIRDLE_BEZEL_DESCRIPTION", giaRows[BezelAvgWord]},
        {"GIA_GIRDLE_BONE_DESCRIPTION", giaRows[BoneAvgWord]},
        {"GIA_GIRDLE_NARROW_DESCRIPTION", giaRows[NarrowAvgWord]},
        {"GIA_GIRDLE_BEZEL_MIN_DESCRIPTION", gia.girdle[0].word},
        {"GIA_GIRDLE_BEZEL_MAX_DESCRIPTION", gia.girdle[1].word},
        {"GIA_GIRDLE_BONE_MIN_DESCRIPTION", gia.girdle[2].word},
        {"GIA_GIRDLE_BONE_MAX_DESCRIPTION", gia.girdle[3].word},
        {"GIA_GIRDLE_NARROW_MIN_DESCRIPTION", gia.girdle[4].word},
        {"GIA_GIRDLE_NARROW_MAX_DESCRIPTION", gia.girdle[5].word},
        {"GIA_FINAL_GIRDLE_GRADE", gia[gradeItem::FinalGirdle].name},
        {"GIA_FINAL_GIRDLE_DESCRIPTION", gia[gradeItem::FinalGirdle].word},
        {"GIA_TOTAL_DEPTH_GRADE", giaRows[TotalDepth]},
        {"GIA_CULET_GRADE", giaRows[Culet]},
        {"GIA_CULET_DESCRIPTION", giaRows[CuletWord]},
        {"GIA_SPREAD", giaRows[Deduction]},
        {"GIA_SYMMETRY_GRADE", panel[SymmetryGrade]},
        {"GIA_OVERALL_GRADE", gia.grade},
        {"GIA_FW_GRD1", vb::CStr(figures.g1)},
        {"GIA_FW_GRD2", vb::CStr(figures.g2)},
        {"GIA_FW_GRD", vb::CStr(figures.bezelStep)},
        {"GIA_FW_THT", panel[FacetWareTotalHeight]},
        {"GIA_GIRDLE_WAVY", gia[gradeItem::GirdleWavy].name},
        {"GIA_DIG_PAINT_CRN", gia[gradeItem::PaintCrown].name},
        {"GIA_DIG_PAINT_PAV", gia[gradeItem::PaintPavilion].name},
        {"GIA_DIG_PAINT_SUM", gia[gradeItem::PaintSum].name},
        {"GIA_BORDER_LINE", panel[CutBorder]},
        {"GIA_BORDER_LINE_SYM", panel[SymmetryBorder]},
        {"STONE_ID", "S-7"},
        {"STONE_ID_Cntr", "3"},
        {"STONE_ID_with_Cntr", "S-7_3"},
        {"STONE_ID_label", panel[StoneName]},
        {"Load", "0"},
    };
    for (const char* prefix : {"ACT_", "RCT_"}) {
        SCOPED_TRACE(prefix);
        const bool recut = std::string(prefix) == "RCT_";
        std::vector<std::pair<std::string, std::string>> expected = {
            {"RID", "101"},
            {"Shape", "Brilliant"},
            {prefix + std::string("Weight"), recut ? valueOf(kEstimatedWeight) + "*" : valueOf(kWeight)}};
        for (const Column& c : kColumns) expected.push_back({prefix + std::string(c.name), valueOf(c.entry)});
        for (const auto& [column, value] : grades) expected.push_back({prefix + column, value});
        std::set<std::string> dash;
        for (const char* column : dashes) {
            expected.push_back({prefix + std::string(column), "-"});
            dash.insert(prefix + std::string(column));
        }
        const auto named = [&](std::initializer_list<const char*> columns) {
            std::set<std::string> group;
            for (const char* column : columns) group.insert(prefix + std::string(column));
            return group;
        };
        std::set<std::string> unwritten;
        for (const char* column :
             {"AGS_TPC_GRADE", "AGS_LOWER_HALVES_GRADE", "AGS_STAR_GRADE", "AGS_GIRDLE_BEZEL_MAX_GRADE",
              "AGS_GIRDLE_BONE_MAX_GRADE", "AGS_GIRDLE_NARROW_MIN_GRADE", "AGS_GIRDLE_BEZEL_MIN_DESCRIPTION",
              "AGS_GIRDLE_BEZEL_MAX_DESCRIPTION", "AGS_GIRDLE_BONE_MIN_DESCRIPTION", "AGS_GIRDLE_BONE_MAX_DESCRIPTION",
              "AGS_GIRDLE_NARROW_MIN_DESCRIPTION", "AGS_GIRDLE_NARROW_MAX_DESCRIPTION", "AGS_FINAL_GIRDLE_GRADE",
              "AGS_FINAL_GIRDLE_DESCRIPTION", "AGS_CULET_GRADE", "AGS_CULET_DESCRIPTION", "GIA_GIRDLE_TYPE_GRADE",
              "GIA_GIRDLE_TYPE_DESCRIPTION"})
            unwritten.insert(prefix + std::string(column));
        facetrix::testing::expectColumns(
            row(recut ? "YK08_RECUT" : "YK08_ACTUAL"), expected, unwritten,
            {dash, named({"AGS_SPREAD", "AGS_DEDUCTION"}), named({"AGS_SYMMETRY_GRADE", "GIA_SYMMETRY_GRADE"})});
    }
}

// Each column of the FacetWare record: the measured set's figures in their FacetWare steps
// (ACT_), the working values and the GIA engine's words (RCT_). Columns that the layout
// makes one figure are named together.
TEST_F(RecordColumns, TheFacetWareRecordTakesEachFigureIntoItsOwnColumn) {
    const auto& panel = program.grading.panel;
    const auto& giaRows = program.grading.labPanels[lab::GIA];
    const MainGIA& gia = program.gia.GIAEngine(program);
    SaveFacetDat(program);
    const std::string A = "ACT_FACETWARE_", R = "RCT_FACETWARE_";
    const Expected expected = {
        {"RID", "101"},
        // The GIA-rounded set, each in its FacetWare step.
        {A + "DIAMETER", "6.46"},
        {A + "DEPTH_GIRDLE_FACET", "75"},  // the lower-half length in fives
        {A + "LENGTH_GIRDLE_FACET", "75"},
        {A + "PAVILION_DEPTH", "43"},
        {A + "CROWN_HEIGHT", "15"},
        {A + "UPPER", "42"},
        {A + "LOWER", "41.8"},  // the lower halves' angle on the pavilion's steps
        {A + "STAR_RATIO", "55"},
        {A + "TABLE", "57"},
        {A + "PAVILION", "40.8"},
        {A + "CROWN", "34.5"},
        {A + "STAR", "22"},
        {A + "GIRDLEMIN", "2.8"},
        {A + "GIRDLEMAX", "3.7"},
        {A + "CULETSIZE", "0.6"},
        {A + "POLISH", "-"},
        {A + "SYMMETRY", panel[panelRow::SymmetryGrade]},
        {A + "TOTALDEPTH", "61.5"},
        {A + "GIRDLE_FW", "12"},        // the working bezel girdle (12.12) in halves
        {A + "TOTALDEPTH_FW", "12.1"},  // and to a tenth
        {A + "DIG_PAINT_GRD", "the digging and painting"},
        {A + "G_MIN_DESC", giaRows[panelRow::NarrowMinWord]},
        {A + "G_MAX_DESC", giaRows[panelRow::NarrowMaxWord]},
        {A + "CULET_DESC", giaRows[panelRow::CuletWord]},
        {A + "PAV_PAINT", "0.52"},
        {A + "CRN_PAINT", "0.71"},
        {A + "SUM_PAINT", "1.23"},
        {A + "TOC", "measured 12/3"},
        {A + "COC", "measured 13/3"},
        {A + "TCA", "measured 14/3"},
        // The GIA-rounded set to two decimals.
        {A + "DIAMETER1", "6.457"},
        {A + "TABLE1", "56.6"},
        {A + "PAVILION1", "40.85"},
        {A + "CROWN1", "34.3"},
        {A + "STAR1", "52.6"},
        {A + "UPPER1", "77.62"},  // the lower-girdle facet depth
        {A + "LOWER1", "77.4"},
        {A + "CULETSIZE1", "0.63"},
        {A + "TOTALDEPTH1", "61.54"},
        {A + "GIRDLEMIN1", "2.84"},
        {A + "GIRDLEMAX1", "3.66"},
        {A + "GIRDLE_FW1", "3.26"},
        {A + "PAVILION_DEPTH1", "43.1"},
        {A + "CROWN_HEIGHT1", "15.2"},
        // The working values (entries 2.02, 4.04, 5.05, 7.07, 8.08, 31.31, 47.47, 48.48)
        // and the GIA engine's last grading.
        {R + "DIAMETER", "6.457"},
        {R + "DEPTH_GIRDLE_FACET", "80"},  // the FacetWare lower half
        {R + "LENGTH_GIRDLE_FACET", "80"},
        {R + "PAVILION_DEPTH", "5"},
        {R + "CROWN_HEIGHT", "8"},
        {R + "STAR_RATIO", "50"},  // the FacetWare star
        {R + "TABLE", "2.02"},
        {R + "CROWN", "7"},
        {R + "PAVILION", "4"},
        {R + "STAR", "50"},
        {R + "LOWER", "80"},
        {R + "GIRDLEMIN", gia.result.girdleMinWord},
        {R + "GIRDLEMAX", gia.result.girdleMaxWord},
        {R + "CULETSIZE", gia.result[gradeItem::Culet].word},
        {R + "POLISH", "-"},
        {R + "SYMMETRY", "recut 22/0"},
        {R + "TOTALDEPTH", "31.3"},
        {R + "GIRDLE_FW", "12"},
        {R + "TOTALDEPTH_FW", "12.1"},
        {R + "DIG_PAINT_GRD", "the digging and painting"},
        {R + "G_MIN_DESC", giaRows[panelRow::NarrowMinWord]},
        {R + "G_MAX_DESC", giaRows[panelRow::NarrowMaxWord]},
        {R + "CULET_DESC", giaRows[panelRow::CuletWord]},
        {R + "PAV_PAINT", "-48.5"},  // the working paintings, their sign reversed
        {R + "CRN_PAINT", "-47.5"},
        {R + "SUM_PAINT", "-96.0"},
        {R + "TOC", "recut 12/5"},
        {R + "COC", "recut 13/5"},
        {R + "TCA", "recut 14/5"},
    };
    facetrix::testing::expectColumns(row("YK08_FACETWARE"), expected, {},
                                     {{A + "DEPTH_GIRDLE_FACET", A + "LENGTH_GIRDLE_FACET"},
                                      {A + "DIAMETER1", R + "DIAMETER"},
                                      {R + "DEPTH_GIRDLE_FACET", R + "LENGTH_GIRDLE_FACET", R + "LOWER"},
                                      {R + "STAR_RATIO", R + "STAR"},
                                      {A + "POLISH", R + "POLISH"},
                                      {A + "GIRDLE_FW", R + "GIRDLE_FW"},
                                      {A + "TOTALDEPTH_FW", R + "TOTALDEPTH_FW"},
                                      {A + "DIG_PAINT_GRD", R + "DIG_PAINT_GRD"},
                                      {A + "G_MIN_DESC", R + "G_MIN_DESC"},
                                      {A + "G_MAX_DESC", R + "G_MAX_DESC"},
                                      {A + "CULET_DESC", R + "CULET_DESC"}});
}

// A grade table's column and the field of the laboratory's result it takes.
struct GradeColumn {
    const char* suffix;
    int item;           // a gradeItem, or one of the fields below
    const char* field;  // "name", "word" (upper case: "WORD"), "girdle word", "grade"
};
constexpr int kGirdle = 100;  // the girdle readings: kGirdle + 0 (bezel minimum) to + 5

std::string sourceOf(const LabResult& r, const GradeColumn& c) {
    const std::string field = c.field;
    if (field == "grade") return r.grade;
    if (field == "girdle word") return r.girdle.at(static_cast<size_t>(c.item - kGirdle)).word;
    const SubGrade& s = r[static_cast<gradeItem::Item>(c.item)];
    if (field == "word") return s.word;
    if (field == "WORD") return vb::UCase(s.word);
    return s.name;
}

// Each laboratory's grade table, "A" columns after the actual record and "R" columns after
// the recut record: each column takes its own field of the laboratory's result, so that a
// result whose fields all differ shows any column written from another's.
TEST_F(RecordColumns, EachLaboratorysGradeTableTakesEachFieldIntoItsOwnColumn) {
    using namespace gradeItem;
    const std::vector<GradeColumn> agsColumns = {
        {"_TPC", Proportions, "name"},
        {"_LOWER_HALVES", LowerHalf, "name"},
        {"_STAR", Star, "name"},
        {"_GIRDLE_BEZEL_MAX", GirdleBezel, "name"},
        {"_GIRDLE_BONE_MAX", GirdleBone, "name"},
        {"_GIRDLE_NARROW_MIN", GirdleNarrow, "name"},
        {"_CULET", Culet, "name"},
        {"_CULET_DESCRIPTION", Culet, "WORD"},
        {"_DEDUCTION", Spread, "name"},
        {"_OVERALL", 0, "grade"},
    };
    // GIA and IIDGR: IIDGR's four pavilion and crown columns, then what both write.
    const std::vector<GradeColumn> iidgrOwn = {
        {"_PAVILION_DEPTH", PavilionDepth, "name"},
        {"_PAVILION_ANGLE", PavilionAngle, "name"},
        {"_CROWN_HEIGHT", CrownHeight, "name"},
        {"_CROWN_ANGLE", CrownAngle, "name"},
    };
    const std::vector<GradeColumn> giaFamily = {
        {"_TPC", Proportions, "name"},
        {"_LOWER_HALVES", LowerHalf, "name"},
        {"_STAR", Star, "name"},
        {"_GIRDLE_BEZEL_MAX", GirdleBezel, "name"},
        {"_GIRDLE_BONE_MAX", GirdleBone, "name"},
        {"_GIRDLE_NARROW_MIN", GirdleNarrow, "name"},
        {"_GIRDLE_BEZEL_MIN_DESCRIPTION", kGirdle + 0, "girdle word"},
        {"_GIRDLE_BEZEL_MAX_DESCRIPTION", kGirdle + 1, "girdle word"},
        {"_GIRDLE_BONE_MIN_DESCRIPTION", kGirdle + 2, "girdle word"},
        {"_GIRDLE_BONE_MAX_DESCRIPTION", kGirdle + 3, "girdle word"},
        {"_GIRDLE_NARROW_MIN_DESCRIPTION", kGirdle + 4, "girdle word"},
        {"_GIRDLE_NARROW_MAX_DESCRIPTION", kGirdle + 5, "girdle word"},
        {"_FINAL_GIRDLE", FinalGirdle, "name"},
        {"_FINAL_GIRDLE_DESCRIPTION", FinalGirdle, "word"},
        {"_GIRDLE_TYPE", DigPaint, "name"},
        {"_GIRDLE_WAVY", GirdleWavy, "name"},
        {"_DIG_PAINT_CRN", PaintCrown, "name"},
        {"_DIG_PAINT_PAV", PaintPavilion, "name"},
        {"_DIG_PAINT_SUM", PaintSum, "name"},
        {"_GIRDLE_TYPE_DESCRIPTION", GirdleType, "word"},
        {"_TOTAL_DEPTH", TotalDepth, "name"},
        {"_CULET", Culet, "name"},
        {"_CULET_DESCRIPTION", Culet, "WORD"},
        {"_DEDUCTION", Spread, "name"},
        {"_GIA_GIRDLE", GirdleThickness, "name"},
        {"_GIA_TOTALDEPTH", TotalDepthGia, "name"},
        {"_OVERALL", 0, "grade"},
    };
    std::vector<GradeColumn> iidgrColumns = iidgrOwn;
    iidgrColumns.insert(iidgrColumns.end(), giaFamily.begin(), giaFamily.end());
    const std::vector<GradeColumn> haColumns = {
        {"_TPC", Proportions, "name"},
        {"_LOWER_HALVES", LowerHalf, "name"},
        {"_GIRDLE_BEZEL", GirdleBezel, "name"},
        {"_GIRDLE_NARROW", GirdleNarrow, "name"},
        {"_GIRDLE_BEZEL_DESCRIPTION", GirdleBezel, "word"},
        {"_GIRDLE_NARROW_DESCRIPTION", GirdleNarrow, "word"},
        {"_CULET", Culet, "name"},
        {"_CULET_DESCRIPTION", Culet, "WORD"},
        {"_OVERALL", 0, "grade"},
    };
    // HRD 2009 grades one girdle: its bezel and narrow columns both carry it.
    const std::vector<GradeColumn> hrdColumns = {
        {"_TABLE", Table, "name"},
        {"_PAVILION_DEPTH", PavilionDepth, "name"},
        {"_PAVILION_ANGLE", PavilionAngle, "name"},
        {"_CROWN_HEIGHT", CrownHeight, "name"},
        {"_CROWN_ANGLE", CrownAngle, "name"},
        {"_LOWER_HALVES", LowerHalf, "name"},
        {"_STAR", Star, "name"},
        {"_GIRDLE_BEZEL", GirdleBezel, "name"},
        {"_GIRDLE_BEZEL_DESCRIPTION", GirdleBezel, "word"},
        {"_GIRDLE_BONE", GirdleBone, "name"},
        {"_GIRDLE_BONE_DESCRIPTION", GirdleBone, "word"},
        {"_GIRDLE_NARROW", GirdleBezel, "name"},
        {"_GIRDLE_NARROW_DESCRIPTION", GirdleBezel, "word"},
        {"_TOTAL_DEPTH", TotalDepth, "name"},
        {"_CULET", Culet, "name"},
        {"_CULET_DESCRIPTION", Culet, "WORD"},
        {"_FISHEYE", FishEye, "name"},
        {"_KOZIBE", Kozibe, "name"},
        {"_SUM_AB", SumAB, "name"},
        {"_OVERALL", 0, "grade"},
    };
    const std::vector<GradeColumn> igiColumns = {
        {"_CROWN_ANGLE", CrownAngle, "name"},       {"_CROWN_HEIGHT", CrownHeight, "name"},
        {"_PAVILION_ANGLE", PavilionAngle, "name"}, {"_PAVILION_DEPTH", PavilionDepth, "name"},
        {"_GIRDLE_BEZEL", GirdleBezel, "name"},     {"_TABLE", Table, "name"},
        {"_TOTAL_DEPTH", TotalDepth, "name"},       {"_OVERALL", 0, "grade"},
    };
    // The user laboratory grades no LGM spread of its own: that column takes the LGM's class.
    const std::vector<GradeColumn> userColumns = {
        {"_CROWN_ANGLE", CrownAngle, "name"},
        {"_CROWN_HEIGHT", CrownHeight, "name"},
        {"_PAVILION_ANGLE", PavilionAngle, "name"},
        {"_PAVILION_DEPTH", PavilionDepth, "name"},
        {"_GIRDLE_BEZEL", GirdleBezel, "name"},
        {"_GIRDLE_BONE", GirdleBone, "name"},
        {"_GIRDLE_NARROW", GirdleNarrow, "name"},
        {"_TABLE", Table, "name"},
        {"_TOTAL_DEPTH", TotalDepth, "name"},
        {"_CULET", Culet, "name"},
        {"_LOWER_HALVES", LowerHalf, "name"},
        {"_STAR", Star, "name"},
        {"_LGM_Class", SumAB, "name"},
        {"_LGM_DEV_Class", SumAB, "name"},
        {"_SUMAB", SumAB, "name"},
        {"_Calc_Crn", CalcCrownAngle, "name"},
        {"_Calc_Pav", CalcPavilionAngle, "name"},
        {"_Calc_Tbl", CalcTable, "name"},
        {"_Calc_Grd", CalcGirdle, "name"},
        {"_OVERALL", 0, "grade"},
    };
    struct GradeTable {
        const char* name;
        int lab;
        const std::vector<GradeColumn>& columns;
        std::vector<std::set<std::string>> alike;  // by suffix
    };
    const GradeTable tables[] = {
        {"YK08_AGS", lab::AGS, agsColumns, {}},
        {"YK08_AGSGOLD", lab::AGSGold, agsColumns, {}},
        {"YK08_GIA", lab::GIA, giaFamily, {}},
        {"YK08_IIDGR", lab::IIDGR, iidgrColumns, {}},
        {"YK08_HA", lab::HRDHeartsArrows, haColumns, {}},
        {"YK08_HRD09",
         lab::HRD2009,
         hrdColumns,
         {{"_GIRDLE_BEZEL", "_GIRDLE_NARROW"}, {"_GIRDLE_BEZEL_DESCRIPTION", "_GIRDLE_NARROW_DESCRIPTION"}}},
        {"YK08_IGI", lab::IGI, igiColumns, {}},
        {"YK08_USERLAB", lab::UserLab, userColumns, {{"_LGM_Class", "_LGM_DEV_Class", "_SUMAB"}}},
    };
    // What each pass writes: the results as they stand, those of the recut record's pass
    // another grading's, so that every "R" column differs from its "A" column too.
    std::map<std::string, Expected> expected;
    std::map<std::string, std::vector<std::set<std::string>>> alike;
    const auto pass = [&](const std::string& prefix, const std::string& grading, const std::string& lgm) {
        facetrix::testing::fillDistinctResults(program, grading);
        // The pattern grade of GIA and IIDGR, from the GIA and AGS proportion classes; none
        // is given without GIA's database here.
        shownResult(program, lab::GIA)[Proportions].serial = "0";
        shownResult(program, lab::AGS)[Proportions].serial = "0";
        program.input.LgmValue = lgm;
        program.symmetry.SymmetryDetails[symmetryDetailIndex(kLgmDevRow, 1)] = lgm + " spread";
        ExportClass(program, prefix);
        for (const GradeTable& table : tables) {
            const LabResult& r = shownResult(program, table.lab);
            Expected& e = expected[table.name];
            for (const GradeColumn& c : table.columns) e.push_back({prefix + c.suffix, sourceOf(r, c)});
            for (const auto& group : table.alike) {
                std::set<std::string> named;
                for (const std::string& suffix : group) named.insert(prefix + suffix);
                alike[table.name].push_back(named);
            }
        }
        // The star Hearts & Arrows never grades is cleared; the user laboratory's LGM and its
        // spread are the stone's.
        expected["YK08_HA"].push_back({prefix + "_STAR", ""});
        for (const char* table : {"YK08_GIA", "YK08_IIDGR"}) expected[table].push_back({prefix + "_STRICT", "-"});
        expected["YK08_USERLAB"].insert(expected["YK08_USERLAB"].end(),
                                        {{prefix + "_LGM", lgm}, {prefix + "_LGM_DEV", lgm + " spread"}});
    };
    pass("A", "", "75.33");
    pass("R", " (recut)", "75.44");
    for (const GradeTable& table : tables) {
        SCOPED_TRACE(table.name);
        Expected e = expected[table.name];
        e.push_back({"RID", "101"});
        auto groups = alike[table.name];
        // Columns that hold one text whatever was graded.
        groups.push_back({"A_STAR", "R_STAR"});
        groups.push_back({"A_STRICT", "R_STRICT"});
        facetrix::testing::expectColumns(row(table.name), e, {}, groups);
    }
}

}  // namespace
}  // namespace facetrix::test
