// Exporting a report file as PDF without asking, for the stone-data export window.

#include "reports/report_export.h"

#include "reports/report_engine_access.h"
#include "reports/show_report.h"
#include "vb/failure.h"

namespace facetrix {

void exportReportAsPdf(Program& program, const std::string& reportFile, const std::filesystem::path& pdfFile) {
    // The report would show what the database holds, another stone than the one shown.
    if (const auto reason = notStoredReason(program); !reason.empty())
        throw vb::Failure("The report was not exported: " + reason);
    const auto report = reportEngine(program).OpenReport(reportFile, 1);
    report->AfterOpen();
    reports::ExportOptions& options = report->exportOptions();
    options.DestinationType = reports::crEDTDiskFile;
    options.FormatType = reports::crEFTPortableDocFormat;
    options.PdfFlag = true;
    options.DiskFileName = pdfFile.string();
    report->Export(false);
}

}  // namespace facetrix
