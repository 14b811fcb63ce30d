/*
 * Checks the functions that put a given value into the stone's entries, and what each does to the
 * index of the changed entry. SetAutoData leaves that index alone, while UpdateFieldData and
 * SetData set it to their own. The last test follows a value from a cell of the range window
 * through a double-click to the same entries. Every test builds its own fixture, so none depends
 * on another.
 */
#include "app/value_setters.h"

#include "common/grading_state.h"
#include "engines/engine_state.h"
#include "engines/grade_range_windows.h"
#include "engines/suggestion_panel.h"
#include "forms/forms.h"
#include "grading_fixture.h"
#include "vb/failure.h"
#include "vb/number.h"

#include <gtest/gtest.h>

using namespace facetrix;
using facetrix::testing::GradingFixture;

TEST(ValueSetters, AGrowingBezelMaximumNarrowsTheDiameter) {
    struct Case {
        int16_t index;
        double value;
        const char* diameter;
        const char* entry;
    };
    const Case cases[] = {
        {16, 3.7, "6.497", "3.7"},  // 6.5 - 0.5 * 0.01 / (2 tan 40.8 degrees)
        {16, 3.2, "6.5", "3.2"},    // not larger: the diameter stays
        {7, 34.5, "6.5", "34.5"},
    };
    for (const auto& c : cases) {
        GradingFixture f;
        f.P(stone::Diameter) = "6.5";
        f.P(stone::GirdleBezelMax) = "3.2";
        // Some index other than those of the cases, so that a setter recording its own would be
        // noticed.
        f.program.grading.ChangedParamIndex = 3;
        SetAutoData(f.program, c.index, c.value);
        EXPECT_EQ(f.P(stone::Diameter), c.diameter) << c.index << " " << c.value;
        EXPECT_EQ(f.P(c.index), c.entry);
        EXPECT_EQ(f.changed(), 3);
    }
    // Growth cannot be measured from a missing maximum: the call throws before it writes, and the
    // entry keeps its "-".
    GradingFixture f;
    f.P(stone::GirdleBezelMax) = "-";
    EXPECT_THROW(SetAutoData(f.program, 16, 3.7), vb::Failure);
    EXPECT_EQ(f.P(stone::GirdleBezelMax), "-");
}

// A picked value is taken as the same value typed into its box: a total depth given for
// itself is reached by the girdle (3.4 - 0.09).
TEST(ValueSetters, FieldAndGirdleValuesAreTakenWithTheirIndex) {
    GradingFixture f;
    UpdateFieldData(f.program, 31.0f, 61.4);
    EXPECT_EQ(vb::Val(f.P(stone::TotalDepth)), 61.4);
    EXPECT_EQ(vb::Val(f.P(stone::GirdleBezel)), 3.31);
    EXPECT_EQ(f.changed(), 31);
    // Shown first, so that the check below proves SetData hides it.
    f.w.suggestions->SugPics.setVisible(true);
    SetData(f.program, 14, 2.5);
    EXPECT_EQ(f.P(stone::GirdleBezelMin), "2.5");
    EXPECT_EQ(f.changed(), 14);
    EXPECT_FALSE(f.w.suggestions->SugPics.Visible());
    UpdateTHT(f.program, 60.25);
    EXPECT_EQ(f.P(stone::TotalDepth), "60.25");
}

TEST(ValueSetters, TheRangeWindowHandsItsValueToTheMainWindow) {
    GradingFixture f;
    ASSERT_EQ(f.program.engines.host().suggestionWindow(), f.w.editing);
    auto& range = f.program.forms.get<FrmTHT>(f.program);
    // The window needs its target index and a selected cell before the double-click, and the
    // second row must exist before text goes into it.
    range.arrIndex = 31;
    range.MSF.setRows(2);
    range.MSF.setTextMatrix(1, 1, "61.4");
    range.MSF.setRow(1);
    range.MSF.setCol(1);
    range.MSF_DblClick();
    EXPECT_EQ(vb::Val(f.P(stone::TotalDepth)), 61.4);
    EXPECT_EQ(f.changed(), 31);
}
