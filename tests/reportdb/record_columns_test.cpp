// Every stone column of the records written from a stone (the actual and recut records and
// the recut candidates) takes the value of its own entry. Each entry of the stone holds a
// value of its own, so a value written into another entry's column shows. The columns and
// their entries are written out here as the record layout gives them, never read from the
// writers' own column lists.

#include "common/recut_state.h"
#include "input/input_state.h"
#include "platform/db/recordset.h"
#include "reportdb/record_writers.h"
#include "reportdb/report_db_fixture.h"

#include <cstdio>
#include <string>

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

// The value of entry i: its own number twice ("26.26"), so no two entries hold the same.
std::string valueOf(int i) {
    char text[16];
    std::snprintf(text, sizeof text, "%d.%02d", i, i);
    return text;
}

struct RecordColumns : ReportDb {
    void SetUp() override {
        ReportDb::SetUp();
        auto& P = program.input.StoneParams;
        for (size_t i = 0; i < P.size(); ++i) P[i] = valueOf(static_cast<int>(i));
        P[kShape] = "Brilliant";
        program.input.StoneLoaded = true;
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
