// The whole unattended road as a user's script runs it: the facetrix process on a fresh
// installed program folder with the sample stone and "User_End.sh" beside it, timed
// beside the floor program (start, read the export, commit one row into an existing table
// of an existing SQLite file: one synced commit), the two in turn in one run. Reports the medians of both, the median of the ratios pair by pair
// (which holds when the machine's speed drifts), and the file syncs one road makes
// (counted with strace when it is installed; -1 otherwise). Each road is checked to have
// printed the graded stone, each floor run to have ended well; a failed run fails the
// benchmark.
#include "support/checks.h"
#include "support/installed_home.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path& scratch() {
    static const fs::path dir = fs::temp_directory_path() / ("facetrix-bench-process-" + std::to_string(::getpid()));
    return dir;
}

fs::path installedTemplate() {
    const fs::path t = scratch() / "installed";
    facetrix::bench::makeInstalledHome(t);
    std::ofstream(t / "User_End.sh") << "exit 0\n";
    return t;
}

void freshHome(const fs::path& from, const fs::path& home) { facetrix::bench::copyInstalledHome(from, home); }

// Runs a command with its output to a file (or thrown away); the seconds it took, or -1
// on a failure.
double timed(const std::vector<std::string>& args, const std::vector<std::string>& environment,
             const fs::path& output = "/dev/null") {
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        std::freopen(output.c_str(), "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        for (const auto& e : environment) ::putenv(const_cast<char*>(e.c_str()));
        std::vector<char*> argv;
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? seconds : -1;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

std::vector<std::string> environment() {
    return {"FACETRIX_SETTINGS=" + (scratch() / "settings.ini").string(),
            "FACETRIX_DRIVE_ROOT=" + (scratch() / "drive").string()};
}

std::vector<std::string> roadCommand(const fs::path& home) { return {FACETRIX_PROGRAM, "--home", home.string()}; }

// The syncs of one road, from strace's summary.
double syncsOfOneRoad(const fs::path& installed) {
    const fs::path home = scratch() / "traced";
    freshHome(installed, home);
    const fs::path summary = scratch() / "strace.txt";
    std::vector<std::string> args = {
        "strace", "-f", "-c", "-o", summary.string(), "-e", "trace=fsync,fdatasync,sync_file_range,syncfs"};
    for (const auto& a : roadCommand(home)) args.push_back(a);
    if (timed(args, environment()) < 0) return -1;
    std::ifstream in(summary);
    std::string line;
    double total = 0;
    while (std::getline(in, line)) {
        for (const char* call : {"fsync", "fdatasync", "sync_file_range", "syncfs"}) {
            if (line.size() > std::string(call).size() && line.ends_with(std::string(" ") + call)) {
                // columns: % time, seconds, usecs/call, calls, [errors,] syscall
                std::vector<std::string> words;
                std::string w;
                for (char c : line) {
                    if (c == ' ') {
                        if (!w.empty()) words.push_back(w), w.clear();
                    } else {
                        w += c;
                    }
                }
                if (!w.empty()) words.push_back(w);
                if (words.size() >= 5) total += std::stod(words[3]);
            }
        }
    }
    return total;
}

void UnattendedRoadAgainstFloor(benchmark::State& state) {
    const fs::path installed = installedTemplate();
    const fs::path home = scratch() / "home";
    const fs::path floorDb = scratch() / "floor.db";
    const fs::path printout = scratch() / "printout.txt";
    // The floor's file and table exist before its first run, as the road's databases do:
    // each run of it commits one row, nothing more.
    fs::remove(floorDb);
    facetrix::bench::require(timed({FACETRIX_FLOOR_PROGRAM, "--prepare", floorDb.string()}, {}) > 0,
                             "the floor program's database could not be made");
    std::vector<double> road, floor, ratio;
    for (auto _ : state) {
        freshHome(installed, home);
        const double f = timed({FACETRIX_FLOOR_PROGRAM, (home / "Test.txt").string(), floorDb.string()}, {});
        const double r = timed(roadCommand(home), environment(), printout);
        facetrix::bench::require(f > 0, "the floor program failed");
        facetrix::bench::require(r > 0, "the road failed (exit code not 0)");
        std::ifstream in(printout);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        facetrix::bench::require(text.find("STONE_ID: SAMPLE-001") != std::string::npos &&
                                     text.find("GIA/GIA: cut GIA-E") != std::string::npos,
                                 "the road did not print the graded sample stone");
        road.push_back(r);
        floor.push_back(f);
        ratio.push_back(r / f);
        state.SetIterationTime(r);
    }
    state.counters["road_ms"] = median(road) * 1000;
    state.counters["floor_ms"] = median(floor) * 1000;
    state.counters["ratio"] = median(ratio);
    state.counters["syncs_per_road"] = syncsOfOneRoad(installed);
    fs::remove_all(scratch());
}
BENCHMARK(UnattendedRoadAgainstFloor)->UseManualTime()->Iterations(21)->Unit(benchmark::kMillisecond);

}  // namespace
