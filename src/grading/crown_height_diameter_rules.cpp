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
constexpr const char* kDiameterIncrease = " You cannot Increase the original diameter";

double depthSum(const Stone& st) { return st.value(5) + st.value(8) + st.value(12); }

// Total depth and crown angle locked: the table follows; the total depth grows only
// when keeping it would leave a girdle above the reference girdle.
void totalDepthAndAngleLocked(Stone& st) {
    step([&] { st.at(2) = st.tableFromHeight(); });
    const double s = depthSum(st);
    const double g = rounded(st.value(12) + st.value(31) - s, 2);
    if (g <= st.program.input.LoadedGirdle) return;
    step([&] { st.at(31) = plain(s); });
}

// Total depth and table locked: the crown angle follows and the girdle absorbs the
// change, never taking the narrow girdle below zero.
void totalDepthAndTableLocked(Stone& st) {
    auto& input = st.program.input;
    step([&] { st.at(7) = st.angleFromHeight(st.value(8), st.value(2)); });
    // Without a stored total depth or bezel girdle there is no gap to measure.
    if (!vb::IsNumeric(st.at(31)) || !vb::IsNumeric(st.at(12))) return;
    const double s = depthSum(st);
    if (vb::testOrTrue([&] { return vb::CDbl(plain(st.number(26) + st.value(31) - s)) > 0; })) {
        const double d = vb::Val(plain(st.number(31) - s));
        if (vb::testOrTrue([&] { return st.number(12) + d <= input.LoadedGirdle; }))
            step([&] { xPublicVar::ShiftGirdleValues(st.program, st.value(31), s); });
        step([&] { st.at(31) = plain(s); });
        return;
    }
    st.inform(kNarrowBelowZero);
    step([&] { st.at(8) = input.PrevCrownHeight.toText(); });
}

}  // namespace

void crownHeightChanged(Stone& st) {
    const bool totalDepth = st.locked(31);
    const bool angle = st.locked(7);
    const bool table = st.locked(2);
    if (totalDepth) {
        if (angle) {
            totalDepthAndAngleLocked(st);
        } else if (table) {
            totalDepthAndTableLocked(st);
        }
        return;
    }
    if (angle) {
        step([&] { st.at(2) = st.tableFromHeight(); });
    } else if (table) {
        step([&] { st.at(7) = st.angleFromHeight(st.value(8), st.value(2)); });
    }
}

void crownHeightTyped(Stone& st) {
    const std::string typed = st.boxText(8);
    const double h = vb::Val(typed);
    if (st.locked(7)) {
        step([&] { st.at(2) = plain(rounded(geometry::tableFromCrown(h, st.value(7)), 2)); });
    } else {
        step([&] { st.at(7) = st.angleFromHeight(h, st.value(2)); });
    }
    st.at(8) = typed;
}

void diameterChanged(Stone& st) {
    auto& input = st.program.input;
    if (vb::testOrTrue([&] { return st.value(1) <= input.LoadedDiameter.toNumber(); })) {
        step([&] { st.at(38) = plain(rounded(divide((st.value(37) - st.value(51)) * 100, st.value(1)), 2)); });
        if (st.locked(31))
            step([&] { st.at(31) = plain(std::fabs(rounded(divide(st.number(32) * 100, st.number(1)), 2))); });
        return;
    }
    st.inform(kDiameterIncrease);
    step([&] { st.at(1) = input.LoadedDiameter.toText(); });
}

void diameterTyped(Stone& st) {
    st.at(1) = st.boxText(1);
    st.at(37) = st.at(1);
    st.at(51) = st.at(1);
}

void largestDiameterChanged(Stone& st) {
    const auto& actual = st.program.input.ActualParams;
    if (vb::testOrTrue([&] { return st.value(37) <= vb::Val(actual.at(37)); })) {
        step([&] {
            st.at(38) = plain(std::fabs(rounded(divide((st.value(37) - st.value(51)) * 100, st.value(1)), 2)));
        });
        return;
    }
    st.inform(kDiameterIncrease);
    step([&] { st.at(37) = actual.at(37); });
    step([&] { st.at(51) = actual.at(51); });
}

void bezelGirdleTyped(Stone& st) {
    for (int k : {14, 16, 20, 22}) st.at(k) = st.at(12);
    for (int k : {26, 28}) step([&] { st.at(k) = plain(st.number(12) - 1.74); });
}

}  // namespace facetrix::change
