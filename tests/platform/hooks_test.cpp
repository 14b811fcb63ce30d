// Hook scripts beside the program and external programs started without a shell.

#include "platform/hooks.h"

#include "support/temp_folder.h"
#include "vb/failure.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <thread>

namespace facetrix::platform {
namespace {

// Waits for a file a background process writes; gives up after a generous while.
bool appears(const std::filesystem::path& file) {
    // At most 2000 waits of 10 ms, about 20 seconds; a file that is there ends the loop at once.
    for (int i = 0; i < 2000 && !std::filesystem::exists(file); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Looks once more, so that a file that came during the last wait still counts.
    return std::filesystem::exists(file);
}

// The extension is cut off in any case and ".sh" put in its place; a name without one, such as
// "clean", just gains it.
TEST(Hooks, NameTheShellScriptOfTheBatchFile) {
    struct Case {
        const char* bat;
        const char* script;
    };
    const Case cases[] = {
        {"Report.bat", "Report.sh"},
        {"QR_code_3.BAT", "QR_code_3.sh"},
        {"clean", "clean.sh"},
    };
    for (const auto& c : cases) EXPECT_EQ(hookScriptName(c.bat), c.script) << c.bat;
}

TEST(Hooks, RunsAPresentHookInTheProgramFolder) {
    TempFolder dir;
    const ProgramFolder folder(dir.path());
    // The name derived from Report.bat is Report.sh, so this spelling is found only without regard
    // to case.
    dir.write("REPORT.SH", "pwd > ran.txt\n");
    EXPECT_TRUE(hookPresent(folder, "Report.bat"));
    EXPECT_TRUE(runHook(folder, "Report.bat", RunWait::UntilDone));
    // The hook's working directory must be the program folder: both the relative ran.txt and the
    // output of pwd depend on it.
    EXPECT_EQ(dir.read("ran.txt"), dir.path().string() + "\n");

    dir.write("clean.sh", "sleep 0.1; echo done > cleaned.txt\n");
    // Without UntilDone the call may return before the script ends, so the result is waited for.
    EXPECT_TRUE(runHook(folder, "clean.bat"));
    EXPECT_TRUE(appears(dir.path() / "cleaned.txt"));
}

TEST(Hooks, AnAbsentHookDoesNotRun) {
    TempFolder dir;
    const ProgramFolder folder(dir.path());
    // The batch file itself does not count as a hook.
    dir.write("User_end.bat", "echo not a shell script\n");
    EXPECT_FALSE(hookPresent(folder, "User_end.bat"));
    EXPECT_FALSE(runHook(folder, "User_end.bat", RunWait::UntilDone));
    EXPECT_THROW(hookPresent(folder, "../elsewhere.bat"), vb::Failure);
}

TEST(Hooks, ProgramArgumentsReachTheProgramUnread) {
    TempFolder dir;
    // The "sh" after the script becomes $0; the three after it are "$@", which printf writes with
    // a bar behind each.
    const std::vector<std::string> argv = {"/bin/sh",        "-c", "printf '%s|' \"$@\" > args.txt", "sh", "a;b",
                                           "$(touch pwned)", "c d"};
    EXPECT_TRUE(runProgram(argv, dir.path(), RunWait::UntilDone));
    EXPECT_EQ(dir.read("args.txt"), "a;b|$(touch pwned)|c d|");
    // Had a shell read the argument, touch would have made this file.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "pwned"));

    // A program that cannot be found, a missing working folder and an empty argument list all give
    // false without throwing.
    EXPECT_FALSE(runProgram({"facetrix-no-such-program"}, dir.path(), RunWait::UntilDone));
    EXPECT_FALSE(runProgram({"/bin/sh", "-c", "true"}, dir.path() / "missing", RunWait::UntilDone));
    EXPECT_FALSE(runProgram({}, dir.path()));
}

}  // namespace
}  // namespace facetrix::platform
