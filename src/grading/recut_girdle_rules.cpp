// While the recut search's values stand in StoneParams: a changed girdle minimum or
// maximum re-derives the girdle and lets the crown height absorb it, a changed
// bezel girdle shifts the whole girdle set, a semi-polished stone takes its girdle
// from the extremes, and the total depth and the table always follow their parts; a value
// the grader holds keeps its value through them all.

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

// The total depth's parts: the pavilion, the crown and the girdle at the bezels.
double totalDepthOfParts(Stone& st) {
    return st.value(stone::PavilionDepth) + st.value(stone::CrownHeight) + st.value(stone::GirdleBezel);
}

// The total depth, in % and in mm, as its parts add up.
void totalDepthFollowsParts(Stone& st) {
    const double s = totalDepthOfParts(st);
    step([&] { st.at(stone::TotalDepth) = fixed2(s); });
    step([&] { st.at(stone::TotalDepthMm) = fixed3(s * st.value(stone::Diameter) / 100); });
}

void totalDepthAndTable(Stone& st) {
    totalDepthFollowsParts(st);
    step([&] {
        st.at(stone::Table) =
            fixed2(rounded(geometry::tableFromCrown(st.value(stone::CrownHeight), st.value(stone::CrownAngle)), 2));
    });
}

// A value the grader holds keeps the value it showed before the links ran: a held crown
// height or table is put back (the crown angle following the crown height beside a held
// table), and a held total depth is reached again beside the girdle, by the crown height or
// the pavilion. The search's trials hold values of their own and take the links as they stand.
void keepHeldValues(Stone& st, const ParamArray& before) {
    if (st.program.grading.searchLocks) return;
    const auto was = [&](int i) -> const std::string& { return before.at(static_cast<std::size_t>(i)); };
    if (st.locked(stone::CrownHeight) && st.at(stone::CrownHeight) != was(stone::CrownHeight)) {
        st.at(stone::CrownHeight) = was(stone::CrownHeight);
        if (!st.locked(stone::Table)) st.at(stone::Table) = was(stone::Table);
    }
    if (st.locked(stone::Table) && st.at(stone::Table) != was(stone::Table)) {
        st.at(stone::Table) = was(stone::Table);
        if (st.at(stone::CrownHeight) != was(stone::CrownHeight))
            step([&] {
                st.at(stone::CrownAngle) = st.angleFromHeight(st.value(stone::CrownHeight), st.value(stone::Table));
            });
    }
    double d = 0;
    if (st.locked(stone::TotalDepth) &&
        step([&] { d = rounded(totalDepthOfParts(st) - vb::CDbl(was(stone::TotalDepth)), 2); }) && d != 0)
        takeUpBesideTheGirdle(st, d);
    if (st.P == before) return;
    totalDepthFollowsParts(st);
}

}  // namespace

void recutValuesChanged(Stone& st, int index) {
    const ParamArray before = st.program.input.StoneParams;
    if (isGirdleExtreme(index)) girdleExtremeChanged(st);
    if (index == stone::GirdleBezel) bezelGirdleChanged(st);
    if (st.program.grading.choices.semiPolish) semiPolishGirdle(st);
    totalDepthAndTable(st);
    keepHeldValues(st, before);
}

}  // namespace facetrix::change
