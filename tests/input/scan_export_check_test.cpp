// What the road's export check lets through: the samples and the forms a scanner's
// export takes (missing values, quotes, blanks, per-facet keys, comments), up to the
// size limit. Its refusals are tested through the program (tests/app/hostile_exports_test).
#include "input/scan_export_check.h"

#include "support/temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace facetrix {
namespace {

const std::filesystem::path kSamples = std::filesystem::path(FACETRIX_SOURCE_DIR) / "data" / "samples";
const std::vector<std::string> kCuttingTypes = {"Brilliant", "Rough", "SemiPolish", "Oval", "Princess"};

TEST(ScanExportCheck, TakesTheSamplesAndWhatAScannerWrites) {
    for (const auto& sample : std::filesystem::directory_iterator(kSamples)) {
        if (sample.path().extension() != ".txt") continue;
        EXPECT_EQ(scanExportProblem(sample.path(), kCuttingTypes), std::nullopt) << sample.path();
    }

    const std::string head = "[NumericalParameters]\r\nCUTTING_TYPE=Brilliant\r\nDIAMETER_MM=6.45\r\n";
    struct Case {
        const char* name;
        std::string text;
    };
    std::string largest(1, ';');  // a comment line pads the export to the largest size
    largest.append(kLargestScanExport - head.size() - 19, 'x');
    largest += "\r\n" + head + "TABLE_PC=56.30\r\n";
    const Case cases[] = {
        {"missing values", head + "TABLE_PC=\r\nCROWN_ANGLE_DEG=-\r\nPAVILION_ANGLE_DEG=40.80\r\n"},
        {"a quoted number", head + "TABLE_PC=\"56.30\"\r\n"},
        {"blanks around key and value", head + " TABLE_PC = 56.30 \r\n"},
        {"an exponent", head + "TABLE_PC=5.63e1\r\n"},
        {"per-facet values, extremes and means",
         head + "TABLE_PC=56.30\r\nPAVILION_ANGLE_DEG_8=40.90\r\nCROWN_ANGLE_DEG_MIN=34.30\r\nTABLE_PC_AVG=56.30\r\n"},
        {"negative painting and kozibe", head + "TABLE_PC=56.30\r\nCRN_PAINTING_DEG_AVG=-0.35\r\nKOZIBE_DEG=-0.35\r\n"},
        {"text values", head + "TABLE_PC=56.30\r\nCRN_PAINTING_TEXT_TYPE=Painting\r\nGIRDLE_HEIGHT_METHOD=GIA\r\n"},
        {"a comment holding = after a key", head + "TABLE_PC=56.30\r\n;note=kept\r\n"},
        {"blank lines", head + "\r\nTABLE_PC=56.30\r\n\r\n"},
        {"lines before the section", "; written by the scanner\r\nexport\r\n" + head + "TABLE_PC=56.30\r\n"},
        {"a rough export without measurements", "[NumericalParameters]\r\nCUTTING_TYPE=Rough\r\n"},
        {"another shape", "[NumericalParameters]\r\nCUTTING_TYPE=Oval\r\nDIAMETER_MM=6.45\r\n"},
        {"a shape in other letters",
         "[NumericalParameters]\r\nCUTTING_TYPE=brilliant\r\nDIAMETER_MM=6.45\r\nTABLE_PC=56.30\r\n"},
        {"an export of the largest size", largest},
    };
    TempFolder dir;
    for (const Case& c : cases) {
        const auto file = dir.write("Test.txt", c.text);
        EXPECT_EQ(scanExportProblem(file, kCuttingTypes), std::nullopt) << c.name;
    }
    // One byte more is too large.
    const auto file = dir.write("Test.txt", "x" + largest);
    EXPECT_NE(scanExportProblem(file, kCuttingTypes).value_or("").find("is too large"), std::string::npos);
}

}  // namespace
}  // namespace facetrix
