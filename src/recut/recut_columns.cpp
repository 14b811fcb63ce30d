// Recording a recut proposal in the recut panel and in its report table, and taking
// a recorded proposal back as the current stone.

#include "recut/recut_columns.h"

#include "common/app_state.h"
#include "common/grading_state.h"
#include "common/recut_state.h"
#include "input/box_ranges.h"
#include "input/input_state.h"
#include "input/main_window_link.h"
#include "input/weight_estimate.h"
#include "program.h"
#include "recut/inside_the_stone.h"
#include "recut/recut_grading.h"
#include "recut/recut_steps.h"
#include "reportdb/record_writers.h"
#include "symmetry/gia_symmetry_step.h"
#include "vb/number.h"
#include "vb/step.h"

#include <string>

namespace facetrix {

std::optional<std::string> notProposable(const Program& program) {
    const auto& P = program.input.StoneParams;
    if (!recut::properStone(P)) return std::string("its values are no stone a recut may propose");
    if (auto impossible = impossibleEdit(program.input.ActualParams, P)) return "it gives " + *impossible;
    return std::nullopt;
}

bool RecordRecutColumn(Program& program, int t, bool weightAsText) {
    auto& input = program.input;
    const auto& P = input.StoneParams;
    if (!recut::properStone(P)) return false;
    keepInsideTheStone(program);
    if (notProposable(program)) return false;
    const std::string weight = weightAsText ? vb::Format(std::string_view(P[stone::EstimatedWeight]), "0.0000")
                                            : vb::Format(recut::v(P, stone::EstimatedWeight), "0.0000");
    mainwin::setRecutCell(program, recutCell::at(recutCell::Weight, t), weight + "C");
    mainwin::setRecutCell(
        program, recutCell::at(recutCell::WeightLoss, t),
        vb::Format((recut::v(P, stone::Weight) - recut::v(P, stone::EstimatedWeight)) * 100, "0.00") + " Cnt");
    mainwin::setRecutCell(
        program, recutCell::at(recutCell::DiameterLoss, t),
        vb::Format((input.LoadedDiameter.toNumber() - recut::s(P, stone::Diameter)) * 1000, "0") + " Mic");
    mainwin::setRecutCell(
        program, recutCell::at(recutCell::HeightLoss, t),
        vb::Format((input.LoadedTotalDepthMm.toNumber() - recut::s(P, stone::TotalDepthMm)) * 1000, "0") + " Mic");
    mainwin::showRecutChoice(program, t);
    for (int i = 0; i <= kLastStoneParam; ++i)
        program.recut.RecutCandidates.at(static_cast<size_t>(i)).at(static_cast<size_t>(t)) = P[static_cast<size_t>(i)];
    return true;
}

void WriteRecutCandidate(Program& program, int t) {
    if (t > 3) return;
    int16_t column = static_cast<int16_t>(t);
    SetDBData_Ivro(program, "YK08_AutoGrade_" + std::to_string(t), "RCT_", column);
}

namespace {

// Takes column Index back as the current stone; headerRoad: the column header's road, which
// regrades every laboratory again. The stone shown and stored is the column's as it stands:
// graded as values entered by hand (MANUAL ENTRY ticked, or the grading would put the
// measured proportions back over it, as after "RELOAD ACTUAL DATA"), as a whole set (no rule
// of a value named before runs on it) and no longer as the scan's values.
void applyColumn(Program& program, int16_t Index, bool headerRoad) {
    // A column that shows "-" holds no candidate: behind it is no stone to take.
    if (Index >= 0 && Index < 4 && program.recut.panel.cell(recutCell::at(recutCell::Weight, Index)) == "-") return;
    if (Index < 4) {
        auto& input = program.input;
        auto& P = input.StoneParams;
        vb::step([&] { mainwin::setManualEntry(program, true); });
        for (int i = 0; i <= kLastStoneParam; ++i)
            P[static_cast<size_t>(i)] =
                program.recut.RecutCandidates.at(static_cast<size_t>(i)).at(static_cast<size_t>(Index));
        input.LoadedDiameter = recut::v(P, stone::Diameter);
        input.LoadedGirdle = recut::s(P, stone::GirdleBezel);
        const auto v = [&](int k) { return recut::v(P, k); };
        const double w = xWGT::EstimateWeightSpread(
            input, P[stone::CuttingType], (v(stone::DiameterMax) + v(stone::DiameterMin)) / 2, v(stone::PavilionAngle),
            v(stone::PavilionDepth), v(stone::CrownAngle), v(stone::CrownHeight), v(stone::Table), v(stone::TotalDepth),
            v(stone::GirdleBezel), v(stone::GirdleBone), v(stone::GirdleNarrow), v(stone::Culet));
        P[stone::EstimatedWeight] = vb::CStr(vb::Int(w * (input.WeightFactor * 10000)));
        P[stone::EstimatedWeight] = vb::CStr(recut::s(P, stone::EstimatedWeight) / 10000);
        RecutGrading& grading = program.recut.grading(program);
        input.ScanValuesMode = false;
        program.grading.ChangedParamIndex = stone::WholeSetChanged;
        grading.UpdateData(true);
        program.grading.ChangedParamIndex = stone::WholeSetChanged;
        input.RecutParams = P;
        input.ProposalShown = true;
        mainwin::setWeightCaption(program, P[stone::Weight] + "C");
        mainwin::showRecutChoice(program, Index);
        if (headerRoad) grading.FindClass();
        SaveFacetDat(program);
        refreshGiaSymmetry(program);
        program.app.reportPresentation->refresh();
    }
    program.input.ScanValuesMode = false;
}

}  // namespace

void Rct_DblClick(Program& program, int16_t Index) { applyColumn(program, Index, false); }

void Rct1_DblClick(Program& program, int16_t Index) { applyColumn(program, Index, true); }

}  // namespace facetrix
