// The guards of the cut border check; the check itself is filled in by the
// border-line analysis.

#include "borderline/border_check.h"

#include "program.h"

namespace facetrix::LimitGridLayout {

void CheckCutBorder(Program& program, int16_t /*show*/) {
    if (program.borderline.BorderChecked == 1 || program.app.OptBorderlineChecking != "1") return;
}

}  // namespace facetrix::LimitGridLayout
