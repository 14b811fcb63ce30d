// Making a scan export the current stone: the menu command that opens an export
// chosen by the operator, and the reload of the working copy without a dialog.
#pragma once

#include "symmetry/gia_symmetry_step.h"  // clearRecutSymmetry, which every road that opens a stone runs

#include <string>

namespace facetrix {

struct Program;

// "&Open Vuvide Polish Data" (and the tool bar's "HPData" button).
void MnuLoadHPData_Click(Program& program);
// The export at N opened as the current stone, as that command opens the file chosen: false
// when it was refused (the message begins with refusalPreface) or could not be read; the
// stone shown then stays as it was.
bool openScanExport(Program& program, const std::string& N, const std::string& refusalPreface = {});
// Reads the working copy "test.txt" again and refreshes what the window shows of it; a
// stone opened from a stone file is taken again as it was loaded instead.
void MnuLoadHPData_ClickK(Program& program);

}  // namespace facetrix
