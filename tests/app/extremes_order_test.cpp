// A measure's extremes stay in order (minimum at or below the mean, the mean at or below the
// maximum) whatever road of the main window sets one: a value typed into its box, a value
// picked in the girdle description window, a preset file, the smallest diameter. A value
// that would put them out of order is refused by name, and the stone, its boxes and its
// records stay as they were. (Each was taken: 1.90 typed over a narrow maximum of 1.75 was
// stored with a mean of 1.825 and printed.)
#include "app/frmgrading.h"
#include "engines/grade_range_windows.h"
#include "graded_home.h"
#include "input/input_state.h"
#include "support/main_window_load.h"
#include "vb/number.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace facetrix;
using facetrix::testing::GradedHome;

namespace {

// The first cell of a column of the girdle description window holding a value above `floor`.
std::pair<int, int> cellAbove(const forms::Grid& grid, int col, double floor) {
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
        if (vb::Val(grid.TextMatrix(r, col)) > floor) return {r, col};
    return {-1, -1};
}

std::vector<std::string> boxTexts(frmgrading& w) {
    std::vector<std::string> texts;
    for (int i = 0; i < kStoneParamCount; ++i) texts.push_back(w.TeBox[i].Text());
    return texts;
}

}  // namespace

TEST(ExtremesInOrder, EveryRoadThatSetsAnExtremeRefusesOneOutOfOrderAndChangesNothing) {
    struct Road {
        const char* what;
        std::function<void(GradedHome&)> before;  // the grader's steps first
        std::function<void(GradedHome&)> set;
        const char* says;  // the two values out of order
    };
    const auto nothing = [](GradedHome&) {};
    const Road roads[] = {
        {"narrow minimum typed over the maximum", nothing,
         [](GradedHome& t) { typeIntoBox(t.window(), stone::GirdleNarrowMin, "1.90"); },
         "GIRDLE_NARROW_MIN=1.90 above GIRDLE_NARROW_MAX=1.75"},
        {"bezel maximum typed under the minimum", nothing,
         [](GradedHome& t) { typeIntoBox(t.window(), stone::GirdleBezelMax, "3.20"); },
         "GIRDLE_WIDE_BEZEL_MAX=3.20 below GIRDLE_WIDE_BEZEL_MIN=3.28"},
        {"smallest diameter typed over the mean", nothing,
         [](GradedHome& t) { typeIntoBox(t.window(), stone::DiameterMin, "6.455"); },
         "DIAMETER_MM_MIN=6.455 above DIAMETER_MM=6.450"},
        {"largest diameter typed under the mean", nothing,
         [](GradedHome& t) { typeIntoBox(t.window(), stone::DiameterMax, "6.445"); },
         "DIAMETER_MM_MAX=6.445 below DIAMETER_MM=6.450"},
        // The girdle icon shows under GIA once the narrow minimum is very thin.
        {"narrow minimum picked in the girdle description window",
         [](GradedHome& t) {
             typeIntoBox(t.window(), stone::GirdleNarrowMin, "0.7");
             t.window().TbPic[2].Click();
         },
         [](GradedHome& t) {
             auto& w = t.window();
             ASSERT_TRUE(w.ssGirdle.Visible());
             bool picked = false;
             t.loop.script([&] {
                 auto& desc = t.program.forms.get<FrmGrdDesc>(t.program);
                 const auto [row, col] = cellAbove(desc.MSF, 5, 1.75);  // a NARROW MIN above the maximum
                 if (row >= 0) {
                     desc.MSF.userClickCell(row, col);
                     desc.MSF.DblClick();
                     picked = true;
                 }
                 desc.Command1_Click();
             });
             w.ssGirdle.Click();
             ASSERT_TRUE(picked);
         },
         "GIRDLE_NARROW_MIN=2.05 above GIRDLE_NARROW_MAX=1.75"},
        {"preset whose narrow minimum and maximum are swapped",
         [](GradedHome& t) {
             t.write("Funcs 4.txt",
                     "41\r\n35\r\n57\r\n3.4\r\n3.28\r\n3.52\r\n3.36\r\n3.24\r\n3.48\r\n1.45\r\n1.75\r\n1.15\r\n77.6\r\n"
                     "50.1\r\n78\r\n");
         },
         [](GradedHome& t) { t.window().keyDown(nullptr, 115, 2); },
         "GIRDLE_NARROW_MIN=1.75 above GIRDLE_NARROW_MAX=1.15"},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.what);
        GradedHome t("older_generation.txt");
        t.road();
        auto& w = t.window();
        road.before(t);
        const ParamArray P = t.program.input.StoneParams;
        const auto boxes = boxTexts(w);
        const auto records = t.storedRecords();
        const int manual = w.Manual_entry.Value();
        t.dialogs.clearCalls();
        road.set(t);
        const auto told = t.dialogs.prompts();
        ASSERT_EQ(told.size(), 1u);
        EXPECT_NE(told[0].find(road.says), std::string::npos) << told[0];
        EXPECT_NE(told[0].find("minimum lies at or below its mean, and its mean at or below its maximum"),
                  std::string::npos)
            << told[0];
        EXPECT_EQ(t.program.input.StoneParams, P);
        EXPECT_EQ(boxTexts(w), boxes);
        EXPECT_EQ(w.Manual_entry.Value(), manual);
        EXPECT_EQ(t.storedRecords(), records);
        t.program.forms.closeDown();
    }
}
