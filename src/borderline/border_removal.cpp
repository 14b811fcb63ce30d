// "Remove BorderLine Case": the stone takes the border-safe values the GIA check
// collected for its border-line entries, each as the grader's change of that value, under
// manual entry; every laboratory is regraded, the cut border is checked again on the stone
// the removal left and the records and reports follow it. Values that would make the stone
// larger than the one loaded or lower any laboratory's grade are not kept: the stone is
// put back as it was.

#include "borderline/border_check.h"
#include "common/app_state.h"
#include "common/border_buttons.h"
#include "common/grading_state.h"
#include "common/laboratory.h"
#include "common/result_panel.h"
#include "common/round_off.h"
#include "grading/grading_dispatch.h"
#include "grading/held_values.h"
#include "grading/linked_values.h"
#include "grading/overall_serials.h"
#include "grading/parameter_sets.h"
#include "grading/stone_state_kept.h"
#include "input/borderline_state.h"
#include "input/box_ranges.h"
#include "input/input_state.h"
#include "input/main_window_link.h"
#include "input/stone_size.h"
#include "platform/dialogs.h"
#include "program.h"
#include "vb/number.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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

// The entries the GIA check moved away from a class border, with their safe values: the
// check's copy also holds the GIA-rounded values of every other entry (diameter, girdles),
// which are none of the removal's, and a row marked in a shifted scenario alone keeps its
// own value written anew ("3.4" for "3.40"), so only a value whose number moved is taken.
std::vector<std::pair<int, std::string>> safeValues(const Program& program) {
    std::vector<std::pair<int, std::string>> moved;
    const ParamArray& safe = *program.borderline.BorderSafeParams;
    const ParamArray& checked = program.borderline.BorderWorkParams;
    for (std::size_t i = 0; i < safe.size() && i < checked.size(); ++i)
        if (vb::Val(safe[i]) != vb::Val(checked[i])) moved.emplace_back(static_cast<int>(i), safe[i]);
    return moved;
}

// The safe value of an entry taken as the grader's change of that one value, as an arrow
// or "G +" moves it: its box shows it, its linked values follow by its rules (the crown
// height or angle with the table, the parts adding up to the total depth) and every value
// under a lock keeps its value.
void takeSafeValue(Program& program, int entry, const std::string& value) {
    program.input.StoneParams.at(static_cast<std::size_t>(entry)) = value;
    mainwin::setBoxText(program, entry, value);
    program.grading.ChangedParamIndex = entry;
    program.input.ScanValuesMode = false;
    Update_Manual(program, ManualChange::OneValue);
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
    const auto moved = safeValues(program);
    // Nothing to take: the border lines lie in the shifted scenarios alone (rows whose own
    // allowance moves no value), and no value of the stone is made safe here.
    if (moved.empty()) return "would change no value";
    // The program as it stands, before any grading: a refused removal gives it back whole.
    const StoneStateKept kept(program);
    // The grades the removal must not lower: every laboratory's, graded afresh on the stone
    // as it stands.
    FindClass(program, -1);
    std::array<std::optional<double>, kLabCount> before;
    for (int lab = 0; lab < kLabCount; ++lab) before[static_cast<std::size_t>(lab)] = overallSerial(program, lab);

    input.ScanValuesMode = false;
    mainwin::setManualEntry(program, true);
    Manual_entry_Click(program);
    for (const auto& [entry, value] : moved) takeSafeValue(program, entry, value);
    FindClass(program, -1);

    const std::optional<std::string> why = whyNotKept(program, before, kept.values());
    if (why) {
        kept.putBack();
        // Nothing changed: the records and the report shown stay as they are.
        return why;
    }
    // The stone the removal left is checked again, as the check that found its border-line
    // entries checked the stone before. Kept when it is off every border that degrades it:
    // the marks, the border buttons, the records and the report follow it. A stone still
    // on one is no removal of the border line: the stone goes back whole, its own verdict
    // with it.
    checkCutBorderAgain(program, 0);
    if (cutBorderShown(program).removalShown) {
        kept.putBack();
        checkCutBorderAgain(program, 0);
        return "would still leave a border line that lowers the grade";
    }
    storeCheckedBorder(program);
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
