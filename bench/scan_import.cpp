// Cost of the import of the working export into the reports database: the main
// window's round import of the sample stone and the report window's round loader,
// each on the installed "Reports.mdb" in a temporary program folder. The stone's row is
// removed before each timed import (untimed) and must be back after it, holding the
// sample's id, or the benchmark fails.
#include "common/app_state.h"
#include "common/common_state.h"
#include "forms/forms.h"
#include "forms/windows/report_form.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/fs.h"
#include "program.h"
#include "reportdb/polished_import.h"
#include "reportdb/report_window_import.h"
#include "support/checks.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using facetrix::Program;

// A program folder with the installed reports database and the sample export as "Test.txt",
// removed at exit.
fs::path programFolder() {
    static const fs::path folder = [] {
        const fs::path home = fs::temp_directory_path() / ("facetrix-bench-import-" + std::to_string(::getpid()));
        fs::create_directories(home);
        const fs::path built = FACETRIX_BUILT_HOME;
        fs::copy_file(built / "Reports.mdb", home / "Reports.mdb", fs::copy_options::overwrite_existing);
        fs::copy_file(built / "Test.txt", home / "Test.txt", fs::copy_options::overwrite_existing);
        facetrix::bench::removeAtExit(home);
        return home;
    }();
    return folder;
}

// Times the import on the connection; the stone's row of Round1 removed before each.
template <typename Import>
void timeImport(benchmark::State& state, facetrix::db::Connection& connection, Import&& import) {
    for (auto _ : state) {
        state.PauseTiming();
        connection.execute("DELETE FROM Round1");
        state.ResumeTiming();
        import();
        state.PauseTiming();
        facetrix::db::Recordset rs;
        rs.open(connection, "SELECT RID, STONE_ID FROM Round1");
        facetrix::bench::require(!rs.isEOF() && rs.field(0).toText() == "101" && rs.field(1).toText() == "SAMPLE-001",
                                 "the import did not write the sample stone's row 101 in Round1");
        state.ResumeTiming();
    }
}

void MainWindowRoundImport(benchmark::State& state) {
    Program program{facetrix::platform::ProgramFolder(programFolder())};
    program.common.ReportConnection.open(programFolder() / "Reports.mdb");
    program.app.ctype = "Brilliant";
    timeImport(state, program.common.ReportConnection, [&] { facetrix::LoadRoundTables(program); });
}
BENCHMARK(MainWindowRoundImport)->Unit(benchmark::kMillisecond);

void ReportWindowRoundLoader(benchmark::State& state) {
    Program program{facetrix::platform::ProgramFolder(programFolder())};
    auto& form = program.forms.get<facetrix::ReportForm>(program);
    form.OwnReportConnection.open(programFolder() / "Reports.mdb");
    timeImport(state, form.OwnReportConnection, [&] { facetrix::LoadRoundTables(form); });
}
BENCHMARK(ReportWindowRoundLoader)->Unit(benchmark::kMillisecond);

}  // namespace
