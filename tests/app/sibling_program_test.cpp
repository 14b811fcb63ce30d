#include "app/sibling_program.h"

#include "app_home.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace facetrix;
using facetrix::testing::AppHome;

TEST(SiblingProgram, RecordsWhetherTheSiblingRunsFromItsFolder) {
    struct Case {
        const char* agsPath;  // nullptr: never written
        std::vector<std::string> running;
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {"/opt/tarvo", {"/usr/bin/bash", "/opt/tarvo/YK08.exe", "/usr/bin/top"}, "", "1"},
        {"/opt/tarvo", {"/usr/bin/bash", "/OPT/Tarvo/yk08.EXE"}, "", "1"},  // letter case aside
        {"/opt/tarvo", {"/usr/bin/bash", "/srv/other/YK08.exe"}, "", "0"},  // another folder
        {nullptr, {"/usr/bin/bash", "/opt/tarvo/YK08.exe"}, "", "0"},       // first start
        {"/opt/tarvo", {"/usr/bin/bash"}, "1", "0"},                        // ended meanwhile
        {"/opt/tarvo", {}, "1", "1"},                                       // no list: unchanged
    };
    for (const auto& c : cases) {
        AppHome t(false);
        if (c.agsPath) t.setSetting("SOFTWARE\\Brillora\\Settings", "AGSPath", c.agsPath);
        if (*c.before) t.setSetting("SOFTWARE\\Brillora\\Settings", "R7xRun", c.before);
        SetR7ProcessStatus::SetProcessStatus(t.program, c.running);
        EXPECT_EQ(t.setting("SOFTWARE\\Brillora\\Settings", "R7xRun"), c.after)
            << (c.agsPath ? c.agsPath : "(none)") << " " << c.running.size();
    }
}

// Through the running processes: a copy of a real program runs as "yk08.EXE" from a
// folder that "AGSPath" names in another letter case.
TEST(SiblingProgram, FindsTheRunningSiblingAndSparesTheWalkWhereItsFileIsAbsent) {
    AppHome t(false);
    const auto folder = t.home() / "Tarvo";
    std::filesystem::create_directories(folder);
    const auto sibling = folder / "yk08.EXE";
    std::filesystem::copy_file("/bin/sleep", sibling);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::execl(sibling.c_str(), "yk08.EXE", "30", nullptr);
        ::_exit(127);
    }
    ASSERT_GT(pid, 0);
    // The child runs the copy once its exec is done: its program file then names it.
    const auto exe = "/proc/" + std::to_string(pid) + "/exe";
    std::error_code unread;
    for (int i = 0; i < 500 && std::filesystem::read_symlink(exe, unread) != sibling; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const auto status = [&](const std::filesystem::path& agsPath, const char* before) {
        t.setSetting("SOFTWARE\\Brillora\\Settings", "AGSPath", agsPath.c_str());
        t.setSetting("SOFTWARE\\Brillora\\Settings", "R7xRun", before);
        SetR7ProcessStatus::SetProcessStatus(t.program);
        return t.setting("SOFTWARE\\Brillora\\Settings", "R7xRun");
    };
    EXPECT_EQ(status(t.home() / "TARVO", "0"), "1");
    EXPECT_EQ(status(t.home() / "Other", "1"), "0");  // no such file there
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    EXPECT_EQ(status(t.home() / "TARVO", "1"), "0");  // the file is there, nothing runs it
    std::filesystem::remove(sibling);
    EXPECT_EQ(status(t.home() / "Tarvo", "1"), "0");
}
