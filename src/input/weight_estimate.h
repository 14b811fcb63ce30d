// The carat weight that a round brilliant of given proportions would have, and its
// spread against the reference weight D³/6.47³ of a stone of the same diameter.
// Entry point of the recut search's weight estimate (xWGT.EstimateWeightSpread).
#pragma once

#include "input/input_state.h"

#include <string>

namespace facetrix::xWGT {

// Uses the diameter, pavilion angle, crown height and table, and the nine girdle
// entries of StoneParams (12, 14, ..., 28), each entry that is "-" or reads as 0
// being set to "0". Sets SpreadPercent. Fails (vb::Failure) on a zero diameter,
// leaving SpreadPercent as it was. The other arguments are accepted and not used.
double EstimateWeightSpread(InputState& input, const std::string& cuttingType, double diameter, double pavilionAngle,
                            double pavilionDepth, double crownAngle, double crownHeight, double table,
                            double totalDepth, double girdle, double girdleBone, double girdleNarrow, double culet);

// The estimate of the stone as StoneParams stands, from the diameter (rounded to 3
// decimals), the angles, heights, table, total depth, girdles and culet. Fails as
// EstimateWeightSpread does.
double EstimateWeight(InputState& input);

// The recut weight of the stone as StoneParams stands: EstimateWeight times WeightFactor,
// cut (not rounded) to four decimals and stored in entry 40. Fails as the estimate does,
// leaving entry 40 as it was.
void EstimateRecutWeight(InputState& input);

// The weight factor of a stone: its weight over the estimate of its values, 1 for a
// semi-polished stone (whose values are not those of the stone weighed).
double WeightFactorOf(double weight, double estimate, bool semiPolished);

// The weight factor of the stone as loaded (ActualParams), as the load of its scan takes
// it: its weight over the estimate of its own values (EstimateWeight); 1 when semiPolished.
// StoneParams and SpreadPercent stay as they were. Fails as the estimate does.
double LoadedWeightFactor(InputState& input, bool semiPolished);

// The recut weight the stone can give: an estimate above the stone's weight becomes that
// weight rounded to three decimals less 0.003 carats; one at or below it stays.
double HeldBelowWeight(double estimate, double weight);

}  // namespace facetrix::xWGT
