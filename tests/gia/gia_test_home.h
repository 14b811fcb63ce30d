// A temporary program folder for the GIA tests: the installation data of the built
// program folder, the GIA grid and grade database among them.
#pragma once

#include <filesystem>
#include <string>

namespace facetrix::test {

// The folder is made once per test program and shared; tests that change files in
// it make their own copy with freshGiaHome().
const std::filesystem::path& giaHome();
// A new folder holding the same files (the grid as a link to the shared one).
std::filesystem::path freshGiaHome();
// A grid file of the full size whose cells all hold the byte 0 (no grade) except the given
// one; the file is sparse, so it costs nothing on disk.
void writeSparseGrid(const std::filesystem::path& file, long long offset, char cell);

}  // namespace facetrix::test
