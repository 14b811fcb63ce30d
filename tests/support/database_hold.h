// Another program holding a database file while a test acts: a process of its own
// (hold_database) with a read transaction, the write lock, or the write lock and a change
// of the file, kept until release().
#pragma once

#include <filesystem>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace facetrix::testing {

class DatabaseHold {
public:
    enum class Kind { Read, Write, Change };
    // Returns once the other process holds the file; held() is false when it could not.
    DatabaseHold(const std::filesystem::path& file, Kind kind) {
        int toChild[2], fromChild[2];
        if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(toChild[0], 0);
            ::dup2(fromChild[1], 1);
            ::close(toChild[1]);
            ::close(fromChild[0]);
            const char* mode = kind == Kind::Read ? "read" : kind == Kind::Write ? "write" : "change";
            ::execl(FACETRIX_HOLD_DATABASE, FACETRIX_HOLD_DATABASE, file.c_str(), mode, static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(toChild[0]);
        ::close(fromChild[1]);
        input_ = toChild[1];
        char said[8] = {};
        held_ = ::read(fromChild[0], said, 4) == 4 && std::string(said, 4) == "held";
        ::close(fromChild[0]);
    }
    ~DatabaseHold() { release(); }
    DatabaseHold(const DatabaseHold&) = delete;
    DatabaseHold& operator=(const DatabaseHold&) = delete;

    bool held() const { return held_; }
    // The other program commits and ends; returns its exit code (0: its commit went well,
    // 3: it failed).
    int release() {
        if (pid_ <= 0) return code_;
        ::close(input_);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = 0;
        code_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return code_;
    }

private:
    pid_t pid_ = 0;
    int input_ = -1;
    bool held_ = false;
    int code_ = -1;
};

}  // namespace facetrix::testing
