// The program's report engine.

#include "reports/report_engine_access.h"

#include "common/profile_readers.h"
#include "forms/forms.h"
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
        const std::filesystem::path scan = program.folder.find("test.txt");
        context.stoneId = [scan] { return GetString("NumericalParameters", "Stone_ID", scan); };
        context.tell = [&program](const std::string& text) { tellAboutPrint(program, text); };
        context.beforeDialog = [&program] { program.forms.beforeGraderWait(); };
        state.ReportEngine = std::make_unique<reports::ReportEngine>(std::move(context));
    }
    return *state.ReportEngine;
}

}  // namespace facetrix
