// The records of a road the user starts in a window (a click, a key, a menu entry, a
// timer's tick) reach the reports database whole or not at all.
#pragma once

#include <exception>
#include <functional>

namespace facetrix {

struct Program;

// Runs the road with every write to "Reports.mdb" in one batch, committed when the road
// ends (also when it ends the program). When the database does not take them (another
// program holds it, it is read-only or full), nothing of the road is kept, no lock stays
// on the file, the operator is told which file and why, and the stone shown counts as
// not stored (AppState::shownNotStored) until a road stores it whole again. A file the
// road could not read as a plain file is named to the operator afterwards, with why.
void keepRoadRecords(Program& program, const std::function<void()>& road);

// Tells the grader in a message box of a failure that ended a road of a window (or a step
// taken in a window the road waits on) before its end, with what failed: no step of the
// road handled it, and the road's caller writes it to standard error too.
void tellRoadFailure(Program& program, const std::exception& failure);

}  // namespace facetrix
