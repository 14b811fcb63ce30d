// The regrade after one edited box, on the sample stone after the start-up road, on an
// installed program folder. Two values alternate so that every edit changes the stone.
//
// CrownAngleRegrade and TableRegrade time the regrade itself: the box's value committed
// (the box's Enter handler: every laboratory graded again, six engines and the two
// rule-table laboratories, the selected laboratory's panel, colours and tab captions),
// without the stored records' catch-up and the shown report that follow it.
//
// CrownAngleEnter times the grader's wait for a whole Enter in the window Qt shows
// (offscreen): from the Enter key pressed in the box to the last pixel, that is the
// regrade, the records' catch-up, the report shown again (laid out and drawn off the
// window thread and taken by the window) and the window's repaint.
//
// Each edit is checked: the stone holds the value typed, every tab caption shows the
// grade that value gives (each value's captions differ), and the whole Enter shows a new
// picture of the report. The benchmark fails where one did not happen.
// Command: QT_QPA_PLATFORM=offscreen build/bench/regrade_bench --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
#include "app/frmgrading.h"
#include "app/parameter_boxes.h"
#include "input/input_state.h"
#include "input/stone_params.h"
#include "platform/settings.h"
#include "support/checks.h"
#include "support/graded_home.h"
#include "support/windowed_home.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <array>
#include <benchmark/benchmark.h>
#include <string>

namespace {

using namespace facetrix;

using Captions = std::array<std::string, 8>;

void selectLab(Program& p, int16_t lab) {
    p.settings.set("SOFTWARE\\Brillora\\Settings", "LastSelLab", std::to_string(lab));
    p.settings.set("SOFTWARE\\Brillora\\Settings", "LastCnvLab", "UserLab");
}

Captions captionsOf(frmgrading& w) {
    Captions c;
    for (int i = 0; i < 8; ++i) c[static_cast<size_t>(i)] = w.ScLabo[i].Caption();
    return c;
}

// The stone holds the value (in the form a manual change keeps it, "34.50" for "34.5") and
// the tabs show what it grades.
void requireEdited(Program& program, frmgrading& w, int box, const char* value, const Captions& expected) {
    bench::require(
        sameStoneValue(program.input.StoneParams[static_cast<size_t>(box)], value) && captionsOf(w) == expected,
        std::string("the edit to ") + value + " did not take its value or regrade the tabs");
}

// The two values' captions, from an edit each way (and back) before any timing. The first
// value may be the sample's own (an Enter that keeps the value changes nothing), so the edits
// begin with the second; the timed edits then begin with the first.
template <typename Edit>
std::array<Captions, 2> captionsOfBothValues(frmgrading& w, const char* const (&values)[2], Edit edit) {
    std::array<Captions, 2> shown;
    for (int k : {1, 0, 1}) {
        edit(values[k]);
        shown[static_cast<size_t>(k)] = captionsOf(w);
    }
    bench::require(shown[0] != shown[1], "the two values grade alike: no tab caption changed");
    return shown;
}

// ---- The regrade itself, windowless.

void regrade(benchmark::State& state, int box, const char* a, const char* b) {
    const auto lab = static_cast<int16_t>(state.range(0));
    bench::GradedHome home("older_generation.txt", [lab](Program& p) { selectLab(p, lab); });
    Program& program = *home.program;
    auto& w = home.window();
    const char* const values[2] = {a, b};
    // The value typed over the box (focused) and committed: the box's Enter handler.
    const auto commit = [&](const char* value) {
        const std::string text = value;
        w.focusMoved(&w.TeBox[box]);
        w.TeBox[box].userEdit(text, static_cast<int>(text.size()));
        TeBox_KeyDown(program, static_cast<int16_t>(box), 13, 0);
    };
    const auto shown = captionsOfBothValues(w, values, commit);
    int k = 0;
    for (auto _ : state) {
        commit(values[k]);
        requireEdited(program, w, box, values[k], shown[static_cast<size_t>(k)]);
        k = 1 - k;
    }
}

// Crown angle 34.5 and 37.5 degrees.
void CrownAngleRegrade(benchmark::State& state) { regrade(state, 7, "34.5", "37.5"); }
// Table 56.3 and 60 %: a new whole-number table % for every engine.
void TableRegrade(benchmark::State& state) { regrade(state, 2, "56.3", "60"); }

// The argument is the selected laboratory: 0 AGS, 2 GIA, 6 the user laboratory.
BENCHMARK(CrownAngleRegrade)->Arg(0)->Arg(2)->Arg(6)->Unit(benchmark::kMillisecond);
BENCHMARK(TableRegrade)->Arg(0)->Arg(2)->Arg(6)->Unit(benchmark::kMillisecond);

// ---- The whole Enter, in the window.

void CrownAngleEnter(benchmark::State& state) {
    const auto lab = static_cast<int16_t>(state.range(0));
    bench::WindowedHome home("older_generation.txt", [lab](Program& p) { selectLab(p, lab); });
    Program& program = *home.program;
    auto& w = home.window();
    auto* box = qobject_cast<QLineEdit*>(home.host.widget(w.TeBox[7]));
    bench::require(box != nullptr, "the crown angle box has no line edit");
    const auto picture = [&] { return w.cViewer.Picture(); };
    // Typed over the box, not timed; then Enter pressed and everything it shows waited for.
    const auto type = [&](const char* value) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, value);
        QApplication::processEvents();
    };
    const auto enterAndWait = [&](const std::string& before) {
        QTest::keyClick(box, Qt::Key_Return);
        home.waitForNewPicture(before);
    };
    const char* const values[2] = {"34.5", "37.5"};
    const auto shown = captionsOfBothValues(w, values, [&](const char* value) {
        type(value);
        enterAndWait(picture());
    });
    bench::require(!picture().empty(), "the window shows no report");
    int k = 0;
    for (auto _ : state) {
        state.PauseTiming();
        type(values[k]);
        const std::string before = picture();
        state.ResumeTiming();
        enterAndWait(before);
        state.PauseTiming();
        requireEdited(program, w, 7, values[k], shown[static_cast<size_t>(k)]);
        k = 1 - k;
        state.ResumeTiming();
    }
}
BENCHMARK(CrownAngleEnter)->Arg(0)->Arg(2)->Arg(6)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
