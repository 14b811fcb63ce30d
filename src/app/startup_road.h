// The start-up road: the program's entry. It keeps the reports database healthy,
// records whether the sibling program runs, reads the last laboratory and the options,
// then takes the rough-recut road, the road of a polished "Brilliant" stone on the main
// window, the report-window road of any other cutting type, or the road without a scan
// export; last it runs the hooks and ends the program (unattended runs) or returns and
// leaves the shown window to the operator.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace facetrix {

struct Program;

namespace SetR7ProcessStatus {

// Runs the road once. Ending the program anywhere on it is a ProgramEnd thrown to the
// caller; a normal return leaves the main or the report window to the event loop.
void Main(Program& program);
// After a road that left the windows to the operator: the window the grader works in is
// shown in front, the report window that graded a fancy or step-cut stone (the main
// window, loaded on the way, stays hidden), else the main window.
void showGradersWindow(Program& program);
// A scan export that cannot be graded (scanExportRefusal): the reason is kept
// (AppState::runRefused) and shown, and the program ends. Returns when the export can be
// graded.
void refuseUnreadableExport(Program& program, const std::filesystem::path& file);
// The options of "YKExportParam.txt" into the option globals.
void readOptions(Program& program);

}  // namespace SetR7ProcessStatus
}  // namespace facetrix
