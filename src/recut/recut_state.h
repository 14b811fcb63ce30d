// The recut search's shared values that the loaders write.
#pragma once

#include <array>
#include <string>

namespace facetrix {

struct RecutState {
    // Parameter vector of each recut column: index 0 to 100, column 0 to 5.
    std::array<std::array<std::string, 6>, 101> RecutCandidates{};
};

}  // namespace facetrix
