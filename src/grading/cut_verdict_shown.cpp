// The cut border verdict of the stone shown, or none.

#include "grading/cut_verdict_shown.h"

#include "common/border_buttons.h"
#include "grading/gia_value_switch.h"
#include "input/borderline_state.h"
#include "input/input_state.h"
#include "program.h"

namespace facetrix {

bool cutVerdictOfAnotherStone(const Program& program) {
    const auto& state = program.borderline;
    if (state.BorderChecked != 1) return false;
    // With BorderChecked at 1 but no stone kept, the verdict counts as another stone's; testing
    // that first keeps the comparison from dereferencing an empty checkedStone.
    return !state.checkedStone || !sameStoneValues(*state.checkedStone, giaGradedValues(program));
}

void showCutVerdictOfStoneShown(Program& program) {
    const auto& checked = program.borderline.checkedCutBorder;
    if (!checked) return;
    // Differing values alone do not withdraw the verdict: with no proposal shown, the kept one
    // appears even if GIA now grades other values.
    if (program.input.ProposalShown && cutVerdictOfAnotherStone(program))
        showCutBorderNotChecked(program);
    else
        showCutBorder(program, *checked);
}

}  // namespace facetrix
