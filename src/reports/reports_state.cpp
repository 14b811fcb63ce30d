// The report presentation's run-wide state, and the catch-up it lends the interactive
// grading.

#include "reports/reports_state.h"

#include "common/grading_state.h"
#include "program.h"
#include "reports/report_commands.h"

namespace facetrix {

ReportsState::ReportsState(Program& program) {
    // An edit of the stone on the main window brings its reports up to the edited stone.
    program.grading.ShowEditedStone = [](Program& p) { showEditedStone(p); };
}

}  // namespace facetrix
