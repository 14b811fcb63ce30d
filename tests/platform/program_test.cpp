// A fresh Program on a temporary folder, and the clock and process list it reads.

#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/fs.h"
#include "platform/processes.h"
#include "platform/settings.h"
#include "support/temp_program.h"
#include "support/test_clock.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace facetrix {
namespace {

TEST(TempProgram, GivesAProgramOfItsOwn) {
    // Declared outside the block so that the path is still known after the TempProgram is
    // destroyed, when the folder must be gone.
    std::filesystem::path root;
    {
        TempProgram t;
        root = t.root.path();
        t.write("Test.txt", "[NumericalParameters]\r\n");
        // Written as "Test.txt" and asked for in capitals: the lookup ignores case.
        EXPECT_TRUE(t.program.folder.present("TEST.TXT"));
        EXPECT_EQ(t.drive(), root / "drive");

        t.program.settings.set("SOFTWARE\\Brillora\\Settings", "AGSPath", t.home().string());
        EXPECT_EQ(t.program.settings.file(), root / "settings.ini");
        // A second store opened on the same file proves that the value reached the disk, not just
        // the first store's memory.
        EXPECT_EQ(platform::SettingsStore(root / "settings.ini").get("SOFTWARE\\Brillora\\Settings", "AGSPath"),
                  t.home().string());

        t.program.dialogs().msgBox({.prompt = "hello"});
        EXPECT_EQ(t.dialogs.prompts(), std::vector<std::string>{"hello"});
        t.clock.advance(61);
        // From minute 30 with under 59 seconds gone, 61 seconds lead to minute 31.
        EXPECT_EQ(t.program.clock().now().minute, 31);
    }
    EXPECT_FALSE(std::filesystem::exists(root));
}

TEST(Clock, TestClockMovesAcrossDayAndYear) {
    platform::TestClock clock({2023, 12, 31, 23, 59, 30});
    clock.advance(45.5);
    // 23:59:30 plus 45.5 seconds is 00:00:15.5 on the next day; now() shows whole seconds, while
    // secondsSinceStart() keeps the half.
    EXPECT_EQ(clock.now(), (platform::DateTime{2024, 1, 1, 0, 0, 15}));
    EXPECT_DOUBLE_EQ(clock.secondsSinceStart(), 45.5);

    platform::SystemClock system;
    const auto now = system.now();
    // The real time can't be known beforehand, so only lower bounds are checked.
    EXPECT_GE(now.year, 2024);
    EXPECT_GE(system.secondsSinceStart(), 0.0);
}

TEST(Processes, ListTheRunningProgramFiles) {
    const auto files = platform::runningProgramFiles();
    // The test looks for its own program, which is sure to be running; the binary must therefore
    // keep the name test_platform.
    const auto self = platform::ProgramFolder::executableFolder() / "test_platform";
    EXPECT_NE(std::find(files.begin(), files.end(), self.string()), files.end());
}

}  // namespace
}  // namespace facetrix
