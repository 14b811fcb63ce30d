// Cost of the import of the working export into the reports database: the main
// window's round import of the sample stone and the report window's round loader,
// each on the installed "Reports.mdb" in a temporary program folder.
#include "common/app_state.h"
#include "common/common_state.h"
#include "forms/forms.h"
#include "forms/windows/report_form.h"
#include "platform/fs.h"
#include "program.h"
#include "reportdb/polished_import.h"
#include "reportdb/report_window_import.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using facetrix::Program;

// A program folder with the installed reports database and the sample export as "Test.txt".
fs::path programFolder() {
    static const fs::path folder = [] {
        const fs::path home = fs::temp_directory_path() / ("facetrix-bench-import-" + std::to_string(::getpid()));
        fs::create_directories(home);
        const fs::path built = FACETRIX_BUILT_HOME;
        fs::copy_file(built / "Reports.mdb", home / "Reports.mdb", fs::copy_options::overwrite_existing);
        fs::copy_file(built / "Test.txt", home / "Test.txt", fs::copy_options::overwrite_existing);
        return home;
    }();
    return folder;
}

void MainWindowRoundImport(benchmark::State& state) {
    Program program{facetrix::platform::ProgramFolder(programFolder())};
    program.common.ReportConnection.open(programFolder() / "Reports.mdb");
    program.app.ctype = "Brilliant";
    for (auto _ : state) facetrix::LoadRoundTables(program);
}
BENCHMARK(MainWindowRoundImport)->Unit(benchmark::kMillisecond);

void ReportWindowRoundLoader(benchmark::State& state) {
    Program program{facetrix::platform::ProgramFolder(programFolder())};
    auto& form = program.forms.get<facetrix::ReportForm>(program);
    form.OwnReportConnection.open(programFolder() / "Reports.mdb");
    for (auto _ : state) facetrix::LoadRoundTables(form);
}
BENCHMARK(ReportWindowRoundLoader)->Unit(benchmark::kMillisecond);

}  // namespace
