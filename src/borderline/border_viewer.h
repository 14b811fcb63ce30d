// The border-line viewers' commands: editing a limits grid and the main window's
// border-line buttons. The viewers' controls are declared in
// forms/windows/border_viewers.h.
#pragma once

#include "forms/controls.h"
#include "forms/windows/border_viewers.h"

namespace facetrix {

struct Program;

// Editing in a limits grid: only in column 1; Backspace removes the last character,
// accepted characters are appended, any other key is refused with a beep.
void editLimitCell(Program& program, forms::Grid& grid, int& keyAscii, bool lettersAllowed);

// The main window's border-line buttons: the cut check of the selected laboratory shown
// in the viewer, and the symmetry check followed by a regrading of every laboratory.
void Border_line_Click(Program& program);
void Border_line_Sym_Click(Program& program);

}  // namespace facetrix
