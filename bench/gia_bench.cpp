// FindGrade of the GIA and IIDGR engines on the sample well-cut stone after the start-up
// road on an installed folder, warm, and the one-byte read of the GIA grade grid on its own.
// Every timed grading must give the grade the road stored, every read the grid's byte, or
// the benchmark fails.
#include "app/frmgrading.h"
#include "common/grading_state.h"
#include "common/laboratory.h"
#include "common/round_off.h"
#include "engines/gia/gia_engine.h"
#include "engines/gia/gia_grid.h"
#include "engines/gia/gia_state.h"
#include "forms/forms.h"
#include "grading/gia_value_switch.h"
#include "grading/lab_results.h"
#include "input/input_state.h"
#include "platform/fs.h"
#include "program.h"
#include "support/checks.h"
#include "support/graded_home.h"
#include "support/installed_home.h"
#include "vb/number.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace facetrix;

namespace {

// An installed program folder.
struct BenchHome {
    fs::path dir = fs::temp_directory_path() / ("facetrix-gia-bench-" + std::to_string(::getpid()));
    BenchHome() {
        fs::remove_all(dir);
        bench::makeInstalledHome(dir);
    }
    ~BenchHome() { fs::remove_all(dir); }
};

// The sample stone after the start-up road on the installed folder; the engines are
// called as the main window's grading calls them (GIA on its rounded values, IIDGR on
// the measured ones) and must give the grades the road stored.
struct Bench {
    bench::GradedHome graded;
    Program& program = *graded.program;
    // The GIA value switch: 1 the GIA-rounded values, 0 the measured ones.
    void values(int16_t mode) {
        program.grading.GiaRoundedMode = mode;
        Gia_valu1_Click(program);
    }
    std::string grade(GiaFamilyEngine& e) {
        auto& p = program.input.StoneParams;
        auto& w = program.forms.get<frmgrading>(program);
        return e.FindGrade(vb::CStr(xPublicVar::RoundOff(vb::Val(p[2]), 0)), p[4], p[7], p[14], p[16], p[26], p[28],
                           p[20], p[22], p[33], p[35], p[43], p[11], p[30], p[48], p[47], p[31], p[30], w.FWGrd.Tag(),
                           w.FWTht.Tag());
    }
};

void FindGrade_GIA(benchmark::State& state) {
    Bench b;
    MainGIA& gia = b.program.gia.GIAEngine(b.program);
    b.values(1);
    // The GIA engine names its class as the class-name database has it.
    const std::string got = b.grade(gia);
    bench::require(got == "GIA-E" && got == shownResult(b.program, lab::GIA).grade,
                   "the sample stone graded \"" + got + "\", not GIA-E as the road did");
    for (auto _ : state) bench::require(b.grade(gia) == got, "a timed GIA grading gave another grade");
}
BENCHMARK(FindGrade_GIA)->Unit(benchmark::kMicrosecond);

void FindGrade_IIDGR(benchmark::State& state) {
    Bench b;
    MainIIDGR& iidgr = b.program.gia.IIDGREngine(b.program);
    b.values(0);
    const std::string got = b.grade(iidgr);
    bench::require(got == "Excellent" && got == shownResult(b.program, lab::IIDGR).grade,
                   "the sample stone graded \"" + got + "\", not Excellent as the road did");
    for (auto _ : state) bench::require(b.grade(iidgr) == got, "a timed IIDGR grading gave another grade");
}
BENCHMARK(FindGrade_IIDGR)->Unit(benchmark::kMicrosecond);

void GridCellRead(benchmark::State& state) {
    BenchHome home;
    const fs::path grid = home.dir / kGiaGridFileName;
    const std::string bytes = platform::readBytes(grid);  // the whole grid, to check each read
    std::int64_t offset = 0;
    for (auto _ : state) {
        if (readGiaGridCell(grid, offset) != bytes[static_cast<std::size_t>(offset)])
            bench::fail("a read of the grid gave another byte than the file's at " + std::to_string(offset));
        offset = (offset + 1330561) % kGiaGridSize;
    }
}
BENCHMARK(GridCellRead)->Unit(benchmark::kMicrosecond);

}  // namespace
