// The least of the report display that the master-stone check calls; opening and
// showing the report is filled in by the report presentation.

#include "reports/show_report.h"

namespace facetrix {

void ShowReport(Program& /*program*/, const std::string& /*reportFile*/) {}

}  // namespace facetrix
