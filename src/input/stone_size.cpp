/*
 * Holds a stone to a bounding size in two independent ways: outgrowth weighs diameter and depth as
 * numbers and returns the scale that fits both, while widerThan words the first diameter found
 * above its bound.
 */
#include "input/stone_size.h"

#include "common/leading_number.h"
#include "input/box_ranges.h"
#include "input/input_state.h"
#include "input/stone_params.h"
#include "vb/number.h"

namespace facetrix {

std::optional<Outgrowth> outgrowth(const InputState& input, double diameter, double totalDepthMm) {
    Outgrowth most;
    const auto fit = [&most](int entry, const vb::Variant& stone, double proposal) {
        const double own = stone.toNumber();
        // The smallest quotient wins because it fits both measures: 6.00 against 8.00 gives 0.75
        // and 4.00 against 5.00 gives 0.8, so 0.75 stays.
        if (own > 0 && proposal > own && own / proposal < most.ratio) most = {entry, own, own / proposal};
    };
    fit(stone::Diameter, input.LoadedDiameter, diameter);
    fit(stone::TotalDepthMm, input.LoadedTotalDepthMm, totalDepthMm);
    if (most.ratio >= 1) return std::nullopt;
    return most;
}

std::optional<std::string> widerThan(const ParamArray& P, const std::string& ownMean, const std::string& ownLargest) {
    // The mean goes first, so the largest diameter is reported only when the mean passes or is not
    // compared.
    for (const auto& [entry, own] : {std::pair{stone::Diameter, &ownMean}, {stone::DiameterMax, &ownLargest}}) {
        const std::string& value = P.at(static_cast<std::size_t>(entry));
        if (!isPlainNumber(value) || !isPlainNumber(*own) || vb::Val(*own) <= 0) continue;
        if (vb::Val(value) <= vb::Val(*own)) continue;
        const auto box = boxRange(entry, P);
        return (box ? box->key : "diameter") + "=" + value + " above " + *own;
    }
    return std::nullopt;
}

}  // namespace facetrix
