// The scan export's numbers as the GIA-family engines read them: one reading per object,
// keys without regard to case, the first of equal keys, 0 for what is missing; a stone
// opened from a stone file gives its own values alone.
#include "engines/gia/export_values.h"

#include "input/input_state.h"
#include "support/temp_program.h"

#include <gtest/gtest.h>

namespace facetrix {
namespace {

TEST(ExportValues, ReadsTheNumericalSectionOfTheWorkingExport) {
    TempProgram t;
    EXPECT_EQ(ExportValues(t.program)("TABLE_MM_MIN"), 0) << "no export";
    t.write("test.TXT",
            "[Other]\r\nTABLE_MM_MIN=9\r\n[NumericalParameters]\r\nTable_mm_min = 3.25mm\r\n"
            "TABLE_MM_MIN=4\r\nEMPTY=\r\nLONG=" +
                std::string(254, '1') + "9\r\n");
    const ExportValues values(t.program);
    struct Case {
        const char* key;
        double expected;
    };
    const Case cases[] = {
        {"TABLE_MM_MIN", 3.25}, {"table_mm_min", 3.25}, {"EMPTY", 0}, {"MISSING", 0}, {"LONG", 1.1111111111111111e253}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(values(c.key), c.expected) << c.key;
    EXPECT_TRUE(values.has("EMPTY"));
    EXPECT_FALSE(values.has("MISSING"));

    // An object keeps its reading; a new one reads the file as it is now.
    t.write("test.TXT", "[NumericalParameters]\r\nTABLE_MM_MIN=7\r\n");
    EXPECT_EQ(values("TABLE_MM_MIN"), 3.25);
    EXPECT_EQ(ExportValues(t.program)("TABLE_MM_MIN"), 7);
}

TEST(ExportValues, AStoneOpenedFromAStoneFileGivesItsOwnValuesAlone) {
    TempProgram t;
    t.write("Test.txt", "[NumericalParameters]\r\nTABLE_PC=56.3\r\nTABLE_PC_MIN=56.1\r\n");
    auto& input = t.program.input;
    input.GiaSetsOfStone = false;
    input.StoneParams[stone::Table] = "68";
    input.StoneParams[stone::GirdleBezelMax] = "-";
    const ExportValues values(t.program);
    EXPECT_EQ(values("TABLE_PC"), 68);
    EXPECT_TRUE(values.has("table_pc"));
    EXPECT_FALSE(values.has("TABLE_PC_MIN")) << "the export's, another stone's";
    EXPECT_EQ(values("TABLE_PC_MIN"), 0);
    EXPECT_FALSE(values.has("GIRDLE_WIDE_BEZEL_MAX")) << "a value the file lacks";
}

}  // namespace
}  // namespace facetrix
