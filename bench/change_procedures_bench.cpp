// One box edit on the main window after the start-up road on the sample stone: the
// change procedure derives the linked values, shows them and regrades every
// laboratory. A typed table (the table rules) and a typed crown angle (the
// crown-angle rules) alternate between two values so that each run changes the stone.
// Command: cmake --build build --target change_procedures_bench && build/bench/change_procedures_bench
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "app/frmgrading.h"
#include "app/program_end.h"
#include "app/startup_road.h"
#include "grading/linked_values.h"
#include "platform/scripted_dialogs.h"
#include "program.h"

namespace {

namespace fs = std::filesystem;
using namespace facetrix;

void writeIfMissing(const fs::path& file, const char* bytes) {
    if (!fs::exists(file)) std::ofstream(file, std::ios::binary) << bytes;
}

// A program folder copied from the built one, the road run once, the window left open.
struct RoadProgram {
    fs::path root = fs::temp_directory_path() / ("facetrix-bench-change-" + std::to_string(::getpid()));
    platform::ScriptedDialogs dialogs;
    std::unique_ptr<Program> program;

    RoadProgram() {
        fs::remove_all(root);
        fs::create_directories(root);
        const fs::path home = root / "home";
        fs::copy(FACETRIX_BUILT_HOME, home, fs::copy_options::recursive);
        writeIfMissing(home / "GIAGrid.dat.part1", "1");
        writeIfMissing(home / "GIAGrid.dat.part2", "2");
        writeIfMissing(home / "GIAGrade.mdb.part1", "1");
        writeIfMissing(home / "GIAGrade.mdb.part2", "2");
        program = std::make_unique<Program>(platform::ProgramFolder(home, root / "drive"),
                                            platform::SettingsStore(root / "settings.ini"));
        program->useDialogs(dialogs);
        try {
            SetR7ProcessStatus::Main(*program);
        } catch (const ProgramEnd&) {
        }
    }
    ~RoadProgram() {
        program->forms.closeDown();
        program.reset();
        fs::remove_all(root);
    }
};

void typeAndEnter(Program& program, int box, const std::string& text) {
    auto& window = program.forms.get<frmgrading>(program);
    program.grading.ChangedParamIndex = vb::Variant(box);
    window.TeBox[box].setText(text);
    Update_Manual(program);
}

void BoxEdit(benchmark::State& state, int box, const char* first, const char* second) {
    RoadProgram road;
    bool flip = false;
    for (auto _ : state) {
        typeAndEnter(*road.program, box, flip ? first : second);
        flip = !flip;
    }
}
BENCHMARK_CAPTURE(BoxEdit, Table, 2, "56.3", "57.3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BoxEdit, CrownAngle, 7, "34.5", "35.5")->Unit(benchmark::kMillisecond);

}  // namespace
