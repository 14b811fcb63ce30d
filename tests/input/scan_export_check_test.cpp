// What the road's export check lets through: the samples and the forms a scanner's
// export takes (missing values, quotes, blanks, tabs, per-facet keys, comments), up to the
// size limit, the agreement of a main value with its measurements, the spellings of a
// number, and README's list of the keys a round brilliant needs. Its refusals are tested
// through the program too (tests/app/hostile_exports_test).
#include "input/scan_export_check.h"

#include "support/readme_keys.h"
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

using testing::between;
using testing::namedKeys;
using testing::readmeBetween;

// Builds export texts, writes each to a file in a temporary folder and hands its path to
// scanExportProblem, which answers nullopt for an export it takes and a message for one it
// refuses. Most texts start from the sample older_generation.txt, thinned out by withoutKeys or
// changed by withValue, so that a case departs from a good export in the point it tests. Refusals
// are matched by a part of their message. One test also reads the numbers the check hands back,
// and the last compares the required keys with README's list.
const std::filesystem::path kSamples = std::filesystem::path(FACETRIX_SOURCE_DIR) / "data" / "samples";
// The shapes the check is told to know. Letter case does not count in the match: the case with
// CUTTING_TYPE=brilliant passes against Brilliant here.
const std::vector<std::string> kCuttingTypes = {"Brilliant", "Rough", "SemiPolish", "Oval", "Princess"};

std::string sampleText(const char* name) {
    // Binary mode keeps the \r\n line ends as they are on disk; withValue finds the end of a value
    // by its \r.
    std::ifstream in(kSamples / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The text without the lines of these keys.
std::string withoutKeys(const std::string& text, const std::set<std::string>& keys) {
    std::string out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // A last line without a newline still ends the loop: find gives npos, min takes size() -
        // 1, and the + 1 makes end the size of the text. The loop condition keeps an empty text
        // away from size() - 1.
        const std::size_t end = std::min(text.find('\n', pos), text.size() - 1) + 1;
        const std::string line = text.substr(pos, end - pos);
        // The key is compared exactly, letters and blanks included. A line without = is compared
        // whole, line end and all, so section headers and blank lines stay in the text.
        if (!keys.contains(line.substr(0, line.find('=')))) out += line;
        pos = end;
    }
    return out;
}

// The key must already stand in the text, on a line after the first that ends in \r\n; this
// replaces a value and adds no key.
std::string withValue(std::string text, const std::string& key, const std::string& value) {
    // The newline in front and the = behind keep TABLE_PC from matching inside
    // IGI_SYM_TABLE_PC_DEV or TABLE_PC_1. The + 2 counts these two characters: for TABLE_PC, 8
    // letters long, the value starts 10 characters after the match.
    const auto from = text.find("\n" + key + "=") + key.size() + 2;
    return text.replace(from, text.find('\r', from) - from, value);
}

TEST(ScanExportCheck, TakesTheSamplesAndWhatAScannerWrites) {
    // Each .txt file in the samples folder is put to the check as it stands, so a sample added
    // there must pass too.
    for (const auto& sample : std::filesystem::directory_iterator(kSamples)) {
        if (sample.path().extension() != ".txt") continue;
        EXPECT_EQ(scanExportProblem(sample.path(), kCuttingTypes), std::nullopt) << sample.path();
    }

    // The sample round brilliant less the keys the cases write.
    const std::string head = withoutKeys(
        sampleText("older_generation.txt"),
        {"TABLE_PC", "HALVES_DEPTH_MM", "UPPER_ANGLE_DEG_DEV", "CRN_PAINTING_TEXT_TYPE", "GIRDLE_HEIGHT_METHOD"});
    struct Case {
        const char* name;
        std::string text;
    };
    std::string largest(1, ';');  // a comment line pads the export to the largest size
    // The 19 bytes are what else the text holds besides head and the padding: 1 for the semicolon,
    // 2 for the line end after it and 16 for the TABLE_PC line with its own line end. The sum is
    // kLargestScanExport exactly, so a change to that last line must change the 19 as well.
    largest.append(kLargestScanExport - head.size() - 19, 'x');
    largest += "\r\n" + head + "TABLE_PC=56.30\r\n";
    // Since head lacks TABLE_PC, most cases add it themselves, once. Where a key comes again, its
    // value must be the same text once quotes are taken off: 56.30 and "56.30" agree, while the
    // next test has 56.30 and 56.3 refused. The grade lines are the exception and may differ.
    const Case cases[] = {
        {"missing values of keys no grader reads",
         head + "TABLE_PC=56.30\r\nHALVES_DEPTH_MM=\r\nUPPER_ANGLE_DEG_DEV=-\r\n"},
        {"a quoted number", head + "TABLE_PC=\"56.30\"\r\n"},
        {"blanks around key and value", head + " TABLE_PC = 56.30 \r\n"},
        {"tabs around key and value", head + "\tTABLE_PC\t=\t\"56.30\"\t\r\n"},
        {"numbers as a scanner writes them",
         withValue(withValue(head, "KOZIBE_DEG", "-0.35"), "FISH_EYE_DEG", "0") + "TABLE_PC=56.3\r\n"},
        {"a key given again with its value, in any letters and section",
         head + "TABLE_PC=56.30\r\ntable_pc=\"56.30\"\r\n[Other]\r\nTABLE_PC=56.30\r\n"},
        {"the program's grade lines again with other grades",
         head + "TABLE_PC=56.30\r\nGIA_OVERALL=GIA-E\r\nIGI_SYM_TABLE_PC_DEV=Excellent\r\nUSERLAB_CUT_Over=-\r\n"
                "Pattern_Grade=Ideal\r\nGIA_OVERALL=GIA-V\r\nIGI_SYM_TABLE_PC_DEV=Very Good\r\n"
                "USERLAB_CUT_Over=Excellent\r\nPattern_Grade=\r\n"},
        {"other values that begin with a plain number",
         head + "TABLE_PC=56.30\r\nSCAN_DATE=2024-05-01\r\nHOLDER=12.5 mm\r\nBUILD=4.7.3\r\n"},
        {"extremes and means among the sample's per-facet values",
         withValue(withValue(head, "CROWN_ANGLE_DEG_MIN", "34.30"), "TABLE_PC_AVG", "56.30") + "TABLE_PC=56.30\r\n"},
        {"negative painting and kozibe",
         withValue(withValue(head, "CRN_PAINTING_DEG_AVG", "-0.35"), "KOZIBE_DEG", "-1.20") + "TABLE_PC=56.30\r\n"},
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
    // The extra x turns the padding comment into a plain line before the section, a form accepted
    // above, so only the size can be the reason. An accepted export gives an empty string through
    // value_or, in which the message is not found, and the test fails.
    EXPECT_NE(scanExportProblem(file, kCuttingTypes).value_or("").find("is too large"), std::string::npos);
}

// Every number is read alike by every reader of the program only in its plain spelling;
// any other is refused by name, and so is another value of a key a grader reads.
TEST(ScanExportCheck, RefusesEveryOtherSpellingOfANumber) {
    // Here the sample keeps all its keys: a case either replaces a value in place or appends a
    // line, which for a key the sample has makes a second value.
    const std::string sample = sampleText("older_generation.txt");
    struct Case {
        std::string text, message;
    };
    // The text that follows the value is part of the match, so the message must show the whole
    // spelling and stop there: a report of 56.30 would not satisfy the case for 56. with its bare
    // point.
    const auto spelled = [](const std::string& shown) {
        return "writes a number in a form a scanner does not write: " + shown + " (numbers are read only as";
    };
    const auto with = [&](const char* key, const char* value) { return withValue(sample, key, value); };
    // The three kinds of refusal are told apart: 5.630e1 is a number in a foreign form, 12e is no
    // number at all, and 0.0 is a plain number but no flag. HOLDER_TILT shows that a key no grader
    // reads is held to the form too, although the test above lets dates, units and version numbers
    // pass.
    const Case cases[] = {
        {with("TABLE_PC", "5.630e1"), spelled("TABLE_PC=5.630e1")},
        {with("TABLE_PC", "56.3E0"), spelled("TABLE_PC=56.3E0")},
        {with("TABLE_PC", "+56.30"), spelled("TABLE_PC=+56.30")},
        {with("TABLE_PC", "56."), spelled("TABLE_PC=56.")},
        {with("TABLE_PC", "056.3"), spelled("TABLE_PC=056.3")},
        {with("KOZIBE_DEG", "-00.35"), spelled("KOZIBE_DEG=-00.35")},
        {with("TABLE_PC", "56.30000000000001"), spelled("TABLE_PC=56.30000000000001")},
        {with("CORRECTED_MASS", ".5"), spelled("CORRECTED_MASS=.5")},
        {with("DIAMETER_MM", "6.45d0"), spelled("DIAMETER_MM=6.45d0")},
        {with("KOZIBE_DEG", "1e309"), spelled("KOZIBE_DEG=1e309")},
        {sample + "HOLDER_TILT=1e1\r\n", spelled("HOLDER_TILT=1e1")},
        {sample + "HOLDER_TILT=3 4\r\n", spelled("HOLDER_TILT=3 4")},
        {sample + "HOLDER_TILT=-.5\r\n", spelled("HOLDER_TILT=-.5")},
        {with("MODEL_IS_SEMI_POLISHED", "0.0"), "holds a flag that is neither 0 nor 1: MODEL_IS_SEMI_POLISHED=0.0."},
        {with("TABLE_PC", "12e"), "holds a value that is not a number: TABLE_PC=12e."},
        {sample + "TABLE_PC=56.3\r\n", "gives the key TABLE_PC more than once, with different values: 56.30 and 56.3."},
        {sample + "GIRDLE_TYPE_DEV=0.04\r\nGIRDLE_TYPE_DEV=0.05\r\n",
         "gives the key GIRDLE_TYPE_DEV more than once, with different values"},
        {sample + "AGS_SPREAD_PC=-1.5\r\n", "gives the key AGS_SPREAD_PC more than once"},
    };
    TempFolder dir;
    for (const Case& c : cases) {
        const auto problem = scanExportProblem(dir.write("Test.txt", c.text), kCuttingTypes);
        EXPECT_NE(problem.value_or("").find(c.message), std::string::npos) << c.message << "\n" << problem.value_or("");
    }
}

// The lines the stone-data export appends are the program's own from their first
// deviation line on: in every layout (bare values with the symbol, names with "=" and the
// value glued to the symbol, the window's fields as typed) they pass, and every reader
// keeps the scanner's value, the first. What is no such block is refused as before, and a
// measure that only the program's lines give is checked as any.
TEST(ScanExportCheck, TakesTheProgramsOwnAppendedLinesAsItsOwn) {
    const std::string sample = sampleText("older_generation.txt");
    // The six deviation lines come first, then two grade lines, then the layout under test.
    // Layouts end in a line end already, so the one added here leaves a blank line after each
    // block.
    const auto block = [](const std::string& lines, const char* girdleType = "0.04") {
        return "CROWN_AZIMUTH_DEV_IDEAL_DEG_DEV=0.34\r\nPAVILION_AZIMUTH_DEV_IDEAL_DEG_DEV=0.29\r\n"
               "HALVES_AZIMUTH_DEV_IDEAL_DEG_DEV=0.38\r\nUPPER_AZIMUTH_DEV_IDEAL_DEG_DEV=0.37\r\n"
               "STAR_AZIMUTH_DEV_IDEAL_DEG_DEV=0.41\r\nGIRDLE_TYPE_DEV=" +
               std::string(girdleType) + "\r\nGIA_OVERALL=GIA-E\r\nPattern_Grade=Ideal\r\n" + lines + "\r\n";
    };
    const std::string bare = "C-1;\r\n;\r\n1.01;\r\n56.30;\r\nGIA-E;\r\n-;\r\n";
    // Outside the program's own block such lines are no scanner's: 0012 and 1,01 are not plain
    // numbers, and the symbol is glued to the value in TABLE_PC=56.30;.
    const std::string named =
        "STONE_ID=C-1;\r\nSR_NUMBER=0012\r\nREAL_WEIGHT=1,01 | \r\nTABLE_PC=56.30;\r\n"
        "GIRDLE_TYPE_DEV=0.04;\r\nAGS_OVERALL=-;;\r\nSTAR_LENGTH_PC_MAX=-;\r\n";
    struct Case {
        const char* name;
        std::string text;
        const char* problem;  // "" for none
    };
    // A block counts as the program's only with all six deviation lines: the case with five lacks
    // the STAR line, and its bare 56.30; is refused. Lines before the block are still judged as
    // the scanner's, so a second TABLE_PC there is refused.
    const Case cases[] = {
        {"bare values, twice", sample + block(bare) + block(bare), ""},
        {"names and values with the symbol, twice", sample + block(named) + block(named), ""},
        {"a template's word alone, a section", sample + block("GIA_LENS_NUMBER\r\n[Template]\r\nx\r\n"), ""},
        {"the scanner's own deviation lines, written again with other values",
         sample + "GIRDLE_TYPE_DEV=0.05\r\nCROWN_AZIMUTH_DEV_IDEAL_DEG_DEV=0.5\r\n" + block(named, "0.04"), ""},
        {"a bare value without the deviation lines", sample + "56.30;\r\n", "holds a line that is no KEY=value"},
        {"a bare value before them", sample + "C-1\r\n" + block(bare), "holds a line that is no KEY=value"},
        {"five of the six deviation lines",
         sample + "CROWN_AZIMUTH_DEV_IDEAL_DEG_DEV=0.34\r\nPAVILION_AZIMUTH_DEV_IDEAL_DEG_DEV=0.29\r\n"
                  "HALVES_AZIMUTH_DEV_IDEAL_DEG_DEV=0.38\r\nUPPER_AZIMUTH_DEV_IDEAL_DEG_DEV=0.37\r\n"
                  "GIRDLE_TYPE_DEV=0.04\r\n56.30;\r\n",
         "holds a line that is no KEY=value"},
        {"the scanner's key twice before them", sample + "TABLE_PC=56.3\r\n" + block(bare),
         "gives the key TABLE_PC more than once"},
        {"a measure only they give, in a spelling no scanner writes", sample + block("HOLDER_TILT_DEG=5e1\r\n"),
         "writes a number in a form a scanner does not write: HOLDER_TILT_DEG=5e1"},
        {"a flag only they give",
         withoutKeys(sample, {"MODEL_IS_SEMI_POLISHED"}) + block("MODEL_IS_SEMI_POLISHED=0.0\r\n"),
         "holds a flag that is neither 0 nor 1"},
    };
    TempFolder dir;
    for (const Case& c : cases) {
        // A fresh map for each case, so that no number taken from the case before can satisfy the
        // checks below.
        ScanExportNumbers taken;
        const auto problem = scanExportProblem(dir.write("Test.txt", c.text), kCuttingTypes, &taken);
        if (!*c.problem) {
            EXPECT_EQ(problem, std::nullopt) << c.name;
            // The text is the scanner's own 56.30, not the 56.30; that the named block writes
            // later.
            EXPECT_EQ(taken.at("TABLE_PC").text, "56.30") << c.name;
            // The named block gives this key as a dash with the symbol, which is no measurement
            // and must not be handed back as one.
            EXPECT_FALSE(taken.contains("STAR_LENGTH_PC_MAX")) << c.name;
            continue;
        }
        EXPECT_NE(problem.value_or("").find(c.problem), std::string::npos) << c.name << "\n" << problem.value_or("");
    }
    // The scanner's deviation lines are the ones taken.
    ScanExportNumbers taken;
    // Index 3 is the case with the scanner's own deviation lines; a case put in before it must
    // move this index. The assertion stops the test before at() is asked for keys of a refused
    // export.
    ASSERT_EQ(scanExportProblem(dir.write("Test.txt", cases[3].text), kCuttingTypes, &taken), std::nullopt);
    // The scanner wrote 0.05 and 0.5 first; the block that follows says 0.04 and 0.34.
    EXPECT_EQ(taken.at("GIRDLE_TYPE_DEV").text, "0.05");
    EXPECT_EQ(taken.at("CROWN_AZIMUTH_DEV_IDEAL_DEG_DEV").text, "0.5");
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
    // From the mean 56.295, both 57.29 and 55.30 lie 0.995 away and pass, while 57.31 lies 1.015
    // away and is refused; the message shows the mean as 56.30. Millimetres are compared as a
    // percentage of the diameter: 3.70 / 6.450 is 57.36, which is 1.06 from 56.30. For the
    // pavilion one changed facet of eight is enough to move the mean too far.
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
        // The message must also state the rule, not only the two values that break it.
        EXPECT_NE(problem.value_or("").find("(the values of one measure agree within 1)"), std::string::npos);
    }
}

// Every key README calls required for a round brilliant of either generation is refused
// by name when it is missing, and no other key of the samples is.
TEST(ScanExportCheck, RefusesARoundStoneWithoutAKeyReadmeCallsRequiredAndNoOther) {
    // The closing words are put back because they mark the end of the newer generation's part,
    // which is cut out of this text below.
    const std::string required =
        readmeBetween("a required key is missing", "Without one of them") + "Without one of them";
    const std::string common = between(required, "a required key", "and the keys the GIA-rounded set");
    const std::string older = between(required, "for the older generation", "; for the newer generation");
    const std::string newer = between(required, "for the newer generation", "Without one of them");
    struct Generation {
        const char* sample;
        bool newer;
        std::set<std::string> readme;
    };
    std::set<std::string> olderKeys = namedKeys(common), newerKeys = namedKeys(common);
    // Both sets start from the common keys and take in those of their own generation; a key named
    // in both parts counts once.
    olderKeys.merge(namedKeys(older));
    newerKeys.merge(namedKeys(newer));
    const Generation generations[] = {{"older_generation.txt", false, olderKeys},
                                      {"newer_generation.txt", true, newerKeys}};
    TempFolder dir;
    for (const Generation& g : generations) {
        SCOPED_TRACE(g.sample);
        const auto keys = requiredBrilliantKeys(g.newer);
        // Compared as sets, so order does not count, but a key that stands only in the program or
        // only in README fails.
        EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()), g.readme);
        const std::string sample = sampleText(g.sample);
        // Walks the sample line by line; it must end in a newline, as the step to the next line
        // starts from the newline found.
        for (std::size_t at = 0, end; at < sample.size(); at = end + 1) {
            end = sample.find('\n', at);
            const std::string key = sample.substr(at, sample.find('=', at) - at);
            // An = beyond the end of the line, or none at all, means a header or blank line.
            // CUTTING_TYPE is left out because it names the shape, and the test is about a stone
            // known to be a round brilliant.
            if (sample.find('=', at) > end || key == "CUTTING_TYPE") continue;
            // One key is taken out at a time, so a refusal can only come from that key.
            const auto problem = scanExportProblem(dir.write("Test.txt", withoutKeys(sample, {key})), kCuttingTypes);
            if (g.readme.contains(key))
                EXPECT_NE(problem.value_or("").find("has no readable " + key), std::string::npos)
                    << problem.value_or("");
            else
                EXPECT_EQ(problem, std::nullopt) << key;
        }
    }
}

}  // namespace
}  // namespace facetrix
