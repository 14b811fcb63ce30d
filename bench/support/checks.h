// What a benchmark claims to time must be what it ran: a set-up that is not what it
// should be, or work that did not happen, ends the whole run with a message and exit
// code 1, so no figure is ever taken of something else.
#pragma once

#include "platform/program_end.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace facetrix::bench {

[[noreturn]] inline void fail(const std::string& what) {
    std::fflush(stdout);
    std::fprintf(stderr, "benchmark failed: %s\n", what.c_str());
    std::exit(1);
}

inline void require(bool ok, const std::string& what) {
    if (!ok) fail(what);
}

// Runs a set-up step; a failure or an end of the program in it fails the benchmark.
template <typename Step>
void setUp(const char* what, Step&& step) {
    try {
        step();
    } catch (const ProgramEnd&) {
        fail(std::string(what) + ": the program ended");
    } catch (const std::exception& e) {
        fail(std::string(what) + ": " + e.what());
    }
}

// Removes the file or folder, with everything in it, when the process exits (a failed
// check exits too). The list lives to the end of the process, so that the removal never
// reads a destroyed name.
inline void removeAtExit(const std::filesystem::path& path) {
    static std::vector<std::filesystem::path>* const paths = [] {
        std::atexit([] {
            std::error_code ignored;
            for (const auto& p : *paths) std::filesystem::remove_all(p, ignored);
        });
        return new std::vector<std::filesystem::path>;
    }();
    paths->push_back(path);
}

}  // namespace facetrix::bench
