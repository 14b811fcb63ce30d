// The stone as recorded in place of a proposal shown beside it.

#include "grading/actual_stone_graded.h"

#include "common/grading_state.h"
#include "grading/gia_value_switch.h"
#include "input/input_state.h"
#include "program.h"

#include <utility>

namespace facetrix {

ActualStoneGraded::ActualStoneGraded(Program& program) : program_(program) {
    auto& in = program.input;
    if (in.StoneEdited || in.ActualRecordParams.empty() || in.ActualRecordParams == in.StoneParams) return;
    shown_ = in.StoneParams;
    facetWareValuesSet_ = in.FacetWareValuesSet;
    scanValuesMode_ = in.ScanValuesMode;
    manualEntry_ = program.grading.choices.manualEntry;
    in.StoneParams = in.ActualRecordParams;
    // The stone as recorded is no recut proposal: the FacetWare entry gives it its
    // GIA-rounded values, as on the road that recorded it, and GIA grades that set
    // where it is the stone as loaded (the proposal's values are entered by hand).
    in.FacetWareValuesSet = false;
    in.ScanValuesMode = true;
    program.grading.choices.manualEntry = !mainProportionsAsLoaded(program, in.ActualRecordParams);
}

ActualStoneGraded::~ActualStoneGraded() {
    if (!shown_) return;
    auto& in = program_.input;
    in.StoneParams = std::move(*shown_);
    in.FacetWareValuesSet = facetWareValuesSet_;
    in.ScanValuesMode = scanValuesMode_;
    program_.grading.choices.manualEntry = manualEntry_;
}

}  // namespace facetrix
