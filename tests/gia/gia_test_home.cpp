// A temporary program folder for the GIA tests, a copy of the program folder that
// the build lays out.

#include "gia/gia_test_home.h"

#include "engines/gia/gia_grid.h"

#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace facetrix::test {
namespace {

// Every folder made here is removed when the test program ends.
struct Folders {
    int counter = 0;
    // The process id keeps test programs that run at the same time out of each other's folders.
    fs::path root = fs::temp_directory_path() / ("facetrix-gia-" + std::to_string(::getpid()));
    ~Folders() {
        // The overload with an error code reports failure without throwing, since an exception
        // leaving a destructor would end the program.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
};

fs::path newFolder() {
    // Made at the first call and destroyed at program exit, which is when the whole root is
    // removed.
    static Folders folders;
    const fs::path dir = folders.root / std::to_string(folders.counter++);
    // An ended process with the same id may have left files here, and copy_file fails on a file
    // that exists.
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

}  // namespace

const fs::path& giaHome() {
    static const fs::path home = [] {
        const fs::path built = FACETRIX_BUILT_HOME;
        const fs::path dir = newFolder();
        for (const auto& entry : fs::directory_iterator(built)) {
            const std::string name = entry.path().filename().string();
            if (!entry.is_regular_file() || name == "facetrix") continue;
            fs::copy_file(entry.path(), dir / name);
        }
        return dir;
    }();
    return home;
}

fs::path freshGiaHome() {
    const fs::path dir = newFolder();
    for (const auto& entry : fs::directory_iterator(giaHome())) {
        // A test that writes through this link changes the shared grid for every other test.
        if (entry.path().filename() == kGiaGridFileName)
            fs::create_symlink(entry.path(), dir / kGiaGridFileName);
        else
            fs::copy_file(entry.path(), dir / entry.path().filename());
    }
    return dir;
}

void writeSparseGrid(const fs::path& file, long long offset, char cell) {
    { std::ofstream out(file, std::ios::binary | std::ios::trunc); }
    fs::resize_file(file, static_cast<std::uintmax_t>(kGiaGridSize));
    // Opening for input as well keeps the size just set; output alone would cut the file to
    // nothing.
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(offset);
    out.put(cell);
}

}  // namespace facetrix::test
