// Grading with the GIA-family engines leaves their grading databases as installed.

#include "engines/gia/gia_state.h"
#include "gia/gia_test_program.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace facetrix {
namespace {

// Binary mode keeps line ends from being translated, so the strings compare byte for byte. A file
// that cannot be opened reads as an empty string.
std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(GiaFamilyWorkTable, GradingLeavesTheDatabasesByteForByte) {
    test::GiaTestProgram t;
    const char* files[] = {"GIA2006.mdb", "IIDGR2016.mdb"};
    // Taken before either engine is asked for, so a write made while a database is being opened
    // counts too.
    std::vector<std::string> before;
    for (const char* name : files) before.push_back(bytesOf(t.home / name));
    MainGIA& gia = t.program.gia.GIAEngine(t.program);
    MainIIDGR& iidgr = t.program.gia.IIDGREngine(t.program);
    // These round to 55, 56, 59 and 56 again, so the engines also go back to a table % they had
    // left.
    for (const char* table : {"55.2", "56.3", "58.6", "56.3"}) {
        t.param(stone::Table) = table;
        t.grade(gia);
        t.grade(iidgr);
    }
    t.param(stone::Table) = "56.30";
    EXPECT_EQ(t.grade(gia), "GIA-E") << "the work table holds the last table %";
    for (size_t i = 0; i < std::size(files); ++i)
        EXPECT_TRUE(bytesOf(t.home / files[i]) == before[i]) << files[i] << " was written";
}

}  // namespace
}  // namespace facetrix
