// The recut panel's result columns: recording a proposal with its losses, and taking a
// recorded proposal back as the current stone.
#include "recut/recut_columns.h"

#include "common/recut_state.h"
#include "input/input_state.h"
#include "input/weight_estimate.h"
#include "recut_test_program.h"

#include <gtest/gtest.h>

namespace facetrix {
namespace {

using testing::RecutProgram;

TEST(RecordRecutColumn, ShowsTheWeightAndTheLossesAgainstTheLoadedStone) {
    struct Case {
        const char* weight;
        const char* diameter;
        const char* height;
        bool asText;
        const char* cell;
        const char* loss;
        const char* diameterLoss;
        const char* heightLoss;
    };
    const Case cases[] = {
        {"0.51234", "6.450", "3.966", false, "0.5123C", "49.42 Cnt", "0 Mic", "0 Mic"},
        {"1.1", "6.400", "3.900", false, "1.1000C", "-9.35 Cnt", "50 Mic", "66 Mic"},
        {"0.51234", "6.450", "3.966", true, "0.5123C", "49.42 Cnt", "0 Mic", "0 Mic"},
    };
    for (const auto& c : cases) {
        RecutProgram r;
        r.P[stone::EstimatedWeight] = c.weight;
        r.P[stone::Diameter] = c.diameter;
        r.P[stone::DiameterMin] = c.diameter;  // the smallest diameter no larger than the mean
        r.P[stone::TotalDepthMm] = c.height;
        EXPECT_TRUE(RecordRecutColumn(r.program, 1, c.asText));
        EXPECT_EQ(r.cell(1), c.cell) << c.weight;
        EXPECT_EQ(r.cell(5), c.loss) << c.weight;
        EXPECT_EQ(r.cell(9), c.diameterLoss) << c.diameter;
        EXPECT_EQ(r.cell(13), c.heightLoss) << c.height;
        EXPECT_EQ(r.window().Label_RECT.Caption(), "VG");
        EXPECT_EQ(r.window().RECT_WGT.Caption(), c.cell);
        EXPECT_EQ(r.program.recut.RecutCandidates[1][1], c.diameter);
        EXPECT_EQ(r.program.recut.RecutCandidates[53][1], "0.5");
    }
}

// Every recorded proposal is a stone: without a weight, with a diameter of 0 or none, with a
// mean diameter outside its largest and smallest, a girdle minimum above its mean or a value
// outside its range, nothing is recorded.
TEST(RecordRecutColumn, ValuesThatAreNoStoneRecordNothing) {
    struct Case {
        int index;
        const char* value;
    };
    const Case cases[] = {
        {stone::EstimatedWeight, "-"},   {stone::EstimatedWeight, "0"}, {stone::Weight, "-0.04"},
        {stone::Diameter, "-"},          {stone::DiameterMax, "6.449"}, {stone::DiameterMin, "6.451"},
        {stone::DiameterMin, "-2.271"},  {stone::DiameterMax, "0"},     {stone::GirdleNarrowMin, "1.50"},
        {stone::GirdleBezelMax, "3.39"}, {stone::Table, "99"}};
    for (const Case& c : cases) {
        RecutProgram r;
        r.clearPanel();
        r.P[static_cast<size_t>(c.index)] = c.value;
        EXPECT_FALSE(RecordRecutColumn(r.program, 0)) << c.index << " " << c.value;
        EXPECT_EQ(r.cell(0), "-") << c.index << " " << c.value;
        EXPECT_EQ(r.program.recut.RecutCandidates[1][0], "") << c.index << " " << c.value;
    }
}

TEST(RecutColumnDoubleClick, MakesTheColumnTheCurrentStone) {
    for (bool header : {false, true}) {
        RecutProgram r;
        r.program.input.WeightFactor = 1.01;
        r.P[stone::Diameter] = "6.300";
        r.P[stone::DiameterMax] = "6.310";
        r.P[stone::DiameterMin] = "6.290";
        r.P[stone::GirdleBezel] = "3.1";
        r.P[stone::GirdleBezelMin] = "3.0";
        ASSERT_TRUE(RecordRecutColumn(r.program, 2));
        testing::fillWellCutStone(r.P);
        r.program.input.LoadedTotalDepthMm = 4;

        header ? Rct1_DblClick(r.program, 2) : Rct_DblClick(r.program, 2);

        EXPECT_EQ(r.P[stone::Diameter], "6.300");
        EXPECT_EQ(r.program.input.LoadedDiameter.toNumber(), 6.3);
        EXPECT_EQ(r.program.input.LoadedGirdle, 3.1);
        EXPECT_EQ(r.program.input.LoadedTotalDepthMm.toNumber(), 4) << "the height stays the loaded one";
        InputState probe;
        probe.StoneParams = r.P;
        const auto v = [&](int k) { return vb::Val(r.P[k]); };
        const double w = xWGT::EstimateWeightSpread(probe, "", (v(stone::DiameterMax) + v(stone::DiameterMin)) / 2,
                                                    v(stone::PavilionAngle), 0, 0, v(stone::CrownHeight),
                                                    v(stone::Table), 0, 0, 0, 0, 0);
        EXPECT_EQ(r.P[stone::EstimatedWeight], vb::CStr(vb::Int(w * 10100) / 10000))
            << "cut, not rounded, to four decimals";
        EXPECT_EQ(r.program.input.RecutParams, r.P);
        EXPECT_EQ(r.window().Org_wt.Caption(), "1.0065C");
        EXPECT_EQ(r.window().Label_RECT.Caption(), "GD");
        EXPECT_EQ(r.grading.fullUpdates, 1);
        EXPECT_EQ(r.grading.findClasses, header ? 1 : 0);
        EXPECT_FALSE(r.program.input.ScanValuesMode);
    }
}

// A loss label or a row header takes no stone and only leaves the scan values; a column that
// shows "-" holds no candidate, and its double-click changes nothing at all.
TEST(RecutColumnDoubleClick, ALabelWithoutACandidateTakesNoStone) {
    struct Case {
        const char* what;
        int16_t cell, header;
        bool scanValuesAfter;
    };
    const Case cases[] = {{"a loss label and a row header", 6, 5, false}, {"a column that shows -", 3, 3, true}};
    for (const Case& c : cases) {
        RecutProgram r;
        r.program.input.ScanValuesMode = true;
        const ParamArray before = r.P;
        Rct_DblClick(r.program, c.cell);
        Rct1_DblClick(r.program, c.header);
        EXPECT_EQ(r.P, before) << c.what;
        EXPECT_EQ(r.program.input.ScanValuesMode, c.scanValuesAfter) << c.what;
        EXPECT_EQ(r.grading.fullUpdates, 0) << c.what;
    }
}

}  // namespace
}  // namespace facetrix
