// The recut commands of the main window that the start-up road, the keys and the tool
// bar run. Entry points of the recut search.
#pragma once

#include <cstdint>

namespace facetrix {

struct Program;

// "Recut in [EX] Sym" to "Recut in [FR] Sym" (Index 0 to 3).
void Command11_Click(Program& program, int16_t& Index);
// "Recut in [ORG] Sym" (key U).
void Command1_Click(Program& program);
// The automatic recut search (tool button "AutoGRD").
void AutoGrade(Program& program);

}  // namespace facetrix
