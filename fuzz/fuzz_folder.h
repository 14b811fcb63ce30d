// The working folder of a fuzz target: in memory (/dev/shm) where there is one, so that
// the files and databases each input writes cost no disk syncs; removed at exit.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace facetrix::fuzzing {

inline const std::filesystem::path& fuzzFolder(const char* name) {
    // Never destroyed: the removal at exit runs after the static objects' destructors, and
    // must still find the folder's name.
    static const std::filesystem::path* const folder = [name] {
        std::error_code ec;
        const std::filesystem::path shm = "/dev/shm";
        const auto base = std::filesystem::is_directory(shm, ec) ? shm : std::filesystem::temp_directory_path();
        auto* made =
            new std::filesystem::path(base / ("facetrix-fuzz-" + std::string(name) + "-" + std::to_string(::getpid())));
        std::filesystem::create_directories(*made);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(fuzzFolder(""), ignored);
        });
        return made;
    }();
    return *folder;
}

}  // namespace facetrix::fuzzing
