// One copy of the program on a program folder: a second start beside a running one, with
// windows or without, ends at once (exit code 7) naming the folder and the other process,
// and writes nothing; a copy ended by a kill leaves nothing that refuses the next start.
#include "installed_folder.h"
#include "platform/folder_lock.h"
#include "support/background_process.h"
#include "support/temp_folder.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using facetrix::TempFolder;
using facetrix::testing::BackgroundProcess;
using facetrix::testing::installedFolder;
using facetrix::testing::InstalledFolder;

namespace {

constexpr int kFolderInUse = 7;

// The program started on at/home and left running.
BackgroundProcess startOn(const fs::path& at) {
    return BackgroundProcess({FACETRIX_PROGRAM, "--home", (at / "home").string()},
                             {"FACETRIX_SETTINGS=" + (at / "settings.ini").string()});
}

// Waits until the process holds the folder (it takes the lock first thing); false after
// the limit or when it ended.
bool holdsFolder(const BackgroundProcess& program, const fs::path& folder) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < limit) {
        if (facetrix::platform::processHoldingFolder(folder) == program.pid()) return true;
        if (program.ended()) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

// Each entry of the folder with its size and last change, to tell that a run wrote nothing.
std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> entries(const fs::path& folder) {
    std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> found;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        found[e.path().string()] = {e.is_regular_file() ? e.file_size() : 0, e.last_write_time()};
    return found;
}

}  // namespace

TEST(OneCopyPerFolder, ASecondStartIsRefusedAndAKilledCopyLeavesNothingBehind) {
    const InstalledFolder& installed = installedFolder();
    ASSERT_EQ(installed.goodExit, 0);
    TempFolder at;
    installed.copyTo(at.path());
    const fs::path home = at.path() / "home";

    // The first copy is held where it stands, holding the folder.
    BackgroundProcess running = startOn(at.path());
    const pid_t first = running.pid();
    ASSERT_GT(first, 0);
    ASSERT_TRUE(holdsFolder(running, home));
    ASSERT_EQ(::kill(first, SIGSTOP), 0);
    const auto before = entries(home);

    for (const bool windowed : {false, true}) {
        SCOPED_TRACE(windowed ? "with windows" : "without windows");
        const fs::path settings = at.path() / "second.ini";
        const auto second = InstalledFolder::run(at.path(), windowed, {"FACETRIX_SETTINGS=" + settings.string()});
        EXPECT_FALSE(second.timedOut);
        EXPECT_EQ(second.exitCode, kFolderInUse) << second.err;
        EXPECT_NE(second.err.find("The program folder " + home.string() + " is in use"), std::string::npos)
            << second.err;
        EXPECT_NE(second.err.find("process " + std::to_string(first) + " ("), std::string::npos) << second.err;
        EXPECT_NE(second.err.find("--home " + home.string()), std::string::npos) << second.err;
        EXPECT_EQ(second.out, "");
        EXPECT_FALSE(fs::exists(settings));
    }
    EXPECT_EQ(entries(home), before);

    // Killed while it holds the folder: the next start runs.
    ::kill(first, SIGKILL);
    EXPECT_EQ(running.wait(), 128 + SIGKILL);
    EXPECT_EQ(facetrix::platform::processHoldingFolder(home), 0);
    const auto next = InstalledFolder::run(at.path(), false);
    EXPECT_EQ(next.exitCode, 0) << next.err;
    EXPECT_NE(next.out.find("STONE_ID: SAMPLE-001"), std::string::npos) << next.out;
}

TEST(OneCopyPerFolder, CopiesOnTwoFoldersRunSideBySide) {
    const InstalledFolder& installed = installedFolder();
    TempFolder a, b;
    installed.copyTo(a.path());
    installed.copyTo(b.path());
    BackgroundProcess first = startOn(a.path());
    ASSERT_TRUE(holdsFolder(first, a.path() / "home"));
    ASSERT_EQ(::kill(first.pid(), SIGSTOP), 0);
    const auto other = InstalledFolder::run(b.path(), false);
    EXPECT_EQ(other.exitCode, 0) << other.err;
    ::kill(first.pid(), SIGCONT);
    EXPECT_EQ(first.wait(), 0);
}
