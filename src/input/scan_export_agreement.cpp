// The main values of a scan export set against their per-facet and millimetre values.

#include "input/scan_export_agreement.h"

#include "vb/number.h"

#include <cmath>

namespace facetrix {

namespace {

// Main values in percent of the diameter and their keys in millimetres ("" for none).
struct PercentAndLength {
    const char* percent;
    const char* length;
};
constexpr PercentAndLength kProportions[] = {
    {"TABLE_PC", "TABLE_MM"},
    {"CROWN_HEIGHT_PC", "CROWN_HEIGHT_MM"},
    {"PAVILION_DEPTH_PC", "PAVILION_DEPTH_MM"},
    {"TOTAL_DEPTH_PC", "TOTAL_DEPTH_MM"},
    {"CULET_PC", "CULET_MM"},
    {"GIRDLE_WIDE_BEZEL", "GIRDLE_WIDE_BEZEL_MM"},
    {"GIRDLE_WIDE_BONE", "GIRDLE_WIDE_BONE_MM"},
    {"GIRDLE_NARROW", "GIRDLE_NARROW_MM"},
    {"STAR_RATIO_PC", ""},
    {"LENGTH_GIRDLE_FACET", ""},
    {"DEPTH_GIRDLE_FACET", ""},
    {"CROWN_ANGLE_DEG", ""},
    {"PAVILION_ANGLE_DEG", ""},
    {"HALVES_ANGLE_DEG", ""},
};
// The most facets of one kind a round brilliant has.
constexpr int kMostFacets = 16;

std::string shown(double value) { return vb::Format(value, "0.00"); }

// The mean of stem_1 .. stem_16 that hold a number, the count and the last number taken.
struct FacetMean {
    double mean = 0;
    int count = 0, last = 0;
};
FacetMean facetMean(const std::map<std::string, ExportNumber>& numbers, const std::string& stem) {
    FacetMean facets;
    double sum = 0;
    for (int i = 1; i <= kMostFacets; ++i) {
        const auto it = numbers.find(stem + "_" + std::to_string(i));
        if (it == numbers.end()) continue;
        sum += it->second.value;
        ++facets.count;
        facets.last = i;
    }
    if (facets.count > 0) facets.mean = sum / facets.count;
    return facets;
}

class Agreement {
public:
    explicit Agreement(const std::map<std::string, ExportNumber>& numbers) : numbers_(numbers) {
        if (const auto it = numbers.find("DIAMETER_MM"); it != numbers.end() && it->second.value > 0)
            diameter_ = &it->second;
    }

    // The main value against the mean of its facets (scale 1) or of its facets' lengths.
    std::optional<std::string> againstFacets(const std::string& key, const std::string& stem, bool lengths) const {
        const auto main = numbers_.find(key);
        if (main == numbers_.end()) return std::nullopt;
        const FacetMean facets = facetMean(numbers_, stem);
        if (facets.count == 0 || (lengths && !diameter_)) return std::nullopt;
        const double mean = lengths ? facets.mean * 100 / diameter_->value : facets.mean;
        if (agrees(main->second.value, mean)) return std::nullopt;
        std::string which = stem + "_" + (facets.count == 1 ? std::to_string(facets.last) : "1");
        if (facets.count > 1) which += " to " + stem + "_" + std::to_string(facets.last);
        return key + "=" + main->second.text + " where its per-facet values " + which + " give " + shown(mean) +
               (facets.count > 1 ? " on average" : "") + (lengths ? " on DIAMETER_MM=" + diameter_->text : "");
    }

    // The main value against its length on the diameter.
    std::optional<std::string> againstLength(const std::string& key, const std::string& lengthKey) const {
        const auto main = numbers_.find(key);
        const auto length = numbers_.find(lengthKey);
        if (main == numbers_.end() || length == numbers_.end() || !diameter_) return std::nullopt;
        const double percent = length->second.value * 100 / diameter_->value;
        if (agrees(main->second.value, percent)) return std::nullopt;
        return key + "=" + main->second.text + " where " + lengthKey + "=" + length->second.text +
               " on DIAMETER_MM=" + diameter_->text + " gives " + shown(percent);
    }

private:
    static bool agrees(double a, double b) { return std::fabs(a - b) <= kAgreementTolerance + 1e-9; }

    const std::map<std::string, ExportNumber>& numbers_;
    const ExportNumber* diameter_ = nullptr;
};

}  // namespace

std::optional<std::string> disagreement(const std::map<std::string, ExportNumber>& numbers) {
    const Agreement agreement(numbers);
    for (const auto& [percent, length] : kProportions) {
        const std::string main = percent;
        if (auto why = agreement.againstFacets(main, main, false)) return why;
        if (*length == '\0') continue;
        for (const char* end : {"", "_MIN", "_MAX"})
            if (auto why = agreement.againstLength(main + end, length + std::string(end))) return why;
        if (auto why = agreement.againstFacets(main, length, true)) return why;
    }
    return std::nullopt;
}

}  // namespace facetrix
