// While the recut search's values stand in StoneParams: a changed girdle minimum or
// maximum re-derives the girdle and lets the crown height absorb it, a changed
// bezel girdle shifts the whole girdle set, a semi-polished stone takes its girdle
// from the extremes, and the total depth and the table always follow their parts.

#include "common/cut_geometry.h"
#include "common/division.h"
#include "forms/windows/frmgrading.h"
#include "grading/change_rules.h"
#include "input/input_state.h"
#include "input/parameter_adjusters.h"
#include "program.h"
#include "vb/number.h"
#include "vb/step.h"

namespace facetrix::change {

namespace {

using vb::step;

bool isGirdleExtreme(int index) {
    return index == 14 || index == 16 || index == 20 || index == 22 || index == 26 || index == 28;
}

void girdleExtremeChanged(Stone& st) {
    double graded = 0;
    step([&] { graded = vb::Val(st.program.input.GradedParams.at(12)); });
    step([&] { st.at(12) = plain(rounded((st.value(16) + st.value(14)) / 2, 2)); });
    step([&] { st.at(18) = plain(rounded((st.value(20) + st.value(22)) / 2, 2)); });
    step([&] { st.at(24) = plain(rounded((st.value(28) + st.value(26)) / 2, 2)); });
    step([&] { st.at(12) = plain(rounded((st.value(18) + 1.74 + st.value(24) + st.value(12)) / 3, 2)); });
    double thinner = 0;
    step([&] { thinner = rounded(graded - st.value(12), 2); });
    step([&] { st.at(8) = fixed2(st.number(8) + thinner); });
    step([&] { st.at(9) = fixed3(0.01 * st.value(8) * st.value(1)); });
    step([&] { st.at(2) = st.tableFromHeight(); });
    step([&] { st.at(31) = plain(st.value(5) + st.value(8) + st.value(12)); });
}

// The bezel girdle as it stood before the change is the one the box still shows.
void bezelGirdleChanged(Stone& st) {
    const double before = st.shown(12);
    step([&] { xPublicVar::ShiftGirdleValues(st.program, before, st.value(12)); });
}

void semiPolishGirdle(Stone& st) {
    step([&] { st.at(12) = fixed2((st.value(16) + st.value(14)) / 2); });
    step([&] { st.at(18) = fixed2((st.value(20) + st.value(22)) / 2); });
    step([&] { st.at(24) = fixed2((st.value(28) + st.value(26)) / 2); });
}

void totalDepthAndTable(Stone& st) {
    const double s = st.value(5) + st.value(8) + st.value(12);
    step([&] { st.at(31) = fixed2(s); });
    step([&] { st.at(32) = fixed3(s * st.value(1) / 100); });
    step([&] { st.at(2) = fixed2(rounded(geometry::tableFromCrown(st.value(8), st.value(7)), 2)); });
}

}  // namespace

void recutValuesChanged(Stone& st, int index) {
    if (isGirdleExtreme(index)) girdleExtremeChanged(st);
    if (index == 12) bezelGirdleChanged(st);
    if (st.window.Semi_Polish.Value() == 1) semiPolishGirdle(st);
    totalDepthAndTable(st);
}

}  // namespace facetrix::change
