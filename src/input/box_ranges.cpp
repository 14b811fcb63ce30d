// The parameter boxes' ranges, taken from the scan export's range table.

#include "input/box_ranges.h"

#include "common/leading_number.h"
#include "input/scan_export_agreement.h"
#include "input/scan_export_reader.h"
#include "vb/number.h"

#include <algorithm>
#include <cmath>

namespace facetrix {

namespace {

// The boxes no export key fills, and the key whose range each takes. A millimetre box
// names its own length key and scales the range of its percentage.
struct OwnRange {
    int index;
    const char* key;
    const char* percentKey;  // for a millimetre box; nullptr otherwise
};

constexpr OwnRange kOwnRanges[] = {
    {stone::TableMm, "TABLE_MM", "TABLE_PC"},
    {stone::PavilionDepthMm, "PAVILION_DEPTH_MM", "PAVILION_DEPTH_PC"},
    {stone::CrownHeightMm, "CROWN_HEIGHT_MM", "CROWN_HEIGHT_PC"},
    {stone::GirdleBezelMm, "GIRDLE_WIDE_BEZEL_MM", "GIRDLE_WIDE_BEZEL"},
    {stone::GirdleBezelMinMm, "GIRDLE_WIDE_BEZEL_MM_MIN", "GIRDLE_WIDE_BEZEL_MIN"},
    {stone::GirdleBezelMaxMm, "GIRDLE_WIDE_BEZEL_MM_MAX", "GIRDLE_WIDE_BEZEL_MAX"},
    {stone::GirdleBoneMm, "GIRDLE_WIDE_BONE_MM", "GIRDLE_WIDE_BONE"},
    {stone::GirdleBoneMinMm, "GIRDLE_WIDE_BONE_MM_MIN", "GIRDLE_WIDE_BONE_MIN"},
    {stone::GirdleBoneMaxMm, "GIRDLE_WIDE_BONE_MM_MAX", "GIRDLE_WIDE_BONE_MAX"},
    {stone::GirdleNarrowMm, "GIRDLE_NARROW_MM", "GIRDLE_NARROW"},
    {stone::GirdleNarrowMinMm, "GIRDLE_NARROW_MM_MIN", "GIRDLE_NARROW_MIN"},
    {stone::GirdleNarrowMaxMm, "GIRDLE_NARROW_MM_MAX", "GIRDLE_NARROW_MAX"},
    {stone::TotalDepthMm, "TOTAL_DEPTH_MM", "TOTAL_DEPTH_PC"},
    {stone::CuletMm, "CULET_MM", "CULET_PC"},
    {stone::CuletMmCopy, "CULET_MM", "CULET_PC"},
    {stone::CuletCopy, "CULET_PC", nullptr},
    {stone::EstimatedWeight, "CORRECTED_MASS", nullptr},
};

// The boxes where a 0 is a value; in the others a 0 stands for no value.
bool takesZero(int index) {
    return index == stone::CrownHeightBoneDev || index == stone::Culet || index == stone::CuletCopy ||
           index == stone::CrownPainting || index == stone::PavilionPainting;
}

// A measure's minimum, mean and maximum.
struct Extremes {
    int low, mean, high;
};
constexpr Extremes kExtremes[] = {
    {stone::GirdleBezelMin, stone::GirdleBezel, stone::GirdleBezelMax},
    {stone::GirdleBoneMin, stone::GirdleBone, stone::GirdleBoneMax},
    {stone::GirdleNarrowMin, stone::GirdleNarrow, stone::GirdleNarrowMax},
    {stone::DiameterMin, stone::Diameter, stone::DiameterMax},
};

}  // namespace

std::optional<std::string> impossibleBoxValue(int index, const std::string& number, const ParamArray& P) {
    const auto box = boxRange(index, P);
    if (!box) return std::nullopt;
    const bool aNumber = isPlainNumber(number);
    const double value = vb::Val(number);
    if (aNumber && box->holds(value) && (value != 0 || takesZero(index))) return std::nullopt;
    const std::string more = aNumber && box->holds(value) ? box->on + "; a 0 in this box stands for no value" : box->on;
    return outsideRange(box->key, number, box->range, more);
}

std::optional<BoxRange> boxRange(int index, const ParamArray& P) {
    const auto own = std::find_if(std::begin(kOwnRanges), std::end(kOwnRanges),
                                  [&](const OwnRange& box) { return box.index == index; });
    if (own == std::end(kOwnRanges)) {
        for (const StoneParamKey& key : stoneParamKeys())
            if (key.index == index)
                if (const auto range = rangeOf(key.key)) return BoxRange{key.key, *range, {}};
        return std::nullopt;
    }
    const auto range = rangeOf(own->key);
    if (!range) return std::nullopt;
    BoxRange box{own->key, *range, {}};
    const std::string& diameter = P.at(stone::Diameter);
    const auto share = own->percentKey ? rangeOf(own->percentKey) : std::nullopt;
    // Without a diameter a millimetre box keeps the length's own range.
    if (!share || !isPlainNumber(diameter) || vb::Val(diameter) <= 0) return box;
    // The ends widened to the thousandth a millimetre value is written to, so that a
    // percentage at an end of its range gives a length within this one.
    const double d = vb::Val(diameter);
    const double low = std::floor(share->low * d * 10 + 1e-9) / 1000;
    const double high = std::ceil(share->high * d * 10 - 1e-9) / 1000;
    box.range = {std::max(range->low, low), std::min(range->high, high)};
    box.on = " on DIAMETER_MM=" + diameter;
    return box;
}

namespace {

std::optional<std::string> firstValueLeavingRange(const ParamArray& before, const ParamArray& after) {
    for (int i = 0; i <= kLastStoneParam; ++i) {
        const std::string& value = after.at(static_cast<std::size_t>(i));
        if (!isPlainNumber(value)) continue;
        const std::string& was = before.at(static_cast<std::size_t>(i));
        if (isPlainNumber(was) && vb::Val(was) == vb::Val(value)) continue;
        const auto box = boxRange(i, after);
        if (box && !box->holds(vb::Val(value))) return outsideRange(box->key, value, box->range, box->on);
    }
    return std::nullopt;
}

// The first measure of `after` whose extremes an edit from `before` left out of order, in
// words for the grader, the value the edit moved first: a minimum above its mean or its
// maximum, a mean above its maximum. A measure is looked at where the edit changed one of
// its three values; a value that is no number or lies outside its range is left to the
// range check.
std::optional<std::string> extremesOutOfOrder(const ParamArray& before, const ParamArray& after) {
    const auto at = [](const ParamArray& P, int i) -> const std::string& { return P.at(static_cast<std::size_t>(i)); };
    const auto named = [&](int i) {
        const auto box = boxRange(i, after);
        return (box ? box->key : "value " + std::to_string(i)) + "=" + at(after, i);
    };
    for (const Extremes& m : kExtremes) {
        const int three[] = {m.low, m.mean, m.high};
        const bool changed = std::any_of(std::begin(three), std::end(three),
                                         [&](int i) { return !sameStoneValue(at(before, i), at(after, i)); });
        if (!changed) continue;
        // Each pair of the three that holds numbers in their ranges, the widest first.
        const auto inRange = [&](int i) {
            const auto box = boxRange(i, after);
            return isPlainNumber(at(after, i)) && (!box || box->holds(vb::Val(at(after, i))));
        };
        const std::pair<int, int> pairs[] = {{m.low, m.high}, {m.low, m.mean}, {m.mean, m.high}};
        for (const auto& [lower, upper] : pairs) {
            if (!inRange(lower) || !inRange(upper)) continue;
            constexpr double kSlack = 1e-9;
            if (vb::Val(at(after, lower)) <= vb::Val(at(after, upper)) + kSlack) continue;
            // The value the edit moved is named first.
            const bool upperMoved = sameStoneValue(at(before, lower), at(after, lower));
            return (upperMoved ? named(upper) + " below " + named(lower) : named(lower) + " above " + named(upper)) +
                   " (a polished diamond's minimum lies at or below its mean, and its mean at or below its maximum)";
        }
    }
    return std::nullopt;
}

// The values of P that hold a number, by the keys that name them; a key two entries share
// (the culet as scanned, the estimated weight) is its first entry's.
StoneNumbers stoneNumbers(const ParamArray& P) {
    StoneNumbers numbers;
    for (int i = stone::SpinStep + 1; i <= kLastStoneParam; ++i) {
        const std::string& value = P.at(static_cast<std::size_t>(i));
        if (!isPlainNumber(value)) continue;
        if (const auto box = boxRange(i, P)) numbers.emplace(box->key, ExportNumber{value, vb::Val(value)});
    }
    return numbers;
}

bool sameAgreement(const Agreement& a, const Agreement& b) {
    return a.keys.size() >= 2 && b.keys.size() >= 2 && a.keys[0] == b.keys[0] && a.keys[1] == b.keys[1];
}

// The first agreement of `after`'s values that an edit from `before` broke: its values lie
// apart beyond the tolerance, and further than before. Where `before` holds no such values
// (a stone read whole) there is no edit of them: its values are its measurement's.
std::optional<std::string> agreementBroken(const ParamArray& before, const ParamArray& after) {
    const std::vector<Agreement> was = stoneAgreements(stoneNumbers(before));
    if (was.empty()) return std::nullopt;
    for (const Agreement& now : stoneAgreements(stoneNumbers(after))) {
        if (now.beyond <= 0) continue;
        const auto then =
            std::find_if(was.begin(), was.end(), [&](const Agreement& a) { return sameAgreement(a, now); });
        if (then == was.end() || then->beyond >= now.beyond - 1e-9) continue;
        return now.words + " (a polished diamond's values of one measure agree within " +
               vb::CStr(kAgreementTolerance) + ")";
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> impossibleValues(const ParamArray& before, const ParamArray& after) {
    // Extremes out of order first: a deviation below 0 is only their consequence; a value
    // outside its range is named by the range check.
    if (auto why = extremesOutOfOrder(before, after)) return why;
    return firstValueLeavingRange(before, after);
}

std::optional<std::string> impossibleEdit(const ParamArray& before, const ParamArray& after) {
    if (auto why = impossibleValues(before, after)) return why;
    return agreementBroken(before, after);
}

ParamArray noValues() { return ParamArray(kStoneParamCount, "-"); }

}  // namespace facetrix
