// Making a scan export the current stone: the menu command that opens an export
// chosen by the operator, and the reload of the working copy without a dialog.
#pragma once

namespace facetrix {

struct Program;

// "&Open Vuvide Polish Data" (and the tool bar's "HPData" button).
void MnuLoadHPData_Click(Program& program);
// Reads the working copy "test.txt" again and refreshes what the window shows of it; a
// stone opened from a stone file is taken again as it was loaded instead.
void MnuLoadHPData_ClickK(Program& program);

}  // namespace facetrix
