// FindGrade of the GIA and IIDGR engines on the sample well-cut stone, warm, and the
// one-byte read of the GIA grade grid on its own.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "common/round_off.h"
#include "engines/gia/gia_engine.h"
#include "engines/gia/gia_grid.h"
#include "engines/gia/gia_state.h"
#include "platform/scripted_dialogs.h"
#include "program.h"
#include "support/checks.h"
#include "support/installed_home.h"
#include "vb/number.h"

namespace fs = std::filesystem;
using namespace facetrix;

namespace {

// An installed program folder, checked: the grading data whole, the sample stone beside it.
struct BenchHome {
    fs::path dir = fs::temp_directory_path() / ("facetrix-gia-bench-" + std::to_string(::getpid()));
    BenchHome() {
        fs::remove_all(dir);
        bench::makeInstalledHome(dir);
        bench::require(fs::file_size(dir / kGiaGridFileName) == static_cast<std::uintmax_t>(kGiaGridSize),
                       "the GIA grid is not whole in " + dir.string());
    }
    ~BenchHome() { fs::remove_all(dir); }
};

struct Bench {
    BenchHome home;
    platform::ScriptedDialogs dialogs;
    Program program{platform::ProgramFolder(home.dir, home.dir / "root"),
                    platform::SettingsStore(home.dir / "settings.ini")};
    Bench() {
        program.useDialogs(dialogs);
        const std::pair<int, const char*> values[] = {
            {1, "6.450"}, {2, "56.30"}, {4, "40.80"}, {7, "34.50"}, {8, "15.02"}, {11, "50.10"}, {12, "3.40"},
            {14, "3.28"}, {16, "3.52"}, {20, "3.24"}, {22, "3.48"}, {26, "1.15"}, {28, "1.75"}, {30, "0.05"},
            {31, "61.49"}, {33, "0.20"}, {35, "-1.59"}, {36, "Brilliant"}, {43, "78.00"}, {47, "0.3"}, {48, "0.2"},
        };
        for (auto& v : program.input.StoneParams) v = std::string("0");
        for (const auto& [i, v] : values) program.input.StoneParams[static_cast<size_t>(i)] = v;
    }
    std::string grade(GiaFamilyEngine& e) {
        auto& p = program.input.StoneParams;
        return e.FindGrade(vb::CStr(xPublicVar::RoundOff(vb::Val(p[2]), 0)), p[4], p[7], p[14], p[16], p[26], p[28],
                           p[20], p[22], p[33], p[35], p[43], p[11], p[30], p[48], p[47], p[31], p[30], "2.51", "61");
    }
};

void FindGrade_GIA(benchmark::State& state) {
    Bench b;
    MainGIA& gia = b.program.gia.GIAEngine(b.program);
    // The GIA engine names its class as the class-name database has it.
    const std::string got = b.grade(gia);
    bench::require(got == "GIA-E", "the sample stone graded \"" + got + "\", not GIA-E");
    for (auto _ : state) benchmark::DoNotOptimize(b.grade(gia));
}
BENCHMARK(FindGrade_GIA)->Unit(benchmark::kMicrosecond);

void FindGrade_IIDGR(benchmark::State& state) {
    Bench b;
    MainIIDGR& iidgr = b.program.gia.IIDGREngine(b.program);
    const std::string got = b.grade(iidgr);
    bench::require(got == "Excellent", "the sample stone graded \"" + got + "\", not Excellent");
    for (auto _ : state) benchmark::DoNotOptimize(b.grade(iidgr));
}
BENCHMARK(FindGrade_IIDGR)->Unit(benchmark::kMicrosecond);

void GridCellRead(benchmark::State& state) {
    BenchHome home;
    const fs::path grid = home.dir / kGiaGridFileName;
    std::int64_t offset = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(readGiaGridCell(grid, offset));
        offset = (offset + 1330561) % kGiaGridSize;
    }
}
BENCHMARK(GridCellRead)->Unit(benchmark::kMicrosecond);

}  // namespace
