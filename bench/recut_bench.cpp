// Cost of the recut search's own steps and of the "Grade.txt" blocks. The search runs
// its nineteen rounds on the sample stone with a grading that never improves the class
// (so every stage of every round runs), which isolates the clamps, the repairs and the
// height steps from the engines; the export writes the blocks of the shipped class
// database's four pairs for the sample stone.
// Command: cmake --build build --target recut_bench && build/bench/recut_bench
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <unistd.h>

#include "export/grade_export_file.h"
#include "platform/fs.h"
#include "program.h"
#include "recut/recut_grading.h"
#include "recut/recut_search.h"

namespace {

using namespace facetrix;

std::filesystem::path programFolder() {
    static const std::filesystem::path folder = [] {
        const auto dir = std::filesystem::temp_directory_path() / ("facetrix-bench-recut-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        for (const char* file : {"Class.mdb", "Test.txt"})
            std::filesystem::copy_file(std::filesystem::path(FACETRIX_BUILT_HOME) / file, dir / file,
                                       std::filesystem::copy_options::overwrite_existing);
        return dir;
    }();
    return folder;
}

// The class stays 3 whatever the search does; the deductions and suggestions are empty.
struct StillGrading : RecutGrading {
    void UpdateData(bool) override {}
    void FindClass() override {}
    std::string giaClass() override { return "3"; }
    std::string giaClassGIA() override { return "3"; }
    std::string digPaintCrownSerial() override { return "0"; }
    std::string digPaintPavilionSerial() override { return "0"; }
    std::string labClass(int16_t) override { return "2"; }
    std::string eAutoSuggestion(int16_t, double, double, double, double, double, double, int16_t, int16_t, int16_t,
                                int16_t) override {
        return "0";
    }
    void Decr_TotalHgt_AtLAst(bool) override {}
    void Decr_TotalHgt_AtFinal(bool) override {}
};

void wellCutStone(Program& program) {
    const std::pair<int, const char*> values[] = {
        {1, "6.450"}, {2, "56.30"}, {4, "40.80"}, {5, "43.07"}, {6, "2.778"}, {7, "34.50"}, {8, "15.02"},
        {9, "0.969"}, {11, "50.10"}, {12, "3.40"}, {13, "0.219"}, {14, "3.28"}, {15, "0.212"}, {16, "3.52"},
        {17, "0.227"}, {18, "3.36"}, {19, "0.217"}, {20, "3.24"}, {21, "0.209"}, {22, "3.48"}, {23, "0.224"},
        {24, "1.45"}, {25, "0.094"}, {26, "1.15"}, {27, "0.074"}, {28, "1.75"}, {29, "0.113"}, {31, "61.49"},
        {32, "3.966"}, {33, "0.20"}, {34, "0"}, {36, "Brilliant"}, {37, "6.460"}, {39, "1.0065"}, {40, "0.995"},
        {43, "78.00"}, {47, "0.3"}, {48, "0.2"}, {51, "6.440"},
    };
    for (const auto& [i, v] : values) program.input.StoneParams[static_cast<size_t>(i)] = v;
    program.input.LoadedDiameter = 6.45;
    program.input.LoadedTotalDepthMm = 3.966;
}

void RecutSearchRounds(benchmark::State& state) {
    Program program{platform::ProgramFolder(programFolder()),
                    platform::SettingsStore(programFolder() / "settings.ini")};
    StillGrading grading;
    program.recut.useGrading(grading);
    program.grading.CutLabIndex = 2;
    for (auto _ : state) {
        wellCutStone(program);
        RecutSearch search(program);
        search.run();
        benchmark::DoNotOptimize(search.RecutRound);
    }
}
BENCHMARK(RecutSearchRounds)->Unit(benchmark::kMicrosecond);

void GradeExportBlocks(benchmark::State& state) {
    Program program{platform::ProgramFolder(programFolder()),
                    platform::SettingsStore(programFolder() / "settings.ini")};
    program.common.ClassConnection.open(programFolder() / "Class.mdb");
    program.app.ctype = "Brilliant";
    for (auto _ : state) {
        std::ostringstream out;
        ExportCutSymGrades(program, out);
        benchmark::DoNotOptimize(out.str().size());
    }
}
BENCHMARK(GradeExportBlocks)->Unit(benchmark::kMicrosecond);

}  // namespace
