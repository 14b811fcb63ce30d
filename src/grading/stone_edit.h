// The end of an operator's edit of the stone on the main window (a box, spinner, preset,
// lock box or mode): the stone the window shows is no longer the one its reports show.
#pragma once

#include <functional>

namespace facetrix {

struct Program;

// Marks the stone edited and lets the reports catch up with it.
void stoneEdited(Program& program);

// Runs a command of the grader on the stone shown (a laboratory tab, "G +", a view): when
// it changed a value of the stone, the stone counts as edited, as after a typed value (its
// values are no longer those loaded), so that the records and the shown report show what
// the window shows and the record names the values as loaded.
void editedWhenChanged(Program& program, const std::function<void()>& command);

}  // namespace facetrix
