// The report commands of the main window that loading a stone runs. Entry points
// of the report presentation.
#pragma once

#include <cstdint>

namespace facetrix {

struct Program;

// Click of chkpolish(Index): refills the report list while a stone is loaded.
void chkpolish_Click(Program& program, int16_t Index);
// Import, grading of the laboratory pairs and the shape's default report.
void Command51_Click(Program& program);
// "&Refresh Reports".
void Command13_Click(Program& program);

}  // namespace facetrix
