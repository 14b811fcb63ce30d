// Whether the sibling program runs, from the list of running program files.

#include "app/sibling_program.h"

#include "common/common_state.h"
#include "platform/fs.h"
#include "platform/processes.h"
#include "program.h"
#include "vb/text.h"

#include <filesystem>

namespace facetrix::SetR7ProcessStatus {

namespace {
constexpr const char* kSettings = "SOFTWARE\\Brillora\\Settings";

// The folder and the program file name joined as the platform writes paths; a missing
// folder leaves the bare name, which never equals a full path.
std::filesystem::path siblingProgramFile(Program& program) {
    const std::string folder = program.common.SettingsApi.RegKeyValues(HKEY_CURRENT_USER, kSettings, "AGSPath");
    return folder.empty() ? std::filesystem::path("YK08.exe") : std::filesystem::path(folder) / "YK08.exe";
}

// The value is written once, at the end, as each write rewrites the settings file.
void record(Program& program, bool running) {
    program.common.SettingsApi.RegMakeKey("R7xRun", running ? "1" : "0", HKEY_CURRENT_USER, kSettings);
}
}  // namespace

void SetProcessStatus(Program& program) {
    // A process runs from a file that is there, so where no spelling of the sibling's file
    // exists the answer is "0" without reading the program file of every process on the
    // machine. (A program file deleted while it runs is named with " (deleted)" after it,
    // which equals no expected file either.)
    if (!platform::existsInAnySpelling(siblingProgramFile(program))) {
        record(program, false);
        return;
    }
    SetProcessStatus(program, platform::runningProgramFiles());
}

void SetProcessStatus(Program& program, const std::vector<std::string>& runningFiles) {
    const std::string expected = vb::UCase(siblingProgramFile(program).string());
    // The walk writes "0" for every other program and "1" for the sibling, where it
    // stops: what stays is "1" when the sibling runs, else "0" (nothing without a list).
    if (runningFiles.empty()) return;
    bool running = false;
    for (const auto& file : runningFiles)
        if (vb::UCase(file) == expected) {
            running = true;
            break;
        }
    record(program, running);
}

}  // namespace facetrix::SetR7ProcessStatus
