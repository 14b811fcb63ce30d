// The closing steps of the change procedures: the total depth under its lock, the
// weight and its estimate, the spread, the display of every entry, and the regrade
// with the laboratory tab captions and the cut border check.

#include "classifier/matrix_classifier.h"
#include "common/app_state.h"
#include "common/cut_geometry.h"
#include "common/gia_result.h"
#include "common/grading_state.h"
#include "common/profile_readers.h"
#include "common/round_off.h"
#include "engines/gia/gia_state.h"
#include "engines/grid_snapping.h"
#include "forms/windows/frmgrading.h"
#include "grading/change_rules.h"
#include "grading/grading_dispatch.h"
#include "input/input_state.h"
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
    if (!(st.locked(31) && vb::testOrTrue([&] { return st.value(33) == 0; }))) return;
    step([&] { st.at(31) = fixed2(work); });
    step([&] { st.at(32) = fixed3(st.value(1) * work / 100); });
}

// The weight tidied, the culet as scanned kept, the weight after the
// recut estimated (it also sets the spread).
void weightAndEstimate(Stone& st) {
    auto& input = st.program.input;
    step([&] { st.at(39) = plain(rounded(st.value(39), 4)); });
    if (input.ScanValuesMode) {
        step([&] { st.at(41) = st.at(33); });
        step([&] { st.at(42) = st.at(34); });
    }
    step([&] {
        const double w = xWGT::EstimateWeightSpread(input, st.at(36), (st.value(37) + st.value(51)) / 2, st.value(4),
                                                    st.value(5), st.value(7), st.value(8), st.value(2), st.value(31),
                                                    st.value(12), st.value(18), st.value(24), st.value(33));
        st.at(40) = plain(vb::Int(w * (input.WeightFactor * 10000)) / 10000);
    });
}

// Five proportions to two decimals; a missing one ("-" or nothing) becomes 0.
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
            auto& box = st.window.TeBox[i];
            // An empty value of the export shows as the missing value, not as the reader's buffer.
            box.setText(shownLikeBefore(box.Text(), writtenValue(st.at(i)), units.at(static_cast<std::size_t>(i))));
        });
}

void showDiameterDifference(Stone& st, double largest, double smallest) {
    st.window.Label5.setCaption(vb::Format((largest - smallest) * 1000, "0000") + " \u00B5");
}

// The cut border check runs when the estimated weight shown has changed.
void borderCheckWhenWeightMoved(Stone& st, double weightShownAtEntry, bool scanValuesBlock) {
    if (!vb::testOrTrue([&] { return st.shown(40) != weightShownAtEntry && !scanValuesBlock; })) return;
    step([&] {
        if (st.program.grading.CheckCutBorder) st.program.grading.CheckCutBorder(st.program);
    });
}

// The FacetWare girdle box of Update_Manual: the girdle that total depth, snapped
// pavilion and crown leave, shown with its next half step; the tag feeds the GIA
// and IIDGR grading.
void facetWareGirdle(Stone& st) {
    double p = 0, c = 0, t = 0, g = 0, s = 0;
    step([&] { p = geometry::pavilionDepth(FormatPavilion(st.at(4), 2)); });
    step([&] {
        const double crown = FormatCrown(st.at(7), 2);
        c = geometry::crownHeight(xPublicVar::RoundOff(st.at(2), 0), crown);
    });
    step([&] { t = xPublicVar::RoundOff(st.at(31), 1); });
    step([&] { g = rounded(t - p - c, 2); });
    step([&] {
        s = rounded(2 * g, 0) / 2;
        for (double x = 0; x <= 6; x += 0.5)
            if (g > x && g <= x + 0.5) s = x + 0.5;
    });
    step([&] { st.window.FWGrd.setText(fixed2(s) + " % (" + fixed2(g) + " %)"); });
    step([&] { st.program.gia.result.manualGirdleThickness = plain(g); });
    step([&] { st.window.FWTht.setText(st.program.gia.FacetWareTotalHeight.toText()); });
}

}  // namespace

void closeUpdateData(Stone& st, bool regrade, double weightShownAtEntry) {
    auto& program = st.program;
    auto& input = program.input;
    totalDepthUnderLock(st);
    weightAndEstimate(st);
    step([&] {
        if (st.value(39) < st.value(40)) st.at(40) = plain(rounded(st.value(39), 3) - 0.003);
    });
    step([&] { st.at(40) = vb::Format(std::string_view(st.at(40)), "0.0000"); });
    step([&] { st.at(35) = plain(input.SpreadPercent); });
    roundFiveProportions(st);
    showEntries(st);
    step([&] { showDiameterDifference(st, st.value(37), st.value(51)); });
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
    weightAndEstimate(st);
    step([&] { st.at(35) = plain(input.SpreadPercent); });
    facetWareGirdle(st);
    input.GradedParams = input.StoneParams;
    step([&] { FindClass(program, 0); });
    roundFiveProportions(st);
    showEntries(st);
    step([&] { showDiameterDifference(st, st.number(37), st.number(51)); });
    ShowLabCaptions(program);
    borderCheckWhenWeightMoved(st, weightShownAtEntry, false);
    input.GradedParams = input.StoneParams;
}

}  // namespace facetrix::change
