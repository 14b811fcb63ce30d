// The class colours of the selected laboratory on the main window.
#pragma once

namespace facetrix {

struct Program;

// Paints the class colours of the selected laboratory's grading on its result labels and
// the parameter boxes that decided them; every box white first.
void showResultColours(Program& program);

}  // namespace facetrix
