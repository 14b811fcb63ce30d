// The table of the keys a round brilliant is graded from, by their readers.

#include "input/graded_export_keys.h"

#include "input/scan_export_reader.h"
#include "input/stone_params.h"

#include <algorithm>
#include <iterator>
#include <span>

namespace facetrix {

namespace {

// A key alone (facets 0), or a stem followed by the facet numbers 1 to facets.
struct KeyFamily {
    const char* stem;
    int facets;
};

// The grade data the laboratory pairs of the report window and the grade export grade
// from by name (the stone-data export reads the same keys from the export): the columns of
// the reports database's view GradeData, in its order.
constexpr const char* kGradeData[] = {
    "DIAMETER_MM",
    "TABLE_PC",
    "PAVILION_ANGLE_DEG",
    "CROWN_ANGLE_DEG",
    "GIRDLE_WIDE_BEZEL_MIN",
    "GIRDLE_WIDE_BEZEL_MAX",
    "GIRDLE_NARROW_MIN",
    "GIRDLE_NARROW_MAX",
    "CULET_MM",
    "DEPTH_GIRDLE_FACET",
    "STAR_RATIO_PC",
    "GIRDLE_WIDE_BONE_MIN",
    "GIRDLE_WIDE_BONE_MAX",
    "CULET_PC",
    "SPREAD_PC",
    "LENGTH_GIRDLE_FACET",
    "PAV_PAINTING_DEG_AVG",
    "CRN_PAINTING_DEG_AVG",
    "TOTAL_DEPTH_PC",
    "GIRDLE_WIDE_BEZEL",
    "GIRDLE_NARROW",
    "GIRDLE_WIDE_BONE",
    "PAVILION_DEPTH_PC",
    "CROWN_HEIGHT_PC",
    "FISH_EYE_DEG",
    "KOZIBE_DEG",
};

// The report window's road, whatever the shape (a round brilliant's included, through
// "New Reports"): the weight, without which the window's load ends the run, and the
// diameter, which the run's printout takes the stone by.
constexpr const char* kReportWindow[] = {"WEIGHT_4_CT", "DIAMETER_MM"};

// The GIA and IIDGR symmetry grade and the GIA symmetry table: the diameter's extremes,
// the centre offsets, the extremes of the heights and the table, the twists and the table
// edge, and the facets whose spread is graded.
constexpr KeyFamily kSymmetry[] = {
    {"DIAMETER_MM_MIN", 0},
    {"DIAMETER_MM_MAX", 0},
    {"OFFSET_GIRDLE_TABLE_MM", 0},
    {"OFFSET_GIRDLE_CULET_MM", 0},
    {"OFFSET_TABLE_CULET_MM", 0},
    {"TABLE_MM_MIN", 0},
    {"TABLE_MM_MAX", 0},
    {"CROWN_HEIGHT_MM_MIN", 0},
    {"CROWN_HEIGHT_MM_MAX", 0},
    {"PAVILION_DEPTH_MM_MIN", 0},
    {"PAVILION_DEPTH_MM_MAX", 0},
    {"GIRDLE_WIDE_BEZEL_MM_MIN", 0},
    {"GIRDLE_WIDE_BEZEL_MM_MAX", 0},
    {"JUNCTION_BEZEL_TWIST_DEG_MIN", 0},
    {"JUNCTION_BEZEL_TWIST_DEG_MAX", 0},
    {"JUNCTION_BONE_TWIST_DEG_MIN", 0},
    {"JUNCTION_BONE_TWIST_DEG_MAX", 0},
    {"TEV_TABLE_EDGE_MM_DEV", 0},
    {"CROWN_ANGLE_DEG_", 8},
    {"PAVILION_ANGLE_DEG_", 8},
    {"STAR_ANGLE_DEG_", 8},
    {"UPPER_ANGLE_DEG_", 16},
    {"HALVES_ANGLE_DEG_", 16},
    {"STAR_RATIO_PC_", 8},
    {"LENGTH_GIRDLE_FACET_", 16},
};

// The IIDGR sub-grades and the user laboratory's matrix: each measure's extremes, its mean
// and the total height.
constexpr KeyFamily kExtremes[] = {
    {"TABLE_PC_MIN", 0},
    {"TABLE_PC_MAX", 0},
    {"TABLE_PC_AVG", 0},
    {"TOTAL_HEIGHT_PC", 0},
    {"TOTAL_DEPTH_PC_MIN", 0},
    {"TOTAL_DEPTH_PC_MAX", 0},
    {"CROWN_ANGLE_DEG_MIN", 0},
    {"CROWN_ANGLE_DEG_MAX", 0},
    {"CROWN_HEIGHT_PC_MIN", 0},
    {"CROWN_HEIGHT_PC_MAX", 0},
    {"PAVILION_ANGLE_DEG_MIN", 0},
    {"PAVILION_ANGLE_DEG_MAX", 0},
    {"PAVILION_DEPTH_PC_MIN", 0},
    {"PAVILION_DEPTH_PC_MAX", 0},
    {"GIRDLE_WIDE_NARROW_MIN", 0},
    {"GIRDLE_WIDE_NARROW_MAX", 0},
    {"STAR_RATIO_PC_MIN", 0},
    {"STAR_RATIO_PC_MAX", 0},
    {"LENGTH_GIRDLE_FACET_MIN", 0},
    {"LENGTH_GIRDLE_FACET_MAX", 0},
    {"DEPTH_GIRDLE_FACET_MIN", 0},
    {"DEPTH_GIRDLE_FACET_MAX", 0},
    {"CULET_PC_MIN", 0},
    {"CULET_PC_MAX", 0},
};

// The symmetry recut: each facet of the measures it evens out and the smallest facet
// angles it keeps; the LGM spread: the pavilion depth of each facet.
constexpr KeyFamily kSymmetryRecut[] = {
    {"TABLE_PC_", 4},          {"CROWN_HEIGHT_PC_", 8},    {"PAVILION_DEPTH_PC_", 8},
    {"GIRDLE_WIDE_BEZEL_", 8}, {"GIRDLE_WIDE_BONE_", 8},   {"GIRDLE_NARROW_", 16},
    {"STAR_ANGLE_DEG_MIN", 0}, {"UPPER_ANGLE_DEG_MIN", 0}, {"HALVES_ANGLE_DEG_MIN", 0},
};

// The optical symmetry's rule table: the spreads it grades, the offsets in per cent and
// the azimuth deviation of each facet.
constexpr KeyFamily kOpticalSymmetry[] = {
    {"DIAMETER_DEV_PC", 0},
    {"TABLE_PC_DEV", 0},
    {"CROWN_ANGLE_DEG_DEV", 0},
    {"PAVILION_ANGLE_DEG_DEV", 0},
    {"CROWN_HEIGHT_PC_DEV", 0},
    {"PAVILION_DEPTH_PC_DEV", 0},
    {"GIRDLE_WIDE_BEZEL_DEV", 0},
    {"OFFSET_GIRDLE_TABLE_PC", 0},
    {"OFFSET_GIRDLE_CULET_PC", 0},
    {"OFFSET_TABLE_CULET_PC", 0},
    {"CROWN_AZIMUTH_DEV_IDEAL_DEG_", 8},
    {"PAVILION_AZIMUTH_DEV_IDEAL_DEG_", 8},
    {"STAR_AZIMUTH_DEV_IDEAL_DEG_", 8},
    {"UPPER_AZIMUTH_DEV_IDEAL_DEG_", 16},
    {"HALVES_AZIMUTH_DEV_IDEAL_DEG_", 16},
};

constexpr std::span<const KeyFamily> kByName[] = {kSymmetry, kExtremes, kSymmetryRecut, kOpticalSymmetry};

}  // namespace

std::vector<std::string> gradedBrilliantKeys() {
    std::vector<std::string> keys;
    const auto add = [&](std::string key) {
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(std::move(key));
    };
    // The stone's values, which every engine, record and report reads by place: each number
    // the reader puts there, or the key it falls back on (a weight of 0 is no weight).
    for (const StoneParamKey& entry : stoneParamKeys())
        if (!stone::holdsWord(entry.index)) add(entry.orElse ? entry.orElse : entry.key);
    for (const char* key : kGradeData) add(key);
    for (const char* key : kReportWindow) add(key);
    for (const auto families : kByName)
        for (const auto& [stem, facets] : families) {
            if (facets == 0) add(stem);
            for (int i = 1; i <= facets; ++i) add(stem + std::to_string(i));
        }
    return keys;
}

std::vector<std::string> gradeDataKeys() { return {std::begin(kGradeData), std::end(kGradeData)}; }

std::vector<std::string> reportWindowKeys() { return {std::begin(kReportWindow), std::end(kReportWindow)}; }

}  // namespace facetrix
