// Feeds arbitrary bytes as a saved stone file to its reader and to the opening's reading
// of it (its checks and the defaults of what it leaves out): nothing may crash, both
// blocks keep their shape, and a stone taken keeps every entry.

#include "app/stone_file_open.h"
#include "fuzz_folder.h"
#include "input/input_state.h"
#include "input/stone_files.h"
#include "input/weight_estimate.h"
#include "platform/fs.h"
#include "platform/settings.h"
#include "program.h"
#include "support/scripted_dialogs.h"
#include "vb/number.h"
#include "vb/step.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <variant>

using namespace facetrix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path home = fuzzing::fuzzFolder("stone");
    const auto file = home / "stone.ykd";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const StoneFileBlocks blocks = readStoneFile(file);
    if (blocks.actual.size() != 54 || blocks.stone.size() != 54) std::abort();

    platform::ScriptedDialogs dialogs;
    Program program(platform::ProgramFolder(home, home), platform::SettingsStore(home / "settings.ini"));
    program.useDialogs(dialogs);
    const auto opened = stoneOfFile(program, blocks);
    if (!std::holds_alternative<StoneOfFile>(opened)) return 0;
    program.input.StoneParams = std::get<StoneOfFile>(opened).edit;
    auto& P = program.input.StoneParams;
    vb::step([&] {
        xWGT::EstimateWeightSpread(program.input, P[36], vb::Val(P[1]), vb::Val(P[4]), 0, 0, vb::Val(P[8]),
                                   vb::Val(P[2]), 0, 0, 0, 0, 0);
    });
    if (P.size() != 54) std::abort();
    return 0;
}
