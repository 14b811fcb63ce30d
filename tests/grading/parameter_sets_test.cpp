/*
 * Checks the weight estimate made when manual entry is ticked, the switch between the actual and
 * the recut view of a stone, and the stored colour setting. The two views share StoneParams: going
 * to the actual one puts the edited entries aside in RecutParams and shows the measured values,
 * and going to recut brings them back. The tests therefore set up ActualParams and, where they
 * check the table, MeasuredParamSet before they switch. Menu, keys and toolbar are each tried as a
 * way in.
 */
#include "grading/parameter_sets.h"

#include "common/app_state.h"
#include "common/grading_state.h"
#include "grading_fixture.h"
#include "input/input_state.h"
#include "vb/number.h"

#include <gtest/gtest.h>

using namespace facetrix;
using facetrix::testing::GradingFixture;

TEST(ManualEntry, TickingEstimatesTheRecutWeightBelowTheActualOne) {
    struct Case {
        const char* actual;
        double factor;
        const char* expected;
    };
    // The estimate of the stone is about one carat: a smaller actual weight caps it
    // three points below the actual weight rounded to three decimals.
    const Case cases[] = {{"0.5004", 1, "0.497"}, {"1.0004", 2, "0.997"}};
    // Worked through: 0.5004 rounds to 0.500, less 0.003 gives 0.497. The second case needs factor
    // 2, which lifts the estimate to about two carats, clearly above 1.0004; the cap then gives
    // 1.000 - 0.003 = 0.997.
    for (const auto& c : cases) {
        GradingFixture f;
        f.P(stone::Weight) = c.actual;
        f.program.input.WeightFactor = c.factor;
        // Hidden beforehand, so that the check below proves the tick itself shows the box.
        f.w.TeBox[40].setVisible(false);
        f.w.Manual_entry.setValue(1);
        EXPECT_EQ(f.P(stone::EstimatedWeight), c.expected) << c.actual;
        EXPECT_TRUE(f.w.TeBox[40].Visible());
        // The tick also records the stone's diameter and bezel girdle as numbers, here the
        // fixture's 6.45 and 3.4.
        EXPECT_DOUBLE_EQ(f.program.input.LoadedDiameter.toNumber(), 6.45);
        EXPECT_DOUBLE_EQ(f.program.input.LoadedGirdle, 3.4);
    }
}

TEST(ManualEntry, ALargerActualWeightKeepsTheEstimateCutToFourDecimals) {
    GradingFixture f;
    // Fifty carats is far above the estimate, so the cap cannot apply and the plain estimate
    // shows.
    f.P(stone::Weight) = "50";
    f.w.Manual_entry.setValue(1);
    const double once = vb::CDbl(f.P(stone::EstimatedWeight));
    EXPECT_GT(once, 0.5);
    EXPECT_LT(once, 2);
    const auto point = f.P(stone::EstimatedWeight).find('.');
    // The difference counts the decimal point as well, so 5 allows four decimals.
    EXPECT_LE(f.P(stone::EstimatedWeight).size() - point, 5u) << f.P(stone::EstimatedWeight);
    // Twice the factor, twice the weight, within the cut.
    GradingFixture g;
    g.P(stone::Weight) = "50";
    g.program.input.WeightFactor = 2;
    g.w.Manual_entry.setValue(1);
    // Each cut loses less than 0.0001. Doubling the first result doubles its loss, so the two
    // sides can differ by just under 0.0002.
    EXPECT_NEAR(vb::CDbl(g.P(stone::EstimatedWeight)), 2 * once, 0.0002);
    // Unticking leaves the weight as it was.
    g.P(stone::EstimatedWeight) = "0.77";
    g.w.Manual_entry.setValue(0);
    EXPECT_EQ(g.P(stone::EstimatedWeight), "0.77");
}

TEST(ParameterSets, ActualKeepsTheEditedVectorForRecut) {
    GradingFixture f;
    auto& input = f.program.input;
    f.P(stone::Weight) = "1.234";
    // Copied after the weight is set and before the table is edited, so the actual vector carries
    // 1.234 and the table of 56.3.
    input.ActualParams = input.StoneParams;
    input.MeasuredParamSet.Table = 56.3;
    input.MeasuredParamSet.Diameter = 6.45;
    input.MeasuredParamSet.Girdle = 3.4;
    // Both boxes ticked first: their clicks work on the vector before the edit.
    f.w.Manual_entry.setValue(1);
    f.w.Gia_valu.setValue(1);
    f.P(stone::Table) = "60";
    f.w.MnuActual.click();
    // The edit must be put aside before the measured values overwrite it; otherwise the 60 would
    // be lost and Recut would have nothing to restore.
    EXPECT_EQ(input.RecutParams[stone::Table], "60");
    EXPECT_EQ(f.P(stone::Table), "56.3");
    EXPECT_FALSE(f.program.grading.choices.manualEntry);
    EXPECT_EQ(f.w.Gia_valu.Value(), 0);
    EXPECT_TRUE(input.ScanValuesMode);
    EXPECT_EQ(f.program.grading.GiaRoundedMode, 1);
    EXPECT_EQ(f.w.Org_wt.Caption(), "1.234C");
    EXPECT_EQ(f.w.Label_act.Caption(), f.program.grading.panel[panelRow::Overall]);
    // "Recut" brings the edited vector back, under manual entry.
    f.w.MnuRecut.click();
    EXPECT_EQ(f.P(stone::Table), "60");
    EXPECT_TRUE(f.program.grading.choices.manualEntry);
}

TEST(ParameterSets, ActualGradesTheStoneOnceLoadedOrNot) {
    // A loaded stone is graded by the view's full update, one not loaded by the view itself.
    for (bool loaded : {true, false}) {
        GradingFixture f;
        auto& input = f.program.input;
        input.ActualParams = input.StoneParams;
        input.StoneLoaded = loaded;
        f.program.app.CuttingType = "Brilliant";
        // Counted after the set-up, so gradings run while the window loaded do not matter. A
        // difference of exactly one catches a view that is not graded as well as one graded twice.
        const auto runs = f.program.grading.GradingRuns;
        MnuActual_Click(f.program);
        EXPECT_EQ(f.program.grading.GradingRuns - runs, 1u) << loaded;
        EXPECT_EQ(f.w.Label_act.Caption(), f.program.grading.panel[panelRow::Overall]) << loaded;
    }
}

TEST(ParameterSets, TheKeysAndToolButtonsSwitchTheViews) {
    GradingFixture f;
    auto& input = f.program.input;
    input.ActualParams = input.StoneParams;
    input.MeasuredParamSet.Table = 56.3;
    f.P(stone::Table) = "60";
    // The key codes of the letters A and R, sent without a shift mask.
    int a = 65, r = 82;
    f.w.keyDown(nullptr, a, 0);
    EXPECT_EQ(f.P(stone::Table), "56.3");
    // The button of the view on show is disabled and the other enabled, so the pair tells which
    // view is active.
    EXPECT_FALSE(f.w.ToolBar.Buttons(12).Enabled());
    EXPECT_TRUE(f.w.ToolBar.Buttons(13).Enabled());
    f.w.keyDown(nullptr, r, 0);
    EXPECT_EQ(f.P(stone::Table), "60");
    f.w.ToolBar.userClick(12);  // "Actual Data"
    EXPECT_EQ(f.P(stone::Table), "56.3");
    f.w.ToolBar.userClick(13);  // "Recut Data"
    EXPECT_EQ(f.P(stone::Table), "60");
}

TEST(ParameterSets, DisableColorTogglesAndIsKept) {
    GradingFixture f;
    f.w.MnuEnableColor.click();
    EXPECT_TRUE(f.w.MnuEnableColor.Checked());
    // The setting is stored as the number text of a Visual Basic Boolean, where True is -1 and
    // False is 0.
    EXPECT_EQ(f.setting("SOFTWARE\\Brillora\\Tools", "EnableColor"), "-1");
    f.w.MnuEnableColor.click();
    EXPECT_FALSE(f.w.MnuEnableColor.Checked());
    EXPECT_EQ(f.setting("SOFTWARE\\Brillora\\Tools", "EnableColor"), "0");
}
