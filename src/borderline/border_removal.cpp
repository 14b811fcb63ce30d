// "Remove BorderLine Case": the stone takes the border-safe values the GIA check
// collected for its border-line entries, switches to manual entry and is regraded until
// the cut border button shows the safe state, then every laboratory is regraded and the
// reports refreshed. Values that would make the stone larger than the one loaded or lower
// any laboratory's grade are not kept: the stone is put back as it was.

#include "borderline/border_check.h"
#include "common/app_state.h"
#include "common/grading_state.h"
#include "common/laboratory.h"
#include "common/result_panel.h"
#include "common/round_off.h"
#include "grading/grading_dispatch.h"
#include "grading/held_values.h"
#include "grading/linked_values.h"
#include "grading/overall_serials.h"
#include "grading/parameter_sets.h"
#include "input/borderline_state.h"
#include "input/box_ranges.h"
#include "input/input_state.h"
#include "input/main_window_link.h"
#include "input/shown_stone.h"
#include "input/stone_size.h"
#include "platform/dialogs.h"
#include "program.h"
#include "vb/number.h"

#include <array>
#include <optional>
#include <string>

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

// The stone as it stands with the safe values of the entries the GIA check moved away from
// a class border: the check's copy also holds the GIA-rounded values of every other entry
// (diameter, girdles), which are none of the removal's.
ParamArray safeStone(const Program& program) {
    ParamArray stone = program.input.StoneParams;
    const ParamArray& safe = *program.borderline.BorderSafeParams;
    const ParamArray& checked = program.borderline.BorderWorkParams;
    for (std::size_t i = 0; i < stone.size() && i < checked.size(); ++i)
        if (safe[i] != checked[i]) stone[i] = safe[i];
    return stone;
}

// Why the stone the removal left is not kept, first found: it is wider or deeper than the
// stone loaded, a laboratory grades it lower than before (each laboratory's grade of the
// stone as it stood), a held value moved, or a value no polished diamond has; none when
// it is kept.
std::optional<std::string> whyNotKept(Program& program, const std::array<std::optional<double>, kLabCount>& before,
                                      const ParamArray& shown) {
    std::string lowered;
    for (int lab = 0; lab < kLabCount; ++lab) {
        const auto& was = before[static_cast<std::size_t>(lab)];
        const auto now = overallSerial(program, lab);
        if (was && (!now || *now > *was)) lowered += (lowered.empty() ? "" : ", ") + labTabName(program, lab);
    }
    const ParamArray& P = program.input.StoneParams;
    // A removal cuts the stone: it cannot leave one wider or deeper than the stone loaded.
    if (const auto outside = outgrowth(program.input, vb::Val(P[stone::Diameter]), vb::Val(P[stone::TotalDepthMm]))) {
        const auto box = boxRange(outside->entry, P);
        return "would make the stone larger than the one loaded: " + (box ? box->key : "value") + " " +
               P[static_cast<std::size_t>(outside->entry)] + " above " + vb::Format(outside->own, "0.000");
    }
    if (!lowered.empty()) return "would lower the grade under " + lowered;
    if (const auto held = movedHeldValue(program, shown)) {
        const auto box = boxRange(*held, P);
        const auto i = static_cast<std::size_t>(*held);
        return "would move the held " + (box ? box->key : "value " + std::to_string(*held)) + " from " + shown[i] +
               " to " + P[i];
    }
    if (const auto impossible = impossibleEdit(shown, P)) return "would give " + *impossible;
    return std::nullopt;
}

}  // namespace

std::optional<std::string> RemoveBorderLine(Program& program) {
    auto& input = program.input;
    if (!input.StoneLoaded) return std::nullopt;
    if (!safeSetOfThisStone(program)) return std::nullopt;
    // One regrade from the entry taken as changed; true once the cut border is safe. Each
    // pass starts again from the safe values: the rules of the entry run on them whatever
    // the pass before left.
    auto regrade = [&](int entry) {
        program.grading.ChangedParamIndex = entry;
        stepUpdateData(program, true);
        return program.grading.panel[panelRow::CutBorder] == "SAFE CUT Border";
    };

    // The stone as shown, before any grading: a refused removal leaves it so.
    const ShownStone shown(program);
    const ParamArray graded = input.GradedParams;
    // The grades the removal must not lower: every laboratory's, graded afresh on the stone
    // as it stands.
    FindClass(program, -1);
    std::array<std::optional<double>, kLabCount> before;
    for (int lab = 0; lab < kLabCount; ++lab) before[static_cast<std::size_t>(lab)] = overallSerial(program, lab);
    const ParamArray safeValues = safeStone(program);
    const bool scanValues = input.ScanValuesMode;
    const bool manual = program.grading.choices.manualEntry;
    const bool estimateShown = mainwin::boxVisible(program, stone::EstimatedWeight);

    for (int passes = 0; passes < 2; ++passes) {
        input.ScanValuesMode = false;
        input.StoneParams = safeValues;
        input.GradedParams = safeValues;
        program.grading.ChangedParamIndex = 0;
        mainwin::setManualEntry(program, true);
        Manual_entry_Click(program);
        bool safe = regrade(stone::SpinStep);
        for (int entry : {stone::SpinStep, stone::Table, stone::PavilionAngle, stone::CrownAngle}) {
            if (safe) break;
            // The rules of a value the removal left as it stood have nothing to follow: run,
            // they would work out its linked values again and move them (the girdle under a
            // held total depth).
            const auto at = static_cast<std::size_t>(entry);
            if (entry != stone::SpinStep && sameStoneValue(safeValues[at], shown.values()[at])) continue;
            safe = regrade(entry);
        }
        if (safe) break;
    }
    FindClass(program, -1);

    const std::optional<std::string> why = whyNotKept(program, before, shown.values());
    if (why) {
        // The box first: its click derives values from the stone it finds. The boxes as
        // they were, with their units; the estimate only where manual entry showed it.
        mainwin::setManualEntry(program, manual);
        input.ScanValuesMode = scanValues;
        mainwin::setBoxVisible(program, stone::EstimatedWeight, estimateShown);
        shown.putBackGraded([&] { FindClass(program, -1); });
        input.GradedParams = graded;
        ShowLabCaptions(program);
        // Nothing changed: the records and the report shown stay as they are.
        return why;
    }
    program.app.reportPresentation->refresh();
    return why;
}

void Remove_border_Click(Program& program) {
    const std::optional<std::string> why = RemoveBorderLine(program);
    if (!why) return;
    platform::MessageRequest message;
    message.prompt = "The border-safe values " + *why + ": the stone is left as it was.";
    message.icon = platform::MsgBoxIcon::Information;
    program.dialogs().msgBox(message);
}

}  // namespace facetrix
