// A total depth under its lock keeps the value it showed through a change of one value:
// what the change adds to or takes from the sum of its parts is taken up by the girdle,
// or, when the girdle itself was changed, by the crown height or else the pavilion. A
// total depth given for itself is reached the same way, by the girdle.

#include "common/cut_geometry.h"
#include "grading/change_rules.h"
#include "input/parameter_adjusters.h"
#include "program.h"
#include "vb/step.h"

namespace facetrix::change {

namespace {

using vb::step;

// The girdle entries whose change moves the sum: the bezel value and its extremes, whose
// mean the derivation takes.
bool girdleOfTheSum(int index) {
    return index == stone::GirdleBezel || index == stone::GirdleBezelMin || index == stone::GirdleBezelMax;
}

}  // namespace

void takeUpBesideTheGirdle(Stone& st, double d) {
    if (!st.locked(stone::CrownHeight)) {
        step([&] { st.at(stone::CrownHeight) = plain(rounded(st.number(stone::CrownHeight) - d, 2)); });
        if (st.locked(stone::Table))
            step([&] {
                st.at(stone::CrownAngle) = st.angleFromHeight(st.value(stone::CrownHeight), st.value(stone::Table));
            });
        else
            step([&] { st.at(stone::Table) = st.tableFromHeight(); });
    } else {
        // The crown height held as well: the pavilion takes it up, its angle following.
        step([&] { st.at(stone::PavilionDepth) = fixed2(st.number(stone::PavilionDepth) - d); });
        step([&] {
            st.at(stone::PavilionAngle) = fixed2(geometry::pavilionAngleLessCulet(
                st.number(stone::PavilionDepth), st.culetMm(), st.number(stone::Diameter)));
        });
    }
}

void keepTotalDepthHeld(Stone& st, std::optional<double> held, int changed) {
    if (!held || (!st.locked(stone::TotalDepth) && changed != stone::TotalDepth)) return;
    double d = 0;
    if (!step([&] { d = rounded(st.number(stone::TotalDepth) - *held, 2); }) || d == 0) return;
    if (girdleOfTheSum(changed))
        takeUpBesideTheGirdle(st, d);
    else
        step([&] { xPublicVar::moveGirdleValues(st.program, d); });
    deriveAfterManual(st);
}

}  // namespace facetrix::change
