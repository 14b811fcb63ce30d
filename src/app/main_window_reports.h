// The report presentation shown on the main window's controls.
#pragma once

#include "common/report_presentation.h"

#include <memory>

namespace facetrix {

struct Program;

std::unique_ptr<ReportPresentation> mainWindowReports(Program& program);

}  // namespace facetrix
