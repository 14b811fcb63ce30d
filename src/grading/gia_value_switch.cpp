// The GIA value switch: the fourteen main proportions copied from the GIA-rounded or
// the measured set, each rounded to its decimals and stored as its plain text.

#include "grading/gia_value_switch.h"

#include "common/app_state.h"
#include "common/grading_state.h"
#include "common/round_off.h"
#include "grading/linked_values.h"
#include "input/input_state.h"
#include "program.h"
#include "vb/number.h"
#include "vb/step.h"

namespace facetrix {

namespace {

// A semi-polished stone keeps its values while "Fast" is "0"; a stone opened from a file
// keeps its own, which no set holds.
bool switchHeld(const Program& program) {
    return (program.app.OptFast == "0" && program.input.SemiPolishedFlag == 1) || !program.input.GiaSetsOfStone;
}

void copyMainProportions(Program& program, bool rounded) {
    auto& input = program.input;
    const auto& R = input.GiaRoundedParams;
    const auto& M = input.MeasuredParamSet;
    for (const GiaRoundedSlot& slot : kGiaMeasuredSlots) {
        // Null, on which giaRoundedNumber fails, reads as 0 here.
        const vb::Variant& value = R.*slot.rounded;
        const vb::Variant source(rounded ? (value.isNull() ? 0 : giaRoundedNumber(value)) : M.*slot.measured);
        vb::step([&] {
            auto& entry = input.StoneParams.at(static_cast<std::size_t>(slot.index));
            // A measure the export lacks (missing, "-", in the stone as loaded) stays missing:
            // the measured set holds it as 0.
            if (!rounded && input.ActualParams.at(static_cast<std::size_t>(slot.index)) == "-") {
                entry.assign(1, '-');
                return;
            }
            entry = vb::CStr(xPublicVar::RoundOff(source, slot.digits));
        });
    }
}

}  // namespace

void Gia_valu_Click(Program& program) {
    if (switchHeld(program)) return;
    copyMainProportions(program, program.grading.choices.giaValues);
    bool full = false;
    UpdateData(program, full);
}

void showMeasuredValues(Program& program) {
    if (switchHeld(program)) return;
    copyMainProportions(program, false);
    bool full = false;
    UpdateData(program, full);
}

void Gia_valu1_Click(Program& program) {
    if (switchHeld(program)) return;
    copyMainProportions(program, program.grading.GiaRoundedMode == 1);
}

}  // namespace facetrix
