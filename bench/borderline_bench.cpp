// The cut border checks on the sample well-cut stone with the program's own engines:
// the GIA check with every scenario and both passes (257 GIA gradings at most), with
// the plain sweep alone, and the AGS check.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "forms/windows/frmgrading.h"
#include "borderline/border_check.h"
#include "common/main_api.h"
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
    fs::path dir = fs::temp_directory_path() / ("facetrix-border-bench-" + std::to_string(::getpid()));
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
            {31, "61.49"}, {33, "0.20"}, {34, "0.013"}, {35, "-1.59"}, {36, "Brilliant"}, {43, "78.00"},
            {47, "0.3"}, {48, "0.2"},
        };
        for (auto& v : program.input.StoneParams) v = std::string("0");
        for (const auto& entry : values) program.input.StoneParams[static_cast<size_t>(entry.first)] = entry.second;
        program.input.GradedParams = program.input.StoneParams;
        program.common.ReportConnection.open(home.dir / "Reports.mdb");
        program.app.OptBorderlineChecking = std::string(1, '1');
        // The main window loads here, on the installed folder's pictures and data.
        bench::setUp("the main window's load", [&] { program.forms.get<frmgrading>(program).Manual_entry.setValue(1); });
        for (const char* name : {"PAVILION", "CROWN", "STAR", "LOWER_HALVES", "GIRDLE_BEZEL", "LOWER HALVES",
                                 "GIRDLE BEZEL MAX", "GIRDLE NARROW MIN"})
            program.common.SettingsApi.RegMakeKey(name, "0.1", HKEY_CURRENT_USER, "SOFTWARE\\Brillora\\Limits\\");
    }
};

void GiaCheck(benchmark::State& state) {
    Bench b;
    b.program.app.OptDouble = static_cast<int16_t>(state.range(0));
    b.program.app.OptExtensiveBorderline = std::string(1, state.range(1) ? '1' : '0');
    b.program.grading.CutLabIndex = 2;
    auto& p = b.program.input.StoneParams;
    MainGIA& gia = b.program.gia.GIAEngine(b.program);
    const std::string grade =
        gia.FindGrade(vb::CStr(xPublicVar::RoundOff(vb::Val(p[2]), 0)), p[4], p[7], p[14], p[16], p[26], p[28], p[20],
                      p[22], p[33], p[35], p[43], p[11], p[30], p[48], p[47], p[31], p[30], "2.51", "61");
    bench::require(grade == "GIA-E", "the sample stone graded \"" + grade + "\", not GIA-E");
    for (auto _ : state) {
        b.program.borderline.BorderChecked = 0;
        LimitGridLayout::CheckCutBorder(b.program, 0);
    }
}
BENCHMARK(GiaCheck)->Args({1, 0})->Args({2, 1})->Unit(benchmark::kMillisecond);

void AgsCheck(benchmark::State& state) {
    Bench b;
    b.program.grading.CutLabIndex = 0;
    b.program.engines.AGSEngine().FindGrade("6.45", "56.30", "40.80", "34.50", "3.28", "3.52", "1.15", "1.75",
                                             "3.24", "3.48", "0.013", "-1.59", "77.60", "50.10");
    for (auto _ : state) LimitGridLayout::CheckCutBorder(b.program, 0);
}
BENCHMARK(AgsCheck)->Unit(benchmark::kMicrosecond);

}  // namespace
