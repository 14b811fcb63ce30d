// Starting hook scripts and external programs with posix_spawn: the arguments go
// to the program as a vector, so nothing from data is ever read by a shell as a
// command line. Background children are reaped by a small waiting thread.

#include "platform/hooks.h"

#include "platform/file_stamp.h"
#include "platform/text_case.h"

#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace facetrix::platform {
namespace {

void waitFor(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
}

bool spawn(const std::vector<std::string>& args, const std::filesystem::path& workingFolder, RunWait wait) {
    if (args.empty()) return false;
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());
    pid_t pid = 0;
    const int rc = ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return false;

    if (wait == RunWait::UntilDone) {
        // The program waits for the child, which may change the files: nothing of them is
        // held meanwhile, and they are looked at anew afterwards.
        passWaits();
        waitFor(pid);
        forgetStamps();
    } else {
        std::thread(waitFor, pid).detach();
    }
    return true;
}

}  // namespace

std::string hookScriptName(std::string_view batName) {
    if (batName.size() >= 4 && equalsIgnoreCase(batName.substr(batName.size() - 4), ".bat")) batName.remove_suffix(4);
    return std::string(batName) + ".sh";
}

std::filesystem::path hookPath(const ProgramFolder& folder, std::string_view batName) {
    return folder.child(hookScriptName(batName));
}

bool hookPresent(const ProgramFolder& folder, std::string_view batName) {
    std::error_code ec;
    return std::filesystem::is_regular_file(hookPath(folder, batName), ec);
}

bool runHook(const ProgramFolder& folder, std::string_view batName, RunWait wait) {
    if (!hookPresent(folder, batName)) return false;
    return spawn({"/bin/sh", hookPath(folder, batName).string()}, folder.path(), wait);
}

bool runHookOrSay(const ProgramFolder& folder, Dialogs& dialogs, std::string_view batName, const std::string& what) {
    if (runHook(folder, batName)) return true;
    dialogs.msgBox({what + " could not be started: \"" + hookScriptName(batName) + "\" is missing beside the program.",
                    MsgBoxButtons::OKOnly, MsgBoxIcon::Information});
    return false;
}

bool runProgram(const std::vector<std::string>& argv, const std::filesystem::path& workingFolder, RunWait wait) {
    return spawn(argv, workingFolder, wait);
}

}  // namespace facetrix::platform
