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

double depthSum(const Stone& st, double crownHeight) {
    return st.value(stone::PavilionDepth) + crownHeight + st.value(stone::GirdleBezel);
}

// Total depth and table locked: the crown height follows the angle at the held table
// while the depth sum stays within 0.5 of the held total depth, and the girdle takes up
// the difference, so both held values keep theirs. (Rewriting the table from the rounded
// crown height, and the total depth as the sum, would move both.) A total depth that is
// no number holds nothing: it becomes the sum. An angle given as a value (picked) is
// followed whatever the difference: left beside the crown height of another angle, it
// would give a crown that no table and angle have.
void totalDepthAndTableLocked(Stone& st, bool given) {
    const std::optional<double> h = st.crownHeightForStoredAngle();
    if (!h) return;
    const double s = depthSum(st, *h);
    if (!given && !vb::testOrTrue([&] { return std::fabs(st.number(stone::TotalDepth) - s) < 0.5; })) return;
    step([&] { st.at(stone::CrownHeight) = plain(*h); });
    if (!step([&] { xPublicVar::moveGirdleValues(st.program, rounded(s - st.number(stone::TotalDepth), 2)); }))
        step([&] { st.at(stone::TotalDepth) = plain(s); });
}

// Total depth locked: the crown height stays, the table follows the angle and the
// girdle absorbs the gap to the stored total depth.
void totalDepthLocked(Stone& st) {
    step([&] { st.at(stone::Table) = st.tableFromHeight(); });
    const double s = depthSum(st, st.value(stone::CrownHeight));
    step([&] { xPublicVar::ShiftGirdleValues(st.program, st.value(stone::TotalDepth), s); });
}

// Table locked: the crown height follows the angle. Downward, and for an angle given as a
// value (typed or picked), the total depth follows the crown height, so that the angle
// given stands; an upward step raises the crown height a second time by what the girdle
// or the diameter gives up, the angle following.
void tableLocked(Stone& st, bool given) {
    const std::optional<double> h = st.crownHeightForStoredAngle();
    if (!h) return;
    if (st.program.grading.SpinDirection == -1 || given) {
        step([&] { st.at(stone::TotalDepth) = plain(depthSum(st, *h)); });
        step([&] { st.at(stone::CrownHeight) = plain(*h); });
        return;
    }
    if (vb::testOrTrue([&] { return st.number(stone::CrownHeight) > *h; })) {
        step([&] { st.at(stone::CrownHeight) = plain(*h); });
        return;
    }
    step([&] { st.at(stone::CrownHeight) = plain(*h); });
    step([&] { xPublicVar::ReduceGirdleForTotalDepth(st.program, st.value(stone::TotalDepth), depthSum(st, *h)); });
}

// No lock: a rising angle raises the crown height (the girdle or the diameter giving
// way); after a manual change the angle returns to the one shown. Under the grader's
// crown-height lock the crown height keeps its value: the angle stands and the table
// follows. (The recut search holds the crown height for its trials and lets this rule
// raise it.)
void noLock(Stone& st, bool manual) {
    if (st.locked(stone::CrownHeight) && (manual || !st.program.grading.searchLocks)) {
        step([&] { st.at(stone::Table) = st.tableFromHeight(); });
        return;
    }
    const double shownAngle = st.shown(stone::CrownAngle);
    const std::optional<double> hS = st.crownHeightFor(shownAngle);
    const std::optional<double> hN = st.crownHeightForStoredAngle();
    const bool rises = vb::testOrTrue([&] { return st.value(stone::CrownAngle) > shownAngle; });
    if (rises || manual) {
        if (hS && hN) {
            step([&] { xPublicVar::ReduceGirdleForHeight(st.program, *hS, *hN); });
            const double height = rises ? *hN : *hS;
            step([&] { st.at(stone::CrownHeight) = plain(height); });
        }
    }
    if (manual) step([&] { st.at(stone::CrownAngle) = st.boxText(stone::CrownAngle); });
    step([&] { st.at(stone::Table) = st.tableFromHeight(); });
}

}  // namespace

void crownAngleChanged(Stone& st, bool manual, bool given) {
    const bool totalDepth = st.locked(stone::TotalDepth);
    const bool table = st.locked(stone::Table);
    if (totalDepth && table) {
        totalDepthAndTableLocked(st, given);
    } else if (totalDepth) {
        totalDepthLocked(st);
    } else if (table) {
        tableLocked(st, given);
    } else {
        noLock(st, manual);
    }
}

}  // namespace facetrix::change
