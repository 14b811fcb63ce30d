// The border-line analysis's run-wide state, and the check it lends the interactive
// grading.

#include "input/borderline_state.h"

#include "borderline/border_check.h"
#include "common/grading_state.h"
#include "program.h"

namespace facetrix {

BorderlineState::BorderlineState(Program& program) {
    // A change of the stone's values and the "Actual" view check the cut border lines.
    program.grading.CheckCutBorder = [](Program& p) { LimitGridLayout::CheckCutBorder(p, 0); };
}

}  // namespace facetrix
