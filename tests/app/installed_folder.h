// A program folder laid out from the installation after the sample stone's run, the
// previous stone of a case, and the built program run on a copy of it as a process.
#pragma once

#include "support/database_dump.h"
#include "support/installation_copy.h"
#include "support/process_run.h"
#include "support/temp_folder.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace facetrix::testing {

struct InstalledFolder {
    TempFolder root;
    std::string sample;  // the installed scan export "Test.txt"
    DatabaseDump before;
    int goodExit = -1;

    InstalledFolder() {
        copyInstallation(root.path() / "home");
        sample = fileBytes(root.path() / "home" / "Test.txt");
        goodExit = run(root.path(), false).exitCode;
        before = dumpDatabase(root.path() / "home" / "Reports.mdb");
    }

    // A fresh copy of the folder after the sample's run, under at.
    void copyTo(const std::filesystem::path& at) const {
        std::filesystem::copy(root.path(), at, std::filesystem::copy_options::recursive);
    }

    // The program on the folder at/home, its settings at/settings.ini, with the further
    // environment given ("NAME=value", which wins over the settings file named here).
    // inChild as runProcess's.
    static ProcessResult run(const std::filesystem::path& at, bool windowed,
                             const std::vector<std::string>& environment = {},
                             const std::function<bool()>& inChild = {}) {
        std::vector<std::string> args = {FACETRIX_PROGRAM, "--home", (at / "home").string()};
        if (windowed) args.push_back("--gui");
        std::vector<std::string> all = {"FACETRIX_SETTINGS=" + (at / "settings.ini").string(),
                                        "FACETRIX_DRIVE_ROOT=" + (at / "drive").string(), "QT_QPA_PLATFORM=offscreen"};
        all.insert(all.end(), environment.begin(), environment.end());
        return runProcess(args, all, std::chrono::seconds(60), inChild);
    }
};

// Whether the built program has windows (built with Qt): "--gui" runs need them.
constexpr bool kProgramHasWindows = FACETRIX_PROGRAM_HAS_WINDOWS;

// One folder for every test of the program that shares it.
inline const InstalledFolder& installedFolder() {
    static const InstalledFolder once;
    return once;
}

}  // namespace facetrix::testing
