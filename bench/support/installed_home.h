// A program folder as installed after its first start: the built installation data with
// the GIA grid and grade database whole (joined from their stored parts where the build
// left only those); a grid that is not whole fails the benchmark.
#pragma once

#include "engines/gia/gia_grid.h"
#include "support/checks.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace facetrix::bench {

inline void makeInstalledHome(const std::filesystem::path& dir) {
    namespace fs = std::filesystem;
    const fs::path built = FACETRIX_BUILT_HOME;
    fs::create_directories(dir);
    for (const auto& e : fs::directory_iterator(built)) {
        const auto name = e.path().filename().string();
        if (name.find(".part") == std::string::npos && name != "facetrix")
            fs::copy(e.path(), dir / name, fs::copy_options::recursive);
    }
    for (const char* name : {kGiaGridFileName, kGiaGradeDatabaseName}) {
        if (fs::exists(built / name)) continue;  // installed whole, copied above
        std::ofstream out(dir / name, std::ios::binary);
        for (const char* suffix : {kStoredPartSuffix1, kStoredPartSuffix2}) {
            std::ifstream part(built / (std::string(name) + suffix), std::ios::binary);
            if (part.peek() != std::char_traits<char>::eof()) out << part.rdbuf();
        }
    }
    require(fs::file_size(dir / kGiaGridFileName) == static_cast<std::uintmax_t>(kGiaGridSize),
            "the GIA grid is not whole in " + dir.string());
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

}  // namespace facetrix::bench
