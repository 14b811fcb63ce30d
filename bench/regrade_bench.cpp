// The regrade after one edited box: the value committed, every laboratory graded again
// (six engines and the two rule-table laboratories), the selected laboratory's panel and
// colours and the tab captions, on the sample stone after the start-up road, on a copy of
// the built program folder. Two edits alternate so that every regrade sees a change.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/program_end.h"
#include "app/startup_road.h"
#include "forms/windows/frmgrading.h"
#include "grading/grading_dispatch.h"
#include "grading/linked_values.h"
#include "platform/scripted_dialogs.h"
#include "program.h"

namespace {

namespace fs = std::filesystem;
using namespace facetrix;

struct RoadHome {
    fs::path root = fs::temp_directory_path() / ("facetrix-bench-regrade-" + std::to_string(::getpid()));
    platform::ScriptedDialogs dialogs;
    std::unique_ptr<Program> program;

    explicit RoadHome(int16_t lab) {
        fs::remove_all(root);
        fs::create_directories(root);
        fs::copy(FACETRIX_BUILT_HOME, root / "home", fs::copy_options::recursive);
        program = std::make_unique<Program>(platform::ProgramFolder(root / "home", root / "drive"),
                                            platform::SettingsStore(root / "settings.ini"));
        program->useDialogs(dialogs);
        program->settings.set("SOFTWARE\\Brillora\\Settings", "LastSelLab", std::to_string(lab));
        program->settings.set("SOFTWARE\\Brillora\\Settings", "LastCnvLab", "UserLab");
        try {
            SetR7ProcessStatus::Main(*program);
        } catch (const ProgramEnd&) {
        }
        // A box edit ticks manual entry: the values stand as typed.
        program->forms.get<frmgrading>(*program).Manual_entry.setValue(1);
    }
    ~RoadHome() {
        program->forms.closeDown();
        program.reset();
        fs::remove_all(root);
    }

    // One committed edit of entry index to value, regraded as a typed entry is.
    void edit(int index, const char* value) {
        program->input.StoneParams.at(static_cast<std::size_t>(index)) = value;
        program->grading.ChangedParamIndex = index;
        Update_Manual(*program);
    }
};

void regradeAfterEdit(benchmark::State& state, int index, const char* a, const char* b) {
    RoadHome home(static_cast<int16_t>(state.range(0)));
    bool flip = false;
    for (auto _ : state) {
        home.edit(index, flip ? a : b);
        flip = !flip;
    }
}

// Crown angle 34.5 and 37.5: the engines' work tables stay.
void CrownAngleEdit(benchmark::State& state) { regradeAfterEdit(state, 7, "34.5", "37.5"); }
// Table 56.3 and 60: a new whole-number table % for every engine.
void TableEdit(benchmark::State& state) { regradeAfterEdit(state, 2, "56.3", "60"); }

// The argument is the selected laboratory: 0 AGS, 2 GIA, 6 the user laboratory.
BENCHMARK(CrownAngleEdit)->Arg(0)->Arg(2)->Arg(6)->Unit(benchmark::kMillisecond);
BENCHMARK(TableEdit)->Arg(0)->Arg(2)->Arg(6)->Unit(benchmark::kMillisecond);

}  // namespace
