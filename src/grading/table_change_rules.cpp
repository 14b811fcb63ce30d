// A changed table: the crown angle stays and the crown height follows (with the
// total depth or the girdle giving way), or, after a typed or stepped table without the
// crown-angle lock, the crown angle follows the stored crown height.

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

void tableChanged(Stone& st) {
    auto& input = st.program.input;
    const std::optional<double> h = st.crownHeightForStoredAngle();
    if (!h) return;  // no table or crown angle to compute the crown height from
    const double s = st.value(stone::PavilionDepth) + *h + st.value(stone::GirdleBezel);
    if (st.locked(stone::TotalDepth)) {
        if (!st.locked(stone::CrownAngle)) return;
        vb::step([&] { st.at(stone::CrownHeight) = plain(*h); });
        vb::step([&] { xPublicVar::ShiftGirdleValues(st.program, st.value(stone::TotalDepth), s); });
        return;
    }
    if (!vb::testOrTrue([&] { return vb::CDbl(input.ActualParams.at(stone::TotalDepth)) >= s; })) return;
    vb::step([&] { st.at(stone::CrownHeight) = plain(*h); });
    vb::step([&] { st.at(stone::TotalDepth) = plain(s); });
}

void tableTyped(Stone& st) {
    // The new table is the entry: a typed one the start of the change took from its box, a
    // stepped one the arrow moved (the box still shows the table before the step).
    const std::string table = st.at(stone::Table);
    if (st.locked(stone::CrownAngle)) {
        vb::step([&] {
            st.at(stone::CrownHeight) =
                plain(rounded(geometry::crownHeight(vb::CDbl(table), st.number(stone::CrownAngle)), 2));
        });
    } else {
        vb::step([&] {
            st.at(stone::CrownAngle) =
                plain(rounded(geometry::crownAngleBy22Over7(st.value(stone::CrownHeight), vb::Val(table)), 2));
        });
    }
}

}  // namespace facetrix::change
