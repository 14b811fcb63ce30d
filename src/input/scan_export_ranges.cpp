// The table of physical ranges. The limits say what no polished diamond can measure,
// never what grades badly: a stone beyond them is a faulty scan or an edited file.
// Lengths lie within 100 mm (the largest polished diamonds measure about 60 mm), a
// diameter is at least 0.1 mm (less than any scanner resolves); a table covers 20 to 95 %
// of the diameter; a crown angle lies from 10 to 60 degrees and a pavilion angle from 25 to
// 55 (flatter, no light comes back; steeper, the pavilion alone is deeper than the stone
// is wide); the total depth from 25 to 120 %, the pavilion depth from 20 to 90 %, the
// crown height up to 60 %, a girdle up to 25 %, a culet up to 30 %; the star and the lower
// halves from 10 to 100 %; the other facet angles within 90 degrees, twists, paintings and
// azimuth deviations within ±90; weights within 10,000 ct.

#include "input/scan_export_ranges.h"

#include "vb/number.h"

#include <algorithm>
#include <unordered_map>

namespace facetrix {

namespace {

constexpr ValueRange kLength{0, 100};
constexpr ValueRange kDiameter{0.1, 100};
constexpr ValueRange kTable{20, 95};
constexpr ValueRange kCrownHeight{0, 60};
constexpr ValueRange kPavilionDepth{20, 90};
constexpr ValueRange kTotalDepth{25, 120};
constexpr ValueRange kGirdle{0, 25};
constexpr ValueRange kCulet{0, 30};
constexpr ValueRange kFacetLength{10, 100};
constexpr ValueRange kShare{0, 100};
constexpr ValueRange kCrownAngle{10, 60};
constexpr ValueRange kPavilionAngle{25, 55};
constexpr ValueRange kFacetAngle{0, 90};
constexpr ValueRange kTurn{-90, 90};
constexpr ValueRange kWeight{0, 10000};

constexpr PhysicalRange kRanges[] = {
    // millimetres
    {"DIAMETER_MM", kDiameter},
    {"DIAMETER_MM_GIA_ROUNDED", kDiameter},
    {"LENGTH_MM", kDiameter},
    {"WIDTH_MM", kDiameter},
    {"TOTAL_DEPTH_MM", kLength},
    {"TABLE_MM", kLength},
    {"CROWN_HEIGHT_MM", kLength},
    {"PAVILION_DEPTH_MM", kLength},
    {"GIRDLE_WIDE_BEZEL_MM", kLength},
    {"GIRDLE_WIDE_BONE_MM", kLength},
    {"GIRDLE_NARROW_MM", kLength},
    {"CULET_MM", kLength},
    {"HALVES_DEPTH_MM", kLength},
    {"OFFSET_GIRDLE_TABLE_MM", kLength},
    {"OFFSET_GIRDLE_CULET_MM", kLength},
    {"OFFSET_TABLE_CULET_MM", kLength},
    {"TEV_TABLE_EDGE_MM_DEV", kLength},
    // percent of the diameter
    {"TABLE_PC", kTable},
    {"TABLE_SIZE_GIA", kTable},
    {"CROWN_HEIGHT_PC", kCrownHeight},
    {"CROWN_HEIGHT_GIA", kCrownHeight},
    {"PAVILION_DEPTH_PC", kPavilionDepth},
    {"PAVILION_DEPTH_GIA", kPavilionDepth},
    {"TOTAL_DEPTH_PC", kTotalDepth},
    {"TOTAL_DEPTH_GIA", kTotalDepth},
    {"TOTAL_HEIGHT_PC", kTotalDepth},
    {"GIRDLE_WIDE_BEZEL", kGirdle},
    {"GIRDLE_WIDE_BONE", kGirdle},
    {"GIRDLE_NARROW", kGirdle},
    {"GIRDLE_WIDE_NARROW", kGirdle},
    {"GIRDLE_THICKNESS_PC", kGirdle},
    {"GIRDLE_THICKNESS_GIA", kGirdle},
    {"GIRDLE_THICKNESS_MIN_GIA", kGirdle},
    {"GIRDLE_THICKNESS_MAX_GIA", kGirdle},
    {"CULET_PC", kCulet},
    {"CULET_SIZE_GIA", kCulet},
    {"CULET_SIZE_PC_DEV", kCulet},
    {"STAR_RATIO_PC", kFacetLength},
    {"STAR_LENGTH_GIA", kFacetLength},
    {"LENGTH_GIRDLE_FACET", kFacetLength},
    {"DEPTH_GIRDLE_FACET", kFacetLength},
    {"DIAMETER_DEV_PC", kShare},
    {"OFFSET_GIRDLE_TABLE_PC", kShare},
    {"OFFSET_GIRDLE_CULET_PC", kShare},
    {"OFFSET_TABLE_CULET_PC", kShare},
    {"CROWN_HEIGHT_BONE_PC_DEV", {-100, 100}},
    {"AGS_SPREAD_PC", {-1000, 100}},
    {"SPREAD_PC", {-1000, 100}},
    // degrees
    {"CROWN_ANGLE_DEG", kCrownAngle},
    {"CROWN_ANGLE_GIA", kCrownAngle},
    {"PAVILION_ANGLE_DEG", kPavilionAngle},
    {"PAVILION_ANGLE_GIA", kPavilionAngle},
    {"STAR_ANGLE_DEG", kFacetAngle},
    {"STAR_ANGLE_GIA", kFacetAngle},
    {"UPPER_ANGLE_DEG", kFacetAngle},
    {"UPPER_ANGLE_GIA", kFacetAngle},
    {"HALVES_ANGLE_DEG", kFacetAngle},
    {"LOWER_HALVES_GIA", kFacetAngle},
    {"FISH_EYE_DEG", kTurn},
    {"KOZIBE_DEG", kTurn},
    {"CRN_PAINTING_DEG", kTurn},
    {"PAV_PAINTING_DEG", kTurn},
    {"JUNCTION_BEZEL_TWIST_DEG", kTurn},
    {"JUNCTION_BONE_TWIST_DEG", kTurn},
    {"CROWN_AZIMUTH_DEV_IDEAL_DEG", kTurn},
    {"PAVILION_AZIMUTH_DEV_IDEAL_DEG", kTurn},
    {"STAR_AZIMUTH_DEV_IDEAL_DEG", kTurn},
    {"UPPER_AZIMUTH_DEV_IDEAL_DEG", kTurn},
    {"HALVES_AZIMUTH_DEV_IDEAL_DEG", kTurn},
    {"CROWN_ANGLE_AZIMUTH_DEG", {-360, 360}},
    {"PAVILION_ANGLE_AZIMUTH_DEG", {-360, 360}},
    // carats
    {"CORRECTED_MASS", kWeight},
    {"WEIGHT_4_CT", kWeight},
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The table's entry of a key, by its name as the table writes it.
const PhysicalRange* entryNamed(std::string_view name) {
    static const auto byName = [] {
        std::unordered_map<std::string_view, const PhysicalRange*> all;
        for (const PhysicalRange& entry : kRanges) all.emplace(entry.key, &entry);
        return all;
    }();
    const auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
}

}  // namespace

std::span<const PhysicalRange> physicalRanges() { return kRanges; }

std::optional<ValueRange> rangeOf(std::string_view upperKey) {
    // The key is a key of the table, or one followed by a variant's ending; the longest key
    // of the table that it so begins with decides ("GIRDLE_WIDE_BEZEL_MM_3" is a length, not
    // a girdle in percent). Each ending leaves one key to look up.
    if (const PhysicalRange* entry = entryNamed(upperKey)) return entry->range;
    const PhysicalRange* suffixed = nullptr;
    bool spread = false;
    if (upperKey.size() > 4) {
        const std::string_view ending = upperKey.substr(upperKey.size() - 4);
        if (ending == "_MIN" || ending == "_MAX" || ending == "_AVG" || ending == "_DEV") {
            suffixed = entryNamed(upperKey.substr(0, upperKey.size() - 4));
            spread = ending == "_DEV";
        }
    }
    const PhysicalRange* numbered = nullptr;
    std::size_t digits = 0;
    while (digits < upperKey.size() && isDigit(upperKey[upperKey.size() - 1 - digits])) ++digits;
    if (digits > 0 && digits < upperKey.size() && upperKey[upperKey.size() - 1 - digits] == '_')
        numbered = entryNamed(upperKey.substr(0, upperKey.size() - 1 - digits));
    // Of the two, the longer key of the table.
    if (numbered && (!suffixed || digits + 1 < 4)) return numbered->range;
    if (suffixed) return spread ? ValueRange{0, suffixed->range.high - suffixed->range.low} : suffixed->range;
    return std::nullopt;
}

std::string outsideRange(std::string_view key, std::string_view value, ValueRange range, std::string_view more) {
    return std::string(key) + "=" + std::string(value) + " (a polished diamond's " + std::string(key) + " lies from " +
           vb::CStr(range.low) + " to " + vb::CStr(range.high) + std::string(more) + ")";
}

bool namesMeasure(std::string_view upperKey) {
    std::size_t at = 0;
    while (at <= upperKey.size()) {
        const std::size_t end = std::min(upperKey.find('_', at), upperKey.size());
        const std::string_view part = upperKey.substr(at, end - at);
        if (part == "PC" || part == "MM" || part == "DEG" || part == "DEV" || part == "CT") return true;
        at = end + 1;
    }
    return false;
}

}  // namespace facetrix
