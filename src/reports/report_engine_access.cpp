// The program's report engine.

#include "reports/report_engine_access.h"

#include "forms/forms.h"
#include "input/shown_stone_identity.h"
#include "platform/fs.h"
#include "program.h"
#include "reports/operator_message.h"
#include "reports/reports_state.h"

namespace facetrix {

// Builds the engine at the first call and hands back the same one afterwards, wiring its callbacks
// to the program's state, forms and messages. The callbacks hold references to the program, so it
// must outlive the engine and every report still sharing its context.
reports::ReportEngine& reportEngine(Program& program) {
    ReportsState& state = program.reports;
    if (!state.ReportEngine) {
        reports::ReportEngineContext context;
        context.programFolder = program.folder.path();
        context.reportsDatabase = program.folder.find("Reports.mdb");
        // The renderer made on demand is stored in the state, so the factory runs again only if it
        // gave null.
        context.renderer = [&state] {
            if (!state.renderer && state.rendererOnDemand) state.renderer = state.rendererOnDemand();
            return state.renderer;
        };
        // The id of the stone shown, never of an export the scanner wrote since.
        context.stoneId = [&program] { return shownStoneFileId(program, StoneIdReader::MainWindow); };
        context.tell = [&program](const std::string& text) { tellAboutPrint(program, text); };
        context.beforeDialog = [&program] { program.forms.beforeGraderWait(); };
        state.ReportEngine = std::make_unique<reports::ReportEngine>(std::move(context));
    }
    return *state.ReportEngine;
}

}  // namespace facetrix
