// The program's one report engine, made on first use and held for the run.
#pragma once

#include "reports/report_engine.h"

namespace facetrix {

struct Program;

// The engine over the program folder's "Reports.mdb", drawing with
// program.reports.renderer (when set: the windowed program and the Qt tests set it; else
// the one program.reports.rendererOnDemand gives at the first drawing),
// naming an unprinted PDF after the scan export's Stone_ID and telling where it went
// through the program's dialogs (standard error without a display).
reports::ReportEngine& reportEngine(Program& program);

}  // namespace facetrix
