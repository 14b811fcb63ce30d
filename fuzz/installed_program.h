// A fuzz target's program: one for the process, on a copy of the built installation in the
// target's working folder (the GIA data files joined from their stored parts), with its
// main window loaded as the program loads it at start.
#pragma once

#include "app/frmgrading.h"
#include "engines/gia/gia_data_files.h"
#include "engines/gia/gia_grid.h"
#include "forms/forms.h"
#include "fuzz_folder.h"
#include "platform/fs.h"
#include "platform/settings.h"
#include "program.h"
#include "support/scripted_dialogs.h"
#include "vb/step.h"

#include <filesystem>
#include <memory>
#include <string>

namespace facetrix::fuzzing {

struct InstalledProgram {
    std::filesystem::path home;
    platform::ScriptedDialogs dialogs;
    std::unique_ptr<Program> program;

    explicit InstalledProgram(const char* name) : home(fuzzFolder(name)) {
        namespace fs = std::filesystem;
        const fs::path built = FACETRIX_BUILT_HOME;
        for (const auto& e : fs::directory_iterator(built)) {
            const auto file = e.path().filename().string();
            if (file.find(".part") == std::string::npos)
                fs::copy(e.path(), home / file, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        }
        for (const std::string file : {kGiaGridFileName, kGiaGradeDatabaseName}) {
            if (fs::exists(built / file)) continue;  // installed whole
            joinGiaParts(built / (file + kStoredPartSuffix1), built / (file + kStoredPartSuffix2), home / file);
        }
        dialogs.setDefaultMsgBoxAnswer(platform::MsgBoxResult::OK);
        program = std::make_unique<Program>(platform::ProgramFolder(home, home),
                                            platform::SettingsStore(home / "settings.ini"));
        program->useDialogs(dialogs);
        vb::step([&] { program->forms.get<frmgrading>(*program).Load(); });
    }
};

}  // namespace facetrix::fuzzing
