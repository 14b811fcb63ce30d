// A program started in the background and left running while the test acts, its output
// going nowhere; ended with the test (its process group killed) when it still runs.
#pragma once

#include <fcntl.h>
#include <functional>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace facetrix::testing {

class BackgroundProcess {
public:
    // environment: "NAME=value" added to the test's own; inChild runs in the child before
    // the program starts.
    BackgroundProcess(const std::vector<std::string>& args, const std::vector<std::string>& environment = {},
                      const std::function<void()>& inChild = {}) {
        pid_ = ::fork();
        if (pid_ != 0) return;
        const int nowhere = ::open("/dev/null", O_RDWR);
        ::dup2(nowhere, 0);
        ::dup2(nowhere, 1);
        ::dup2(nowhere, 2);
        ::setpgid(0, 0);  // its own children end with it
        for (const auto& e : environment) ::putenv(const_cast<char*>(e.c_str()));
        if (inChild) inChild();
        std::vector<char*> argv;
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    ~BackgroundProcess() {
        if (pid_ <= 0) return;
        ::kill(-pid_, SIGKILL);
        ::kill(pid_, SIGKILL);
        wait();
    }
    BackgroundProcess(const BackgroundProcess&) = delete;
    BackgroundProcess& operator=(const BackgroundProcess&) = delete;

    pid_t pid() const { return pid_; }
    // Waits for its end: its exit code, 128 + the signal that ended it; -1 when it was
    // waited for already.
    int wait() {
        int status = 0;
        if (pid_ <= 0 || ::waitpid(pid_, &status, 0) != pid_) return -1;
        pid_ = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    // Whether it has ended, without waiting for it (it is left to wait()).
    bool ended() const {
        siginfo_t info{};
        return pid_ <= 0 || (::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
                             info.si_pid == pid_);
    }

private:
    pid_t pid_ = -1;
};

}  // namespace facetrix::testing
