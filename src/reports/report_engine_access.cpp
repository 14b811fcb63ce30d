// The program's report engine.

#include "reports/report_engine_access.h"

#include "common/profile_readers.h"
#include "forms/forms.h"
#include "input/stone_entries.h"
#include "platform/fs.h"
#include "program.h"
#include "reports/operator_message.h"
#include "reports/reports_state.h"

namespace facetrix {

reports::ReportEngine& reportEngine(Program& program) {
    ReportsState& state = program.reports;
    if (!state.ReportEngine) {
        reports::ReportEngineContext context;
        context.programFolder = program.folder.path();
        context.reportsDatabase = program.folder.find("Reports.mdb");
        context.renderer = [&state] {
            if (!state.renderer && state.rendererOnDemand) state.renderer = state.rendererOnDemand();
            return state.renderer;
        };
        // The id of the stone the main window shows: its export's, or a stone file's own.
        context.stoneId = [&program] { return StoneKeyValues(program)("Stone_ID"); };
        context.tell = [&program](const std::string& text) { tellAboutPrint(program, text); };
        context.beforeDialog = [&program] { program.forms.beforeGraderWait(); };
        state.ReportEngine = std::make_unique<reports::ReportEngine>(std::move(context));
    }
    return *state.ReportEngine;
}

}  // namespace facetrix
