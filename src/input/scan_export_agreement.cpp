// The main values of a scan export, or of a stone, set against the values they agree with.

#include "input/scan_export_agreement.h"

#include "common/cut_geometry.h"
#include "vb/number.h"

#include <algorithm>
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
// The ends of a measure that has them, each with its own millimetres.
constexpr const char* kEnds[] = {"", "_MIN", "_MAX"};
// The most facets of one kind a round brilliant has.
constexpr int kMostFacets = 16;

std::string shown(double value) { return vb::Format(value, "0.00"); }

// How far two values lie apart beyond the tolerance (0 or below: they agree).
double beyond(double a, double b) { return std::fabs(a - b) - kAgreementTolerance - 1e-9; }

// The mean of stem_1 .. stem_16 that hold a number, the count and the last number taken.
struct FacetMean {
    double mean = 0;
    int count = 0, last = 0;
};
FacetMean facetMean(const StoneNumbers& numbers, const std::string& stem) {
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

class Weigher {
public:
    explicit Weigher(const StoneNumbers& numbers) : numbers_(numbers) {
        if (const auto it = numbers.find("DIAMETER_MM"); it != numbers.end() && it->second.value > 0)
            diameter_ = &it->second;
    }

    const ExportNumber* number(const std::string& key) const {
        const auto it = numbers_.find(key);
        return it == numbers_.end() ? nullptr : &it->second;
    }

    // The main value against the mean of its facets (scale 1) or of its facets' lengths.
    std::optional<std::string> againstFacets(const std::string& key, const std::string& stem, bool lengths) const {
        const ExportNumber* main = number(key);
        if (!main) return std::nullopt;
        const FacetMean facets = facetMean(numbers_, stem);
        if (facets.count == 0 || (lengths && !diameter_)) return std::nullopt;
        const double mean = lengths ? facets.mean * 100 / diameter_->value : facets.mean;
        if (beyond(main->value, mean) <= 0) return std::nullopt;
        std::string which = stem + "_" + (facets.count == 1 ? std::to_string(facets.last) : "1");
        if (facets.count > 1) which += " to " + stem + "_" + std::to_string(facets.last);
        return key + "=" + main->text + " where its per-facet values " + which + " give " + shown(mean) +
               (facets.count > 1 ? " on average" : "") + (lengths ? " on DIAMETER_MM=" + diameter_->text : "");
    }

    // The main value against its length on the diameter.
    std::optional<Agreement> againstLength(const std::string& key, const std::string& lengthKey) const {
        const ExportNumber* main = number(key);
        const ExportNumber* length = number(lengthKey);
        if (!main || !length || !diameter_) return std::nullopt;
        const double percent = length->value * 100 / diameter_->value;
        return Agreement{{key, lengthKey, "DIAMETER_MM"},
                         beyond(main->value, percent),
                         key + "=" + main->text + " where " + lengthKey + "=" + length->text +
                             " on DIAMETER_MM=" + diameter_->text + " gives " + shown(percent)};
    }

    // The total depth against its crown height, girdle at the bezels and pavilion depth.
    std::optional<Agreement> totalDepthOfParts() const {
        const char* keys[] = {"TOTAL_DEPTH_PC", "CROWN_HEIGHT_PC", "GIRDLE_WIDE_BEZEL", "PAVILION_DEPTH_PC"};
        if (std::any_of(std::begin(keys), std::end(keys), [&](const char* k) { return !number(k); }))
            return std::nullopt;
        const double parts = number(keys[1])->value + number(keys[2])->value + number(keys[3])->value;
        const ExportNumber& total = *number(keys[0]);
        return Agreement{{keys[0], keys[1], keys[2], keys[3]},
                         beyond(total.value, parts),
                         std::string(keys[0]) + "=" + total.text + " where " + keys[1] + "=" + number(keys[1])->text +
                             ", " + keys[2] + "=" + number(keys[2])->text + " and " + keys[3] + "=" +
                             number(keys[3])->text + " add up to " + shown(parts)};
    }

    // The pavilion depth against its angle: from the depth of a pavilion to a point down to
    // that of one ending in the culet (its share taken by the cone, or off the depth).
    std::optional<Agreement> pavilionDepthOfAngle() const {
        const ExportNumber* depth = number("PAVILION_DEPTH_PC");
        const ExportNumber* angle = number("PAVILION_ANGLE_DEG");
        if (!depth || !angle) return std::nullopt;
        const ExportNumber* culet = number("CULET_PC");
        const double c = culet ? std::max(0.0, culet->value) : 0;
        const double pointed = geometry::pavilionDepth(angle->value);
        const double toCulet = std::min(geometry::pavilionDepthToCulet(c, angle->value), pointed - c / 2);
        const double off = depth->value > pointed   ? beyond(depth->value, pointed)
                           : depth->value < toCulet ? beyond(depth->value, toCulet)
                                                    : -kAgreementTolerance;
        std::vector<std::string> keys{"PAVILION_DEPTH_PC", "PAVILION_ANGLE_DEG"};
        if (culet) keys.push_back("CULET_PC");
        const std::string gives = c > 0 ? shown(toCulet) + " to " + shown(pointed) : shown(pointed);
        return Agreement{std::move(keys), off,
                         "PAVILION_DEPTH_PC=" + depth->text + " where PAVILION_ANGLE_DEG=" + angle->text +
                             (culet ? " with CULET_PC=" + culet->text : std::string()) + " gives " + gives};
    }

private:
    const StoneNumbers& numbers_;
    const ExportNumber* diameter_ = nullptr;
};

}  // namespace

std::optional<std::string> disagreement(const StoneNumbers& numbers) {
    const Weigher weigher(numbers);
    for (const auto& [percent, length] : kProportions) {
        const std::string main = percent;
        if (auto why = weigher.againstFacets(main, main, false)) return why;
        if (*length == '\0') continue;
        for (const char* end : kEnds)
            if (auto agreement = weigher.againstLength(main + end, length + std::string(end));
                agreement && agreement->beyond > 0)
                return agreement->words;
        if (auto why = weigher.againstFacets(main, length, true)) return why;
    }
    return std::nullopt;
}

std::vector<Agreement> stoneAgreements(const StoneNumbers& numbers) {
    const Weigher weigher(numbers);
    std::vector<Agreement> agreements;
    const auto add = [&](std::optional<Agreement> agreement) {
        if (agreement) agreements.push_back(std::move(*agreement));
    };
    add(weigher.totalDepthOfParts());
    add(weigher.pavilionDepthOfAngle());
    return agreements;
}

}  // namespace facetrix
