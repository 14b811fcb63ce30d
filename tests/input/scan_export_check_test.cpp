// What the road's export check lets through: the samples and the forms a scanner's
// export takes (missing values, quotes, blanks, tabs, per-facet keys, comments), up to the
// size limit, and the agreement of a main value with its measurements. Its refusals are tested through the program (tests/app/hostile_exports_test).
#include "input/scan_export_check.h"

#include "support/temp_folder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace facetrix {
namespace {

const std::filesystem::path kSamples = std::filesystem::path(FACETRIX_SOURCE_DIR) / "data" / "samples";
const std::vector<std::string> kCuttingTypes = {"Brilliant", "Rough", "SemiPolish", "Oval", "Princess"};

std::string sampleText(const char* name) {
    std::ifstream in(kSamples / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The text without the lines of these keys.
std::string withoutKeys(const std::string& text, const std::set<std::string>& keys) {
    std::string out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = std::min(text.find('\n', pos), text.size() - 1) + 1;
        const std::string line = text.substr(pos, end - pos);
        if (!keys.contains(line.substr(0, line.find('=')))) out += line;
        pos = end;
    }
    return out;
}

std::string withValue(std::string text, const std::string& key, const std::string& value) {
    const auto from = text.find("\n" + key + "=") + key.size() + 2;
    return text.replace(from, text.find('\r', from) - from, value);
}

TEST(ScanExportCheck, TakesTheSamplesAndWhatAScannerWrites) {
    for (const auto& sample : std::filesystem::directory_iterator(kSamples)) {
        if (sample.path().extension() != ".txt") continue;
        EXPECT_EQ(scanExportProblem(sample.path(), kCuttingTypes), std::nullopt) << sample.path();
    }

    // The sample round brilliant less the keys the cases write.
    const std::string head =
        withoutKeys(sampleText("older_generation.txt"),
                    {"TABLE_PC", "TABLE_PC_AVG", "CROWN_ANGLE_DEG_MIN", "CRN_PAINTING_DEG_AVG", "KOZIBE_DEG",
                     "FISH_EYE_DEG", "CRN_PAINTING_TEXT_TYPE", "GIRDLE_HEIGHT_METHOD"});
    struct Case {
        const char* name;
        std::string text;
    };
    std::string largest(1, ';');  // a comment line pads the export to the largest size
    largest.append(kLargestScanExport - head.size() - 19, 'x');
    largest += "\r\n" + head + "TABLE_PC=56.30\r\n";
    const Case cases[] = {
        {"missing values", head + "TABLE_PC=56.30\r\nFISH_EYE_DEG=\r\nKOZIBE_DEG=-\r\n"},
        {"a quoted number", head + "TABLE_PC=\"56.30\"\r\n"},
        {"blanks around key and value", head + " TABLE_PC = 56.30 \r\n"},
        {"tabs around key and value", head + "\tTABLE_PC\t=\t\"56.30\"\t\r\n"},
        {"an exponent", head + "TABLE_PC=5.63e1\r\n"},
        {"extremes and means among the sample's per-facet values",
         head + "TABLE_PC=56.30\r\nCROWN_ANGLE_DEG_MIN=34.30\r\nTABLE_PC_AVG=56.30\r\n"},
        {"negative painting and kozibe", head + "TABLE_PC=56.30\r\nCRN_PAINTING_DEG_AVG=-0.35\r\nKOZIBE_DEG=-0.35\r\n"},
        {"text values", head + "TABLE_PC=56.30\r\nCRN_PAINTING_TEXT_TYPE=Painting\r\nGIRDLE_HEIGHT_METHOD=GIA\r\n"},
        {"a comment holding = after a key", head + "TABLE_PC=56.30\r\n;note=kept\r\n"},
        {"a comment after the last key", head + "TABLE_PC=56.30\r\n; measured twice\r\n  ;\r\n"},
        {"blank lines", head + "\r\nTABLE_PC=56.30\r\n\r\n"},
        {"lines before the section", "; written by the scanner\r\nexport\r\n" + head + "TABLE_PC=56.30\r\n"},
        {"a rough export without measurements", "[NumericalParameters]\r\nCUTTING_TYPE=Rough\r\n"},
        {"another shape", "[NumericalParameters]\r\nCUTTING_TYPE=Oval\r\nDIAMETER_MM=6.45\r\n"},
        {"a shape in other letters", withValue(head, "CUTTING_TYPE", "brilliant") + "TABLE_PC=56.30\r\n"},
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

// A main value may differ by 1 from the mean of its facets and from its millimetre value,
// not more; the message names both values.
TEST(ScanExportCheck, AMainValueAgreesWithItsMeasurementsWithinOne) {
    const std::string sample = sampleText("older_generation.txt");  // TABLE_PC_1..4 give 56.295 on average
    struct Case {
        const char* key;
        const char* value;
        const char* problem;  // "" for none
    };
    const Case cases[] = {
        {"TABLE_PC", "57.29", ""},
        {"TABLE_PC", "55.30", ""},
        {"TABLE_PC", "57.31", "gives TABLE_PC=57.31 where its per-facet values TABLE_PC_1 to TABLE_PC_4 give 56.30"},
        {"CROWN_ANGLE_DEG", "33.49", "gives CROWN_ANGLE_DEG=33.49 where its per-facet values"},
        {"TABLE_MM", "3.70", "gives TABLE_PC=56.30 where TABLE_MM=3.70 on DIAMETER_MM=6.450 gives 57.36"},
        {"GIRDLE_NARROW_MM_MIN", "0.2", "gives GIRDLE_NARROW_MIN=1.15 where GIRDLE_NARROW_MM_MIN=0.2"},
        {"PAVILION_DEPTH_MM_3", "3.9",
         "gives PAVILION_DEPTH_PC=43.07 where its per-facet values PAVILION_DEPTH_MM_1 to PAVILION_DEPTH_MM_8 give"},
    };
    TempFolder dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.value);
        const auto problem = scanExportProblem(dir.write("Test.txt", withValue(sample, c.key, c.value)), kCuttingTypes);
        if (!*c.problem) {
            EXPECT_EQ(problem, std::nullopt);
            continue;
        }
        EXPECT_NE(problem.value_or("").find(c.problem), std::string::npos) << problem.value_or("");
        EXPECT_NE(problem.value_or("").find("(the values of one measure agree within 1)"), std::string::npos);
    }
}

}  // namespace
}  // namespace facetrix
