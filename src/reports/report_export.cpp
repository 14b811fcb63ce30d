// The least of the report engine's export that the stone-data export window calls;
// rendering and exporting reports is filled in by the report presentation.

#include "reports/report_export.h"

#include "vb/failure.h"

namespace facetrix {

void exportReportAsPdf(Program& /*program*/, const std::string& reportFile, const std::filesystem::path& /*pdfFile*/) {
    throw vb::Failure(vb::ErrorNumber::FileNotFound, "The report \"" + reportFile + "\" cannot be exported");
}

}  // namespace facetrix
