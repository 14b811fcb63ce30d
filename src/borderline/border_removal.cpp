// "Remove BorderLine Case": the stone takes the border-safe values the GIA check
// collected, switches to manual entry and is regraded until the cut border button
// shows the safe state, then every laboratory is regraded and the reports refreshed.
// Values that would lower the grade are not kept: the stone is put back as it was.

#include "borderline/border_check.h"
#include "common/app_state.h"
#include "common/grading_state.h"
#include "common/laboratory.h"
#include "common/result_panel.h"
#include "common/round_off.h"
#include "grading/grading_dispatch.h"
#include "grading/linked_values.h"
#include "grading/overall_serials.h"
#include "grading/parameter_sets.h"
#include "input/borderline_state.h"
#include "input/input_state.h"
#include "input/main_window_link.h"
#include "input/shown_stone.h"
#include "platform/dialogs.h"
#include "program.h"
#include "vb/number.h"

namespace facetrix {

namespace {

// A safe set exists and was made for the stone now loaded: its measurements as loaded
// and its weight, rounded as every regrade rounds the weight entry, are the same.
bool safeSetOfThisStone(const Program& program) {
    const auto& state = program.borderline;
    if (!state.BorderSafeParams || state.BorderSafeParams->size() != program.input.StoneParams.size()) return false;
    const double weight = vb::Val(program.input.StoneParams.at(stone::Weight));
    return state.safeSetStone.measured == program.input.MeasuredParamSet &&
           xPublicVar::RoundOff(vb::Variant(state.safeSetStone.weight), 4) ==
               xPublicVar::RoundOff(vb::Variant(weight), 4);
}

}  // namespace

bool RemoveBorderLine(Program& program) {
    auto& input = program.input;
    if (!input.StoneLoaded) return true;
    if (!safeSetOfThisStone(program)) return true;
    // One regrade from the entry taken as changed; true once the cut border is safe.
    auto regrade = [&](int entry) {
        program.grading.ChangedParamIndex = entry;
        bool full = true;
        UpdateData(program, full);
        return program.grading.panel[panelRow::CutBorder] == "SAFE CUT Border";
    };

    // The grades the removal must not lower: the selected laboratory's and GIA's, whose
    // check collected the safe values; graded afresh on the stone as it stands.
    const int selected = program.grading.CutLabIndex;
    FindClass(program, -1);
    const auto selectedBefore = overallSerial(program, selected), giaBefore = overallSerial(program, lab::GIA);
    const ShownStone shown(program);
    const ParamArray graded = input.GradedParams;
    const bool scanValues = input.ScanValuesMode;
    const bool manual = program.grading.choices.manualEntry;
    const bool estimateShown = mainwin::boxVisible(program, stone::EstimatedWeight);

    for (int passes = 0; passes < 2; ++passes) {
        input.ScanValuesMode = false;
        input.StoneParams = *program.borderline.BorderSafeParams;
        input.GradedParams = *program.borderline.BorderSafeParams;
        program.grading.ChangedParamIndex = 0;
        mainwin::setManualEntry(program, true);
        Manual_entry_Click(program);
        bool safe = regrade(stone::SpinStep);
        for (int entry : {stone::SpinStep, stone::Table, stone::PavilionAngle, stone::CrownAngle}) {
            if (safe) break;
            safe = regrade(entry);
        }
        if (safe) break;
    }
    FindClass(program, -1);

    const auto worse = [&](int lab, const std::optional<double>& before) {
        const auto after = overallSerial(program, lab);
        return before && (!after || *after > *before);
    };
    const bool kept = !worse(selected, selectedBefore) && !worse(lab::GIA, giaBefore);
    if (!kept) {
        // The box first: its click derives values from the stone it finds. The boxes as
        // they were, with their units; the estimate only where manual entry showed it.
        mainwin::setManualEntry(program, manual);
        shown.putBack();
        input.GradedParams = graded;
        input.ScanValuesMode = scanValues;
        mainwin::setBoxVisible(program, stone::EstimatedWeight, estimateShown);
        FindClass(program, -1);
        ShowLabCaptions(program);
    }
    program.app.reportPresentation->refresh();
    return kept;
}

void Remove_border_Click(Program& program) {
    if (RemoveBorderLine(program)) return;
    platform::MessageRequest message;
    message.prompt = "The border-safe values would lower the grade: the stone is left as it was.";
    message.icon = platform::MsgBoxIcon::Information;
    program.dialogs().msgBox(message);
}

}  // namespace facetrix
