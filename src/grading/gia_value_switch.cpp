// The GIA value switch: the fourteen main proportions copied from the GIA-rounded or
// the measured set, each rounded to its decimals and stored as its plain text.

#include "grading/gia_value_switch.h"

#include "common/app_state.h"
#include "common/grading_state.h"
#include "common/round_off.h"
#include "forms/forms.h"
#include "forms/windows/frmgrading.h"
#include "grading/linked_values.h"
#include "input/input_state.h"
#include "program.h"
#include "vb/number.h"
#include "vb/step.h"

namespace facetrix {

namespace {

// A semi-polished stone keeps its values while "Fast" is "0".
bool switchHeld(const Program& program) { return program.app.OptFast == "0" && program.input.SemiPolishedFlag == 1; }

// A value of the sets that is no number reads as 0.
double numberOf(const vb::Variant& value) {
    if (value.isNumber()) return value.number();
    return value.isText() ? vb::Val(value.text()) : 0;
}

void copyMainProportions(Program& program, bool rounded) {
    auto& input = program.input;
    const auto& R = input.GiaRoundedParams;
    const auto& M = input.MeasuredParamSet;
    struct Entry {
        int index;
        const vb::Variant& rounded;
        double measured;
    };
    const Entry entries[] = {
        {1, R.Diameter, M.Diameter},
        {7, R.CrownAngle, M.CrownAngle},
        {2, R.Table, M.Table},
        {4, R.PavilionAngle, M.PavilionAngle},
        {8, R.CrownHeight, M.CrownHeight},
        {11, R.Star, M.Star},
        {10, R.LowerDepth, M.LowerDepth},
        {43, R.LowerLength, M.LowerLength},
        {33, R.Culet, M.Culet},
        {31, R.TotalDepth, M.TotalDepth},
        {5, R.PavilionDepth, M.PavilionDepth},
        {12, R.Girdle, M.Girdle},
        {26, R.GirdleMin, M.GirdleMin},
        {28, R.GirdleMax, static_cast<double>(M.GirdleMax)},
    };
    for (const Entry& e : entries) {
        const int16_t digits = e.index == 1 ? 3 : 2;
        const vb::Variant source(rounded ? numberOf(e.rounded) : e.measured);
        vb::step([&] {
            auto& entry = input.StoneParams.at(static_cast<std::size_t>(e.index));
            // A measure the export lacks (missing, "-", in the stone as loaded) stays missing:
            // the measured set holds it as 0.
            if (!rounded && input.ActualParams.at(static_cast<std::size_t>(e.index)) == "-") {
                entry.assign(1, '-');
                return;
            }
            entry = vb::CStr(xPublicVar::RoundOff(source, digits));
        });
    }
}

}  // namespace

void Gia_valu_Click(Program& program) {
    if (switchHeld(program)) return;
    copyMainProportions(program, program.forms.made<frmgrading>().Gia_valu.Value() == 1);
    bool full = false;
    UpdateData(program, full);
}

void Gia_valu1_Click(Program& program) {
    if (switchHeld(program)) return;
    copyMainProportions(program, program.grading.GiaRoundedMode == 1);
}

}  // namespace facetrix
