// Cost of the rule-table laboratories on the shipped class database: the IGI and
// user-laboratory class matrices of one grading of the main window.
// Release build, the well-cut sample: IGI about 0.3 ms (seven rows), the user
// laboratory about 1.4 ms (seventeen rows and its extremes read from the export).
// Each timed classing must give the stone's known class, or the benchmark fails.
// Command: cmake --build build --target classifier_bench && build/bench/classifier_bench
#include "classifier/matrix_classifier.h"
#include "common/app_state.h"
#include "common/classifier_state.h"
#include "input/input_state.h"
#include "platform/fs.h"
#include "program.h"
#include "support/checks.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

using facetrix::Program;

// A program folder holding the built class database and the working export, removed at
// exit.
std::filesystem::path programFolder() {
    static const std::filesystem::path folder = [] {
        const auto dir =
            std::filesystem::temp_directory_path() / ("facetrix-bench-classifier-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        for (const char* file : {"Class.mdb", "Test.txt"})
            std::filesystem::copy_file(std::filesystem::path(FACETRIX_BUILT_HOME) / file, dir / file,
                                       std::filesystem::copy_options::overwrite_existing);
        facetrix::bench::removeAtExit(dir);
        return dir;
    }();
    return folder;
}

void wellCutStone(Program& program) {
    auto& p = program.input.StoneParams;
    p[2] = "56.30";
    p[4] = "40.80";
    p[5] = "43.07";
    p[7] = "34.50";
    p[8] = "15.02";
    p[10] = "77.60";
    p[11] = "50.10";
    p[12] = "3.40";
    p[18] = "3.36";
    p[24] = "1.45";
    p[31] = "61.49";
    p[33] = "0.20";
    program.app.usLabName = "USERLAB";
}

// One classing of the stone, timed: the class is emptied before each, so that only the
// classing can give it back, and must be the stone's known class.
void Classing(benchmark::State& state, void (*classify)(Program&),
              facetrix::LabResult facetrix::ClassifierState::*result, const char* known, const char* laboratory) {
    Program program{facetrix::platform::ProgramFolder(programFolder())};
    wellCutStone(program);
    std::string& found = (program.classifier.*result).grade;
    for (auto _ : state) {
        found.clear();
        classify(program);
        if (found != known)
            facetrix::bench::fail(std::string(laboratory) + " classed the stone \"" + found + "\", not " + known);
    }
    state.SetLabel(found);
}
BENCHMARK_CAPTURE(Classing, IGI, facetrix::GetCnvClass1, &facetrix::ClassifierState::igi, "Ideal", "IGI")
    ->Name("GetCnvClass1_IGI")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Classing, UserLab, facetrix::GetCnvClass2, &facetrix::ClassifierState::userLab, "Excellent",
                  "The user laboratory")
    ->Name("GetCnvClass2_UserLab")
    ->Unit(benchmark::kMicrosecond);

}  // namespace
