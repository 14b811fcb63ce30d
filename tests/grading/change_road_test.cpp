// The change procedures on the program's own road: the start-up road on the sample
// stone shows the derived values, a table typed over its box afterwards moves the
// crown angle, the depths and the weight estimate, and a steep crown angle regrades
// every laboratory.
#include "../app/app_home.h"
#include "app/frmgrading.h"
#include "app/startup_road.h"
#include "common/grading_state.h"
#include "common/laboratory.h"
#include "engines/gia/gia_state.h"
#include "grading/lab_results.h"
#include "grading/linked_values.h"
#include "input/input_state.h"
#include "platform/program_end.h"
#include "vb/number.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace facetrix {
namespace {

TEST(ChangeRoad, StartUpShowsTheDerivedValuesAndATypedTableMovesThem) {
    testing::AppHome t(false);
    // The whole built program folder: every laboratory's grading data.
    for (const auto& entry : std::filesystem::directory_iterator(FACETRIX_BUILT_HOME))
        t.install(entry.path().filename());
    try {
        SetR7ProcessStatus::Main(t.program);
    } catch (const ProgramEnd&) {
        FAIL() << "an attended road leaves the window open";
    }
    auto& w = t.window();
    auto& P = t.program.input.StoneParams;
    ASSERT_TRUE(t.program.input.StoneLoaded);
    // The boxes of the values derived; the border check at the end of the road puts
    // the measured main proportions back into StoneParams without showing them.
    for (int i :
         {stone::TableMm, stone::PavilionDepthMm, stone::CrownHeightMm, stone::GirdleBezelMm, stone::EstimatedWeight})
        EXPECT_EQ(t.program.input.ShownParams[i], P[i] + t.program.input.ParamUnits[i]) << i;
    EXPECT_GT(vb::Val(P[stone::EstimatedWeight]), 0.9) << "the estimate of the sample stone";
    EXPECT_EQ(w.diameterSpreadLabel.Caption(), "0020 \u00B5");
    EXPECT_EQ(t.program.grading.tabTexts[2], "GIA\rGIA-E");

    const std::string estimateBefore = P[stone::EstimatedWeight];
    ASSERT_NE(w.CheBx[7].Tag(), "1") << "the crown angle is free at first start";
    typeIntoBox(w, 2, "57");
    EXPECT_EQ(P[stone::Table], "57");
    EXPECT_EQ(P[stone::CrownAngle], "34.92") << "from the stored crown height, in degrees of 180 x 7 / 22";
    EXPECT_EQ(t.program.input.ShownParams[7], "34.92 \u00B0");
    EXPECT_NE(P[stone::EstimatedWeight], estimateBefore);
    EXPECT_EQ(t.program.input.GradedParams, P);

    // A crown angle far from the sample's: every laboratory grades the stone anew.
    std::string before[8];
    for (int i = 0; i <= 7; ++i) before[i] = t.program.grading.tabTexts[i];
    typeIntoBox(w, 7, "37.5");
    EXPECT_EQ(P[stone::CrownAngle], "37.50");
    EXPECT_EQ(before[0], "AGS\r0 Ideal");
    EXPECT_EQ(t.program.grading.tabTexts[0], "AGS\r4 Good");
    EXPECT_EQ(before[2], "GIA\rGIA-E");
    EXPECT_EQ(t.program.grading.tabTexts[2], "GIA\rGIA-V");
    EXPECT_EQ(shownResult(t.program, lab::GIA).grade, "GIA-V");
    // Without a user laboratory chosen (tab 6) its class stays empty.
    for (int i : {0, 1, 2, 3, 4, 5, 7}) EXPECT_NE(t.program.grading.tabTexts[i], before[i]) << i;
}

}  // namespace
}  // namespace facetrix
