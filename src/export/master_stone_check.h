// The master-stone check of the main window's button "Master Stone": each row of the
// table Master names a key of the scan export, its reference value and tolerance; the
// check writes the measured value, the difference and a verdict back, tells the
// operator the outcome and shows the report "MasterStone.rpt".
#pragma once

namespace facetrix {

struct Program;

void cmdMaster_Click(Program& program);

}  // namespace facetrix
