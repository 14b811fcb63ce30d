// The windows that folders below their constructors use: the main window, the splash
// window, the picture window, the laboratory pair dialog, the report window and the
// symmetry border viewer. Their makers are put into the window registry when the program
// is made, so a lower folder takes them with Forms::made and never names a constructor
// above it.
#pragma once

namespace facetrix {

struct Program;

void provideWindows(Program& program);

}  // namespace facetrix
