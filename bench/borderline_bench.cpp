// The cut border checks on the sample well-cut stone after the start-up road on an
// installed folder, with the program's own engines:
// the GIA check with every scenario and both passes (257 GIA gradings at most), with
// the plain sweep alone, and the AGS check.
#include "borderline/border_check.h"
#include "common/app_state.h"
#include "common/common_state.h"
#include "common/grading_state.h"
#include "common/main_api.h"
#include "common/round_off.h"
#include "engines/gia/gia_engine.h"
#include "engines/gia/gia_state.h"
#include "forms/windows/frmgrading.h"
#include "input/borderline_state.h"
#include "platform/db/recordset.h"
#include "platform/settings.h"
#include "program.h"
#include "support/checks.h"
#include "support/graded_home.h"
#include "vb/number.h"

#include <benchmark/benchmark.h>

using namespace facetrix;

namespace {

// The sample stone after the start-up road on the installed folder (graded GIA-E as the
// road stored it), allowances of 0.1 stored for every row.
struct Bench {
    bench::GradedHome graded{"older_generation.txt", [](Program& p) {
                                 for (const char* name : {"PAVILION", "CROWN", "STAR", "LOWER_HALVES", "GIRDLE_BEZEL",
                                                          "LOWER HALVES", "GIRDLE BEZEL MAX", "GIRDLE NARROW MIN"})
                                     p.settings.set("SOFTWARE\\Brillora\\Limits", name, "0.1");
                             }};
    Program& program = *graded.program;
    Bench() {
        bench::require(program.gia.igClass == "GIA-E", "the start-up road did not grade the sample stone GIA-E");
        program.app.OptBorderlineChecking = std::string(1, '1');
    }
    // The rows of the border check's table.
    int borderRows() {
        db::Recordset rs;
        rs.open(program.common.ReportConnection, "SELECT count(*) FROM BorderLine");
        return static_cast<int>(rs.field(0).toNumber());
    }
};

void GiaCheck(benchmark::State& state) {
    Bench b;
    b.program.app.OptDouble = static_cast<int16_t>(state.range(0));
    b.program.app.OptExtensiveBorderline = std::string(1, state.range(1) ? '1' : '0');
    b.program.grading.CutLabIndex = 2;
    bench::setUp("the first check", [&] {
        b.program.borderline.BorderChecked = 0;
        LimitGridLayout::CheckCutBorder(b.program, 0);
    });
    bench::require(b.borderRows() == 1, "the GIA check wrote no row of its table");
    for (auto _ : state) {
        b.program.borderline.BorderChecked = 0;
        LimitGridLayout::CheckCutBorder(b.program, 0);
    }
}
BENCHMARK(GiaCheck)->Args({1, 0})->Args({2, 1})->Unit(benchmark::kMillisecond);

void AgsCheck(benchmark::State& state) {
    Bench b;
    b.program.grading.CutLabIndex = 0;
    for (auto _ : state) LimitGridLayout::CheckCutBorder(b.program, 0);
}
BENCHMARK(AgsCheck)->Unit(benchmark::kMicrosecond);

}  // namespace
