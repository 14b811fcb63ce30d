// The whole start-up road on the sample stone: compaction of the reports database, the
// main window's load, the stone loaded and graded by every laboratory on the road, the
// records and the end of the road, on a fresh copy of an installed program folder each time
// (the GIA data files already whole, as after the first start).
#include "app/startup_road.h"

#include "forms/forms.h"
#include "platform/fs.h"
#include "platform/program_end.h"
#include "platform/settings.h"
#include "program.h"
#include "support/installed_home.h"
#include "support/scripted_dialogs.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The installed program folder, made once and removed at exit. The removal is registered
// after the name is made, so that it runs before the name is destroyed.
const fs::path& installedTemplate() {
    static const fs::path dir = [] {
        const fs::path t = fs::temp_directory_path() / ("facetrix-bench-road-installed-" + std::to_string(::getpid()));
        fs::remove_all(t);
        facetrix::bench::makeInstalledHome(t);
        return t;
    }();
    static const bool removedAtExit = std::atexit([] {
                                          std::error_code ignored;
                                          fs::remove_all(installedTemplate(), ignored);
                                      }) == 0;
    (void)removedAtExit;
    return dir;
}

void StartupRoad(benchmark::State& state) {
    const fs::path root = fs::temp_directory_path() / ("facetrix-bench-road-" + std::to_string(::getpid()));
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(root);
        const fs::path home = root / "home";
        facetrix::bench::copyInstalledHome(installedTemplate(), home);
        {
            facetrix::platform::ScriptedDialogs dialogs;
            facetrix::Program program(facetrix::platform::ProgramFolder(home, root / "drive"),
                                      facetrix::platform::SettingsStore(root / "settings.ini"));
            program.useDialogs(dialogs);
            state.ResumeTiming();
            try {
                facetrix::SetR7ProcessStatus::Main(program);
            } catch (const facetrix::ProgramEnd&) {}
            state.PauseTiming();
            program.forms.closeDown();
        }
        state.ResumeTiming();
    }
    fs::remove_all(root);
}
BENCHMARK(StartupRoad)->Unit(benchmark::kMillisecond);

}  // namespace
