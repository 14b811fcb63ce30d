// The recut search's shared values that the loaders write.
#pragma once

#include <array>
#include <string>

#include "vb/variant.h"

namespace facetrix {

struct RecutState {
    // Parameter vector of each recut column: index 0 to 100, column 0 to 5.
    std::array<std::array<std::string, 6>, 101> RecutCandidates{};
    // Allowances of the recut in symmetry for the rows of the third and the first
    // threshold ladder; the main window's load sets the EX values 1 and 0.7.
    vb::Variant SymRecutLimitG3;
    float SymRecutLimitG1 = 0;
};

}  // namespace facetrix
