// The least of the GIA value switch that the border checks rely on: the fourteen main
// proportions copied from the GIA-rounded or the measured set, chosen by
// GiaRoundedMode, without regrading. Entry point of the interactive grading.

#include "grading/gia_value_switch.h"

#include "common/round_off.h"
#include "program.h"
#include "vb/number.h"
#include "vb/step.h"

namespace facetrix {

void Gia_valu1_Click(Program& program) {
    auto& input = program.input;
    if (program.app.OptFast == "0" && input.SemiPolishedFlag == 1) return;
    const auto& R = input.GiaRoundedParams;
    const auto& M = input.MeasuredParamSet;
    const bool rounded = program.grading.GiaRoundedMode == 1;
    struct Entry {
        int index;
        const vb::Variant& rounded;
        double measured;
    };
    const Entry entries[] = {
        {1, R.Diameter, M.Diameter},      {7, R.CrownAngle, M.CrownAngle},   {2, R.Table, M.Table},
        {4, R.PavilionAngle, M.PavilionAngle}, {8, R.CrownHeight, M.CrownHeight}, {11, R.Star, M.Star},
        {10, R.LowerDepth, M.LowerDepth}, {43, R.LowerLength, M.LowerLength}, {33, R.Culet, M.Culet},
        {31, R.TotalDepth, M.TotalDepth}, {5, R.PavilionDepth, M.PavilionDepth}, {12, R.Girdle, M.Girdle},
        {26, R.GirdleMin, M.GirdleMin},   {28, R.GirdleMax, static_cast<double>(M.GirdleMax)},
    };
    for (const Entry& e : entries) {
        const int16_t digits = e.index == 1 ? 3 : 2;
        const vb::Variant source = rounded ? e.rounded : vb::Variant(e.measured);
        vb::step([&] {
            input.StoneParams.at(static_cast<std::size_t>(e.index)) = vb::CStr(xPublicVar::RoundOff(source, digits));
        });
    }
}

}  // namespace facetrix
