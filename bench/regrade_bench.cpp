// The regrade after one edited box, as the operator makes it: the box focused, the value
// typed over it and Enter pressed, on the sample stone after the start-up road, on an
// installed program folder. The edit regrades every laboratory (six engines and the two
// rule-table laboratories), shows the selected laboratory's panel, colours and the tab
// captions, and brings the stored records and the shown report up to the edited stone.
// Two values alternate so that every edit changes the stone; each edit is checked to have
// taken the value and changed a tab caption, and the benchmark fails where it did not.
#include "input/input_state.h"
#include "platform/settings.h"
#include "support/checks.h"
#include "support/graded_home.h"

#include <array>
#include <benchmark/benchmark.h>
#include <string>

namespace {

using namespace facetrix;

using Captions = std::array<std::string, 8>;

struct RoadHome : bench::GradedHome {
    explicit RoadHome(int16_t lab)
        : GradedHome("older_generation.txt", [lab](Program& p) {
              p.settings.set("SOFTWARE\\Brillora\\Settings", "LastSelLab", std::to_string(lab));
              p.settings.set("SOFTWARE\\Brillora\\Settings", "LastCnvLab", "UserLab");
          }) {}

    // The operator's edit: focus the box, type the value over it, Enter.
    void type(int box, const std::string& text) {
        auto& w = window();
        w.focusMoved(&w.TeBox[box]);
        w.TeBox[box].userEdit(text, static_cast<int>(text.size()));
        w.keyDown(&w.TeBox[box], 13, 0);
    }
    Captions captions() {
        Captions c;
        for (int i = 0; i < 8; ++i) c[static_cast<size_t>(i)] = window().ScLabo[i].Caption();
        return c;
    }
};

void regradeAfterEdit(benchmark::State& state, int box, const char* a, const char* b) {
    RoadHome home(static_cast<int16_t>(state.range(0)));
    const auto& P = home.program->input.StoneParams;
    const char* values[] = {a, b};
    Captions shown[2];
    // Once each way before timing: each value's captions, which must differ.
    for (int k : {0, 1, 0}) {
        home.type(box, values[k]);
        shown[k] = home.captions();
    }
    bench::require(shown[0] != shown[1], "the two values grade alike: no tab caption changed");
    int k = 1;
    for (auto _ : state) {
        home.type(box, values[k]);
        bench::require(P[static_cast<size_t>(box)] == values[k] && home.captions() == shown[k],
                       std::string("the edit to ") + values[k] + " did not take its value or regrade the tabs");
        k = 1 - k;
    }
}

// Crown angle 34.5 and 37.5 degrees.
void CrownAngleEdit(benchmark::State& state) { regradeAfterEdit(state, 7, "34.5", "37.5"); }
// Table 56.3 and 60 %: a new whole-number table % for every engine.
void TableEdit(benchmark::State& state) { regradeAfterEdit(state, 2, "56.3", "60"); }

// The argument is the selected laboratory: 0 AGS, 2 GIA, 6 the user laboratory.
BENCHMARK(CrownAngleEdit)->Arg(0)->Arg(2)->Arg(6)->Unit(benchmark::kMillisecond);
BENCHMARK(TableEdit)->Arg(0)->Arg(2)->Arg(6)->Unit(benchmark::kMillisecond);

}  // namespace
