// A changed crown angle: the total-depth lock and the table lock decide whether the
// crown height, the table, the total depth or the girdle follow the new angle.

#include "common/cut_geometry.h"
#include "common/division.h"
#include "common/grading_state.h"
#include "grading/change_rules.h"
#include "input/parameter_adjusters.h"
#include "program.h"
#include "vb/number.h"
#include "vb/step.h"

#include <cmath>

namespace facetrix::change {

namespace {

using vb::step;

double depthSum(const Stone& st, double crownHeight) { return st.value(5) + crownHeight + st.value(12); }

// Total depth and table locked: the dependent values follow only while the total
// depth stays within 0.5 of its stored value.
void totalDepthAndTableLocked(Stone& st) {
    const std::optional<double> h = st.crownHeightForStoredAngle();
    if (!h) return;
    const double s = depthSum(st, *h);
    if (!vb::testOrTrue([&] { return std::fabs(st.number(31) - s) < 0.5; })) return;
    step([&] { st.at(8) = plain(*h); });
    step([&] { st.at(31) = plain(s); });
    step([&] { st.at(2) = plain(rounded(geometry::tableFromCrown(*h, st.number(7)), 2)); });
}

// Total depth locked: the crown height stays, the table follows the angle and the
// girdle absorbs the gap to the stored total depth.
void totalDepthLocked(Stone& st) {
    step([&] { st.at(2) = st.tableFromHeight(); });
    const double s = depthSum(st, st.value(8));
    step([&] { xPublicVar::ShiftGirdleValues(st.program, st.value(31), s); });
}

// Table locked: the crown height follows the angle.
void tableLocked(Stone& st) {
    const std::optional<double> h = st.crownHeightForStoredAngle();
    if (!h) return;
    if (st.program.grading.SpinDirection == -1) {
        step([&] { st.at(31) = plain(depthSum(st, *h)); });
        step([&] { st.at(8) = plain(*h); });
        return;
    }
    if (vb::testOrTrue([&] { return st.number(8) > *h; })) {
        step([&] { st.at(8) = plain(*h); });
        return;
    }
    step([&] { st.at(8) = plain(*h); });
    step([&] { xPublicVar::ReduceGirdleForTotalDepth(st.program, st.value(31), depthSum(st, *h)); });
}

// No lock: a rising angle raises the crown height (the girdle or the diameter giving
// way); after a manual change the angle returns to the one shown.
void noLock(Stone& st, bool manual) {
    const double shownAngle = st.shown(7);
    const std::optional<double> hS = st.crownHeightFor(shownAngle);
    const std::optional<double> hN = st.crownHeightForStoredAngle();
    const bool rises = vb::testOrTrue([&] { return st.value(7) > shownAngle; });
    if (rises || manual) {
        if (hS && hN) {
            step([&] { xPublicVar::ReduceGirdleForHeight(st.program, *hS, *hN); });
            const double height = rises ? *hN : *hS;
            step([&] { st.at(8) = plain(height); });
        }
    }
    if (manual) step([&] { st.at(7) = st.boxText(7); });
    step([&] { st.at(2) = st.tableFromHeight(); });
}

}  // namespace

void crownAngleChanged(Stone& st, bool manual) {
    const bool totalDepth = st.locked(31);
    const bool table = st.locked(2);
    if (totalDepth && table) {
        totalDepthAndTableLocked(st);
    } else if (totalDepth) {
        totalDepthLocked(st);
    } else if (table) {
        tableLocked(st);
    } else {
        noLock(st, manual);
    }
}

}  // namespace facetrix::change
