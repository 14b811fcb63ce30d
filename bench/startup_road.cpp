// The whole start-up road on the sample stone: compaction of the reports database, the
// main window's load, the stone loaded and graded by every laboratory on the road, the
// records and the end of the road, on a fresh copy of an installed program folder each time
// (the GIA data files already whole, as after the first start).
// After each road (untimed) the printout of what it stored must be README's printout of
// the sample stone, line by line, and the road must have left nothing in the temporary
// folder; otherwise the benchmark fails. Everything the benchmark makes lies in one folder
// of its own, which is also the temporary folder of its roads, removed at exit.
#include "app/startup_road.h"

#include "app/run_report.h"
#include "forms/forms.h"
#include "platform/program_end.h"
#include "platform/settings.h"
#include "program.h"
#include "support/checks.h"
#include "support/installed_home.h"
#include "support/printout_example.h"
#include "support/scripted_dialogs.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
namespace bench = facetrix::bench;

// The benchmark's own folder: the installed template, each road's folder and the roads'
// temporary folder. Made at the first use, with TMPDIR pointed at its "tmp", and removed
// at exit.
struct Scratch {
    fs::path root, installed, run, tmp;
};
const Scratch& scratch() {
    static const Scratch s = [] {
        Scratch made;
        made.root = fs::temp_directory_path() / ("facetrix-bench-road-" + std::to_string(::getpid()));
        fs::remove_all(made.root);
        bench::removeAtExit(made.root);
        made.installed = made.root / "installed";
        made.run = made.root / "run";
        made.tmp = made.root / "tmp";
        fs::create_directories(made.tmp);
        bench::makeInstalledHome(made.installed);
        ::setenv("TMPDIR", made.tmp.c_str(), 1);
        return made;
    }();
    return s;
}

// What a road left in the temporary folder, by name.
std::string leftIn(const fs::path& folder) {
    std::string names;
    for (const auto& e : fs::directory_iterator(folder)) {
        names += ' ';
        names += e.path().filename().string();
    }
    return names;
}

void StartupRoad(benchmark::State& state) {
    const Scratch& s = scratch();
    const std::vector<std::string> example = facetrix::testing::readmePrintout();
    bench::require(example.size() > 10, "README holds no printout of the sample stone");
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(s.run);
        const fs::path home = s.run / "home";
        bench::copyInstalledHome(s.installed, home);
        {
            facetrix::platform::ScriptedDialogs dialogs;
            facetrix::Program program(facetrix::platform::ProgramFolder(home, s.run / "drive"),
                                      facetrix::platform::SettingsStore(s.run / "settings.ini"));
            program.useDialogs(dialogs);
            state.ResumeTiming();
            try {
                facetrix::SetR7ProcessStatus::Main(program);
            } catch (const facetrix::ProgramEnd&) {}
            state.PauseTiming();
            std::ostringstream out, err;
            const int code = facetrix::printRunReport(program, out, err);
            bench::require(code == 0,
                           "the road's printout ended with exit code " + std::to_string(code) + ": " + err.str());
            const std::string missing = facetrix::testing::firstLineNotPrinted(example, out.str());
            bench::require(missing.empty(), "the road's printout lacks \"" + missing + "\":\n" + out.str());
            program.forms.closeDown();
        }
        const std::string left = leftIn(s.tmp);
        bench::require(left.empty(), "the road left in the temporary folder:" + left);
        state.ResumeTiming();
    }
    fs::remove_all(s.run);
}
BENCHMARK(StartupRoad)->Unit(benchmark::kMillisecond);

}  // namespace
