// A graded stone's default report (the full grading report of a round brilliant) written
// as PDF, as a print without a printer writes it: the report opened, its data read from
// the reports database the start-up road filled, laid out and drawn with Qt. Before any
// timing, the laid-out pages are checked to show the stone's id and its GIA grade.
// DefaultReportToPdf is warm (the process has drawn before); FirstPdfOfAProcess times a
// whole new process for each PDF, from its start to its end as the parent sees it: the
// Qt libraries loaded (as the program loads them with its window module), the application
// and its fonts set up, the report opened, read, laid out and written. Each PDF's text is
// read back (pdftotext) and must show the stone's id and its GIA grade.
// Command: QT_QPA_PLATFORM=offscreen build/bench/report_pdf_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include "platform/process_memory.h"
#include "program.h"
#include "qt/report_drawing.h"
#include "reports/report_engine.h"
#include "support/checks.h"
#include "support/graded_home.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace facetrix;
using namespace facetrix::reports;

constexpr const char* kChildPdf = "FACETRIX_BENCH_FIRST_PDF";

// An installed folder on which the start-up road graded the sample stone.
const fs::path& gradedHome() {
    static const bench::GradedHome graded;
    return graded.home();
}

struct PdfWriting {
    fs::path home;
    qt::QtReportRenderer renderer;
    ReportEngine engine;
    explicit PdfWriting(const fs::path& h) : home(h), engine(context(h, renderer)) {}
    static ReportEngineContext context(const fs::path& home, qt::QtReportRenderer& renderer) {
        ReportEngineContext c;
        c.programFolder = home;
        c.reportsDatabase = home / "Reports.mdb";
        c.renderer = [&renderer] { return &renderer; };
        return c;
    }
    std::shared_ptr<Report> open() {
        auto report = engine.OpenReport((home / "Report" / "Brilliant_Full.rpt").string());
        report->AfterOpen();
        return report;
    }
    void write(Report& report, const fs::path& pdf) {
        ExportOptions& o = report.exportOptions();
        o.DestinationType = crEDTDiskFile;
        o.FormatType = crEFTPortableDocFormat;
        o.PdfFlag = true;
        o.DiskFileName = pdf.string();
        report.Export(false);
    }
};

// The pages show the graded stone: its id and its GIA grade.
void requireGradedStone(Report& report) {
    bool id = false, grade = false;
    for (const auto& page : layOut(*report.sharedDefinition(), *report.sharedContent()).pages)
        for (const auto& op : page.ops)
            if (const auto* text = std::get_if<DrawText>(&op)) {
                id = id || text->text.find("SAMPLE-001") != std::string::npos;
                grade = grade || text->text.find("GIA-E") != std::string::npos;
            }
    bench::require(id && grade, "the report does not show the graded sample stone (SAMPLE-001, GIA-E)");
}

// The PDF's text, as pdftotext reads it, shows the graded stone.
void requirePdf(const fs::path& pdf) {
    std::error_code ec;
    bench::require(fs::file_size(pdf, ec) > 1000 && !ec, "no PDF was written to " + pdf.string());
    const std::string command = "pdftotext -q '" + pdf.string() + "' -";
    FILE* out = ::popen(command.c_str(), "r");
    bench::require(out != nullptr, "pdftotext cannot be started");
    std::string text;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, out)) > 0;) text.append(buffer, n);
    const int status = ::pclose(out);
    bench::require(status == 0, "pdftotext cannot read " + pdf.string());
    bench::require(text.find("SAMPLE-001") != std::string::npos && text.find("GIA-E") != std::string::npos,
                   "the PDF does not show the graded sample stone (SAMPLE-001, GIA-E)");
}

// In the child process FirstPdfOfAProcess starts: one PDF at the path given, and the
// process ends before any benchmark runs.
[[maybe_unused]] const bool childRun = [] {
    const char* pdf = std::getenv(kChildPdf);
    if (!pdf || !*pdf) return false;
    platform::prepareProcessMemory();  // as main does first: this may run before the setup's own call
    {
        PdfWriting writing(fs::path(pdf).parent_path());
        writing.write(*writing.open(), pdf);
    }
    std::_Exit(0);  // as the program's run ends: the application object is never torn down
}();

void DefaultReportToPdf(benchmark::State& state) {
    const fs::path pdf = fs::temp_directory_path() / ("facetrix-bench-" + std::to_string(::getpid()) + ".pdf");
    PdfWriting writing(gradedHome());
    requireGradedStone(*writing.open());
    for (auto _ : state) {
        writing.write(*writing.open(), pdf);
        state.PauseTiming();
        requirePdf(pdf);
        fs::remove(pdf);  // so that the next check reads the next write's PDF only
        state.ResumeTiming();
    }
}
BENCHMARK(DefaultReportToPdf)->Unit(benchmark::kMillisecond);

// A whole process writing one PDF into the graded folder: its time from the start to
// the end, in seconds.
double firstPdfInAChild(const fs::path& pdf) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setenv(kChildPdf, pdf.c_str(), 1);
        ::execl("/proc/self/exe", "report_pdf_bench", nullptr);
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    bench::require(WIFEXITED(status) && WEXITSTATUS(status) == 0, "the child's first PDF failed");
    return seconds;
}

void FirstPdfOfAProcess(benchmark::State& state) {
    const fs::path& home = gradedHome();
    const fs::path pdf = home / "first.pdf";
    for (auto _ : state) {
        state.SetIterationTime(firstPdfInAChild(pdf));
        requirePdf(pdf);
        fs::remove(pdf);
    }
}
BENCHMARK(FirstPdfOfAProcess)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
