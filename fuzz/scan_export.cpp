// Feeds arbitrary bytes as a scan export to the road's export check, the reader and the
// two completions, in an installed program folder with the main window loaded: nothing
// may crash, and the loaded array keeps its shape. The reader also takes what the check
// refuses, as a routine of the program may hand it anything.

#include "input/gia_rounded_sets.h"
#include "input/input_state.h"
#include "input/parameter_completion.h"
#include "input/scan_export_check.h"
#include "input/scan_export_reader.h"
#include "installed_program.h"
#include "reportdb/export_refusal.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

using namespace facetrix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // One program for every input, as the reader runs again on a loaded program: it
    // starts from its own reset.
    static fuzzing::InstalledProgram installed("export");
    Program& program = *installed.program;
    const std::filesystem::path& home = installed.home;
    {
        std::ofstream out(home / "Test.txt", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    installed.dialogs.clearCalls();
    static const auto cuttingTypes = knownCuttingTypes(program);

    if (const auto why = scanExportProblem(home / "Test.txt", cuttingTypes); why && why->empty())
        std::abort();  // a reason, told
    if (!GetPolishData(program, (home / "Test.txt").string())) std::abort();
    const auto& P = program.input.StoneParams;
    if (P.size() != 54 || P[0] != "0.100" || !program.input.StoneLoaded) std::abort();
    for (const auto& entry : P)
        if (entry.size() > 255) std::abort();  // at most the reader's whole buffer

    vb::step([&] { completeForRecut(program); });
    vb::step([&] { completeSemiPolished(program); });
    if (program.input.StoneParams.size() != 54) std::abort();
    return 0;
}
