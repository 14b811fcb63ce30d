// The cut border checks on the sample well-cut stone after the start-up road on an
// installed folder, with the program's own engines:
// the GIA check with every scenario and both passes (257 GIA gradings at most), with
// the plain sweep alone, and the AGS check on values moved next to its borders. The
// marks are emptied before each timed check and must come back as the stone's known
// marks, or the benchmark fails.
#include "app/frmgrading.h"
#include "borderline/border_check.h"
#include "common/app_state.h"
#include "common/common_state.h"
#include "common/grading_state.h"
#include "common/laboratory.h"
#include "common/main_api.h"
#include "common/round_off.h"
#include "engines/gia/gia_engine.h"
#include "engines/gia/gia_state.h"
#include "forms/forms.h"
#include "forms/windows/border_viewers.h"
#include "grading/lab_results.h"
#include "input/borderline_state.h"
#include "input/input_state.h"
#include "input/stone_params.h"
#include "platform/db/recordset.h"
#include "platform/settings.h"
#include "program.h"
#include "support/checks.h"
#include "support/graded_home.h"
#include "vb/number.h"

#include <array>
#include <benchmark/benchmark.h>
#include <string>
#include <utility>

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
        bench::require(shownResult(program, lab::GIA).grade == "GIA-E",
                       "the start-up road did not grade the sample stone GIA-E");
        program.app.OptBorderlineChecking = std::string(1, '1');
    }
    // The rows of the border check's table.
    int borderRows() {
        db::Recordset rs;
        rs.open(program.common.ReportConnection, "SELECT count(*) FROM BorderLine");
        return static_cast<int>(rs.field(0).toNumber());
    }
    // The marks of the check, emptied; and as text: "entry:minus/plus" for each marked entry.
    void clearMarks() {
        program.borderline.BorderMarksMinus.fill({});
        program.borderline.BorderMarksPlus.fill({});
    }
    std::string marks() const {
        const auto& b = program.borderline;
        std::string text;
        for (std::size_t i = 0; i < b.BorderMarksMinus.size(); ++i) {
            if (b.BorderMarksMinus[i].empty() && b.BorderMarksPlus[i].empty()) continue;
            if (!text.empty()) text += ' ';
            text.append(std::to_string(i)).append(":").append(b.BorderMarksMinus[i]);
            text.append("/").append(b.BorderMarksPlus[i]);
        }
        return text;
    }
    // The class cells of the viewer's rows 2 to 11 in every scenario's column group
    // (minus, current, plus), emptied; and how many of them name the class.
    forms::Grid& grid() { return program.forms.get<FrmLimit>(program).MSF; }
    void clearClassCells() {
        for (int r = 2; r <= 11 && r < grid().Rows(); ++r)
            for (int c = 2; c <= 22 && c < grid().Cols(); ++c) grid().setTextMatrix(r, c, "");
    }
    int classCells(const std::string& name) {
        int n = 0;
        for (int r = 2; r <= 11 && r < grid().Rows(); ++r)
            for (int c = 2; c <= 22 && c < grid().Cols(); ++c) n += grid().TextMatrix(r, c) == name;
        return n;
    }
    void requireMarks(const char* known, const char* check) const {
        const std::string found = marks();
        if (found != known)
            bench::fail(std::string(check) + " marked \"" + found + "\", not the stone's \"" + known + "\"");
    }
};

// The sample stone lies further than the allowances of 0.1 from every GIA border: no
// row is marked, and every trial of the check names its class, three cells a row: ten
// rows in the plain sweep alone; with every scenario, also nine rows in each of the six
// that shift a proportion (whose own row is not tried).
struct GiaKnown {
    int64_t passes, extensive;
    int classCells;
};
const GiaKnown kGiaKnown[] = {{1, 0, 30}, {2, 1, 30 + 6 * 27}};

void GiaCheck(benchmark::State& state) {
    Bench b;
    b.program.app.OptDouble = static_cast<int16_t>(state.range(0));
    b.program.app.OptExtensiveBorderline = std::string(1, state.range(1) ? '1' : '0');
    b.program.grading.CutLabIndex = lab::GIA;
    const GiaKnown* known = nullptr;
    for (const GiaKnown& k : kGiaKnown)
        if (k.passes == state.range(0) && k.extensive == state.range(1)) known = &k;
    bench::require(known != nullptr, "no known result for these arguments");
    const auto check = [&] {
        b.clearMarks();
        b.clearClassCells();
        b.program.borderline.BorderChecked = 0;
        LimitGridLayout::CheckCutBorder(b.program, 0);
        b.requireMarks("", "the GIA check");
        const int cells = b.classCells("GIA-E");
        if (cells != known->classCells)
            bench::fail("the GIA check named GIA-E in " + std::to_string(cells) + " cells, not " +
                        std::to_string(known->classCells));
    };
    bench::setUp("the first check", check);
    bench::require(b.borderRows() == 1, "the GIA check wrote no row of its table");
    for (auto _ : state) check();
    bench::require(b.borderRows() == 1, "the GIA check left other than one row in its table");
}
BENCHMARK(GiaCheck)->Args({1, 0})->Args({2, 1})->Unit(benchmark::kMillisecond);

// The AGS check on the sample stone's values moved next to the borders of its star,
// girdle bezel and girdle narrow rows, which it marks.
void AgsCheck(benchmark::State& state) {
    Bench b;
    b.program.grading.CutLabIndex = lab::AGS;
    const std::pair<int, const char*> moved[] = {
        {stone::Star, "64.95"}, {stone::GirdleBezelMax, "4.45"}, {stone::GirdleNarrowMin, "1.05"}};
    for (const auto& m : moved) b.program.input.GradedParams.at(static_cast<std::size_t>(m.first)) = m.second;
    // Its star and girdle bezel rows degrade on the plus side, its girdle narrow row on the minus side.
    const char* known = "3:/+d 5:/+d 7:-d/";
    const auto check = [&] {
        b.clearMarks();
        LimitGridLayout::CheckCutBorder(b.program, 0);
        b.requireMarks(known, "the AGS check");
    };
    bench::setUp("the first check", check);
    for (auto _ : state) check();
}
BENCHMARK(AgsCheck)->Unit(benchmark::kMicrosecond);

}  // namespace
