// The guards of the cut border check and of the border removal; the checks
// themselves are filled in by the border-line analysis.

#include "borderline/border_check.h"

#include "program.h"

namespace facetrix::LimitGridLayout {

void CheckCutBorder(Program& program, int16_t /*show*/) {
    if (program.borderline.BorderChecked == 1 || program.app.OptBorderlineChecking != "1") return;
}

}  // namespace facetrix::LimitGridLayout

namespace facetrix {

void CheckSymBorder(Program& /*program*/, int16_t /*show*/) {}

void Remove_border_Click(Program& program) {
    if (!program.input.StoneLoaded) return;
}

}  // namespace facetrix
