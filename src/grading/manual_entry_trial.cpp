// A typed entry tried before it is taken: the derivation runs on the program's stone with
// the windows and dialogs out of the way, and everything it touched is put back.

#include "common/app_state.h"
#include "common/grading_state.h"
#include "common/window_views.h"
#include "grading/change_rules.h"
#include "grading/linked_values.h"
#include "grading/parameter_sets.h"
#include "grading/stone_state_kept.h"
#include "input/input_state.h"
#include "platform/dialogs.h"
#include "program.h"
#include "vb/number.h"
#include "vb/step.h"

#include <memory>
#include <utility>
#include <vector>

namespace facetrix {

namespace {

// Dialogs that show nothing: a trial tells the grader nothing of its own. What a rule
// would have said is kept.
class NoDialogs : public platform::Dialogs {
public:
    platform::MsgBoxResult msgBox(const platform::MessageRequest& message) override {
        said = message.prompt;
        return platform::MsgBoxResult::OK;
    }
    std::string said;
    std::string inputBox(const platform::InputRequest&) override { return {}; }
    std::string openFile(const platform::FileRequest&) override { return {}; }
    std::string saveFile(const platform::FileRequest&) override { return {}; }
    std::optional<std::uint32_t> chooseColor(const platform::ColorRequest&) override { return std::nullopt; }
    std::string chooseFolder(const platform::FolderRequest&) override { return {}; }
};

// What the trial may change, kept to be put back, with the windows and dialogs replaced
// by silent ones meanwhile.
class PutBack {
public:
    explicit PutBack(Program& program)
        : program_(program),
          kept_(program),
          dialogs_(program.dialogs()),
          views_(std::exchange(program.app.windowViews, std::make_unique<WindowViews>())) {
        program.useDialogs(silent_);
    }
    ~PutBack() {
        program_.app.windowViews = std::move(views_);
        program_.useDialogs(dialogs_);
        kept_.giveBack();
    }
    PutBack(const PutBack&) = delete;
    PutBack& operator=(const PutBack&) = delete;
    // The last message of the trial's rules ("" when none spoke).
    const std::string& said() const { return silent_.said; }

private:
    Program& program_;
    const StoneStateKept kept_;
    platform::Dialogs& dialogs_;
    NoDialogs silent_;
    std::unique_ptr<WindowViews> views_;
};

// Manual entry ticked, as the commit ticks it.
void tickManualEntry(Program& program) {
    vb::step([&] {
        auto& choices = program.grading.choices;
        if (choices.manualEntry) return;
        choices.manualEntry = true;
        Manual_entry_Click(program);
    });
}

// The manual change of one value tried: manual entry ticked, the entry named, a typed value's
// total-depth lock left at 10, the values no longer the scan's, then `entry` put in place
// (the step's moved value; nothing for a value the start takes from its box).
ManualEntryTrial oneValueOutcome(Program& program, int index, bool typed, const std::string* entry) {
    PutBack putBack(program);
    auto& grading = program.grading;
    tickManualEntry(program);
    if (index != stone::GirdleBezel || !typed) grading.ChangedParamIndex = vb::Variant(index);
    if (typed) grading.choices.locks.at(stone::TotalDepth) = 10;
    program.input.ScanValuesMode = false;
    if (entry) program.input.StoneParams.at(static_cast<std::size_t>(index)) = *entry;
    vb::step([&] {
        change::Stone st(program);
        change::manualDerivation(st, entry   ? ManualChange::OneValue
                                     : typed ? ManualChange::GivenValue
                                             : ManualChange::PickedValue);
    });
    return {program.input.StoneParams, putBack.said()};
}

}  // namespace

ManualEntryTrial manualEntryOutcome(Program& program, int index, bool typed) {
    return oneValueOutcome(program, index, typed, nullptr);
}

ManualEntryTrial stepOutcome(Program& program, int index, const std::string& stepped) {
    return oneValueOutcome(program, index, false, &stepped);
}

ManualEntryTrial wholeSetOutcome(Program& program, const ParamArray& values, int changed) {
    PutBack putBack(program);
    // As the commit goes: the values in their entries, manual entry ticked, the whole set
    // named as changed, the values no longer the scan's.
    program.input.StoneParams = values;
    tickManualEntry(program);
    program.grading.ChangedParamIndex = vb::Variant(changed);
    program.input.ScanValuesMode = false;
    vb::step([&] {
        change::Stone st(program);
        change::manualDerivation(st, ManualChange::WholeSet);
    });
    return {program.input.StoneParams, putBack.said()};
}

ManualEntryTrial openedStoneOutcome(Program& program, const ParamArray& values, const ParamArray& asLoaded) {
    PutBack putBack(program);
    auto& input = program.input;
    input.StoneParams = values;
    input.ActualParams = asLoaded;
    input.ScanValuesMode = true;
    input.FacetWareValuesSet = false;
    input.SemiPolishedFlag = static_cast<int16_t>(values.at(stone::SemiPolished) == "0" ? 0 : 1);
    input.PrevCrownHeight = values.at(stone::CrownHeight);
    input.LoadedDiameter = vb::Val(asLoaded.at(stone::Diameter));
    input.LoadedTotalDepthMm = vb::Val(asLoaded.at(stone::TotalDepthMm));
    program.grading.ChangedParamIndex = vb::Variant(stone::WholeSetChanged);
    bool full = false;
    vb::step([&] { UpdateData(program, full); });
    return {input.StoneParams, putBack.said()};
}

}  // namespace facetrix
