// A second stone opened in the same run is checked for its cut border lines as the
// first stone of a run would be: no mark of the earlier stone stays behind.

#include "app/scan_export_open.h"
#include "graded_home.h"
#include "input/borderline_state.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <utility>

using namespace facetrix;
using facetrix::testing::GradedHome;
using facetrix::testing::kSamples;

namespace {

// The installed program folder with the cut border check switched on, GIA selected and
// allowances on the graded rows, after the start-up road on the sample given.
struct BorderHome : GradedHome {
    explicit BorderHome(const char* sample) : GradedHome(sample) {
        std::ifstream in(home() / "YKExportParam.txt");
        std::stringstream options;
        options << in.rdbuf();
        std::string text = options.str();
        const std::string off = "\nBorderline Checking=0";
        text.replace(text.find(off), off.size(), "\nBorderline Checking=1");
        write("YKExportParam.txt", text);
        setSetting("SOFTWARE\\Brillora\\Settings", "LastSelLab", "2");
        for (const char* name : {"PAVILION", "CROWN", "STAR", "LOWER HALVES", "GIRDLE BEZEL MAX", "GIRDLE NARROW MIN"})
            setSetting("SOFTWARE\\Brillora\\Limits\\", name, "0.5");
        road();
    }
};

}  // namespace

TEST(SecondStone, IsBorderCheckedAsTheFirstStoneOfARunWouldBe) {
    // The sample has a pavilion on a GIA border with these allowances, the poor stone
    // none: each order shows one of the faults (no check at all, marks left behind).
    const std::pair<const char*, const char*> orders[] = {{"older_generation.txt", "poor_stone.txt"},
                                                          {"poor_stone.txt", "older_generation.txt"}};
    for (const auto& [first, second] : orders) {
        BorderHome alone(second);
        ASSERT_EQ(alone.program.borderline.BorderChecked, 1);
        const auto expected = alone.reportRow("BorderLine");
        ASSERT_FALSE(expected.empty());

        BorderHome run(first);
        ASSERT_EQ(run.program.borderline.BorderChecked, 1);
        ASSERT_NE(run.reportRow("BorderLine"), expected) << "the two stones must mark differently for this test";

        run.dialogs.answerOpenFile((kSamples / second).string());
        MnuLoadHPData_Click(run.program);
        EXPECT_EQ(run.program.borderline.BorderChecked, 1) << second;
        EXPECT_EQ(run.reportRow("BorderLine"), expected) << second;
        EXPECT_EQ(run.program.borderline.BorderMarksMinus, alone.program.borderline.BorderMarksMinus) << second;
        EXPECT_EQ(run.program.borderline.BorderMarksPlus, alone.program.borderline.BorderMarksPlus) << second;
    }
}
