// What a run leaves in the temporary folder: no report picture or other temporary file
// of its own outlives it, on the main window's road and the report window's, with and
// without windows; and the start removes those that runs cut short left behind.
#include "installed_folder.h"
#include "support/temp_folder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using facetrix::TempFolder;
using facetrix::testing::fileBytes;
using facetrix::testing::installedFolder;
using facetrix::testing::InstalledFolder;

namespace {

// The number of a process that has ended (reaped at once).
pid_t endedProcess() {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(0);
    ::waitpid(pid, nullptr, 0);
    return pid;
}

// The names of the plain files, or of the folders, in a folder, sorted.
std::vector<std::string> entriesIn(const fs::path& folder, bool folders) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        if (folders ? e.is_directory() : e.is_regular_file()) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}
std::vector<std::string> filesIn(const fs::path& folder) { return entriesIn(folder, false); }

}  // namespace

TEST(TemporaryFiles, NoneOutlivesItsRunAndThoseOfEndedRunsAreRemoved) {
    ASSERT_EQ(installedFolder().goodExit, 0) << "the sample stone's run";
    struct Road {
        const char* sample;  // the main window's road for a round stone, the report window's for an oval
        bool windowed;
    };
    const Road roads[] = {
        {"older_generation.txt", false}, {"oval.txt", false}, {"older_generation.txt", true}, {"oval.txt", true}};
    // Without a runtime folder named, Qt would make one in the temporary folder.
    ::unsetenv("XDG_RUNTIME_DIR");
    const std::string ended = std::to_string(endedProcess());
    const std::string running = std::to_string(::getpid());
    for (const Road& road : roads) {
        SCOPED_TRACE(std::string(road.sample) + (road.windowed ? ", windowed" : ""));
        if (road.windowed && !facetrix::testing::kProgramHasWindows) continue;
        TempFolder at;
        installedFolder().copyTo(at.path());
        std::ofstream(at.path() / "home" / "Test.txt", std::ios::binary)
            << fileBytes(fs::path(FACETRIX_SOURCE_DIR) / "data" / "samples" / road.sample);
        // What a killed run left, and a picture of a run that still goes on.
        const fs::path temporary = at.path() / "tmp";
        fs::create_directories(temporary);
        const std::string stillRunning = "facetrix-report-" + running + "-1-1.bmp";
        for (const std::string& name :
             {"facetrix-report-" + ended + "-1-1.bmp", "facetrix-report-" + ended + "-1-2.bmp",
              "facetrix-export-" + ended + "-1.txt", stillRunning})
            std::ofstream(temporary / name) << "picture";

        const auto result = InstalledFolder::run(at.path(), road.windowed, {"TMPDIR=" + temporary.string()});
        EXPECT_FALSE(result.timedOut);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(filesIn(temporary), std::vector<std::string>{stillRunning});
        EXPECT_EQ(entriesIn(temporary, true), std::vector<std::string>{}) << "no folder stays behind";
    }
}
