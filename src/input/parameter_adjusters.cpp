// The adjusters of the proportion set: the culet correction, the girdle shift and
// the three girdle-or-diameter procedures, which share one road and differ only in
// how far the girdle goes down, when it may, and what becomes of the crown height.

#include "input/parameter_adjusters.h"

#include "common/cut_geometry.h"
#include "common/division.h"
#include "common/round_off.h"
#include "input/input_state.h"
#include "program.h"
#include "vb/failure.h"
#include "vb/number.h"

#include <cmath>

namespace facetrix::xPublicVar {

namespace {

double rounded(double value, int16_t digits) { return RoundOff(vb::Variant(value), digits); }

// The lowest value each girdle entry may reach: the six wide values, the narrow value
// and its minimum, and the narrow maximum.
double floorOf(int index) {
    if (index <= stone::GirdleBoneMax) return 2.51;
    return index == stone::GirdleNarrowMax ? 0.8 : 1.01;
}

enum class Absorb { Height, TotalDepth, Narrow };

struct Stone {
    ParamArray& P;
    double v(int k) const { return vb::Val(P[k]); }
    double s(int k) const { return vb::CDbl(P[k]); }
};

// The crown angle that the crown height gives over the table.
std::string crownAngleFromHeight(const Stone& st) {
    return vb::CStr(rounded(geometry::crownAngleBy22Over7(st.v(stone::CrownHeight), st.v(stone::Table)), 2));
}

void girdleOrDiameter(Program& program, double a, double b, Absorb kind) {
    Stone st{program.input.StoneParams};
    auto& P = st.P;
    const double d = kind == Absorb::Narrow ? a - b : std::fabs(b - a);

    bool girdleGives = true;
    if (kind == Absorb::Narrow) {
        girdleGives = d > 0 && st.v(stone::GirdleNarrowMin) - d > 0.8 && st.v(stone::GirdleNarrowMax) - d > 0.8;
    } else {
        // Each value minus d, through its plain text, must stay strictly above its floor.
        for (int k = stone::GirdleBezel; k <= stone::GirdleNarrowMax; k += 2)
            if (vb::CDbl(vb::CStr(st.s(k) - d)) <= floorOf(k)) girdleGives = false;
    }

    if (girdleGives) {
        for (int k = stone::GirdleBezel; k <= stone::GirdleNarrowMax; k += 2) P[k] = vb::CStr(rounded(st.s(k) - d, 2));
        switch (kind) {
            case Absorb::Height:
                P[stone::CrownHeight] = vb::CStr(b);
                break;
            case Absorb::TotalDepth:
                P[stone::CrownHeight] = vb::CStr(st.s(stone::CrownHeight) + d);
                break;
            case Absorb::Narrow:
                if (st.s(stone::CrownHeight) < 15) P[stone::CrownHeight] = vb::CStr(st.s(stone::CrownHeight) + d);
                break;
        }
        const double t = st.v(stone::CrownHeight) + st.v(stone::PavilionDepth) + st.v(stone::GirdleBezel);
        P[stone::CrownAngle] = crownAngleFromHeight(st);
        P[stone::TotalDepth] = vb::Format(t, "0.00");
        P[stone::TotalDepthMm] = vb::Format(st.v(stone::Diameter) * t / 100, "0.000");
        return;
    }

    // The total depth in mm stays; the diameter shrinks until the total depth in %
    // has grown by d, and the girdle takes up the height that remains.
    const double t1 =
        kind == Absorb::Narrow
            ? st.v(stone::PavilionDepth) + st.v(stone::CrownHeight) + st.s(stone::GirdleBezel) + std::fabs(d)
            : st.v(stone::CrownHeight) + st.v(stone::PavilionDepth) + st.v(stone::GirdleBezel) + d;
    const std::string newDiameter = vb::Format(divide(st.v(stone::TotalDepthMm) * 100, t1), "0.000");
    // Without a total depth in mm the diameter would become 0 and the divisions below
    // would fail after the diameters were overwritten: refuse before any write.
    if (vb::CDbl(newDiameter) <= 0) throw vb::Failure(vb::ErrorNumber::DivisionByZero, "No total depth in mm to keep");
    const double shrink = st.s(stone::Diameter) - vb::CDbl(newDiameter);
    P[stone::Diameter] = newDiameter;
    P[stone::DiameterMax] = vb::Format(st.s(stone::DiameterMax) - shrink, "0.000");
    P[stone::DiameterMin] = vb::Format(st.s(stone::DiameterMin) - shrink, "0.000");
    switch (kind) {
        case Absorb::Height:
            P[stone::CrownHeight] = vb::Format(b, "0.00");
            break;
        case Absorb::TotalDepth:
            P[stone::CrownHeight] = vb::CStr(st.s(stone::CrownHeight) + d);
            break;
        case Absorb::Narrow:
            break;
    }
    P[stone::CrownHeightMm] = vb::Format(st.v(stone::CrownHeight) * 0.01 * st.v(stone::Diameter), "0.000");
    P[stone::CrownAngle] = crownAngleFromHeight(st);
    const double hp =
        geometry::pavilionDepthLessCulet(st.v(stone::PavilionAngle), st.v(stone::CuletMm), st.v(stone::Diameter));
    P[stone::PavilionDepth] = vb::Format(hp, "0.00");
    P[stone::PavilionDepthMm] = vb::Format(hp * (st.v(stone::Diameter) * 0.01), "0.000");
    respreadGirdleOverDepthMm(P);
}

}  // namespace

void respreadGirdleOverDepthMm(ParamArray& P) {
    const Stone st{P};
    const double girdleChange =
        vb::CDbl(vb::Format(st.s(stone::TotalDepthMm) - st.s(stone::PavilionDepthMm) - st.s(stone::CrownHeightMm),
                            "0.000")) -
        st.s(stone::GirdleBezelMm);
    for (int i = 0; i <= 8; ++i) {
        P[stone::GirdleBezelMm + 2 * i] = vb::CStr(rounded(st.s(stone::GirdleBezelMm + 2 * i) + girdleChange, 3));
        P[stone::GirdleBezel + 2 * i] =
            vb::CStr(rounded(divide(st.v(stone::GirdleBezelMm + 2 * i) * 100, st.v(stone::Diameter)), 2));
    }
    P[stone::TotalDepth] = vb::Format(divide(st.s(stone::TotalDepthMm) * 100, st.s(stone::Diameter)), "0.00");
}

void ApplyCuletCorrection(Program& program, int /*flag*/) {
    auto& P = program.input.StoneParams;
    const double c = std::atan(vb::CDbl(P[stone::Culet]) - 1.5);
    const double dd = rounded(c, 2);
    P[stone::PavilionAngle] = vb::CStr(vb::CDbl(P[stone::PavilionAngle]) - dd);
    P[stone::Culet] = "1.5";
}

void moveGirdleValues(Program& program, double d) {
    Stone st{program.input.StoneParams};
    for (int k = stone::GirdleBezel; k <= stone::GirdleNarrowMax; k += 2) st.P[k] = vb::CStr(rounded(st.s(k) - d, 2));
}

void ShiftGirdleValues(Program& program, double a, double b) {
    Stone st{program.input.StoneParams};
    auto& P = st.P;
    moveGirdleValues(program, std::fabs(a - b));
    const double t = st.v(stone::CrownHeight) + st.v(stone::PavilionDepth) + st.v(stone::GirdleBezel);
    P[stone::TotalDepth] = vb::Format(t, "0.00");
    P[stone::TotalDepthMm] = vb::Format(st.v(stone::Diameter) * t / 100, "0.000");
}

void ReduceGirdleForHeight(Program& program, double a, double b) { girdleOrDiameter(program, a, b, Absorb::Height); }

void ReduceGirdleForTotalDepth(Program& program, double a, double b) {
    girdleOrDiameter(program, a, b, Absorb::TotalDepth);
}

void LowerGirdleNarrow(Program& program, double a, double b) { girdleOrDiameter(program, a, b, Absorb::Narrow); }

}  // namespace facetrix::xPublicVar
