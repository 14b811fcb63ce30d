// Exporting a report file as PDF without asking, for the stone-data export window.

#include "reports/report_export.h"

#include "reports/report_engine_access.h"

namespace facetrix {

void exportReportAsPdf(Program& program, const std::string& reportFile, const std::filesystem::path& pdfFile) {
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
