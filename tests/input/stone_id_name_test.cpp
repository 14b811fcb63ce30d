// Cutting the stone id and measure number back out of an archived file's name.
#include "input/stone_id_name.h"

#include <gtest/gtest.h>

namespace facetrix {
namespace {

// Runs a table of names and rules through cutStoneIdentity, which returns an optional: absent for
// a name that cannot be cut, otherwise the id, the number and both joined again with separators
// and extension. Each case builds its own rule, so no row depends on another.
TEST(CutStoneIdentity, CutsByTheArchiveFolderLength) {
    struct Case {
        const char* name;
        const char* folder;
        const char* s1;
        const char* s2;
        const char* x;
        bool found;
        const char* id;
        const char* n;
        const char* withCounter;
    };
    // In the second row the two folders differ but are both 10 characters long, so the cut still
    // lands on AB12_3-.txt. With an empty second separator the number comes out empty, and the
    // joined name is AB12_.txt, without the 3.
    const Case cases[] = {
        {"D:\\Archive\\AB12_3-.txt", "D:\\Archive", "_", "-", ".txt", true, "AB12", "3", "AB12_3-.txt"},
        {"/tmp/other/AB12_3-.txt", "/home/arch", "_", "-", ".txt", true, "AB12", "3", "AB12_3-.txt"},
        {"D:\\Archive\\AB12_3.txt", "D:\\Archive", "_", "", ".txt", true, "AB12", "", "AB12_.txt"},
        {"D:\\Archive\\AB12-3.txt", "D:\\Archive", "_", "-", ".txt", false, "", "", ""},
        {"D:\\Archive\\AB12_3.txt", "D:\\Archive", "", "-", ".txt", false, "", "", ""},
        {"D:\\Archive\\AB12_3.txt", "D:\\Archive", "_", "-", ".txt", false, "", "", ""},
        {"D:\\A", "D:\\Archive", "_", "-", ".txt", false, "", "", ""},
    };
    for (const auto& c : cases) {
        const StoneExportRule rule{c.x, "Test.txt", c.folder, c.s1, c.s2};
        const auto cut = cutStoneIdentity(c.name, rule);
        ASSERT_EQ(cut.has_value(), c.found) << c.name;
        if (!cut) continue;
        EXPECT_EQ(cut->StoneId, c.id) << c.name;
        EXPECT_EQ(cut->StoneIdCounter, c.n) << c.name;
        EXPECT_EQ(cut->StoneIdWithCounter, c.withCounter) << c.name;
    }
}

}  // namespace
}  // namespace facetrix
