// The stone's own size, the bound of every stone proposed from it: no proposal is wider
// or taller than the stone (its mean diameter and total depth in mm as loaded, or as the
// grader last took them as the stone's).
#pragma once

#include <optional>

namespace facetrix {

struct InputState;

// How a proposal outgrows the stone: the measure that outgrows it most (stone::Diameter
// or stone::TotalDepthMm), the stone's own value of it, and the ratio (below 1) that
// brings both measures inside the stone.
struct Outgrowth {
    int entry = 0;
    double own = 0;
    double ratio = 1;
};

// None for a proposal inside the stone, or where the stone's measure is no number or 0.
std::optional<Outgrowth> outgrowth(const InputState& input, double diameter, double totalDepthMm);

}  // namespace facetrix
