// The "Actual" and "Recut" views and the mode boxes of the main window. None reports
// an error: every statement runs with errors ignored.

#include "grading/parameter_sets.h"

#include "common/app_state.h"
#include "common/border_buttons.h"
#include "common/common_state.h"
#include "common/gia_result.h"
#include "common/grading_state.h"
#include "common/recut_panel.h"
#include "common/recut_state.h"
#include "common/result_panel.h"
#include "common/round_off.h"
#include "common/symmetry_state.h"
#include "engines/gia/gia_state.h"
#include "grading/gia_value_switch.h"
#include "grading/grading_dispatch.h"
#include "grading/linked_values.h"
#include "grading/stone_edit.h"
#include "input/borderline_state.h"
#include "input/input_state.h"
#include "input/main_window_link.h"
#include "input/weight_estimate.h"
#include "program.h"
#include "symmetry/gia_symmetry_step.h"
#include "vb/number.h"
#include "vb/step.h"

#include <algorithm>

namespace facetrix {

namespace {

void deriveOnly(Program& program) {
    bool full = false;
    UpdateData(program, full);
}

// The references the derivation measures edits against: diameter and bezel girdle.
// The girdle is read strictly: a text that is no number keeps the reference it had.
void takeReferences(Program& program) {
    auto& input = program.input;
    vb::step([&] { input.LoadedDiameter = vb::Val(input.StoneParams[stone::Diameter]); });
    vb::step([&] { input.LoadedGirdle = vb::CDbl(input.StoneParams[stone::GirdleBezel]); });
}

}  // namespace

void Manual_entry_Click(Program& program) {
    auto& input = program.input;
    auto& P = input.StoneParams;
    if (program.grading.choices.manualEntry) {
        vb::step([&] { mainwin::setBoxVisible(program, stone::EstimatedWeight, true); });
        takeReferences(program);
        vb::step([&] { xWGT::EstimateRecutWeight(input); });
        vb::step([&] {
            const double held = xWGT::HeldBelowWeight(vb::CDbl(P[stone::EstimatedWeight]), vb::CDbl(P[stone::Weight]));
            if (held != vb::CDbl(P[stone::EstimatedWeight])) P[stone::EstimatedWeight] = vb::CStr(held);
        });
    }
    deriveOnly(program);
}

void MnuActual_Click(Program& program) {
    auto& input = program.input;
    auto& P = input.StoneParams;
    // The whole set is replaced by the stone as loaded: no rule of the box the focus named
    // last runs on it (a diameter named would be worked out again from the proposal's).
    program.grading.ChangedParamIndex = stone::WholeSetChanged;
    vb::step([&] { mainwin::setManualEntry(program, false); });
    input.ScanValuesMode = true;
    input.ProposalShown = false;
    // The vector that was current is kept as the recut proposal. The step size (entry 0) is
    // the grader's choice on the step spinner, no value of either stone.
    const std::size_t count = std::min({input.ActualParams.size(), P.size(), input.RecutParams.size()});
    for (std::size_t i = stone::SpinStep + 1; i < count; ++i) {
        input.RecutParams[i] = P[i];
        P[i] = input.ActualParams[i];
    }
    // The values as loaded are no recut proposal: the recut links of the change procedure
    // stay out of them (of this view's derivations and of every later one, a tab's or a
    // mode's) until a recut puts its values in place again or the "Recut" view brings back
    // the proposal kept here.
    input.RecutDrivenKept.reset();
    if (input.FacetWareValuesSet) input.RecutDrivenKept = input.RecutParams;
    input.FacetWareValuesSet = false;
    program.grading.GiaRoundedMode = 1;
    Gia_valu_Click(program);
    takeReferences(program);
    vb::step([&] { xWGT::EstimateRecutWeight(input); });
    // A loaded stone is graded by the full update, on the values it leaves: grading them
    // again at once would give the same results.
    const bool gradedByUpdate = input.StoneLoaded;
    bool full = true;
    UpdateData(program, full);
    if (!gradedByUpdate) FindClass(program, 1);
    vb::step([&] { input.LoadedTotalDepthMm = vb::Val(P[stone::TotalDepthMm]); });
    vb::step([&] { mainwin::keepGradesAsLoaded(program); });
    vb::step([&] { mainwin::setWeightCaption(program, P[stone::Weight] + "C"); });
    // Unticking runs the switch when it was ticked; it runs once more in any case.
    vb::step([&] { program.app.windowViews->tickGiaValues(false); });
    Gia_valu_Click(program);
    vb::step([&] {
        if (program.grading.CheckCutBorder) program.grading.CheckCutBorder(program);
    });
}

void showActualValues(Program& program) {
    auto& input = program.input;
    // Pressed again with nothing changed, the view changes nothing: the values it put aside
    // (an edit, which "Recut" brings back) stay as they are.
    const auto& last = input.ActualViewShown;
    if (last && last->loaded == input.ActualParams && sameStoneValues(last->shown, input.StoneParams)) return;
    const ParamArray before = input.StoneParams;
    const bool edited = !input.ScanValuesMode;
    // The stone as loaded comes back with its own border lines, checked as a load checks
    // them: a mark found on the stone shown before (an edit, a proposal) is none of its.
    program.borderline.newStone();
    resetCutBorder(program);
    // The FacetWare girdle an edit worked out is none of its: its GIA grading takes none, as
    // after its load, and the box shows none.
    program.gia.result.manualGirdleThickness.clear();
    vb::step([&] {
        mainwin::setPanelRow(program, panelRow::GiaGirdleThickness, ResultPanel{}[panelRow::GiaGirdleThickness]);
    });
    // The proposal's symmetry target and weight factor go aside with it; the stone as loaded
    // has its own (a recut's target would weigh it and choose its recut columns).
    auto& symmetry = program.symmetry;
    const SymmetryRecutAim proposalAim = symmetry.recutAim();
    const double proposalWeightFactor = input.WeightFactor;
    symmetry.setRecutAim({});
    input.WeightFactor = input.ActualWeightFactor;
    MnuActual_Click(program);
    // No check ran for it (the option is off, or the laboratory's check writes no table):
    // the border-line table keeps no mark of the stone before, as after a load.
    if (program.borderline.BorderChecked == 0)
        vb::step([&] { program.common.ReportConnection.execute("Delete from BorderLine"); });
    // Nor has its symmetry a recut: the GIA symmetry record holds none, as after its load.
    // The proposal put aside keeps its own, for the "Recut" view.
    symmetry.RecutSideKept = SymmetryState::RecutSideAside{input.RecutParams, symmetry.RecutSymDetailTable, proposalAim,
                                                           proposalWeightFactor};
    symmetry.RecutSymDetailTable = {};
    clearRecutSymmetry(program);
    if (giaSymmetryGraded(program)) vb::step([&] { refreshGiaSymmetry(program); });
    // The records and the print follow whenever the view moved a value: after an edit, and
    // after a stone file opened as its stone was edited.
    if (edited || !sameStoneValues(input.StoneParams, before)) stoneEdited(program);
    input.ActualViewShown = InputState::ActualView{input.ActualParams, input.StoneParams};
}

void MnuRecut_Click(Program& program) {
    auto& input = program.input;
    // The whole set is replaced: the rules of the box the focus named last would read its
    // box, which showed the set before, as a change of the proposal's value.
    program.grading.ChangedParamIndex = stone::WholeSetChanged;
    vb::step([&] { mainwin::setManualEntry(program, true); });
    const std::size_t count = std::min({input.ActualParams.size(), input.StoneParams.size(), input.RecutParams.size()});
    for (std::size_t i = stone::SpinStep + 1; i < count; ++i) input.StoneParams[i] = input.RecutParams[i];
    input.ProposalShown = true;
    // The recut search's proposal that the "Actual" view put aside is driven by it again.
    if (input.RecutDrivenKept && *input.RecutDrivenKept == input.RecutParams) input.FacetWareValuesSet = true;
    // And it comes back whole: values of its own are no values as loaded (the culet as
    // scanned stays the proposal's), and the recut side of its symmetry, its symmetry target
    // and its weight factor come with it; the GIA symmetry record stores the side again for
    // the proposal shown.
    if (!sameStoneValues(input.StoneParams, input.ActualParams)) input.ScanValuesMode = false;
    auto& symmetry = program.symmetry;
    if (symmetry.RecutSideKept && symmetry.RecutSideKept->proposal == input.RecutParams) {
        symmetry.RecutSymDetailTable = symmetry.RecutSideKept->table;
        symmetry.setRecutAim(symmetry.RecutSideKept->aim);
        input.WeightFactor = symmetry.RecutSideKept->weightFactor;
    }
    deriveOnly(program);
    FindClass(program, 1);
    if (giaSymmetryGraded(program)) vb::step([&] { refreshGiaSymmetry(program); });
}

void Semi_Polish_Click(Program& program) { deriveOnly(program); }

}  // namespace facetrix
