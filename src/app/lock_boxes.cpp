// Lock boxes and parameter spinners of the main window. Every statement runs with
// errors ignored: a tag or entry that is no number leaves its target as it was.

#include "app/lock_boxes.h"

#include "app/commands_on_stone_shown.h"
#include "app/frmgrading.h"
#include "app/parameter_boxes.h"
#include "common/common_state.h"
#include "common/grading_state.h"
#include "forms/forms.h"
#include "grading/linked_values.h"
#include "input/input_state.h"
#include "platform/dialogs.h"
#include "platform/settings.h"
#include "program.h"
#include "vb/number.h"
#include "vb/step.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <utility>

namespace facetrix {

namespace {

frmgrading& window(Program& program) { return program.forms.made<frmgrading>(); }

constexpr const char* kLockBoxesKey = "SOFTWARE\\Brillora\\CheBx";
constexpr const char* kLockSetting = "CB-";
constexpr int kLastLockBox = 46;
// Exactly one of these is locked.
constexpr int kExclusiveLocks[] = {stone::Table, stone::CrownAngle, stone::CrownHeight};
// The boxes that keep their state; every other box is set free after each click.
constexpr int kKeptLocks[] = {stone::Table, stone::CrownAngle, stone::CrownHeight, stone::TotalDepth, stone::Culet};

bool oneOf(int i, std::span<const int> list) { return std::find(list.begin(), list.end(), i) != list.end(); }
bool oneOf(int i, std::initializer_list<int> list) { return oneOf(i, std::span<const int>(list.begin(), list.size())); }

void setTag(frmgrading& w, int i, const char* tag) {
    if (w.CheBx[i].Tag() != tag) vb::step([&] { w.CheBx[i].setTag(tag); });
}

bool fiveStepArrow(int Index) { return Index == kStarArrow || Index == kLowerHalfArrow; }

// The entries an arrow of five moves: the star, or the lower girdle depth and the lower half.
constexpr int kStarArrowEntries[] = {stone::Star};
constexpr int kLowerHalfArrowEntries[] = {stone::LowerGirdleDepth, stone::LowerHalf};
std::span<const int> fiveStepEntries(int Index) {
    if (Index == kStarArrow) return kStarArrowEntries;
    return kLowerHalfArrowEntries;
}
constexpr double kFiveStep = 5;

// The number a tag holds; an empty tag reads as 0.
double tagNumber(const forms::Control& control) { return vb::Val(control.Tag()); }

// The entry moved by delta as its plain text; an entry that is no number stays.
void moveEntry(Program& program, int index, double delta) {
    auto& entry = program.input.StoneParams.at(static_cast<std::size_t>(index));
    vb::step([&] { entry = vb::CStr(vb::CDbl(entry) + delta); });
}

}  // namespace

int movedEntry(int Index) {
    if (Index == kStarArrow) return stone::Star;
    if (Index == kLowerHalfArrow) return stone::LowerHalf;
    return Index;
}

void CheBx_Click(Program& program, int16_t Index) {
    auto& w = window(program);
    const auto lockState = [&](int i) { return program.grading.choices.locks.at(static_cast<std::size_t>(i)); };
    bool locked = false;
    vb::step([&] {
        locked = lockState(Index) != 1;
        w.CheBx[Index].setTag(locked ? "1" : "0");
    });
    // Exactly one of table, crown angle and crown height stays locked: freeing the
    // table locks the crown angle, freeing either of the others locks the table.
    if (oneOf(Index, kExclusiveLocks)) {
        for (int other : kExclusiveLocks)
            if (other != Index) setTag(w, other, "0");
        if (!locked) setTag(w, Index == stone::Table ? stone::CrownAngle : stone::Table, "1");
    }
    showLockStates(program);
    // Every box that keeps its state is stored as it now stands, the partners the click
    // moved too: the next start holds what the grader left held. (A typed value's passing
    // mark on the total depth is none.)
    for (int i : kKeptLocks)
        if (lockState(i) == 0 || lockState(i) == 1)
            vb::step([&] {
                program.common.SettingsApi.RegMakeKey(kLockSetting + std::to_string(i), vb::CStr(lockState(i)),
                                                      HKEY_CURRENT_USER, kLockBoxesKey);
            });
}

void lockBoxesFromSettings(Program& program) {
    auto& w = window(program);
    // A box the settings name takes its stored state; the others the installation's: the
    // crown height, the total depth and the culet held.
    for (int i = 0; i <= kLastLockBox; ++i) {
        const std::string name = kLockSetting + std::to_string(i);
        const bool held =
            oneOf(i, kKeptLocks) &&
            (program.settings.has(kLockBoxesKey, name)
                 ? vb::Val(program.common.SettingsApi.RegKeyValues(HKEY_CURRENT_USER, kLockBoxesKey, name)) == 1
                 : oneOf(i, {stone::CrownHeight, stone::TotalDepth, stone::Culet}));
        setTag(w, i, held ? "1" : "0");
    }
    // Settings that hold several of table, crown angle and crown height keep the first; those
    // that hold none, the crown height.
    bool kept = false;
    for (int i : kExclusiveLocks)
        if (w.CheBx[i].Tag() == "1") {
            if (kept) setTag(w, i, "0");
            kept = true;
        }
    if (!kept) setTag(w, stone::CrownHeight, "1");
    showLockStates(program);
}

void showLockStates(Program& program) {
    auto& w = window(program);
    const auto lockState = [&](int i) { return program.grading.choices.locks.at(static_cast<std::size_t>(i)); };
    const auto& closed = w.CheBxPics.Count() >= 2 ? w.CheBxPics.Picture(2) : std::string();
    const auto& open = w.CheBxPics.Count() >= 1 ? w.CheBxPics.Picture(1) : std::string();
    for (int i = 0; i <= kLastLockBox; ++i) {
        if (!oneOf(i, kKeptLocks)) setTag(w, i, "0");
        if (oneOf(i, {stone::PavilionDepthMm, stone::CrownHeightMm, stone::CuletMm, stone::DiameterDeviation,
                      stone::CuletMmCopy}))
            continue;
        vb::step([&] {
            const double state = lockState(i);
            if (state != 0 && state != 1) return;  // such as "10": left as it is
            const int image = state == 1 ? 2 : 1;
            w.UpDown[i].setEnabled(state == 0);
            // Every click repaints all the boxes: only a box whose padlock changes takes it.
            auto& box = w.CheBx[i];
            const std::string& picture = image == 2 ? closed : open;
            if (w.CheBxPics.Count() >= image && box.Picture() != picture) box.setPicture(picture);
        });
    }
}

void UpDown_Event9(Program& program, int16_t Index) {
    auto& w = window(program);
    auto& input = program.input;
    auto& P = input.StoneParams;
    auto& spinner = w.UpDown[Index];
    program.grading.stepRefused = false;
    if (Index > 0) {
        const double before = tagNumber(spinner);
        if (before < spinner.Value())
            program.grading.SpinDirection = 1;
        else if (before > spinner.Value())
            program.grading.SpinDirection = -1;
        // A step that cannot be taken (a diameter above the stone's own, a value the others
        // give, a value out of its range, no stone at all) is said and changes nothing; the
        // arrow's click that follows runs no change. An arrow of five holds to the ranges of
        // the values it moves as its boxes do.
        const double step = vb::Val(P[stone::SpinStep]) * program.grading.SpinDirection;
        const bool noStone = mainWindowStoneMissing(program, "The arrow");
        std::optional<std::string> refused;
        if (!noStone)
            refused = fiveStepArrow(Index)
                          ? refusedFiveStep(program, fiveStepEntries(Index), kFiveStep * program.grading.SpinDirection)
                          : refusedStep(program, Index, step);
        if (refused) {
            platform::MessageRequest message;
            message.prompt = *refused;
            message.icon = platform::MsgBoxIcon::Exclamation;
            program.dialogs().msgBox(message);
        }
        if (noStone || refused) {
            program.grading.stepRefused = true;
            spinner.setTag(std::to_string(spinner.Value()));
            return;
        }
        // A step is the grader's own change, as a typed value is: it ticks manual entry
        // first, so that the grading grades the stepped values instead of putting the
        // measured ones back over them.
        vb::step([&] { w.Manual_entry.setValue(1); });
    }
    // An arrow of five changes the value it stands beside, not the entry of its own index.
    program.grading.ChangedParamIndex = vb::Variant(static_cast<int>(movedEntry(Index)));
    if (Index > 0) {
        // The values before the step; the step spinner moves none (the window's load sets it
        // before any stone is there).
        vb::step([&] { input.PrevCrownAngle = vb::CDbl(P[stone::CrownAngle]); });
        input.PrevPavilionAngle = P[stone::PavilionAngle];
        input.PrevPavilionDepth = P[stone::PavilionDepth];
        input.PrevCrownHeight = P[stone::CrownHeight];
        // The arrow that made the change reports itself next, and its handler runs the manual
        // change once for the whole press; an arrow of five moves only what its click moves.
        if (!fiveStepArrow(Index))
            moveEntry(program, Index, vb::Val(P[stone::SpinStep]) * program.grading.SpinDirection);
    } else {
        showStepSize(program);
        vb::step([&] {
            program.common.SettingsApi.RegMakeKey("LastSteps", std::to_string(spinner.Value()), HKEY_CURRENT_USER,
                                                  "SOFTWARE\\Brillora\\Settings");
        });
    }
    spinner.setTag(std::to_string(spinner.Value()));
}

void showStepSize(Program& program) {
    auto& w = window(program);
    auto& P = program.input.StoneParams;
    vb::step([&] { P[stone::SpinStep] = w.StepSizes.at(static_cast<std::size_t>(w.UpDown[stone::SpinStep].Value())); });
    vb::step([&] { w.TeBox[stone::SpinStep].setText(P[stone::SpinStep]); });
}

namespace {

// The arrow of a press: the star and lower-half arrows move their entries by 5 in the
// arrow's direction; then the manual change runs, once for the press, on the entries the
// change handler and the arrow stepped.
bool arrowStep(Program& program, int16_t Index, double delta) {
    if (std::exchange(program.grading.stepRefused, false)) return false;
    // The step spinner's arrow chose the step only: nothing of the stone changed.
    if (Index == stone::SpinStep) return false;
    if (fiveStepArrow(Index))
        for (const int entry : fiveStepEntries(Index)) moveEntry(program, entry, delta);
    Update_Manual(program, ManualChange::OneValue);
    return true;
}

}  // namespace

bool UpDown_Event10(Program& program, int16_t Index) { return arrowStep(program, Index, -kFiveStep); }
bool UpDown_Event11(Program& program, int16_t Index) { return arrowStep(program, Index, kFiveStep); }

}  // namespace facetrix
