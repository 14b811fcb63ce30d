// The export check holds to the physical ranges README gives the operator: each end of every
// measure's range taken, a step beyond refused, naming the key and its range. README's own
// table is read here, so the check and its documentation cannot part.
#include "input/scan_export_check.h"
#include "input/scan_export_ranges.h"
#include "support/temp_folder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iomanip>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace facetrix {
namespace {

const std::filesystem::path kSource = FACETRIX_SOURCE_DIR;
const std::vector<std::string> kCuttingTypes = {"Brilliant", "Rough", "SemiPolish", "Oval", "Princess"};

std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The names in backticks of a piece of text, "…" abbreviations left out.
std::vector<std::string> quotedNames(const std::string& text) {
    std::vector<std::string> names;
    for (std::size_t at = text.find('`'); at != std::string::npos; at = text.find('`', at)) {
        const std::size_t end = text.find('`', at + 1);
        if (end == std::string::npos) break;
        std::string name = text.substr(at + 1, end - at - 1);
        if (name.find("\xE2\x80\xA6") == std::string::npos) names.push_back(std::move(name));
        at = end + 1;
    }
    return names;
}

// A number as README writes it: "−100" with a minus sign, "10,000" with a comma.
double readmeNumber(std::string text) {
    for (std::size_t at; (at = text.find("\xE2\x88\x92")) != std::string::npos;) text.replace(at, 3, "-");
    text.erase(std::remove(text.begin(), text.end(), ','), text.end());
    return std::strtod(text.c_str(), nullptr);
}

// README's range table: every key named in a row, with the row's "low to high".
std::map<std::string, ValueRange> readmeRanges() {
    const std::string readme = fileText(kSource / "README.md");
    std::map<std::string, ValueRange> ranges;
    std::size_t at = readme.find("| Measure (keys) | Range |");
    if (at == std::string::npos) return ranges;
    at = readme.find('\n', readme.find('\n', at) + 1) + 1;  // past the heading and its rule
    while (at < readme.size() && readme[at] == '|') {
        const std::size_t end = readme.find('\n', at);
        const std::string row = readme.substr(at, end - at);
        const std::size_t split = row.rfind('|', row.size() - 2);
        const std::string range = row.substr(split + 1);
        const std::size_t to = range.find(" to ");
        const ValueRange r{readmeNumber(range.substr(0, to)), readmeNumber(range.substr(to + 4))};
        for (const std::string& key : quotedNames(row.substr(0, split))) ranges[key] = r;
        at = end + 1;
    }
    return ranges;
}

TEST(ScanExportRules, EveryRangeOfReadmeHoldsToItsEndsAndNoStepBeyond) {
    const std::map<std::string, ValueRange> readme = readmeRanges();
    ASSERT_GE(readme.size(), 60u) << "README's range table was not found";
    for (const auto& [key, range] : readme) {
        const auto code = rangeOf(key);
        ASSERT_TRUE(code.has_value()) << key << " has no range in the check";
        EXPECT_EQ(std::make_pair(code->low, code->high), std::make_pair(range.low, range.high)) << key;
    }
    for (const PhysicalRange& entry : physicalRanges())
        EXPECT_TRUE(readme.contains(entry.key) ||
                    std::string(entry.key).find("_AZIMUTH_DEV_IDEAL_DEG") != std::string::npos)
            << entry.key << " is checked but README's table does not name it";

    // Each end on its own in an export that goes no grading road of its own: taken; a
    // hundredth beyond: refused, with the key, the value and the range in the words.
    TempFolder dir;
    const auto check = [&](const std::string& key, double value) {
        std::ostringstream text;
        text << std::setprecision(12) << "[NumericalParameters]\r\nCUTTING_TYPE=Rough\r\n"
             << key << "=" << value << "\r\n";
        return scanExportProblem(dir.write("Test.txt", text.str()), kCuttingTypes);
    };
    constexpr double kStep = 0.01;
    for (const auto& [key, range] : readme) {
        for (const double end : {range.low, range.high})
            EXPECT_EQ(check(key, end), std::nullopt) << key << " = " << end << " lies in its range";
        for (const double beyond : {range.low - kStep, range.high + kStep}) {
            const auto problem = check(key, beyond);
            ASSERT_TRUE(problem.has_value()) << key << " = " << beyond << " is taken";
            EXPECT_NE(problem->find("impossible value: " + key + "="), std::string::npos) << *problem;
        }
    }
}

// Every key of the table and its variants, and keys near them, take the range of the longest
// key of the table that they begin with and whose ending makes a variant of it.
TEST(ScanExportRanges, AKeyTakesTheRangeOfTheLongestTableKeyItVaries) {
    const auto longest = [](const std::string& key) -> std::optional<ValueRange> {
        std::optional<ValueRange> found;
        std::size_t size = 0;
        for (const PhysicalRange& entry : physicalRanges()) {
            const std::string name = entry.key;
            if (name.size() <= size || key.rfind(name, 0) != 0) continue;
            const std::string rest = key.substr(name.size());
            const bool numbered =
                rest.size() > 1 && rest[0] == '_' && rest.find_first_not_of("0123456789", 1) == std::string::npos;
            if (!(rest.empty() || rest == "_MIN" || rest == "_MAX" || rest == "_AVG" || rest == "_DEV" || numbered))
                continue;
            found = rest == "_DEV" ? ValueRange{0, entry.range.high - entry.range.low} : entry.range;
            size = name.size();
        }
        return found;
    };
    const char* endings[] = {"",  "_MIN",   "_MAX",   "_AVG", "_DEV",  "_3",      "_12", "_123", "_1234", "_",  "_X",
                             "3", "_MIN_2", "_2_MIN", "_MM",  "_MM_3", "_PC_DEV", "MIN", "__4",  "_DEVX", "_3A"};
    std::vector<std::string> keys = {"", "_", "_3", "MIN", "_MIN", "X_DEV"};
    for (const PhysicalRange& entry : physicalRanges())
        for (const char* ending : endings) {
            keys.push_back(std::string(entry.key) + ending);
            keys.push_back(std::string(entry.key).substr(1) + ending);
        }
    for (const std::string& key : keys) {
        const auto expected = longest(key), got = rangeOf(key);
        ASSERT_EQ(got.has_value(), expected.has_value()) << key;
        if (got) {
            EXPECT_EQ(std::make_pair(got->low, got->high), std::make_pair(expected->low, expected->high)) << key;
        }
    }
}

}  // namespace
}  // namespace facetrix
