#include "input/stone_size.h"

#include "input/input_state.h"
#include "input/stone_params.h"

namespace facetrix {

std::optional<Outgrowth> outgrowth(const InputState& input, double diameter, double totalDepthMm) {
    Outgrowth most;
    const auto fit = [&most](int entry, const vb::Variant& stone, double proposal) {
        const double own = stone.toNumber();
        if (own > 0 && proposal > own && own / proposal < most.ratio) most = {entry, own, own / proposal};
    };
    fit(stone::Diameter, input.LoadedDiameter, diameter);
    fit(stone::TotalDepthMm, input.LoadedTotalDepthMm, totalDepthMm);
    if (most.ratio >= 1) return std::nullopt;
    return most;
}

}  // namespace facetrix
