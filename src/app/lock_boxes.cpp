// Lock boxes and parameter spinners of the main window. Every statement runs with
// errors ignored: a tag or entry that is no number leaves its target as it was.

#include "app/lock_boxes.h"

#include "app/frmgrading.h"
#include "app/parameter_boxes.h"
#include "common/common_state.h"
#include "common/grading_state.h"
#include "forms/forms.h"
#include "grading/linked_values.h"
#include "input/input_state.h"
#include "platform/dialogs.h"
#include "program.h"
#include "vb/number.h"
#include "vb/step.h"

#include <string>
#include <utility>

namespace facetrix {

namespace {

frmgrading& window(Program& program) { return program.forms.made<frmgrading>(); }

bool oneOf(int i, std::initializer_list<int> list) {
    for (int k : list)
        if (k == i) return true;
    return false;
}

// The number a tag holds; an empty tag reads as 0.
double tagNumber(const forms::Control& control) { return vb::Val(control.Tag()); }

// The entry moved by delta as its plain text; an entry that is no number stays.
void moveEntry(Program& program, int index, double delta) {
    auto& entry = program.input.StoneParams.at(static_cast<std::size_t>(index));
    vb::step([&] { entry = vb::CStr(vb::CDbl(entry) + delta); });
}

}  // namespace

void CheBx_Click(Program& program, int16_t Index) {
    auto& w = window(program);
    const auto lockState = [&](int i) { return program.grading.choices.locks.at(static_cast<std::size_t>(i)); };
    const auto setTag = [&](int i, const char* tag) {
        if (w.CheBx[i].Tag() != tag) vb::step([&] { w.CheBx[i].setTag(tag); });
    };
    bool locked = false;
    vb::step([&] {
        locked = lockState(Index) != 1;
        w.CheBx[Index].setTag(locked ? "1" : "0");
    });
    // Exactly one of table, crown angle and crown height stays locked: freeing the
    // table locks the crown angle, freeing either of the others locks the table.
    if (oneOf(Index, {stone::Table, stone::CrownAngle, stone::CrownHeight})) {
        for (int other : {stone::Table, stone::CrownAngle, stone::CrownHeight})
            if (other != Index) setTag(other, "0");
        if (!locked) setTag(Index == stone::Table ? stone::CrownAngle : stone::Table, "1");
    }
    if (!program.input.ScanValuesMode)
        vb::step([&] {
            program.common.SettingsApi.RegMakeKey("CB-" + std::to_string(Index), vb::CStr(lockState(Index)),
                                                  HKEY_CURRENT_USER, "SOFTWARE\\Brillora\\CheBx");
        });
    const auto& closed = w.CheBxPics.Count() >= 2 ? w.CheBxPics.Picture(2) : std::string();
    const auto& open = w.CheBxPics.Count() >= 1 ? w.CheBxPics.Picture(1) : std::string();
    for (int i = 0; i <= 46; ++i) {
        if (!oneOf(i, {stone::Table, stone::CrownAngle, stone::CrownHeight, stone::TotalDepth, stone::Culet}))
            setTag(i, "0");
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
        // give, a value out of its range) is said and changes nothing; the arrow's click that
        // follows runs no change. The painting arrows step the star and the lower half.
        const double step = vb::Val(P[stone::SpinStep]) * program.grading.SpinDirection;
        bool refused = false;
        if (Index == stone::Diameter && step > 0)
            refused = !vb::testOrTrue([&] { return diameterMayGrowTo(program, vb::CDbl(P[stone::Diameter]) + step); });
        if (!refused && Index != stone::CrownPainting && Index != stone::PavilionPainting)
            if (const auto why = refusedStep(program, Index, step)) {
                refused = true;
                platform::MessageRequest message;
                message.prompt = *why;
                message.icon = platform::MsgBoxIcon::Exclamation;
                program.dialogs().msgBox(message);
            }
        if (refused) {
            program.grading.stepRefused = true;
            spinner.setTag(std::to_string(spinner.Value()));
            return;
        }
        // A step is the grader's own change, as a typed value is: it ticks manual entry
        // first, so that the grading grades the stepped values instead of putting the
        // measured ones back over them.
        vb::step([&] { w.Manual_entry.setValue(1); });
    }
    program.grading.ChangedParamIndex = vb::Variant(static_cast<int>(Index));
    vb::step([&] { input.PrevCrownAngle = vb::CDbl(P[stone::CrownAngle]); });
    input.PrevPavilionAngle = P[stone::PavilionAngle];
    input.PrevPavilionDepth = P[stone::PavilionDepth];
    input.PrevCrownHeight = P[stone::CrownHeight];
    if (Index > 0) {
        // The arrow that made the change reports itself next, and its handler runs the manual
        // change once for the whole press.
        moveEntry(program, Index, vb::Val(P[stone::SpinStep]) * program.grading.SpinDirection);
    } else {
        vb::step([&] { P[stone::SpinStep] = w.StepSizes.at(static_cast<std::size_t>(spinner.Value())); });
        vb::step([&] { w.TeBox[stone::SpinStep].setText(P[stone::SpinStep]); });
        vb::step([&] {
            program.common.SettingsApi.RegMakeKey("LastSteps", std::to_string(spinner.Value()), HKEY_CURRENT_USER,
                                                  "SOFTWARE\\Brillora\\Settings");
        });
    }
    spinner.setTag(std::to_string(spinner.Value()));
}

namespace {

// The arrow of a press: the star and lower-half arrows move their entries by 5 in the
// arrow's direction; then the manual change runs, once for the press, on the entries the
// change handler and the arrow stepped.
bool arrowStep(Program& program, int16_t Index, double delta) {
    if (std::exchange(program.grading.stepRefused, false)) return false;
    if (Index == 47) moveEntry(program, stone::Star, delta);
    if (Index == 48) {
        moveEntry(program, stone::LowerGirdleDepth, delta);
        moveEntry(program, stone::LowerHalf, delta);
    }
    Update_Manual(program, ManualChange::OneValue);
    return true;
}

}  // namespace

bool UpDown_Event10(Program& program, int16_t Index) { return arrowStep(program, Index, -5); }
bool UpDown_Event11(Program& program, int16_t Index) { return arrowStep(program, Index, 5); }

}  // namespace facetrix
