// A changed pavilion angle: the pavilion depth and the total depth follow; a deeper
// pavilion is taken from the girdle while it can spare it, otherwise the diameter
// shrinks at the same total depth in mm.

#include "common/cut_geometry.h"
#include "common/division.h"
#include "grading/change_rules.h"
#include "platform/dialogs.h"
#include "program.h"
#include "vb/number.h"
#include "vb/step.h"

#include <cmath>

namespace facetrix::change {

namespace {

constexpr int kGirdles[] = {12, 14, 16, 18, 20, 22, 24, 26, 28};

// Pavilion depth and total depth in % and mm for the angle now in entry 4.
void depthsFromStoredAngle(Stone& st) {
    const double d = st.pavilionDepthFor(st.value(4));
    st.at(5) = fixed2(d);
    const double t = st.value(8) + d + st.value(12);
    st.at(31) = fixed2(t);
    st.at(32) = fixed3(t * st.value(1) / 100);
}

// True when a value minus u, taken through its text, stays strictly above floor.
bool staysAbove(double valueLessU, double floor) { return vb::CDbl(plain(valueLessU)) > floor; }

}  // namespace

void RecalcPavilionChange(Stone& st, double shownAngle, double newAngle) {
    const auto failure = vb::firstFailureEnds([&] {
        if (shownAngle == 0) return;
        if (newAngle < shownAngle) {
            st.at(4) = fixed2(newAngle);
            depthsFromStoredAngle(st);
            return;
        }
        const double u = std::fabs(geometry::pavilionDepth(newAngle) - geometry::pavilionDepth(shownAngle)) +
                         (geometry::pavilionDepth(shownAngle) - st.value(5)) - divide(50 * st.value(34), st.number(1));
        const bool girdleGives = u > 0 && staysAbove(st.number(12) - u, 2.51) && staysAbove(st.number(18) - u, 2.51) &&
                                 staysAbove(st.number(24) - u, 0.8);
        if (girdleGives) {
            for (int k : kGirdles) st.at(k) = plain(rounded(st.number(k) - u, 2));
            st.at(4) = fixed2(newAngle);
            depthsFromStoredAngle(st);
            return;
        }
        // The total depth in mm stays for a girdle of 2.8 %: the diameter follows.
        st.at(5) = fixed2(st.pavilionDepthFor(st.value(4)));
        const double t = st.value(8) + st.value(5) + 2.8;
        const std::string diameter = fixed3(divide(st.value(32) * 100, t));
        const double shrink = st.number(1) - vb::CDbl(diameter);
        st.at(1) = diameter;
        st.at(37) = fixed3(st.number(37) - shrink);
        st.at(51) = fixed3(st.number(51) - shrink);
        const double d = st.pavilionDepthFor(newAngle);
        st.at(5) = fixed2(d);
        st.at(6) = fixed3(d * (st.number(1) * 0.01));
        const double s = (t - st.number(5) - st.number(8)) - st.value(12);
        for (int k : kGirdles) st.at(k) = plain(rounded(st.number(k) + s, 2));
        st.at(31) = fixed2(divide(st.number(32) * 100, st.number(1)));
    });
    if (failure) {
        platform::MessageRequest message;
        message.prompt = *failure;
        st.program.dialogs().msgBox(message);
    }
}

void pavilionAngleChanged(Stone& st) { RecalcPavilionChange(st, st.shown(4), st.value(4)); }

void crownPaintingChanged(Stone& st) {
    RecalcPavilionChange(st, st.shown(4), st.value(4));
    const std::optional<double> h = st.crownHeightForStoredAngle();
    if (!h) return;  // no table or crown angle to compute the crown height from
    const double s = st.value(5) + *h + st.value(12);
    if (!vb::testOrTrue([&] { return std::fabs(st.number(31) - s) < 0.5; })) return;
    vb::step([&] { st.at(8) = fixed2(*h); });
    vb::step([&] { st.at(31) = plain(s); });
    vb::step([&] { st.at(2) = plain(rounded(geometry::tableFromCrown(*h, st.number(7)), 2)); });
}

}  // namespace facetrix::change
