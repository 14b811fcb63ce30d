// Weight and spread estimate: crown as a truncated cone, pavilion as a cone and
// the girdle as a cylinder, over the stone's diameter.

#include "input/weight_estimate.h"

#include "common/cut_geometry.h"
#include "common/division.h"
#include "common/round_off.h"
#include "vb/number.h"

#include <cmath>
#include <utility>

namespace facetrix::xWGT {

double EstimateWeightSpread(InputState& input, const std::string& /*cuttingType*/, double diameter,
                            double pavilionAngle, double /*pavilionDepth*/, double /*crownAngle*/, double crownHeight,
                            double table, double /*totalDepth*/, double /*girdle*/, double /*girdleBone*/,
                            double /*girdleNarrow*/, double /*culet*/) {
    double sum = 0;
    // The girdle entries are read, never written: one the export lacks counts as 0 here
    // and stays missing ("-") in the stone's values.
    for (int index = stone::GirdleBezel; index <= stone::GirdleNarrowMax; index += 2) {
        sum += vb::Val(input.StoneParams[index]);
        if (index >= stone::GirdleNarrow) sum += 1.74;
    }
    const double g = sum / 9;
    const double weightConstant = 140;
    const double d = diameter;
    const double girdleTerm = 3 * d * ((100 * g - weightConstant) / 100) / 100;
    const double pavilionTerm = geometry::pavilionDepthMm(d, pavilionAngle, geometry::tanDegProductFirst);
    const double crownTerm = d * crownHeight / 100;
    const double volume = d * d * (crownTerm + pavilionTerm + girdleTerm) +
                          d * d * d * crownHeight * table * table / 1000000 + d * d * d * crownHeight * table / 10000;
    const double weight = xPublicVar::RoundOff(vb::Variant(volume * 0.004843), 4);
    input.SpreadPercent =
        xPublicVar::RoundOff(vb::Variant((1 - divide(weight, d * d * d / (6.47 * 6.47 * 6.47))) * 100), 2);
    return weight;
}

double EstimateWeight(InputState& input) {
    const auto& P = input.StoneParams;
    const auto v = [&](int i) { return vb::Val(P[static_cast<size_t>(i)]); };
    const double diameter = xPublicVar::RoundOff(vb::Variant(v(stone::Diameter)), 3);
    return EstimateWeightSpread(input, P[stone::CuttingType], diameter, v(stone::PavilionAngle),
                                v(stone::PavilionDepth), v(stone::CrownAngle), v(stone::CrownHeight), v(stone::Table),
                                v(stone::TotalDepth), v(stone::GirdleBezel), v(stone::GirdleBone),
                                v(stone::GirdleNarrow), v(stone::Culet));
}

void EstimateRecutWeight(InputState& input) {
    const double weight = EstimateWeight(input);
    input.StoneParams[stone::EstimatedWeight] = vb::CStr(vb::Int(weight * input.WeightFactor * 10000) / 10000);
}

double WeightFactorOf(double weight, double estimate, bool semiPolished) {
    return semiPolished ? 1.0 : divide(weight, estimate);
}

double LoadedWeightFactor(InputState& input, bool semiPolished) {
    if (semiPolished) return 1.0;
    const auto& loaded = input.ActualParams;
    // The estimate reads the values of StoneParams: the stone as loaded is put there for it.
    struct Lent {
        InputState& input;
        ParamArray shown;
        double spread;
        ~Lent() {
            input.StoneParams = std::move(shown);
            input.SpreadPercent = spread;
        }
    } lent{input, std::exchange(input.StoneParams, loaded), input.SpreadPercent};
    return WeightFactorOf(vb::Val(loaded[stone::Weight]), EstimateWeight(input), false);
}

double HeldBelowWeight(double estimate, double weight) {
    if (!(weight < estimate)) return estimate;
    return xPublicVar::RoundOff(vb::Variant(weight), 3) - 0.003;
}

}  // namespace facetrix::xWGT
