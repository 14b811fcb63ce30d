// The marking of one cut viewer row and the AGS border check.

#include "borderline/border_marks.h"

#include "borderline/border_fixture.h"
#include "borderline/cut_limits.h"
#include "common/grading_state.h"
#include "common/laboratory.h"
#include "engines/engine_state.h"
#include "input/borderline_state.h"
#include "input/input_state.h"

#include <gtest/gtest.h>

namespace facetrix {
namespace {

using forms::rgb;
using testing::BorderFixture;

// Checks how one grid row is marked when a value moves down and up by its allowance, first by
// handing MarkBorderRow made-up classes and then through the whole AGS check. Each table case
// gives the class at the value, below it and above it, with the marks, colours, button and removal
// flag that must follow. A smaller class number is the better one, so minus 1 against current 0 is
// a degrade. The mark of grid row r in scenario s lies at index r - 2 + 10 * s, and its three
// cells start at column 2 + 3 * s.
struct MarkCase {
    const char* what;
    // The pass changes both the letters and the shade: pass 1 writes one letter, passes 2 and 3
    // write two, and the weaker colour parts are divided by the pass. For a degrade, 205 and 201
    // become 102 and 100 in pass 2, then 68 and 67 in pass 3.
    int16_t pass;
    float current, minus, plus;
    const char* minusMark;
    const char* plusMark;
    forms::Color minusCell, plusCell;
    const char* button;
    // This can differ from the marked cell. On the minus side only the blue part is divided by the
    // pass, as in (255, 205, 100) beside a cell of (255, 102, 100); on the plus side button and
    // cell agree.
    forms::Color buttonColour;
    // True when either side degrades, whatever the button says: in the last case the plus upgrade
    // takes the button while the minus degrade still shows the removal.
    bool removeShown;
};

TEST(MarkBorderRow, MarksColoursAndTheBorderButton) {
    const forms::Color grey = rgb(220, 220, 220);
    const MarkCase cases[] = {
        {"unchanged", 1, 1, 1, 1, "", "", grey, grey, "SAFE CUT Border", grey, false},
        {"minus degrades", 1, 0, 1, 0, "-d", "", rgb(255, 205, 201), grey, "CUT-Degrades Border-Line",
         rgb(255, 205, 201), true},
        {"plus upgrades only", 1, 1, 1, 0, "", "+u", grey, rgb(180, 255, 211), "CUT-Upgrades Border-Line",
         rgb(180, 255, 211), false},
        {"minus degrades in pass 2", 2, 0, 1, 0, "-dd", "", rgb(255, 102, 100), grey, "CUT-Degrades Border-Line",
         rgb(255, 205, 100), true},
        {"plus degrades in pass 2", 2, 0, 0, 2, "", "+dd", grey, rgb(255, 102, 100), "CUT-Degrades Border-Line",
         rgb(255, 102, 100), true},
        {"minus degrades in pass 3", 3, 0, 1, 0, "-dd", "", rgb(255, 68, 67), grey, "CUT-Degrades Border-Line",
         rgb(255, 205, 67), true},
        {"minus upgrades in pass 2", 2, 1, 0, 1, "-uu", "", rgb(90, 255, 106), grey, "CUT-Upgrades Border-Line",
         rgb(180, 255, 106), false},
        {"plus upgrades in pass 2", 2, 1, 1, 0, "", "+uu", grey, rgb(90, 255, 106), "CUT-Upgrades Border-Line",
         rgb(90, 255, 106), false},
        {"the plus side wins the button", 1, 1, 2, 0, "-d", "+u", rgb(255, 205, 201), rgb(180, 255, 211),
         "CUT-Upgrades Border-Line", rgb(180, 255, 211), true},
    };
    for (const auto& c : cases) {
        BorderFixture f;
        f.check(4);  // fifteen rows, the button at rest
        auto& b = f.program.borderline;
        b.BorderPass = c.pass;
        // Old text on both sides, so the unchanged case passes only if the marking clears a side
        // it has no mark for.
        b.BorderMarksMinus[4] = b.BorderMarksPlus[4] = "old";
        LimitGridLayout::MarkBorderRow(f.program, c.current, c.minus, c.plus, 6, 2);
        auto& MSF = f.viewer().MSF;
        EXPECT_EQ(b.BorderMarksMinus[4], c.minusMark) << c.what;
        EXPECT_EQ(b.BorderMarksPlus[4], c.plusMark) << c.what;
        EXPECT_EQ(f.cellBack(MSF, 6, 2), c.minusCell) << c.what;
        EXPECT_EQ(f.cellBack(MSF, 6, 3), rgb(192, 192, 192)) << c.what;
        EXPECT_EQ(f.cellBack(MSF, 6, 4), c.plusCell) << c.what;
        for (int col = 2; col <= 4; ++col) {
            MSF.setCol(col);
            EXPECT_TRUE(MSF.CellFontBold()) << c.what;
        }
        EXPECT_EQ(f.cutButton(), c.button) << c.what;
        EXPECT_EQ(f.marks().cutColour, c.buttonColour) << c.what;
        EXPECT_EQ(f.marks().removalShown, c.removeShown) << c.what;
    }
}

TEST(MarkBorderRow, NamesTheClassesInTheScenariosColumnGroup) {
    BorderFixture f;
    LimitGridLayout::LayoutGridHRD09(f.program);
    auto& b = f.program.borderline;
    b.BorderPass = 1;
    b.BorderScenario = 6;
    // Scenario 6 puts the first cell in column 2 + 3 * 6 = 20 and the mark at index 11 - 2 + 10 *
    // 6 = 69. The cells take the classes in the order minus, current, plus. The last argument, 2
    // here and 0 below, picks the laboratory whose class names are written.
    LimitGridLayout::MarkBorderRow(f.program, 1, 2, 0, 11, 2);
    auto& MSF = f.viewer().MSF;
    EXPECT_EQ(MSF.TextMatrix(11, 20), "GIA-G");
    EXPECT_EQ(MSF.TextMatrix(11, 21), "GIA-V");
    EXPECT_EQ(MSF.TextMatrix(11, 22), "GIA-E");
    EXPECT_EQ(b.BorderMarksMinus[69], "-d");
    EXPECT_EQ(b.BorderMarksPlus[69], "+u");
    // The AGS database names its own classes.
    b.BorderScenario = 0;
    LimitGridLayout::MarkBorderRow(f.program, 0, 1, 0, 5, 0);
    EXPECT_EQ(MSF.TextMatrix(5, 2), "1 Excellent");
    EXPECT_EQ(MSF.TextMatrix(5, 3), "0 Ideal");
}

// The AGS engine graded on the sample stone, then the check on moved values.
struct AgsBorder : BorderFixture {
    AgsBorder() {
        program.engines.AGSEngine().FindGrade("6.45", "56.30", "40.80", "34.50", "3.28", "3.52", "1.15", "1.75", "3.24",
                                              "3.48", "0.013", "-1.59", "77.60", "50.10");
        const std::pair<int, const char*> graded[] = {
            {stone::Table, "56.3"},         {stone::PavilionAngle, "40.8"},   {stone::CrownAngle, "34.5"},
            {stone::Star, "64.95"},         {stone::LowerHalf, "78"},         {stone::GirdleBezelMax, "4.45"},
            {stone::GirdleBoneMax, "3.48"}, {stone::GirdleNarrowMin, "1.05"}, {stone::CuletMm, "0.013"}};
        for (const auto& g : graded) program.input.GradedParams.at(static_cast<std::size_t>(g.first)) = g.second;
    }
};

TEST(AgsBorderCheck, MarksTheRangeRowsWhoseClassMovesWithinTheAllowance) {
    AgsBorder f;
    for (const auto& v :
         {std::pair{"STAR", "0.1"}, {"LOWER HALVES", "1"}, {"GIRDLE BEZEL MAX", "0.1"}, {"GIRDLE NARROW MIN", "0.1"}})
        f.limit("", v.first, v.second);
    // This text must survive, which shows that the check passes over the row instead of clearing
    // its mark.
    f.program.borderline.BorderMarksMinus[0] = "kept";
    f.check(0);
    const auto& b = f.program.borderline;
    EXPECT_EQ(b.BorderPass, 1);
    const std::vector<std::string> minus(b.BorderMarksMinus.begin(), b.BorderMarksMinus.begin() + 9);
    const std::vector<std::string> plus(b.BorderMarksPlus.begin(), b.BorderMarksPlus.begin() + 9);
    // Index 3 is grid row 5, the star: 64.95 + 0.1 = 65.05 leaves class 0 for class 1. Index 7 is
    // marked on the minus side, where the narrow girdle goes from 1.05 to 0.95. The lower halves
    // at index 4 keep their class even with an allowance of 1.
    EXPECT_EQ(minus, (std::vector<std::string>{"kept", "", "", "", "", "", "", "-d", ""}));
    EXPECT_EQ(plus, (std::vector<std::string>{"", "", "", "+d", "", "+d", "", "", ""}));
    auto& MSF = f.viewer().MSF;
    EXPECT_EQ(MSF.TextMatrix(5, 3), "0 Ideal");
    EXPECT_EQ(MSF.TextMatrix(5, 4), "1 Excellent");
    EXPECT_EQ(MSF.TextMatrix(2, 3), "");  // the TABLE row is not checked
    EXPECT_EQ(f.cutButton(), "CUT-Degrades Border-Line");
    EXPECT_TRUE(f.marks().removalShown);
    EXPECT_EQ(b.BorderChecked, 0);  // the AGS check runs again at every call
}

TEST(AgsBorderCheck, AgsGoldTakesItsOwnAllowancesAndTheAgsClasses) {
    AgsBorder f;
    f.limit("AGSGOLD", "STAR", "0.1");
    f.check(1);
    EXPECT_EQ(f.program.borderline.BorderMarksPlus[3], "+d");
    EXPECT_EQ(f.viewer().MSF.TextMatrix(5, 4), "1 Excellent");
    EXPECT_EQ(f.program.grading.CutLabIndex, lab::AGSGold);
    // The star's allowance lies under the AGSGOLD key, which the AGS check does not read, so this
    // run has to clear the mark of the one before.
    f.check(0);  // no AGS allowance stored
    EXPECT_EQ(f.program.borderline.BorderMarksPlus[3], "");
}

}  // namespace
}  // namespace facetrix
