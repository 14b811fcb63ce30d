// A fresh Program on a temporary program folder, with its own settings file,
// drive root, scripted dialogs, test clock and test event loop, all removed at the end:
//     TempProgram t;  t.write("Test.txt", "...");  t.loadedWindow();  someRoutine(t.program);
#pragma once

#include "platform/fs.h"
#include "platform/settings.h"
#include "program.h"
#include "support/main_window_load.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "support/test_clock.h"
#include "support/test_event_loop.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace facetrix {

struct TempProgram {
    TempFolder root;  // home/, drive/ and settings.ini
    platform::ScriptedDialogs dialogs;
    platform::TestClock clock;
    forms::TestEventLoop loop;  // made before the program, so it outlives the windows
    Program program;

    TempProgram()
        : program(platform::ProgramFolder(made(root.path() / "home"), made(root.path() / "drive")),
                  platform::SettingsStore(root.path() / "settings.ini")) {
        program.useDialogs(dialogs);
        program.useClock(clock);
        program.forms.setEventLoop(loop);
    }

    // The program folder.
    const std::filesystem::path& home() const { return program.folder.path(); }
    // The drive root, below which "ReportPhoto" lies.
    const std::filesystem::path& drive() const { return program.folder.driveRoot(); }

    // Writes a file beside the program (folders below made as needed).
    std::filesystem::path write(const std::filesystem::path& name, std::string_view bytes) const {
        return root.write(std::filesystem::path("home") / name, bytes);
    }
    // A file beside the program, "" when it is missing.
    std::string read(const std::filesystem::path& name) const {
        return root.read(std::filesystem::path("home") / name);
    }

    // The main window loaded as at start-up (what its load needs installed first, where
    // missing): a fixture loads it before it sets its own state.
    frmgrading& loadedWindow() { return loadMainWindow(program); }

#ifdef FACETRIX_BUILT_HOME
    // Copies a file or folder of the built program folder (installation data such
    // as "Reports.mdb") beside this program.
    void install(const std::filesystem::path& name) const {
        std::filesystem::copy(
            std::filesystem::path(FACETRIX_BUILT_HOME) / name, home() / name,
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }
#endif

private:
    static std::filesystem::path made(const std::filesystem::path& folder) {
        std::filesystem::create_directories(folder);
        return folder;
    }
};

}  // namespace facetrix
