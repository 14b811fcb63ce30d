// Placeholders of the report commands; the report list, the multi-lab grading and
// the report refresh are filled in by the report presentation.

#include "reports/report_commands.h"

#include "borderline/border_check.h"
#include "program.h"
#include "reportdb/record_writers.h"

namespace facetrix {

void chkpolish_Click(Program& program, int16_t /*Index*/) {
    if (!program.input.StoneLoaded) return;
}

void Command51_Click(Program& /*program*/) {}

void Command13_Click(Program& program) {
    if (program.borderline.BorderChecked == 0) LimitGridLayout::CheckCutBorder(program, 0);
    SetDBData(program, "YK08_RECUT", "RCT_");
    SaveFacetDat(program);
}

}  // namespace facetrix
