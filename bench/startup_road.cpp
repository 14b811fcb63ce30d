// The whole start-up road on the sample stone: compaction of the reports database, the
// main window's load, the stone loaded and graded by every laboratory on the road, the
// records and the end of the road, on a fresh copy of an installed program folder each time
// (the GIA data files already whole, as after the first start).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "app/program_end.h"
#include "app/startup_road.h"
#include "engines/gia/gia_grid.h"
#include "platform/scripted_dialogs.h"
#include "program.h"

namespace {

namespace fs = std::filesystem;

// The built program folder once, with the GIA grid and grade database joined from their
// stored parts as an installed program has them after its first start.
const fs::path& installedTemplate() {
    static const fs::path dir = [] {
        const fs::path built = FACETRIX_BUILT_HOME;
        const fs::path t = fs::temp_directory_path() / ("facetrix-bench-road-installed-" + std::to_string(::getpid()));
        fs::remove_all(t);
        fs::create_directories(t);
        for (const auto& e : fs::directory_iterator(built)) {
            const auto name = e.path().filename().string();
            if (name.find(".part") == std::string::npos && name != "facetrix")
                fs::copy(e.path(), t / name, fs::copy_options::recursive);
        }
        for (const char* name : {facetrix::kGiaGridFileName, facetrix::kGiaGradeDatabaseName}) {
            std::ofstream out(t / name, std::ios::binary);
            for (const char* suffix : {facetrix::kStoredPartSuffix1, facetrix::kStoredPartSuffix2}) {
                std::ifstream part(built / (std::string(name) + suffix), std::ios::binary);
                if (part.peek() != std::char_traits<char>::eof()) out << part.rdbuf();
            }
        }
        std::atexit([] { fs::remove_all(installedTemplate()); });
        return t;
    }();
    return dir;
}

// A fresh program folder from the installed one: the grid, which the road only reads, is
// linked; everything else is copied.
void freshHome(const fs::path& home) {
    fs::create_directories(home);
    for (const auto& e : fs::directory_iterator(installedTemplate())) {
        const auto target = home / e.path().filename();
        if (e.path().filename() == facetrix::kGiaGridFileName)
            fs::create_hard_link(e.path(), target);
        else
            fs::copy(e.path(), target, fs::copy_options::recursive);
    }
}

void StartupRoad(benchmark::State& state) {
    const fs::path root = fs::temp_directory_path() / ("facetrix-bench-road-" + std::to_string(::getpid()));
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(root);
        const fs::path home = root / "home";
        freshHome(home);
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
