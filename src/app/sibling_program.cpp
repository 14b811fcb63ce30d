// Whether the sibling program runs, from the list of running program files.

#include "app/sibling_program.h"

#include <filesystem>

#include "platform/processes.h"
#include "program.h"
#include "vb/text.h"

namespace facetrix::SetR7ProcessStatus {

namespace {
constexpr const char* kSettings = "SOFTWARE\\Brillora\\Settings";
}

void SetProcessStatus(Program& program) { SetProcessStatus(program, platform::runningProgramFiles()); }

void SetProcessStatus(Program& program, const std::vector<std::string>& runningFiles) {
    auto& registry = program.common.SettingsApi;
    const std::string folder = registry.RegKeyValues(HKEY_CURRENT_USER, kSettings, "AGSPath");
    // The folder and the program file name joined as the platform writes paths; a
    // missing folder leaves the bare name, which never equals a full path.
    const std::string expected =
        vb::UCase(folder.empty() ? std::string("YK08.exe") : (std::filesystem::path(folder) / "YK08.exe").string());
    // The walk writes "0" for every other program and "1" for the sibling, where it
    // stops: what stays is "1" when the sibling runs, else "0" (nothing without a list).
    // The value is written once, at the end, as each write rewrites the settings file.
    if (runningFiles.empty()) return;
    bool running = false;
    for (const auto& file : runningFiles)
        if (vb::UCase(file) == expected) {
            running = true;
            break;
        }
    registry.RegMakeKey("R7xRun", running ? "1" : "0", HKEY_CURRENT_USER, kSettings);
}

}  // namespace facetrix::SetR7ProcessStatus
