// Opening the default report (the full grading report of a round brilliant), reading its
// data, laying it out and writing it as PDF, as a print without a printer does.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <filesystem>
#include <unistd.h>

#include "qt/report_drawing.h"
#include "reports/report_engine.h"

namespace {

using namespace facetrix::reports;

void DefaultReportToPdf(benchmark::State& state) {
    const std::filesystem::path home = FACETRIX_BUILT_HOME;
    const std::filesystem::path pdf =
        std::filesystem::temp_directory_path() / ("facetrix-bench-" + std::to_string(::getpid()) + ".pdf");
    facetrix::qt::QtReportRenderer renderer;
    ReportEngineContext context;
    context.programFolder = home;
    context.reportsDatabase = home / "Reports.mdb";
    context.renderer = [&renderer] { return &renderer; };
    ReportEngine engine(context);
    for (auto _ : state) {
        const auto report = engine.OpenReport((home / "Report" / "Brilliant_Full.rpt").string());
        report->AfterOpen();
        ExportOptions& o = report->exportOptions();
        o.DestinationType = crEDTDiskFile;
        o.FormatType = crEFTPortableDocFormat;
        o.PdfFlag = true;
        o.DiskFileName = pdf.string();
        report->Export(false);
    }
    std::filesystem::remove(pdf);
}
BENCHMARK(DefaultReportToPdf)->Unit(benchmark::kMillisecond);

}  // namespace
