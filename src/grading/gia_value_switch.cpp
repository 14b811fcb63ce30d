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

void copyMainProportions(const InputState& input, ParamArray& values, bool rounded) {
    const auto& R = input.GiaRoundedParams;
    const auto& M = input.MeasuredParamSet;
    for (const GiaRoundedSlot& slot : kGiaMeasuredSlots) {
        // Null, on which giaRoundedNumber fails, reads as 0 here.
        const vb::Variant& value = R.*slot.rounded;
        const vb::Variant source(rounded ? (value.isNull() ? 0 : giaRoundedNumber(value)) : M.*slot.measured);
        vb::step([&] {
            auto& entry = values.at(static_cast<std::size_t>(slot.index));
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

void copyMainProportions(Program& program, bool rounded) {
    copyMainProportions(program.input, program.input.StoneParams, rounded);
}

}  // namespace

bool giaGradesRoundedSet(const Program& program) {
    return program.input.StoneLoaded && !program.grading.choices.manualEntry && !switchHeld(program);
}

bool mainProportionsAsLoaded(const Program& program, const ParamArray& values) {
    const ParamArray& loaded = program.input.ActualParams;
    for (const GiaRoundedSlot& slot : kGiaMeasuredSlots) {
        const auto i = static_cast<std::size_t>(slot.index);
        if (i >= values.size() || i >= loaded.size() || !sameStoneValue(values[i], loaded[i])) return false;
    }
    return true;
}

ParamArray giaGradedValues(const Program& program) {
    ParamArray values = program.input.StoneParams;
    if (giaGradesRoundedSet(program)) copyMainProportions(program.input, values, true);
    return values;
}

GiaReadingInPlace::GiaReadingInPlace(Program& program) : program_(program) {
    if (!giaGradesRoundedSet(program)) return;
    found_ = program.input.StoneParams;
    copyMainProportions(program, true);
}

GiaReadingInPlace::~GiaReadingInPlace() {
    if (found_) program_.input.StoneParams = std::move(*found_);
}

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
