// A changed crown height, mean or largest diameter, or a typed bezel girdle: the
// locks decide whether the table, the crown angle, the total depth or the girdle
// follow; a diameter may not grow beyond the stone's own.

#include "common/cut_geometry.h"
#include "common/division.h"
#include "grading/change_rules.h"
#include "input/input_state.h"
#include "input/parameter_adjusters.h"
#include "program.h"
#include "vb/number.h"
#include "vb/step.h"

#include <cmath>

namespace facetrix::change {

namespace {

using vb::step;

constexpr const char* kNarrowBelowZero = " You cannot Decrease the girdle Narrow below ZERO";

// A mean diameter no larger than the stone's own: as loaded, or as manual entry began (a
// reference that is no number lets it pass).
bool withinOwnDiameter(const Stone& st, double diameter) {
    return vb::testOrTrue([&] { return diameter <= st.program.input.LoadedDiameter.toNumber(); });
}

double depthSum(const Stone& st) {
    return st.value(stone::PavilionDepth) + st.value(stone::CrownHeight) + st.value(stone::GirdleBezel);
}

// Total depth and crown angle locked: the table follows; the total depth grows only
// when keeping it would leave a girdle above the reference girdle.
void totalDepthAndAngleLocked(Stone& st) {
    step([&] { st.at(stone::Table) = st.tableFromHeight(); });
    const double s = depthSum(st);
    const double g = rounded(st.value(stone::GirdleBezel) + st.value(stone::TotalDepth) - s, 2);
    if (g <= st.program.input.LoadedGirdle) return;
    step([&] { st.at(stone::TotalDepth) = plain(s); });
}

// Total depth and table locked: the crown angle follows and the girdle absorbs the
// change, never taking the narrow girdle below zero.
void totalDepthAndTableLocked(Stone& st) {
    auto& input = st.program.input;
    step([&] { st.at(stone::CrownAngle) = st.angleFromHeight(st.value(stone::CrownHeight), st.value(stone::Table)); });
    // Without a stored total depth or bezel girdle there is no gap to measure.
    if (!vb::IsNumeric(st.at(stone::TotalDepth)) || !vb::IsNumeric(st.at(stone::GirdleBezel))) return;
    const double s = depthSum(st);
    if (vb::testOrTrue(
            [&] { return vb::CDbl(plain(st.number(stone::GirdleNarrowMin) + st.value(stone::TotalDepth) - s)) > 0; })) {
        const double d = vb::Val(plain(st.number(stone::TotalDepth) - s));
        if (vb::testOrTrue([&] { return st.number(stone::GirdleBezel) + d <= input.LoadedGirdle; }))
            step([&] { xPublicVar::ShiftGirdleValues(st.program, st.value(stone::TotalDepth), s); });
        step([&] { st.at(stone::TotalDepth) = plain(s); });
        return;
    }
    st.inform(kNarrowBelowZero);
    step([&] { st.at(stone::CrownHeight) = input.PrevCrownHeight.toText(); });
}

}  // namespace

void crownHeightChanged(Stone& st) {
    const bool totalDepth = st.locked(stone::TotalDepth);
    const bool angle = st.locked(stone::CrownAngle);
    const bool table = st.locked(stone::Table);
    if (totalDepth) {
        if (angle) {
            totalDepthAndAngleLocked(st);
        } else if (table) {
            totalDepthAndTableLocked(st);
        }
        return;
    }
    if (angle) {
        step([&] { st.at(stone::Table) = st.tableFromHeight(); });
    } else if (table) {
        step([&] {
            st.at(stone::CrownAngle) = st.angleFromHeight(st.value(stone::CrownHeight), st.value(stone::Table));
        });
    }
}

void crownHeightTyped(Stone& st) {
    // The new crown height is the entry, typed or stepped (the box shows the one before a step).
    const double h = st.value(stone::CrownHeight);
    if (st.locked(stone::CrownAngle)) {
        step(
            [&] { st.at(stone::Table) = plain(rounded(geometry::tableFromCrown(h, st.value(stone::CrownAngle)), 2)); });
    } else {
        step([&] { st.at(stone::CrownAngle) = st.angleFromHeight(h, st.value(stone::Table)); });
    }
}

void diameterChanged(Stone& st) {
    auto& input = st.program.input;
    if (withinOwnDiameter(st, st.value(stone::Diameter))) {
        step([&] {
            st.at(stone::DiameterDeviation) = plain(rounded(
                divide((st.value(stone::DiameterMax) - st.value(stone::DiameterMin)) * 100, st.value(stone::Diameter)),
                2));
        });
        if (st.locked(stone::TotalDepth))
            step([&] {
                st.at(stone::TotalDepth) = plain(
                    std::fabs(rounded(divide(st.number(stone::TotalDepthMm) * 100, st.number(stone::Diameter)), 2)));
            });
        return;
    }
    st.inform(kDiameterIncrease);
    step([&] { st.at(stone::Diameter) = input.LoadedDiameter.toText(); });
}

void diameterTyped(Stone& st) {
    // The new mean is the entry, typed or stepped (the box shows the one before a step). A
    // mean above the stone's own is refused, as the change of a loaded stone's is, and the
    // diameters stay as they were. The largest and smallest diameters move with the mean, the
    // stone keeping its out-of-round; where the stone lacks them they take the mean.
    if (!withinOwnDiameter(st, st.value(stone::Diameter))) {
        st.inform(kDiameterIncrease);
        return;
    }
    const bool moved = step([&] {
        const double largest = st.number(stone::DiameterMax), smallest = st.number(stone::DiameterMin);
        const double shift = st.number(stone::Diameter) - (largest + smallest) / 2;
        const std::string newLargest = plain(rounded(largest + shift, 3));
        st.at(stone::DiameterMin) = plain(rounded(smallest + shift, 3));
        st.at(stone::DiameterMax) = newLargest;
    });
    if (moved) return;
    st.at(stone::DiameterMax) = st.at(stone::Diameter);
    st.at(stone::DiameterMin) = st.at(stone::Diameter);
}

void largestDiameterChanged(Stone& st) {
    const auto& actual = st.program.input.ActualParams;
    if (vb::testOrTrue([&] { return st.value(stone::DiameterMax) <= vb::Val(actual.at(stone::DiameterMax)); })) {
        step([&] {
            st.at(stone::DiameterDeviation) = plain(std::fabs(rounded(
                divide((st.value(stone::DiameterMax) - st.value(stone::DiameterMin)) * 100, st.value(stone::Diameter)),
                2)));
        });
        return;
    }
    st.inform(kDiameterIncrease);
    step([&] { st.at(stone::DiameterMax) = actual.at(stone::DiameterMax); });
    step([&] { st.at(stone::DiameterMin) = actual.at(stone::DiameterMin); });
}

void bezelGirdleTyped(Stone& st) {
    for (int k : {stone::GirdleBezelMin, stone::GirdleBezelMax, stone::GirdleBoneMin, stone::GirdleBoneMax})
        st.at(k) = st.at(stone::GirdleBezel);
    for (int k : {stone::GirdleNarrowMin, stone::GirdleNarrowMax})
        step([&] { st.at(k) = plain(st.number(stone::GirdleBezel) - 1.74); });
}

}  // namespace facetrix::change
