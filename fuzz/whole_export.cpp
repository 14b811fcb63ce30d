// Feeds arbitrary bytes as the scan export to the road's own sequence: the export check,
// and for an export it takes, the reader and the grading of every laboratory, in a
// program folder holding the built installation data. Nothing may crash or show
// undefined behaviour; an export the check refuses is never read. At exit it prints how
// many inputs reached the grading and how many came out with every laboratory's class,
// the proof that the grading is reached.

#include "app/startup_road.h"
#include "common/app_state.h"
#include "common/grading_state.h"
#include "engines/gia/gia_state.h"
#include "grading/grading_dispatch.h"
#include "input/input_state.h"
#include "input/scan_export_check.h"
#include "input/scan_export_reader.h"
#include "installed_program.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

using namespace facetrix;
namespace fs = std::filesystem;

namespace {

// Inputs that reached the grading, and those after which every laboratory had a class.
struct GradingCount {
    long graded = 0, everyLab = 0;
    ~GradingCount() {
        std::fprintf(stderr, "whole_export: %ld inputs graded, %ld with every laboratory's class\n", graded, everyLab);
    }
};
GradingCount gradingCount;

// The class each of the six laboratories' gradings sets.
std::array<std::string*, 6> labClasses(Program& program) {
    auto& g = program.grading;
    return {&g.agsClass, &g.agsGoldClass, &g.haClass, &g.hrd09Class, &g.iidgrClass, &program.gia.igClass};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzzing::InstalledProgram installed("whole");
    Program& program = *installed.program;
    const fs::path exportFile = installed.home / "Test.txt";
    {
        std::ofstream out(exportFile, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    installed.dialogs.clearCalls();
    static const auto cuttingTypes = SetR7ProcessStatus::knownCuttingTypes(program);
    if (scanExportProblem(exportFile, cuttingTypes)) return 0;  // the road ends here for such an export

    program.app.CuttingType = "Brilliant";
    program.app.OptFast = "0";
    program.grading.CutLabIndex = 2;
    vb::step([&] { GetPolishData(program, exportFile.string()); });
    if (program.input.StoneParams.size() != 54) std::abort();
    const auto classes = labClasses(program);
    for (std::string* grade : classes) grade->clear();
    vb::step([&] { FindClass(program, 1); });
    ++gradingCount.graded;
    if (std::none_of(classes.begin(), classes.end(), [](const std::string* grade) { return grade->empty(); }))
        ++gradingCount.everyLab;
    return 0;
}
