// While the recut search's values stand in StoneParams: a changed girdle minimum or
// maximum re-derives the girdle and lets the crown height absorb it, a changed
// bezel girdle shifts the whole girdle set, a semi-polished stone takes its girdle
// from the extremes, and the total depth and the table (unless the grader holds it) always
// follow their parts.

#include "common/cut_geometry.h"
#include "common/division.h"
#include "common/grading_state.h"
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
    return index == stone::GirdleBezelMin || index == stone::GirdleBezelMax || index == stone::GirdleBoneMin ||
           index == stone::GirdleBoneMax || index == stone::GirdleNarrowMin || index == stone::GirdleNarrowMax;
}

void girdleExtremeChanged(Stone& st) {
    auto& grading = st.program.grading;
    const std::string& gradedText = st.program.input.GradedParams.at(stone::GirdleBezel);
    double graded = vb::Val(gradedText);
    // A change the crown height took up since that grading counts from the girdle it
    // left: the same girdle taken again shifts nothing.
    const auto& absorbed = grading.absorbedGirdle;
    if (absorbed && absorbed->gradingRun == grading.GradingRuns && absorbed->graded == gradedText)
        graded = absorbed->girdle;
    step([&] {
        st.at(stone::GirdleBezel) =
            plain(rounded((st.value(stone::GirdleBezelMax) + st.value(stone::GirdleBezelMin)) / 2, 2));
    });
    step([&] {
        st.at(stone::GirdleBone) =
            plain(rounded((st.value(stone::GirdleBoneMin) + st.value(stone::GirdleBoneMax)) / 2, 2));
    });
    step([&] {
        st.at(stone::GirdleNarrow) =
            plain(rounded((st.value(stone::GirdleNarrowMax) + st.value(stone::GirdleNarrowMin)) / 2, 2));
    });
    step([&] {
        st.at(stone::GirdleBezel) = plain(rounded(
            (st.value(stone::GirdleBone) + 1.74 + st.value(stone::GirdleNarrow) + st.value(stone::GirdleBezel)) / 3,
            2));
    });
    double thinner = 0;
    step([&] { thinner = rounded(graded - st.value(stone::GirdleBezel), 2); });
    if (step([&] { st.at(stone::CrownHeight) = fixed2(st.number(stone::CrownHeight) + thinner); }))
        grading.absorbedGirdle =
            GradingState::AbsorbedGirdle{grading.GradingRuns, gradedText, st.value(stone::GirdleBezel)};
    step(
        [&] { st.at(stone::CrownHeightMm) = fixed3(0.01 * st.value(stone::CrownHeight) * st.value(stone::Diameter)); });
    step([&] { st.at(stone::Table) = st.tableFromHeight(); });
    step([&] {
        st.at(stone::TotalDepth) =
            plain(st.value(stone::PavilionDepth) + st.value(stone::CrownHeight) + st.value(stone::GirdleBezel));
    });
}

// The bezel girdle as it stood before the change is the one the box still shows.
void bezelGirdleChanged(Stone& st) {
    const double before = st.shown(stone::GirdleBezel);
    step([&] { xPublicVar::ShiftGirdleValues(st.program, before, st.value(stone::GirdleBezel)); });
}

void semiPolishGirdle(Stone& st) {
    step([&] {
        st.at(stone::GirdleBezel) = fixed2((st.value(stone::GirdleBezelMax) + st.value(stone::GirdleBezelMin)) / 2);
    });
    step([&] {
        st.at(stone::GirdleBone) = fixed2((st.value(stone::GirdleBoneMin) + st.value(stone::GirdleBoneMax)) / 2);
    });
    step([&] {
        st.at(stone::GirdleNarrow) = fixed2((st.value(stone::GirdleNarrowMax) + st.value(stone::GirdleNarrowMin)) / 2);
    });
}

void totalDepthAndTable(Stone& st) {
    const double s = st.value(stone::PavilionDepth) + st.value(stone::CrownHeight) + st.value(stone::GirdleBezel);
    step([&] { st.at(stone::TotalDepth) = fixed2(s); });
    step([&] { st.at(stone::TotalDepthMm) = fixed3(s * st.value(stone::Diameter) / 100); });
    // A table the grader holds keeps the value it shows: worked out again from the crown
    // height and the angle rounded from them, it would move (56.3 to 56.27).
    if (st.locked(stone::Table)) return;
    step([&] {
        st.at(stone::Table) =
            fixed2(rounded(geometry::tableFromCrown(st.value(stone::CrownHeight), st.value(stone::CrownAngle)), 2));
    });
}

}  // namespace

void recutValuesChanged(Stone& st, int index) {
    if (isGirdleExtreme(index)) girdleExtremeChanged(st);
    if (index == stone::GirdleBezel) bezelGirdleChanged(st);
    if (st.program.grading.choices.semiPolish) semiPolishGirdle(st);
    totalDepthAndTable(st);
}

}  // namespace facetrix::change
