// A changed table: the crown angle stays and the crown height follows (with the
// total depth or the girdle giving way), or, after a typed table without the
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
    const double s = st.value(5) + *h + st.value(12);
    if (st.locked(31)) {
        if (!st.locked(7)) return;
        vb::step([&] { st.at(8) = plain(*h); });
        vb::step([&] { xPublicVar::ShiftGirdleValues(st.program, st.value(31), s); });
        return;
    }
    if (!vb::testOrTrue([&] { return vb::CDbl(input.ActualParams.at(31)) >= s; })) return;
    vb::step([&] { st.at(8) = plain(*h); });
    vb::step([&] { st.at(31) = plain(s); });
}

void tableTyped(Stone& st) {
    const std::string table = st.boxText(2);
    if (st.locked(7)) {
        vb::step([&] { st.at(8) = plain(rounded(geometry::crownHeight(vb::CDbl(table), st.number(7)), 2)); });
    } else {
        vb::step([&] { st.at(7) = plain(rounded(geometry::crownAngleBy22Over7(st.value(8), vb::Val(table)), 2)); });
    }
    st.at(2) = table;
}

}  // namespace facetrix::change
