// A program on an installed program folder after the start-up road on a sample stone:
// the folder laid out under a temporary root (home/, drive/, settings.ini), the sample as
// its scan export, the settings the caller gives stored first, then the road; a road
// that fails or loads no stone fails the benchmark. Everything goes at the end.
#pragma once

#include "app/frmgrading.h"
#include "app/startup_road.h"
#include "forms/forms.h"
#include "input/input_state.h"
#include "platform/fs.h"
#include "platform/settings.h"
#include "program.h"
#include "support/checks.h"
#include "support/installed_home.h"
#include "support/scripted_dialogs.h"

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>

namespace facetrix::bench {

struct GradedHome {
    std::filesystem::path root;
    platform::ScriptedDialogs dialogs;
    std::unique_ptr<Program> program;

    // sample: a file of data/samples; before: runs on the program before the road.
    explicit GradedHome(const char* sample = "older_generation.txt", const std::function<void(Program&)>& before = {}) {
        namespace fs = std::filesystem;
        static std::atomic<int> made{0};
        root =
            fs::temp_directory_path() / ("facetrix-bench-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
        fs::remove_all(root);
        makeInstalledHome(root / "home");
        fs::create_directories(root / "drive");
        fs::copy_file(fs::path(FACETRIX_SOURCE_DIR) / "data" / "samples" / sample, root / "home" / "Test.txt",
                      fs::copy_options::overwrite_existing);
        program = std::make_unique<Program>(platform::ProgramFolder(root / "home", root / "drive"),
                                            platform::SettingsStore(root / "settings.ini"));
        program->useDialogs(dialogs);
        if (before) before(*program);
        setUp("the start-up road", [&] {
            try {
                SetR7ProcessStatus::Main(*program);
            } catch (const ProgramEnd&) {}
        });
        require(program->input.StoneLoaded, "the start-up road loaded no stone");
    }
    ~GradedHome() {
        program->forms.closeDown();
        program.reset();
        std::filesystem::remove_all(root);
    }
    GradedHome(const GradedHome&) = delete;
    GradedHome& operator=(const GradedHome&) = delete;

    const std::filesystem::path& home() const { return program->folder.path(); }
    frmgrading& window() { return program->forms.get<frmgrading>(*program); }
};

}  // namespace facetrix::bench
