// The closing steps of the change procedures: the total depth under its lock, the
// weight and its estimate, the spread, the display of every entry, and the regrade
// with the laboratory tab captions and the cut border check.

#include "classifier/matrix_classifier.h"
#include "common/app_state.h"
#include "common/cut_geometry.h"
#include "common/gia_result.h"
#include "common/grading_state.h"
#include "common/laboratory.h"
#include "common/profile_readers.h"
#include "common/round_off.h"
#include "common/window_views.h"
#include "engines/gia/gia_state.h"
#include "engines/grid_snapping.h"
#include "grading/change_rules.h"
#include "grading/grading_dispatch.h"
#include "input/input_state.h"
#include "input/main_window_link.h"
#include "input/stone_params.h"
#include "input/weight_estimate.h"
#include "program.h"
#include "vb/number.h"
#include "vb/step.h"

#include <string>

namespace facetrix::change {

namespace {

using vb::step;

// Under the total-depth lock and without a culet the total depth is the one the
// derivation step chose.
void totalDepthUnderLock(Stone& st) {
    const double work = st.program.grading.WorkTotalDepth;
    if (!(st.locked(stone::TotalDepth) && vb::testOrTrue([&] { return st.value(stone::Culet) == 0; }))) return;
    step([&] { st.at(stone::TotalDepth) = fixed2(work); });
    step([&] { st.at(stone::TotalDepthMm) = fixed3(st.value(stone::Diameter) * work / 100); });
}

// The weight tidied, the culet as scanned kept, the weight after the recut estimated (it
// also sets the spread): the estimate times the weight factor, cut to four decimals, held
// below the stone's weight and shown with four decimals. Both change procedures show this
// one figure, so a press with nothing changed shows the weight it found.
void weightAndEstimate(Stone& st) {
    auto& input = st.program.input;
    step([&] { st.at(stone::Weight) = plain(rounded(st.value(stone::Weight), 4)); });
    if (input.ScanValuesMode) {
        step([&] { st.at(stone::CuletCopy) = st.at(stone::Culet); });
        step([&] { st.at(stone::CuletMmCopy) = st.at(stone::CuletMm); });
    }
    step([&] {
        const double w = xWGT::EstimateWeightSpread(
            input, st.at(stone::CuttingType), (st.value(stone::DiameterMax) + st.value(stone::DiameterMin)) / 2,
            st.value(stone::PavilionAngle), st.value(stone::PavilionDepth), st.value(stone::CrownAngle),
            st.value(stone::CrownHeight), st.value(stone::Table), st.value(stone::TotalDepth),
            st.value(stone::GirdleBezel), st.value(stone::GirdleBone), st.value(stone::GirdleNarrow),
            st.value(stone::Culet));
        st.at(stone::EstimatedWeight) = plain(vb::Int(w * (input.WeightFactor * 10000)) / 10000);
    });
    step([&] {
        const double held = xWGT::HeldBelowWeight(st.value(stone::EstimatedWeight), st.value(stone::Weight));
        if (held != st.value(stone::EstimatedWeight)) st.at(stone::EstimatedWeight) = plain(held);
    });
    step(
        [&] { st.at(stone::EstimatedWeight) = vb::Format(std::string_view(st.at(stone::EstimatedWeight)), "0.0000"); });
}

// Five proportions to two decimals; a missing one ("-" or nothing) becomes 0. They are
// rounded before the weight is estimated, so that the estimate is that of the values kept
// and a later change procedure on them finds the same weight.
void roundFiveProportions(Stone& st) {
    for (int i : {2, 8, 43, 10, 11}) {
        step([&] {
            std::string& entry = st.at(i);
            if (entry == "-" || entry.empty()) {
                entry.assign(1, '0');
                return;
            }
            entry = plain(rounded(vb::CDbl(entry), 2));
        });
    }
}

void showEntries(Stone& st) {
    const auto& units = st.program.input.ParamUnits;
    for (int i = 0; i <= kLastStoneParam; ++i)
        step([&] {
            const auto at = static_cast<std::size_t>(i);
            // An empty value of the export shows as the missing value, not as the reader's buffer.
            st.views.showBoxText(i, writtenValue(st.at(i)) + units.at(at));
        });
}

void showDiameterDifference(Stone& st, double largest, double smallest) {
    st.views.showDiameterSpread(vb::Format((largest - smallest) * 1000, "0000") + " \u00B5");
}

// The cut border check runs when the estimated weight shown has changed.
void borderCheckWhenWeightMoved(Stone& st, double weightShownAtEntry, bool scanValuesBlock) {
    if (!vb::testOrTrue([&] { return st.shown(stone::EstimatedWeight) != weightShownAtEntry && !scanValuesBlock; }))
        return;
    step([&] {
        if (st.program.grading.CheckCutBorder) st.program.grading.CheckCutBorder(st.program);
    });
}

// The FacetWare girdle box of Update_Manual: the girdle that total depth, snapped
// pavilion and crown leave, shown with its next half step; the tag feeds the GIA
// and IIDGR grading.
void facetWareGirdle(Stone& st) {
    double p = 0, c = 0, t = 0, g = 0, s = 0;
    step([&] { p = geometry::pavilionDepth(FormatPavilion(st.at(stone::PavilionAngle), lab::GIA)); });
    step([&] {
        const double crown = FormatCrown(st.at(stone::CrownAngle), lab::GIA);
        c = geometry::crownHeight(xPublicVar::RoundOff(st.at(stone::Table), 0), crown);
    });
    // Read from a copy: the rounding leaves its three-decimal form in what it reads, and the
    // total depth keeps the form every change leaves it in ("61.49", not "61.490").
    step([&] {
        std::string totalDepth = st.at(stone::TotalDepth);
        t = xPublicVar::RoundOff(totalDepth, 1);
    });
    step([&] { g = rounded(t - p - c, 2); });
    step([&] {
        s = rounded(2 * g, 0) / 2;
        for (double x = 0; x <= 6; x += 0.5)
            if (g > x && g <= x + 0.5) s = x + 0.5;
    });
    step([&] {
        mainwin::setPanelRow(st.program, panelRow::GiaGirdleThickness, fixed2(s) + " % (" + fixed2(g) + " %)");
    });
    step([&] { st.program.gia.result.manualGirdleThickness = plain(g); });
    step([&] { mainwin::setFacetWareTotalHeight(st.program, st.program.gia.FacetWareTotalHeight.toText()); });
}

}  // namespace

void closeUpdateData(Stone& st, bool regrade, double weightShownAtEntry) {
    auto& program = st.program;
    auto& input = program.input;
    totalDepthUnderLock(st);
    roundFiveProportions(st);
    weightAndEstimate(st);
    step([&] { st.at(stone::Spread) = plain(input.SpreadPercent); });
    showEntries(st);
    step([&] { showDiameterDifference(st, st.value(stone::DiameterMax), st.value(stone::DiameterMin)); });
    if (!regrade) return;

    input.GradedParams = input.StoneParams;
    step([&] { FindClass(program, -1); });
    if (program.app.OptFast == "0") step([&] { GetCnvClass1(program); });
    ShowLabCaptions(program);
    borderCheckWhenWeightMoved(st, weightShownAtEntry, input.ScanValuesMode);
    input.GradedParams = input.StoneParams;
}

void closeUpdateManual(Stone& st, double weightShownAtEntry) {
    auto& program = st.program;
    auto& input = program.input;
    totalDepthUnderLock(st);
    roundFiveProportions(st);
    weightAndEstimate(st);
    step([&] { st.at(stone::Spread) = plain(input.SpreadPercent); });
    facetWareGirdle(st);
    input.GradedParams = input.StoneParams;
    step([&] { FindClass(program, 0); });
    // The FacetWare girdle leaves the table in its three-decimal form.
    roundFiveProportions(st);
    showEntries(st);
    step([&] { showDiameterDifference(st, st.number(stone::DiameterMax), st.number(stone::DiameterMin)); });
    ShowLabCaptions(program);
    borderCheckWhenWeightMoved(st, weightShownAtEntry, false);
    input.GradedParams = input.StoneParams;
}

}  // namespace facetrix::change
