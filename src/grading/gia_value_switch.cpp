// The GIA value switch: the fourteen main proportions copied from the GIA-rounded or
// the measured set, each rounded to its decimals and stored as its plain text.

#include "grading/gia_value_switch.h"

#include "common/app_state.h"
#include "common/grading_state.h"
#include "common/round_off.h"
#include "common/window_views.h"
#include "grading/linked_values.h"
#include "input/gia_rounded_sets.h"
#include "input/input_state.h"
#include "program.h"
#include "vb/number.h"
#include "vb/step.h"

#include <string>
#include <vector>

namespace facetrix {

namespace {

bool switchHeld(const Program& program) {
    return keepsItsOwnValues(program, program.input.SemiPolishedFlag, program.input.GiaSetsOfStone);
}

// The fourteen main proportions of `values` from the rounded set R or the measured set M of
// the stone whose values as loaded are asLoaded.
void copyMainProportions(const GiaRoundedParamSet& R, const MeasuredParams& M, const ParamArray& asLoaded,
                         ParamArray& values, bool rounded) {
    for (const GiaRoundedSlot& slot : kGiaMeasuredSlots) {
        // Null, on which giaRoundedNumber fails, reads as 0 here.
        const vb::Variant& value = R.*slot.rounded;
        const vb::Variant source(rounded ? (value.isNull() ? 0 : giaRoundedNumber(value)) : M.*slot.measured);
        vb::step([&] {
            auto& entry = values.at(static_cast<std::size_t>(slot.index));
            // A measure the export lacks (missing, "-", in the stone as loaded) stays missing:
            // the measured set holds it as 0.
            if (!rounded && asLoaded.at(static_cast<std::size_t>(slot.index)) == "-") {
                entry.assign(1, '-');
                return;
            }
            entry = vb::CStr(xPublicVar::RoundOff(source, slot.digits));
        });
    }
}

void copyMainProportions(const InputState& input, ParamArray& values, bool rounded) {
    copyMainProportions(input.GiaRoundedParams, input.MeasuredParamSet, input.ActualParams, values, rounded);
}

void copyMainProportions(Program& program, bool rounded) {
    copyMainProportions(program.input, program.input.StoneParams, rounded);
}

}  // namespace

bool keepsItsOwnValues(const Program& program, int16_t semiPolished, bool giaSets) {
    return (program.app.OptFast == "0" && semiPolished == 1) || !giaSets;
}

bool giaGradesRoundedSet(const Program& program) {
    return giaGradesRoundedSet(program, program.grading.choices.manualEntry);
}

bool giaGradesRoundedSet(const Program& program, bool manualEntry) {
    return program.input.StoneLoaded && !manualEntry && !switchHeld(program);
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

ParamArray giaRoundedSetIn(const Program& program, ParamArray values) {
    copyMainProportions(program.input, values, true);
    return values;
}

ParamArray roundedAsMeasured(ParamArray values) {
    copyMainProportions(GiaRoundedParamSet{}, measuredSetOf(values), values, values, false);
    return values;
}

ParamArray withGiaRoundedSet(ParamArray values, const GiaRoundedParamSet& rounded) {
    copyMainProportions(rounded, MeasuredParams{}, values, values, true);
    return values;
}

void Gia_valu_Click(Program& program) {
    if (switchHeld(program)) return;
    copyMainProportions(program, program.grading.choices.giaValues);
    bool full = false;
    UpdateData(program, full);
}

namespace {

// The boxes' texts of the stone with the GIA-rounded set in its fourteen entries and the
// values linked to them derived as any change derives them: worked out on the stone, which
// is then given back whole (its values and what the derivation keeps), its boxes as these
// show it.
void showGiaValuesView(Program& program) {
    auto& input = program.input;
    auto& g = program.grading;
    const InputState stone = input;
    const auto changed = g.ChangedParamIndex;
    const auto rules = g.stoneAfterRules;
    const auto taken = g.valueTaken;
    const auto links = g.stoneAfterChange;
    const auto absorbed = g.absorbedGirdle;
    const double workTotalDepth = g.WorkTotalDepth;
    // The whole set is shown: no rule of the value the focus named runs on it.
    g.ChangedParamIndex = stone::WholeSetChanged;
    vb::step([&] {
        copyMainProportions(program, true);
        bool full = false;
        UpdateData(program, full);
    });
    const auto shown = input.ShownParams;
    input = stone;
    input.ShownParams = shown;
    g.ChangedParamIndex = changed;
    g.stoneAfterRules = rules;
    g.valueTaken = taken;
    g.stoneAfterChange = links;
    g.absorbedGirdle = absorbed;
    g.WorkTotalDepth = workTotalDepth;
    g.giaValuesView = std::vector<std::string>(stone.ShownParams.begin(), stone.ShownParams.end());
}

}  // namespace

void giaValuesBoxChanged(Program& program) {
    if (!program.grading.choices.giaValues) {
        leaveGiaValuesView(program);
        return;
    }
    if (program.grading.giaValuesView || switchHeld(program) || !program.input.StoneLoaded) return;
    showGiaValuesView(program);
}

void leaveGiaValuesView(Program& program, int keptBox) {
    auto& view = program.grading.giaValuesView;
    if (!view) return;
    const std::vector<std::string> boxes = std::move(*view);
    view.reset();
    auto& views = *program.app.windowViews;
    const auto& shown = program.input.ShownParams;
    for (std::size_t i = 0; i < boxes.size() && i < shown.size(); ++i)
        if (static_cast<int>(i) != keptBox && shown[i] != boxes[i])
            vb::step([&] { views.showBoxText(static_cast<int>(i), boxes[i]); });
    // Its click finds no view left to end.
    vb::step([&] { views.tickGiaValues(false); });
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
