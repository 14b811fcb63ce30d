// The stone's values under the keys of a scan export.

#include "input/stone_entries.h"

#include "common/profile_readers.h"
#include "common/scan_export_entries.h"
#include "input/input_state.h"
#include "input/scan_export_reader.h"
#include "platform/fs.h"
#include "platform/text_case.h"
#include "program.h"

#include <iterator>
#include <string>

namespace facetrix {

namespace {

// The values of the stone an export gives by name beside those the reader takes into the
// stone: the millimetre values and the spread the laboratory pairs read by name.
constexpr StoneParamKey kFurtherKeys[] = {
    {"TABLE_MM", stone::TableMm},
    {"PAVILION_DEPTH_MM", stone::PavilionDepthMm},
    {"CROWN_HEIGHT_MM", stone::CrownHeightMm},
    {"GIRDLE_WIDE_BEZEL_MM", stone::GirdleBezelMm},
    {"GIRDLE_WIDE_BONE_MM", stone::GirdleBoneMm},
    {"GIRDLE_NARROW_MM", stone::GirdleNarrowMm},
    {"CULET_MM", stone::CuletMm},
    {"SPREAD_PC", stone::Spread},
};

}  // namespace

std::vector<platform::ProfileEntry> stoneOwnEntries(const InputState& input) {
    return stoneOwnEntries(input.StoneParams, input.StoneId);
}

std::vector<platform::ProfileEntry> stoneOwnEntries(const ParamArray& P, const std::string& stoneId) {
    std::vector<platform::ProfileEntry> entries;
    const auto add = [&](const StoneParamKey& key) {
        const auto at = static_cast<std::size_t>(key.index);
        if (at >= P.size() || P[at] == "-" || P[at].empty()) return;
        std::string value = P[at];
        // The reader exchanged the painting words of the export; they go back as it wrote them.
        if (key.index == stone::CrownPaintingKind || key.index == stone::PavilionPaintingKind)
            value = exchangedPaintingWord(value);
        entries.push_back({key.key, std::move(value)});
    };
    for (const StoneParamKey& key : stoneParamKeys()) add(key);
    for (const StoneParamKey& key : kFurtherKeys) add(key);
    if (!stoneId.empty()) entries.push_back({"STONE_ID", stoneId});
    return entries;
}

std::vector<platform::ProfileEntry> stoneEntries(Program& program) {
    if (!stoneHasScanExport(program.input)) return stoneOwnEntries(program.input);
    return scanExportEntries(shownStoneExport(program));
}

StoneKeyValues::StoneKeyValues(Program& program) {
    if (stoneHasScanExport(program.input))
        exportReading_ = shownStoneExport(program);
    else
        own_ = stoneOwnEntries(program.input);
}

std::string StoneKeyValues::operator()(const std::string& key) const {
    if (!own_) return GetString("NumericalParameters", key, exportReading_.get());
    for (const auto& entry : *own_)
        if (platform::equalsIgnoreCase(entry.key, key)) return entry.value;
    return std::string(1, '-');
}

}  // namespace facetrix
