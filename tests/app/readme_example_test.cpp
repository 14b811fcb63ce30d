// README's printout example (made by tools/readme_examples.sh) is what the program prints
// for the sample stone: every line of it a printed line, in the printout's order.
#include "app/run_report.h"
#include "graded_home.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

using namespace facetrix;
using facetrix::testing::GradedHome;

namespace {

std::vector<std::string> linesOf(std::istream& in) {
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The example's lines between the README's markers, without the code block's indent;
// blank lines and the "..." of left-out lines dropped.
std::vector<std::string> readmeExample() {
    std::ifstream in(std::filesystem::path(FACETRIX_SOURCE_DIR) / "README.md");
    std::vector<std::string> example;
    bool inside = false;
    for (const std::string& line : linesOf(in)) {
        if (line == "<!-- printout: end -->") break;
        if (inside && line.size() > 4 && line.find_first_not_of(' ') != std::string::npos &&
            line.substr(line.find_first_not_of(' ')) != "...")
            example.push_back(line.substr(4));
        if (line == "<!-- printout: begin -->") inside = true;
    }
    return example;
}

TEST(ReadmeExample, EveryLineIsPrintedForTheSampleStoneInItsOrder) {
    const std::vector<std::string> example = readmeExample();
    ASSERT_GT(example.size(), 10u) << "no example between the README's markers";
    GradedHome t("older_generation.txt");
    t.road();
    std::ostringstream out, err;
    printRunReport(t.program, out, err);
    std::istringstream printed(out.str());
    const std::vector<std::string> lines = linesOf(printed);
    size_t at = 0;
    for (const std::string& line : example) {
        size_t found = at;
        while (found < lines.size() && lines[found] != line) ++found;
        EXPECT_LT(found, lines.size()) << "not printed (after line " << at << "): " << line << "\n" << out.str();
        if (found < lines.size()) at = found + 1;
    }
}

}  // namespace
