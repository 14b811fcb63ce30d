// The LGM of each position of a round stone: its total depth less the pavilion depth of
// that position, over the eight pavilion positions of the scan export.
#pragma once

#include <functional>
#include <string>

namespace facetrix {

// The smallest and the largest of the eight; a stone without the keys reads them as 0.
struct LgmExtremes {
    double smallest = 100000;
    double largest = 0;
};

// The extremes from the export's numbers, `number` giving the number of a key.
LgmExtremes lgmExtremes(const std::function<double(const std::string&)>& number);

// The spread of the eight (largest less smallest, three decimals): the value the symmetry
// rule tables grade as "LGM_DEV".
double lgmDeviation(const LgmExtremes& extremes);

}  // namespace facetrix
