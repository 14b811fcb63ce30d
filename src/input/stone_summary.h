// The stone's main proportions and weight as the operator reads them, from StoneParams.
#pragma once

#include "input/stone_params.h"

#include <string>
#include <vector>

namespace facetrix {

// One line per value: its name, the StoneParams text and the unit.
std::vector<std::string> stoneSummary(const ParamArray& StoneParams, const std::vector<std::string>& ParamUnits);

}  // namespace facetrix
