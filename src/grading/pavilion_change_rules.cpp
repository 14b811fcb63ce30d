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
    const double d = st.pavilionDepthFor(st.value(stone::PavilionAngle));
    st.at(stone::PavilionDepth) = fixed2(d);
    const double t = st.value(stone::CrownHeight) + d + st.value(stone::GirdleBezel);
    st.at(stone::TotalDepth) = fixed2(t);
    st.at(stone::TotalDepthMm) = fixed3(t * st.value(stone::Diameter) / 100);
}

// True when a value minus u, taken through its text, stays strictly above floor.
bool staysAbove(double valueLessU, double floor) { return vb::CDbl(plain(valueLessU)) > floor; }

}  // namespace

void RecalcPavilionChange(Stone& st, double shownAngle, double newAngle) {
    const auto failure = vb::firstFailureEnds([&] {
        if (shownAngle == 0) return;
        if (newAngle < shownAngle) {
            st.at(stone::PavilionAngle) = fixed2(newAngle);
            depthsFromStoredAngle(st);
            return;
        }
        const double u = std::fabs(geometry::pavilionDepth(newAngle) - geometry::pavilionDepth(shownAngle)) +
                         (geometry::pavilionDepth(shownAngle) - st.value(stone::PavilionDepth)) -
                         divide(50 * st.value(stone::CuletMm), st.number(stone::Diameter));
        const bool girdleGives = u > 0 && staysAbove(st.number(stone::GirdleBezel) - u, 2.51) &&
                                 staysAbove(st.number(stone::GirdleBone) - u, 2.51) &&
                                 staysAbove(st.number(stone::GirdleNarrow) - u, 0.8);
        if (girdleGives) {
            for (int k : kGirdles) st.at(k) = plain(rounded(st.number(k) - u, 2));
            st.at(stone::PavilionAngle) = fixed2(newAngle);
            depthsFromStoredAngle(st);
            return;
        }
        // The total depth in mm stays for a girdle of 2.8 %: the diameter follows.
        st.at(stone::PavilionDepth) = fixed2(st.pavilionDepthFor(st.value(stone::PavilionAngle)));
        const double t = st.value(stone::CrownHeight) + st.value(stone::PavilionDepth) + 2.8;
        const std::string diameter = fixed3(divide(st.value(stone::TotalDepthMm) * 100, t));
        const double shrink = st.number(stone::Diameter) - vb::CDbl(diameter);
        st.at(stone::Diameter) = diameter;
        st.at(stone::DiameterMax) = fixed3(st.number(stone::DiameterMax) - shrink);
        st.at(stone::DiameterMin) = fixed3(st.number(stone::DiameterMin) - shrink);
        const double d = st.pavilionDepthFor(newAngle);
        st.at(stone::PavilionDepth) = fixed2(d);
        st.at(stone::PavilionDepthMm) = fixed3(d * (st.number(stone::Diameter) * 0.01));
        const double s =
            (t - st.number(stone::PavilionDepth) - st.number(stone::CrownHeight)) - st.value(stone::GirdleBezel);
        for (int k : kGirdles) st.at(k) = plain(rounded(st.number(k) + s, 2));
        st.at(stone::TotalDepth) = fixed2(divide(st.number(stone::TotalDepthMm) * 100, st.number(stone::Diameter)));
    });
    if (failure) {
        platform::MessageRequest message;
        message.prompt = *failure;
        st.program.dialogs().msgBox(message);
    }
}

void pavilionAngleChanged(Stone& st) {
    RecalcPavilionChange(st, st.shown(stone::PavilionAngle), st.value(stone::PavilionAngle));
}

void crownPaintingChanged(Stone& st) {
    RecalcPavilionChange(st, st.shown(stone::PavilionAngle), st.value(stone::PavilionAngle));
    const std::optional<double> h = st.crownHeightForStoredAngle();
    if (!h) return;  // no table or crown angle to compute the crown height from
    const double s = st.value(stone::PavilionDepth) + *h + st.value(stone::GirdleBezel);
    if (!vb::testOrTrue([&] { return std::fabs(st.number(stone::TotalDepth) - s) < 0.5; })) return;
    vb::step([&] { st.at(stone::CrownHeight) = fixed2(*h); });
    vb::step([&] { st.at(stone::TotalDepth) = plain(s); });
    vb::step(
        [&] { st.at(stone::Table) = plain(rounded(geometry::tableFromCrown(*h, st.number(stone::CrownAngle)), 2)); });
}

}  // namespace facetrix::change
