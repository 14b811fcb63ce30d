// The frame of the two change procedures: the start, which rule block runs for which
// index and flag, and the edited box that Update_Manual takes its value from.
#include "change_fixture.h"
#include "grading/linked_values.h"
#include "input/input_state.h"

#include <gtest/gtest.h>

namespace facetrix {
namespace {

using testing::ChangeFixture;

// Runs UpdateData and Update_Manual whole, from the start through the rule blocks to the closing
// steps. The tests put a text in an edit box, name the changed entry in ChangedParamIndex, call a
// procedure and read the stored, shown and graded entries. ChangedParamIndex and ScanValuesMode
// decide which rules run, so both matter before the call. Without a loaded stone UpdateData leaves
// all three sets alone, even when a full regrade is asked for.
TEST(UpdateData, WithoutALoadedStoneChangesAndShowsNothing) {
    ChangeFixture f;
    f.program.input.StoneLoaded = false;
    const ParamArray before = f.P;
    bool full = true;
    UpdateData(f.program, full);
    EXPECT_EQ(f.P, before);
    EXPECT_EQ(f.program.input.ShownParams[2], "");
    EXPECT_NE(f.program.input.GradedParams, before);
}

TEST(UpdateData, RuleBlocksRunByIndexAndFlags) {
    struct Case {
        const char* name;
        int index;
        bool scanValues;
        const char* pavilionDepth;  // entry 5 after the run
        const char* diameter;
    };
    // The shown pavilion angle 41.0 against the stored 40.8 lowers the pavilion depth
    // to 43.16 when the pavilion rules run; an index 1 above the loaded diameter is refused.
    const Case cases[] = {
        {"pavilion rules after an edit", 4, false, "43.16", "6.450"},
        {"no pavilion rules on the values loaded", 4, true, "43.07", "6.450"},
        {"crown painting runs the pavilion rules too", 47, false, "43.16", "6.450"},
        {"a whole new set runs no rule", 899, false, "43.07", "6.450"},
        {"a preset runs no rule", 99, false, "43.07", "6.450"},
        {"the diameter rules run on the values loaded too", 1, true, "43.07", "6.450"},
    };
    for (const Case& c : cases) {
        ChangeFixture f;
        f.program.input.ScanValuesMode = c.scanValues;
        // Below the stored 6.450, so with index 1 the diameter is refused: it goes back to 6.400
        // and one message appears. With the other indexes neither happens.
        f.program.input.LoadedDiameter = vb::Variant("6.400");
        // The box disagrees with the stored 40.8, which gives the pavilion rules something to act
        // on; entry 5 staying at 43.07 shows that they did not run.
        f.show(4, "41.00 \u00B0");
        f.changed(c.index);
        bool full = false;
        UpdateData(f.program, full);
        EXPECT_EQ(f.P[stone::PavilionDepth], c.pavilionDepth) << c.name;
        EXPECT_EQ(f.P[stone::Diameter], c.index == 1 ? "6.400" : c.diameter) << c.name;
        EXPECT_EQ(f.t.dialogs.messages().size(), c.index == 1 ? 1u : 0u) << c.name;
        EXPECT_EQ(f.program.input.ShownParams[5], f.P[stone::PavilionDepth] + " %") << c.name << ": every box is shown";
    }
}

// The unit tells the two kinds of edit apart. A bare "57.8" was typed and replaces the stored
// entry; a box still showing "40.8 °" belongs to a spinner step, whose new value is already
// stored.
TEST(Update_Manual, TakesTheTypedValueAndCutsASpinnerBoxToItsNumber) {
    ChangeFixture f;
    f.lock({7});
    f.changed(2);
    f.show(2, "57.8");
    Update_Manual(f.program, ManualChange::OneValue);
    EXPECT_EQ(f.P[stone::Table], "57.8") << "typed over the table box";
    EXPECT_FALSE(f.program.input.ScanValuesMode);
    for (int i : {stone::CrownHeightBoneDev, stone::CuletCopy, stone::CrownPainting, stone::PavilionPainting})
        EXPECT_EQ(f.P[i], "0") << i;

    ChangeFixture g;
    // With no culet to take off, the depth is 50 times the tangent of the angle: 43.31 for 40.9,
    // against 43.16 for the 40.8 in the box. The result shows which angle was used.
    g.set({{stone::PavilionAngle, "40.9"}, {stone::Diameter, "6.5"}, {stone::Culet, "0"}, {stone::CuletMm, "0"}});
    g.changed(4);
    g.show(4, "40.8 \u00B0");
    Update_Manual(g.program, ManualChange::OneValue);
    EXPECT_EQ(g.P[stone::PavilionAngle], "40.90") << "a spinner step leaves its entry, in its kept form";
    EXPECT_EQ(g.P[stone::PavilionDepth], "43.31") << "the pavilion depth follows the stepped angle";
    EXPECT_EQ(g.program.input.ShownParams[4], "40.90 \u00B0");
}

TEST(Update_Manual, RegradesEveryTimeAndUpdateDataOnlyWhenAsked) {
    ChangeFixture f;
    // Index 899 stands for a whole new set and runs no rule block, so only the closing steps are
    // at work here.
    f.changed(899);
    Update_Manual(f.program, ManualChange::WholeSet);
    EXPECT_EQ(f.program.input.GradedParams, f.P);
    // rfind with position 0 tests for a prefix: the last tab must begin with its laboratory's
    // name, whatever the grade.
    EXPECT_EQ(f.program.grading.tabTexts[7].rfind("IIDGR\r", 0), 0u);

    ChangeFixture g;
    g.changed(899);
    bool full = false;
    UpdateData(g.program, full);
    EXPECT_NE(g.program.input.GradedParams, g.P);
    full = true;
    UpdateData(g.program, full);
    EXPECT_EQ(g.program.input.GradedParams, g.P);
}

}  // namespace
}  // namespace facetrix
