// The values under the grader's locks, which a command that changes the stone on its own
// (a "G +" step, the border removal) must leave as they were shown.
#pragma once

#include "input/stone_params.h"

#include <optional>

namespace facetrix {

struct Program;

// The first entry under the grader's lock whose value in StoneParams is not its value in
// `before`; none when every held value kept its value.
std::optional<int> movedHeldValue(const Program& program, const ParamArray& before);

}  // namespace facetrix
