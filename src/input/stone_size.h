// The stone's own size, the bound of every stone proposed from it: no proposal is wider
// or taller than the stone (its mean diameter and total depth in mm as loaded, or as the
// grader last took them as the stone's).
#pragma once

#include "input/stone_params.h"

#include <optional>
#include <string>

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

// Why the stone P is wider than a stone of its own diameters, in words for the grader: its
// mean diameter above `ownMean` or its largest above `ownLargest`, as "DIAMETER_MM=7.00
// above 6.450". A diameter of P that is no number, or an own one that is no number or 0, is
// not compared. The rule of a mean or largest diameter given to the stone shown (the own
// ones are then the stone's as loaded, or as manual entry began) and of a stone file's
// stone as edited (against its stone as loaded).
std::optional<std::string> widerThan(const ParamArray& P, const std::string& ownMean, const std::string& ownLargest);

}  // namespace facetrix
