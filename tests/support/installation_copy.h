// A program folder laid out from the built installation (FACETRIX_BUILT_HOME), for the
// tests and benchmarks that run the program on the installed files.
#pragma once

#include "engines/gia/gia_data_files.h"
#include "engines/gia/gia_grid.h"

#include <filesystem>
#include <stdexcept>
#include <string>

namespace facetrix::testing {

// The installation as shipped, copied into dir: every file and folder of the built one
// but the executable and the stored parts of the GIA data files (the program joins those
// at its first start).
inline void copyInstallation(const std::filesystem::path& dir) {
    namespace fs = std::filesystem;
    fs::create_directories(dir);
    for (const auto& e : fs::directory_iterator(FACETRIX_BUILT_HOME)) {
        const auto name = e.path().filename().string();
        if (name.find(".part") == std::string::npos && name != "facetrix")
            fs::copy(e.path(), dir / name, fs::copy_options::recursive);
    }
}

// The installation as after its first start: copied, with the GIA grid and grade
// database whole (joined from their stored parts where the build left only those).
// std::runtime_error when the grid is not whole.
inline void makeInstalledHome(const std::filesystem::path& dir) {
    namespace fs = std::filesystem;
    const fs::path built = FACETRIX_BUILT_HOME;
    copyInstallation(dir);
    for (const std::string name : {kGiaGridFileName, kGiaGradeDatabaseName}) {
        if (fs::exists(built / name)) continue;  // installed whole, copied above
        joinGiaParts(built / (name + kStoredPartSuffix1), built / (name + kStoredPartSuffix2), dir / name);
    }
    if (fs::file_size(dir / kGiaGridFileName) != static_cast<std::uintmax_t>(kGiaGridSize))
        throw std::runtime_error("the GIA grid is not whole in " + dir.string());
}

// A fresh copy of an installed folder; the grid, which a run only reads, is linked.
inline void copyInstalledHome(const std::filesystem::path& from, const std::filesystem::path& to) {
    namespace fs = std::filesystem;
    fs::remove_all(to);
    fs::create_directories(to);
    for (const auto& e : fs::directory_iterator(from)) {
        if (e.path().filename() == kGiaGridFileName)
            fs::create_hard_link(e.path(), to / e.path().filename());
        else
            fs::copy(e.path(), to / e.path().filename(), fs::copy_options::recursive);
    }
}

}  // namespace facetrix::testing
