// The recut search as the operator runs it: "Recut in [EX] Sym" pressed on the main
// window after the start-up road on the poorly cut sample, on an installed program
// folder (every laboratory's data whole). Each press reloads the stone, recuts its
// symmetry and searches once per grade column from the stone's GIA class down to EX,
// regrading for real; each is checked to have proposed its columns. Every press is timed
// on a stone fresh from the road (the road itself is not timed). The argument is the
// selected laboratory (0 AGS, 2 GIA). RecutInExSymmetryInTheWindow is the same press of the
// button Qt shows (offscreen), timed to the last pixel the grader waits for: the window's
// repaint and, where the press shows the report again, its new picture. Also the
// "Grade.txt" blocks of the shipped class database's four pairs for the sample stone, each
// export checked to write the blocks of the first, which holds GIA's.
// Command: build/bench/recut_bench --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
#include "common/app_state.h"
#include "common/common_state.h"
#include "export/grade_export_file.h"
#include "grading/grading_dispatch.h"
#include "platform/fs.h"
#include "platform/settings.h"
#include "program.h"
#include "support/checks.h"
#include "support/graded_home.h"
#include "support/installed_home.h"
#include "support/windowed_home.h"
#include "vb/number.h"

#include <QTest>

#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace facetrix;

// Every column from firstColumn to EX shows a proposal's weight ("0.812C") and no message
// was shown; else what was shown instead.
std::string missingProposal(bench::GradedHome& stone, int firstColumn) {
    auto& w = stone.window();
    for (int column = firstColumn; column <= 2; ++column) {
        const std::string cell = w.Rct[column].Caption();
        if (cell.size() != 7 || cell.back() != 'C' || vb::Val(cell) <= 0.5)
            return "column " + std::to_string(column) + " shows \"" + cell + "\"";
    }
    return stone.dialogs.messages().empty() ? std::string() : "a message: " + stone.dialogs.messages().front().prompt;
}

template <typename Home>
struct PoorStone : Home {
    explicit PoorStone(int16_t lab) : Home("poor_stone.txt") {
        bench::setUp("the laboratory's tab", [&] { ScLabo_Click(*this->program, lab); });
    }
};
using GradedPoorStone = PoorStone<bench::GradedHome>;

void RecutInExSymmetry(benchmark::State& state) {
    const auto lab = static_cast<int16_t>(state.range(0));
    const int firstColumn = lab == 2 ? 0 : 1;
    for (auto _ : state) {
        // Each press on a stone fresh from the road, as the operator's first press is.
        state.PauseTiming();
        auto stone = std::make_unique<GradedPoorStone>(lab);
        auto& button = stone->window().recutGradeSymButtons[0];
        bench::require(button.Enabled(), "\"Recut in [EX] Sym\" is not enabled for the poor sample");
        state.ResumeTiming();
        button.click();
        state.PauseTiming();
        const std::string missing = missingProposal(*stone, firstColumn);
        bench::require(missing.empty(), "the recut search did not propose its recuts: " + missing);
        stone.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(RecutInExSymmetry)->Arg(0)->Arg(2)->Iterations(10)->Unit(benchmark::kMillisecond);

void RecutInExSymmetryInTheWindow(benchmark::State& state) {
    const auto lab = static_cast<int16_t>(state.range(0));
    const int firstColumn = lab == 2 ? 0 : 1;
    for (auto _ : state) {
        state.PauseTiming();
        auto stone = std::make_unique<PoorStone<bench::WindowedHome>>(lab);
        stone->waitForDrawing();
        auto* button = stone->host.widget(stone->window().recutGradeSymButtons[0]);
        bench::require(button && button->isEnabled(), "\"Recut in [EX] Sym\" is not enabled for the poor sample");
        state.ResumeTiming();
        QTest::mouseClick(button, Qt::LeftButton);
        stone->waitForDrawing();  // a report the press shows again, and the window's repaint
        state.PauseTiming();
        const std::string missing = missingProposal(*stone, firstColumn);
        bench::require(missing.empty(), "the recut search did not propose its recuts: " + missing);
        stone.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(RecutInExSymmetryInTheWindow)->Arg(0)->Arg(2)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

void GradeExportBlocks(benchmark::State& state) {
    const fs::path home = fs::temp_directory_path() / ("facetrix-bench-export-" + std::to_string(::getpid()));
    bench::makeInstalledHome(home);
    {
        Program program{platform::ProgramFolder(home), platform::SettingsStore(home / "settings.ini")};
        program.common.ClassConnection.open(home / "Class.mdb");
        program.app.ctype = "Brilliant";
        std::ostringstream first;
        ExportCutSymGrades(program, first);
        bench::require(first.str().find("GIA") != std::string::npos, "the grade export wrote no GIA block");
        for (auto _ : state) {
            std::ostringstream out;
            ExportCutSymGrades(program, out);
            bench::require(out.str() == first.str(), "a timed grade export wrote other blocks than the first");
        }
    }
    fs::remove_all(home);
}
BENCHMARK(GradeExportBlocks)->Unit(benchmark::kMicrosecond);

}  // namespace
