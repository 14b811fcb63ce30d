// "Remove BorderLine Case": the stone takes the safe values of its own last GIA check, each
// as the grader's change of that value, and is checked again.

#include "borderline/border_fixture.h"
#include "common/app_state.h"
#include "common/grading_state.h"
#include "common/result_panel.h"
#include "engines/gia/gia_state.h"
#include "input/borderline_state.h"
#include "input/input_state.h"
#include "input/test_program.h"
#include "vb/number.h"

#include <gtest/gtest.h>

namespace facetrix {
namespace {

using testing::BorderFixture;

// A stone whose table lies just below a GIA class border, checked under GIA.
struct Removal : BorderFixture {
    Removal() {
        program.input.StoneLoaded = true;
        program.gia.FacetWareFormShown = true;  // the report refresh keeps the values as they stand
        program.input.MeasuredParamSet.Table = 56.3;
        gia.rule = [](const ParamArray& p) { return vb::Val(p[stone::Table]) >= 56.45 ? 1 : 0; };
        program.input.GiaRoundedParams.Diameter = 6.0;  // TABLE allowance 0.2
        // A whole polished stone: the removal keeps only a stone whose values it gives
        // are a polished diamond's.
        testing::fillWellCutStone(program.input.StoneParams);
        param(stone::Table) = "56.3";
        check(2);
        main().Manual_entry.setValue(0);
        for (int i = 0; i <= 46; ++i) main().CheBx[i].setTag("0");  // no lock (the load locks the table)
    }
};

// The safe table 56.1 taken as the grader's table: with the crown angle held the crown
// height follows it ((100 - 56.1) / 2 * tan 34.5 degrees), with the crown height held the
// crown angle does. The check of the stone left finds the table off its border: the
// button rests and the removal button goes.
TEST(BorderRemoval, TakesTheSafeValuesAsTheGradersAndChecksTheStoneItLeaves) {
    struct Case {
        int held;
        const char* crownAngle;
        const char* crownHeight;
    };
    for (const Case& c : {Case{stone::CrownAngle, "34.5", "15.09"}, Case{stone::CrownHeight, "34.37", "15.02"}}) {
        SCOPED_TRACE(c.held);
        Removal f;
        ASSERT_EQ(f.cutButton(), "CUT-Degrades Border-Line");
        f.main().CheBx[c.held].setTag("1");
        f.program.input.ScanValuesMode = true;
        f.param(stone::Table) = "56.3";
        Remove_border_Click(f.program);
        EXPECT_EQ(f.param(stone::Table), "56.1");
        EXPECT_EQ(vb::Val(f.param(stone::CrownAngle)), vb::Val(c.crownAngle));
        EXPECT_EQ(vb::Val(f.param(stone::CrownHeight)), vb::Val(c.crownHeight));
        EXPECT_TRUE(f.program.grading.choices.manualEntry);
        EXPECT_FALSE(f.program.input.ScanValuesMode);
        EXPECT_EQ(f.cutButton(), "SAFE CUT Border");
        EXPECT_FALSE(f.marks().removalShown);
    }
}

TEST(BorderRemoval, ASymmetryMarkingSinceTheCheckKeepsTheCutSafeSet) {
    Removal f;
    f.program.input.ScanValuesMode = true;
    f.param(stone::Table) = "56.3";
    LimitGridLayout_sym::MarkSymBorderAll(f.program);
    LimitGridLayout_sym::MarkSymBorderAll(f.program);
    Remove_border_Click(f.program);
    EXPECT_EQ(f.param(stone::Table), "56.1") << "the safe table";
    EXPECT_TRUE(f.program.grading.choices.manualEntry);
}

TEST(BorderRemoval, NeedsALoadedStoneAndItsOwnSafeSet) {
    struct Case {
        const char* what;
        std::function<void(BorderFixture&)> prepare;
    };
    const Case cases[] = {
        {"no stone", [](BorderFixture& f) { f.program.input.StoneLoaded = false; }},
        {"no safe set yet", [](BorderFixture& f) { f.program.borderline.BorderSafeParams.reset(); }},
        {"another stone's set", [](BorderFixture& f) { f.program.input.MeasuredParamSet.Table = 57.1; }},
        {"another weight", [](BorderFixture& f) { f.param(stone::Weight) = "1.2"; }},
    };
    for (const auto& c : cases) {
        Removal f;
        c.prepare(f);
        const ParamArray before = f.program.input.StoneParams;
        Remove_border_Click(f.program);
        EXPECT_EQ(f.program.input.StoneParams, before) << c.what;
        EXPECT_FALSE(f.program.grading.choices.manualEntry) << c.what;
    }
}

}  // namespace
}  // namespace facetrix
