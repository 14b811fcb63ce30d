// The girdle-or-diameter adjuster for a raised crown height.

#include "recut/parameter_adjusters.h"

#include <cmath>

#include "common/division.h"
#include "common/round_off.h"
#include "program.h"
#include "vb/number.h"

namespace facetrix::xPublicVar {

namespace {

constexpr double kRadiansToDegrees = 57.27272727272727;  // 180 / (22 / 7)

double floorOf(int index) {
    if (index <= 22) return 2.51;
    return index == 28 ? 0.8 : 1.01;
}

}  // namespace

void ReduceGirdleForHeight(Program& program, double a, double b) {
    auto& P = program.input.StoneParams;
    const auto v = [&](int k) { return vb::Val(P[k]); };
    const auto c = [&](int k) { return vb::CDbl(P[k]); };
    const auto crownAngle = [&] {
        return vb::CStr(RoundOff(vb::Variant(std::atan(divide(v(8), (100 - v(2)) / 2)) * kRadiansToDegrees), 2));
    };
    const double d = std::fabs(b - a);

    bool girdleGives = true;
    // The difference goes through text before the test, so a binary remainder cannot decide it:
    // 3.51 less 1 counts as 2.51, and a value landing exactly on its floor already refuses the
    // girdle road.
    for (int k = 12; k <= 28; k += 2)
        if (vb::CDbl(vb::CStr(c(k) - d)) <= floorOf(k)) girdleGives = false;

    if (girdleGives) {
        for (int k = 12; k <= 28; k += 2) P[k] = vb::CStr(RoundOff(vb::Variant(c(k) - d), 2));
        P[8] = vb::CStr(b);
        const double t = v(8) + v(5) + v(12);
        P[7] = crownAngle();
        P[31] = vb::Format(t, "0.00");
        P[32] = vb::Format(v(1) * t / 100, "0.000");
        return;
    }

    // The girdle keeps its percentages here and the total depth grows by d. The new diameter is
    // the one at which the unchanged depth P[32] makes that percentage: 4.000 mm at 60 % plus 1
    // gives 400 / 61 = 6.557.
    const double t1 = v(8) + v(5) + v(12) + d;
    const std::string newDiameter = vb::Format(divide(v(32) * 100, t1), "0.000");
    // Taken before P[1] is overwritten; the same millimetres come off P[37] and P[51], so the
    // three keep their distances.
    const double shrink = c(1) - vb::CDbl(newDiameter);
    P[1] = newDiameter;
    P[37] = vb::Format(c(37) - shrink, "0.000");
    P[51] = vb::Format(c(51) - shrink, "0.000");
    P[8] = vb::Format(b, "0.00");
    P[9] = vb::Format(v(8) * 0.01 * v(1), "0.000");
    P[7] = crownAngle();
    const double hp = RoundOff(vb::Variant(std::tan(v(4) * program.app.DegToRad) * 50), 2) - divide(v(34) * 50, v(1));
    P[5] = vb::Format(hp, "0.00");
    P[6] = vb::Format(hp * (v(1) * 0.01), "0.000");
    // What P[32] leaves after the new P[6] and P[9] is the girdle's; all nine millimetre values
    // move by the same difference, and the percentages follow from the rounded millimetres.
    const double girdleChange = vb::CDbl(vb::Format(c(32) - c(6) - c(9), "0.000")) - c(13);
    for (int i = 0; i <= 8; ++i) {
        P[13 + 2 * i] = vb::CStr(RoundOff(vb::Variant(c(13 + 2 * i) + girdleChange), 3));
        P[12 + 2 * i] = vb::CStr(RoundOff(vb::Variant(divide(c(13 + 2 * i) * 100, v(1))), 2));
    }
    P[31] = vb::Format(divide(c(32) * 100, v(1)), "0.00");
}

}  // namespace facetrix::xPublicVar
