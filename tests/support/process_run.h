// Runs a program as a process, as a user or a script would: arguments, extra
// environment, no input, its output and error text kept, killed after a time limit.
#pragma once

#include "support/temp_folder.h"

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <iterator>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace facetrix::testing {

struct ProcessResult {
    int exitCode = -1;      // the exit code; 128 + the signal for a process killed by one
    bool timedOut = false;  // still running at the limit, then killed
    std::string out, err;
};

// inChild runs in the child before the program starts (e.g. to become another user); the
// child ends with 126 when it returns false.
inline ProcessResult runProcess(const std::vector<std::string>& args, const std::vector<std::string>& environment,
                                std::chrono::seconds limit, const std::function<bool()>& inChild = {}) {
    TempFolder files;
    const auto outFile = files.path() / "out", errFile = files.path() / "err";
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int in = ::open("/dev/null", O_RDONLY);
        const int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(in, 0);
        ::dup2(out, 1);
        ::dup2(err, 2);
        ::setpgid(0, 0);  // the program's own children are killed with it
        for (const auto& e : environment) ::putenv(const_cast<char*>(e.c_str()));
        if (inChild && !inChild()) ::_exit(126);
        std::vector<char*> argv;
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ProcessResult result;
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            result.timedOut = true;
            ::kill(-pid, SIGKILL);
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.out = files.read("out");
    result.err = files.read("err");
    return result;
}

}  // namespace facetrix::testing
