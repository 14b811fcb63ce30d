// The units behind the parameter boxes.
#include "input/stone_params.h"

#include <gtest/gtest.h>

namespace facetrix {
namespace {

// Lets SymbolSet fill an empty vector and compares the result, position by position, with a table
// of unit texts.
TEST(SymbolSet, FillsTheUnitOfEveryBox) {
    std::vector<std::string> units;
    SymbolSet(units);
    ASSERT_EQ(units.size(), 54u);
    const std::string mm = " mm", pc = " %", deg = " \u00B0", ct = " Ct.";
    // Units include their leading space. A box without a unit holds an empty text instead of being
    // left out, which keeps positions equal to box numbers.
    const std::string expected[54] = {
        "", mm, pc, mm, deg, pc,  mm,  deg, pc, mm,  // 0-9
        pc, pc, pc, mm, pc,  mm,  pc,  mm,  pc, mm,  // 10-19
        pc, mm, pc, mm, pc,  mm,  pc,  mm,  pc, mm,  // 20-29
        pc, pc, mm, pc, mm,  pc,  "",  mm,  pc, ct,  // 30-39
        ct, pc, mm, pc, "",  deg, deg, "",  "", "",  // 40-49
        "", mm, "", "",                              // 50-53
    };
    for (int i = 0; i < 54; ++i) EXPECT_EQ(units[i], expected[i]) << "box " << i;
}

}  // namespace
}  // namespace facetrix
