// The LGM of each pavilion position and the spread of the eight.

#include "input/lgm_spread.h"

#include "common/round_off.h"

namespace facetrix {

LgmExtremes lgmExtremes(const std::function<double(const std::string&)>& number) {
    LgmExtremes x;
    const double total = number("TOTAL_DEPTH_PC");
    for (int i = 1; i <= 8; ++i) {
        const double d = total - number("PAVILION_DEPTH_PC_" + std::to_string(i));
        if (d < x.smallest) x.smallest = d;
        if (d > x.largest) x.largest = d;
    }
    return x;
}

double lgmDeviation(const LgmExtremes& extremes) {
    return xPublicVar::RoundOff(extremes.largest - extremes.smallest, 3);
}

}  // namespace facetrix
