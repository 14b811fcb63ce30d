// The GIA data files joined from their two stored parts.

#include <gtest/gtest.h>

#include <fstream>

#include "engines/gia/gia_data_files.h"
#include "platform/fs.h"

namespace facetrix {
namespace {

std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(GiaDataFiles, JoinsThePartsOnlyWhenTheFileIsMissing) {
    const auto dir = std::filesystem::path(::testing::TempDir()) / "gia_data_files";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const platform::ProgramFolder folder(dir, dir);
    std::ofstream(dir / "GIAGrid.dat.part1", std::ios::binary) << "123";
    std::ofstream(dir / "GIAGrid.dat.part2", std::ios::binary) << "45";
    EXPECT_TRUE(joinStoredParts(folder, "GIAGrid.dat"));
    EXPECT_EQ(contents(dir / "GIAGrid.dat"), "12345");

    std::ofstream(dir / "GIAGrid.dat.part2", std::ios::binary) << "99";
    EXPECT_TRUE(joinStoredParts(folder, "GIAGrid.dat"));   // present: left as it is
    EXPECT_EQ(contents(dir / "GIAGrid.dat"), "12345");

    std::ofstream(dir / "GIAGrade.mdb.part1", std::ios::binary) << "ab";
    EXPECT_TRUE(joinStoredParts(folder, "GIAGrade.mdb"));  // second part missing: as far as it got
    EXPECT_EQ(contents(dir / "GIAGrade.mdb"), "ab");
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace facetrix
