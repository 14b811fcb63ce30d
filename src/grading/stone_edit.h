// The end of an operator's edit of the stone on the main window (a box, spinner, preset,
// lock box or mode): the stone the window shows is no longer the one its reports show.
#pragma once

namespace facetrix {

struct Program;

// Marks the stone edited and lets the reports catch up with it.
void stoneEdited(Program& program);

}  // namespace facetrix
