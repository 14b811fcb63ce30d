// The laboratory tabs, the grading dispatch and the view switches of the main window
// as the window shell and the start-up road call them. Entry points of the
// interactive grading.
#pragma once

#include <cstdint>

namespace facetrix {

struct Program;

// Grades the stone with every engine (or the user laboratory alone when "Fast" is
// "1") and shows the results of the selected laboratory.
void FindClass(Program& program, int16_t fu_ll);
// Selects laboratory tab Index: CutLabIndex and "LastSelLab", the laboratory's result
// fields, then the stone regraded.
void TbPic_Click(Program& program, int16_t& Index);

}  // namespace facetrix
