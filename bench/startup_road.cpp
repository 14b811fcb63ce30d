// The whole start-up road on the sample stone: compaction of the reports database, the
// main window's load, the stone loaded and graded by every laboratory on the road, the
// records and the end of the road, on a fresh copy of the built program folder each time.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/program_end.h"
#include "app/startup_road.h"
#include "platform/scripted_dialogs.h"
#include "program.h"

namespace {

namespace fs = std::filesystem;

void writeIfMissing(const fs::path& file, const char* bytes) {
    if (!fs::exists(file)) std::ofstream(file, std::ios::binary) << bytes;
}

void StartupRoad(benchmark::State& state) {
    const fs::path root = fs::temp_directory_path() / ("facetrix-bench-road-" + std::to_string(::getpid()));
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(root);
        fs::create_directories(root);
        const fs::path home = root / "home";
        fs::copy(FACETRIX_BUILT_HOME, home, fs::copy_options::recursive);
        // The GIA data parts come with the GIA engines' data; small stand-ins otherwise.
        writeIfMissing(home / "GIAGrid.dat.part1", "1");
        writeIfMissing(home / "GIAGrid.dat.part2", "2");
        writeIfMissing(home / "GIAGrade.mdb.part1", "1");
        writeIfMissing(home / "GIAGrade.mdb.part2", "2");
        {
            facetrix::platform::ScriptedDialogs dialogs;
            facetrix::Program program(facetrix::platform::ProgramFolder(home, root / "drive"),
                                      facetrix::platform::SettingsStore(root / "settings.ini"));
            program.useDialogs(dialogs);
            state.ResumeTiming();
            try {
                facetrix::SetR7ProcessStatus::Main(program);
            } catch (const facetrix::ProgramEnd&) {
            }
            state.PauseTiming();
            program.forms.closeDown();
        }
        state.ResumeTiming();
    }
    fs::remove_all(root);
}
BENCHMARK(StartupRoad)->Unit(benchmark::kMillisecond);

}  // namespace
