// The scan export's numbers as the GIA-family engines read them: one reading per object,
// keys without regard to case, the first of equal keys, 0 for what is missing.
#include "engines/gia/export_values.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace facetrix {
namespace {

TEST(ExportValues, ReadsTheNumericalSectionOfTheWorkingExport) {
    TempFolder folder;
    EXPECT_EQ(ExportValues(folder.path())("TABLE_MM_MIN"), 0) << "no export";
    folder.write("test.TXT",
                 "[Other]\r\nTABLE_MM_MIN=9\r\n[NumericalParameters]\r\nTable_mm_min = 3.25mm\r\n"
                 "TABLE_MM_MIN=4\r\nEMPTY=\r\nLONG=" +
                     std::string(254, '1') + "9\r\n");
    const ExportValues values(folder.path());
    struct Case {
        const char* key;
        double expected;
    };
    const Case cases[] = {
        {"TABLE_MM_MIN", 3.25}, {"table_mm_min", 3.25}, {"EMPTY", 0}, {"MISSING", 0}, {"LONG", 1.1111111111111111e253}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(values(c.key), c.expected) << c.key;

    // An object keeps its reading; a new one reads the file as it is now.
    folder.write("test.TXT", "[NumericalParameters]\r\nTABLE_MM_MIN=7\r\n");
    EXPECT_EQ(values("TABLE_MM_MIN"), 3.25);
    EXPECT_EQ(ExportValues(folder.path())("TABLE_MM_MIN"), 7);
}

}  // namespace
}  // namespace facetrix
