// The reports database copied back from the backup "1.bak" under a stone the main window
// shows: the backup holds the records of an earlier run, so the step that copied it stores
// the stone shown whole into it, and nothing of the earlier run stays.
#pragma once

namespace facetrix {

struct Program;

// Called once "1.bak" is in place of the missing database, inside the step that asked:
// the step's records go on in one batch on the file copied back, every table that holds
// the stone shown is emptied of the earlier run's rows, and the stone shown counts as not
// stored (AppState::shownNotStored), so the step stores it whole as it ends
// (src/app/road_records.cpp), nothing is printed or exported before, and the reports shown
// are drawn again from the records stored. Its recut
// candidates were in the file lost: the recut panel is emptied with them. Nothing when the
// main window shows no stone, or closes.
void followBackupCopy(Program& program);

}  // namespace facetrix
