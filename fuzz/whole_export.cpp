// Feeds arbitrary bytes as the scan export to the road's own sequence: the export check,
// and for an export it takes, the reader and the grading of every laboratory, in a
// program folder holding the built installation data. Nothing may crash or show
// undefined behaviour; an export the check refuses is never read.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "forms/windows/frmgrading.h"
#include "grading/grading_dispatch.h"
#include "input/scan_export_check.h"
#include "input/scan_export_reader.h"
#include "platform/scripted_dialogs.h"
#include "program.h"
#include "vb/step.h"
#include "fuzz_folder.h"

using namespace facetrix;
namespace fs = std::filesystem;

namespace {

const fs::path& folder() { return fuzzing::fuzzFolder("whole"); }

// The installed program folder, with the GIA data files whole, and one program on it
// with its main window loaded as the road loads it.
struct Installed {
    platform::ScriptedDialogs dialogs;
    std::unique_ptr<Program> program;

    Installed() {
        const fs::path built = FACETRIX_BUILT_HOME, home = folder();
        fs::create_directories(home);
        for (const auto& e : fs::directory_iterator(built)) {
            const auto name = e.path().filename().string();
            if (name.find(".part") == std::string::npos) fs::copy(e.path(), home / name, fs::copy_options::recursive);
        }
        for (const char* name : {"GIAGrid.dat", "GIAGrade.mdb"}) {
            if (fs::exists(built / name)) continue;  // installed whole
            std::ofstream out(home / name, std::ios::binary);
            for (const char* part : {".part1", ".part2"}) {
                std::ifstream in(built / (std::string(name) + part), std::ios::binary);
                if (in.peek() != std::char_traits<char>::eof()) out << in.rdbuf();
            }
        }
        dialogs.setDefaultMsgBoxAnswer(platform::MsgBoxResult::OK);
        program = std::make_unique<Program>(platform::ProgramFolder(home, home),
                                            platform::SettingsStore(home / "settings.ini"));
        program->useDialogs(dialogs);
        vb::step([&] { program->forms.get<frmgrading>(*program).Load(); });
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Installed installed;
    Program& program = *installed.program;
    const fs::path exportFile = folder() / "Test.txt";
    {
        std::ofstream out(exportFile, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    installed.dialogs.clearCalls();
    if (scanExportProblem(exportFile)) return 0;  // the road ends here for such an export

    program.app.CuttingType = "Brilliant";
    program.app.OptFast = "0";
    program.grading.CutLabIndex = 2;
    vb::step([&] { GetPolishData(program, exportFile.string()); });
    if (program.input.StoneParams.size() != 54) std::abort();
    vb::step([&] { FindClass(program, 1); });
    return 0;
}
