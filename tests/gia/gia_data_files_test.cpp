// The GIA data files made whole from their two stored parts.

#include "engines/gia/gia_data_files.h"

#include "platform/fs.h"
#include "support/temp_folder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <optional>

namespace facetrix {
namespace {

namespace fs = std::filesystem;

// Lays out each mix of stored parts and joined file in a scratch folder, runs joinStoredParts
// there and compares its return value, the file's bytes and the folder's listing with the row.
// Reading and writing are in binary mode, so the byte counts that decide between keeping and
// joining stay exact.
std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(GiaDataFiles, JoinsAMissingOrShortFileAndKeepsAWholeOne) {
    struct Case {
        const char* what;
        std::optional<std::string> first, second, before;
        bool whole;
        std::optional<std::string> after;
    };
    // Length decides, not content: "abcde" has the 3 + 2 bytes of its parts and is kept, while 3
    // or 7 bytes give way to "12345". With a part missing, a present file stays at whatever length
    // and the result is true.
    const Case cases[] = {
        {"missing: joined", "123", "45", std::nullopt, true, "12345"},
        {"whole: kept", "123", "45", "abcde", true, "abcde"},
        {"cut short: joined anew", "123", "45", "123", true, "12345"},
        {"longer than its parts: joined anew", "123", "45", "1234567", true, "12345"},
        {"a part missing, no file: none made", "123", std::nullopt, std::nullopt, false, std::nullopt},
        {"a part missing, file present: kept", std::nullopt, "45", "123", true, "123"},
        {"no parts: the file as it is", std::nullopt, std::nullopt, "xyz", true, "xyz"},
    };
    const TempFolder temp;
    const fs::path dir = temp.path() / "gia_data_files";
    for (const Case& c : cases) {
        // A part left by the row before would turn a missing-part row into one that can be joined.
        fs::remove_all(dir);
        fs::create_directories(dir);
        const platform::ProgramFolder folder(dir, dir);
        // An empty optional writes no file, which is not the same as a part of 0 bytes. Each
        // temporary stream closes at the end of its statement, so the bytes are on disk before the
        // join.
        if (c.first) std::ofstream(dir / "GIAGrid.dat.part1", std::ios::binary) << *c.first;
        if (c.second) std::ofstream(dir / "GIAGrid.dat.part2", std::ios::binary) << *c.second;
        if (c.before) std::ofstream(dir / "GIAGrid.dat", std::ios::binary) << *c.before;
        EXPECT_EQ(joinStoredParts(folder, "GIAGrid.dat"), c.whole) << c.what;
        EXPECT_EQ(fs::exists(dir / "GIAGrid.dat"), c.after.has_value()) << c.what;
        if (c.after) {
            EXPECT_EQ(contents(dir / "GIAGrid.dat"), *c.after) << c.what;
        }
        // Nothing half-written left: the parts and the file only.
        for (const auto& e : fs::directory_iterator(dir))
            EXPECT_TRUE(e.path().filename().string().starts_with("GIAGrid.dat.part") ||
                        e.path().filename() == "GIAGrid.dat")
                << c.what << ": " << e.path();
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace facetrix
