// README's printout example (made by tools/readme_examples.sh) is what the program prints
// for the sample stone: every line of it a printed line, in the printout's order.
#include "app/run_report.h"
#include "graded_home.h"
#include "support/printout_example.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

using namespace facetrix;
using facetrix::testing::firstLineNotPrinted;
using facetrix::testing::GradedHome;
using facetrix::testing::readmePrintout;

namespace {

TEST(ReadmeExample, EveryLineIsPrintedForTheSampleStoneInItsOrder) {
    const std::vector<std::string> example = readmePrintout();
    ASSERT_GT(example.size(), 10u) << "no example between the README's markers";
    GradedHome t("older_generation.txt");
    t.road();
    std::ostringstream out, err;
    printRunReport(t.program, out, err);
    EXPECT_EQ(firstLineNotPrinted(example, out.str()), "") << out.str();
    // A line out of its order is not found after the lines before it.
    std::vector<std::string> swapped = example;
    std::swap(swapped[0], swapped[1]);
    EXPECT_EQ(firstLineNotPrinted(swapped, out.str()), example[0]);
}

}  // namespace
