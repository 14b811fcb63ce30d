// A graded stone's default report (the full grading report of a round brilliant) written
// as PDF, as a print without a printer writes it: the report opened, its data read from
// the reports database the start-up road filled, laid out and drawn with Qt. Before any
// timing, the laid-out pages are checked to show the stone's id and its GIA grade.
// DefaultReportToPdf is warm (the process has drawn before); FirstPdfOfAProcess starts a
// new process for each PDF and times, inside it, everything from the renderer's making to
// the file written: the Qt application and its fonts set up, as a run's first print pays.
// Command: QT_QPA_PLATFORM=offscreen build/bench/report_pdf_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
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

constexpr const char* kChildHome = "FACETRIX_BENCH_FIRST_PDF_HOME";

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

void requirePdf(const fs::path& pdf) {
    std::error_code ec;
    bench::require(fs::file_size(pdf, ec) > 1000 && !ec, "no PDF was written to " + pdf.string());
}

// In the child process FirstPdfOfAProcess starts: one PDF, its time in seconds on
// standard output, and the process ends before any benchmark runs.
[[maybe_unused]] const bool childRun = [] {
    const char* home = std::getenv(kChildHome);
    if (!home || !*home) return false;
    const fs::path pdf = fs::path(home) / ("first-" + std::to_string(::getpid()) + ".pdf");
    const auto start = std::chrono::steady_clock::now();
    {
        PdfWriting writing(home);
        writing.write(*writing.open(), pdf);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    requirePdf(pdf);
    fs::remove(pdf);
    std::printf("%.9f\n", seconds);
    std::fflush(stdout);
    std::_Exit(0);  // as the program's run ends: the application object is never torn down
}();

void DefaultReportToPdf(benchmark::State& state) {
    const fs::path pdf = fs::temp_directory_path() / ("facetrix-bench-" + std::to_string(::getpid()) + ".pdf");
    PdfWriting writing(gradedHome());
    requireGradedStone(*writing.open());
    for (auto _ : state) writing.write(*writing.open(), pdf);
    requirePdf(pdf);
    fs::remove(pdf);
}
BENCHMARK(DefaultReportToPdf)->Unit(benchmark::kMillisecond);

// The child's own measure of its first PDF.
double firstPdfInAChild(const fs::path& home) {
    int out[2];
    bench::require(::pipe(out) == 0, "no pipe");
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], 1);
        ::close(out[0]);
        ::setenv(kChildHome, home.c_str(), 1);
        ::execl("/proc/self/exe", "report_pdf_bench", nullptr);
        ::_exit(127);
    }
    ::close(out[1]);
    std::string text;
    char buffer[64];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
    ::close(out[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    bench::require(WIFEXITED(status) && WEXITSTATUS(status) == 0 && !text.empty(), "the child's first PDF failed");
    return std::stod(text);
}

void FirstPdfOfAProcess(benchmark::State& state) {
    const fs::path& home = gradedHome();
    {
        PdfWriting writing(home);
        requireGradedStone(*writing.open());
    }
    for (auto _ : state) state.SetIterationTime(firstPdfInAChild(home));
}
BENCHMARK(FirstPdfOfAProcess)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
