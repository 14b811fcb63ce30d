// The GIA symmetry border check: what it does under each tab, the viewer's rows and
// allowances, the marks and colours of each row and of the overall grade.

#include "borderline/border_fixture.h"
#include "common/common_state.h"
#include "common/grading_state.h"
#include "common/laboratory.h"
#include "common/symmetry_state.h"
#include "input/borderline_state.h"
#include "input/input_state.h"
#include "platform/db/recordset.h"

#include <gtest/gtest.h>

namespace facetrix {
namespace {

using forms::rgb;
using testing::BorderFixture;

// The order matters: a name's position is its row in SymDetailTable and its index in the marks and
// allowances, so TEV is allowance 16. In the viewer's grids the same row sits two lower, below the
// headings. The names also serve as keys for stored allowances and as stems of report columns,
// such as CROWN_ANGLE_DEG_DEV_PLUS.
const char* const kNames[17] = {"DIAMETER_DEV_PC",
                                "TABLE_PC_DEV",
                                "CROWN_ANGLE_DEG_DEV",
                                "PAVILION_ANGLE_DEG_DEV",
                                "STAR_ANGLE_DEG_DEV",
                                "UPPER_ANGLE_DEG_DEV",
                                "LOWER_ANGLE_DEG_DEV",
                                "STAR_LENGTH_PC_DEV",
                                "LOWER_HALF_LENGTH_DEV",
                                "GIRDLE_WIDE_BEZEL_DEV",
                                "CROWN_HEIGHT_PC_DEV",
                                "PAVILION_DEPTH_PC_DEV",
                                "OFFSET_GIRDLE_TABLE_PC",
                                "OFFSET_GIRDLE_CULET_PC",
                                "OFFSET_TABLE_CULET_PC",
                                "ALN",
                                "TEV"};

// Fills the symmetry table by hand, so each test picks the classes that the check compares. A test
// sets grades for all rows first, then overrides single rows with row(), and then runs the check.
// GIA's tab is selected from the start; a test of another tab must change the index before
// checking.
struct SymBorder : BorderFixture {
    SymBorder() { program.grading.CutLabIndex = lab::GIA; }
    // Every symmetry row and the overall row graded (current, minus, plus).
    void grades(const char* current, const char* minus, const char* plus) {
        auto& table = program.symmetry.SymDetailTable;
        // Rows 0 to 16 take the names in order. The overall grade sits apart in row 22, and rows
        // 17 to 21 are left alone.
        for (std::size_t r = 0; r <= 16; ++r) row(r, kNames[r], current, minus, plus);
        row(22, "OVERALL_SYM", current, minus, plus);
        // row() has just put 0.5 here. The overall row has no measured value, and the layout test
        // expects its value cell to be empty.
        table[22][3].clear();
    }
    void row(std::size_t r, const std::string& name, const std::string& current, const std::string& minus,
             const std::string& plus) {
        // Cell 0 is the name, 3 the measured value, and 9 to 11 the classes as current, minus,
        // plus. The grade texts in cells 4, 7 and 8 are not touched here.
        auto& cells = program.symmetry.SymDetailTable[r];
        cells[0] = name;
        cells[3] = std::string("0.5");
        cells[9] = current;
        cells[10] = minus;
        cells[11] = plus;
    }
    // 0 runs the check without showing the viewer, and -1 asks for it to be shown.
    void check(int16_t show = 0) { CheckSymBorder(program, show); }
    int tableRows() {
        db::Recordset rs;
        // Counts through a recordset of its own, opened after the check, so it sees the rows the
        // check left in the report table.
        rs.open(program.common.ReportConnection, "Select * from BorderLine_Sym");
        return rs.recordCount();
    }
};

// The symmetry border is GIA's symmetry's: under another tab the check marks GIA's
// symmetry, sets the button and writes the report table as under GIA's, shows no viewer,
// and leaves that tab's names, allowances and graded values as they were.
TEST(SymmetryBorderCheck, OtherTabsCheckGiasSymmetryAndKeepTheirNames) {
    struct Case {
        int16_t lab;
        const char* name;
        const char* key;
    };
    // Tabs 0 and 1 replace the preset name and key with their own, and tab 0's key is empty. Tabs
    // 3 and 7 leave both presets standing.
    const Case cases[] = {{0, "AGS", ""}, {1, "AGS GOLD", "AGSGOLD"}, {3, "before", "HA"}, {7, "before", "HA"}};
    for (const auto& c : cases) {
        SymBorder f;
        f.program.grading.CutLabIndex = c.lab;
        auto& b = f.program.borderline;
        b.LabDisplayName = "before";
        b.LabRegKey = "HA";
        // A marker value: the cut allowances are separate from the symmetry allowances, and a
        // check under another tab must not reload them.
        b.BorderLimits.fill(0.75f);
        f.program.input.GradedParams[stone::Table] = "graded";
        // Current class 0 against minus class 1 is a worse grade below, hence the -d mark and the
        // degrading button; plus equals current and gives no mark.
        f.grades("0", "1", "0");
        f.check(-1);
        EXPECT_EQ(f.symmetryButton(), "SYM-Degrades Border-Line") << c.lab;
        EXPECT_EQ(b.SymBorderMarksMinus[0], "-d") << c.lab;
        EXPECT_EQ(f.tableRows(), 1) << c.lab;
        // The viewer stays hidden although the check was called with -1.
        EXPECT_FALSE(f.symViewer().Visible()) << c.lab;
        EXPECT_EQ(b.LabDisplayName, c.name) << c.lab;
        EXPECT_EQ(b.LabRegKey, c.key) << c.lab;
        EXPECT_EQ(b.BorderLimits[0], 0.75f) << c.lab;
        EXPECT_EQ(f.program.input.GradedParams[stone::Table], "graded") << c.lab;
    }
}

TEST(SymmetryBorderCheck, ShowsTheViewerOnlyWhenAsked) {
    SymBorder f;
    f.grades("0", "0", "0");
    f.check(0);
    EXPECT_TRUE(f.symViewer().isLoaded());
    EXPECT_FALSE(f.symViewer().Visible());
    EXPECT_EQ(f.tableRows(), 1);
    f.check(-1);
    EXPECT_TRUE(f.symViewer().Visible());
    // Asking for no show does not hide a viewer that is already open.
    f.check(0);
    EXPECT_TRUE(f.symViewer().Visible());
}

TEST(SymmetryBorderCheck, LaysOutTheRowsFromTheSymmetryTable) {
    SymBorder f;
    f.grades("1", "0", "2");
    // Cell 4 holds the current grade text, 7 the minus one and 8 the plus one. The viewer puts
    // them in the order minus, current, plus, so they land in columns 3, 2 and 4.
    f.program.symmetry.SymDetailTable[1][4] = "GIA-V";
    f.program.symmetry.SymDetailTable[1][7] = "GIA-E";
    f.program.symmetry.SymDetailTable[1][8] = "GIA-G";
    LimitGridLayout_sym::LayoutSymGrid(f.program);
    auto& MSF = f.symViewer().MSF;
    // Two heading rows, 17 named rows, a blank row 19 and the overall row 20 make 21.
    EXPECT_EQ(MSF.Rows(), 21);
    EXPECT_EQ(MSF.Cols(), 6);
    EXPECT_EQ(std::vector<std::string>({MSF.TextMatrix(3, 0), MSF.TextMatrix(3, 1), MSF.TextMatrix(3, 2),
                                        MSF.TextMatrix(3, 3), MSF.TextMatrix(3, 4), MSF.TextMatrix(3, 5)}),
              std::vector<std::string>({"TABLE_PC_DEV", "0.5", "GIA-E", "GIA-V", "GIA-G", "TV"}));
    EXPECT_EQ(MSF.TextMatrix(18, 5), "TEV");
    EXPECT_EQ(MSF.TextMatrix(19, 0), "");
    EXPECT_EQ(MSF.TextMatrix(20, 0), "OVERALL_SYM");
    EXPECT_EQ(MSF.TextMatrix(20, 1), "");
    EXPECT_EQ(MSF.TextMatrix(1, 5), "Abbr");
    auto& ssGrid = f.symViewer().ssGrid;
    EXPECT_EQ(ssGrid.Rows(), 21);
    EXPECT_EQ(ssGrid.TextMatrix(0, 1), "           LIMITS");
    EXPECT_EQ(ssGrid.TextMatrix(2, 0), "DIAMETER_DEV_PC");
    // A named row without a stored allowance shows 0, while the blank row and the overall row show
    // nothing.
    EXPECT_EQ(ssGrid.TextMatrix(2, 1), "0");
    EXPECT_EQ(ssGrid.TextMatrix(19, 1), "");
    EXPECT_EQ(ssGrid.TextMatrix(20, 1), "");
}

TEST(SymmetryBorderCheck, ReadsTheLeadingNumberOfEachStoredAllowance) {
    struct Case {
        const char* stored;
        const char* shown;
        float allowance;
    };
    // Reading stops at the first character that cannot belong to the number, so 1.5abc gives 1.5
    // and abc gives 0. A comma is no decimal point, so 0,7 gives 0. The null case stores no
    // allowance at all.
    const Case cases[] = {
        {"0.25", "0.25", 0.25f}, {"1.5abc", "1.5", 1.5f}, {"abc", "0", 0}, {"0,7", "0", 0}, {nullptr, "0", 0}};
    for (const auto& c : cases) {
        SymBorder f;
        f.grades("0", "0", "0");
        // A leftover 9 shows that a missing or unreadable allowance is set to 0 and does not keep
        // its earlier value.
        f.program.borderline.SymBorderLimits[1] = 9;
        if (c.stored) f.symLimit("TABLE_PC_DEV", c.stored);
        // The last named row has a good value in every case, which shows that a bad entry in row 1
        // does not stop the reading.
        f.symLimit("TEV", "0.4");
        f.check();
        EXPECT_EQ(f.symViewer().ssGrid.TextMatrix(3, 1), c.shown) << (c.stored ? c.stored : "missing");
        EXPECT_EQ(f.program.borderline.SymBorderLimits[1], c.allowance) << (c.stored ? c.stored : "missing");
        EXPECT_EQ(f.program.borderline.SymBorderLimits[16], 0.4f);
    }
}

TEST(SymmetryBorderCheck, TheOverallRowAloneDecidesTheButton) {
    const forms::Color grey = rgb(220, 220, 220), degrade = rgb(255, 205, 201), upgrade = rgb(180, 255, 211);
    struct Case {
        const char* what;
        const char *rowCurrent, *rowMinus, *rowPlus, *allCurrent, *allMinus, *allPlus;
        const char *rowMinusMark, *overallMinus, *overallPlus;
        forms::Color rowMinusCell, rowCode, overallCode;
        const char* button;
        forms::Color buttonColour;
    };
    // A lower class is a better grade. In the third case the overall class goes from 1 to 2 below
    // (-d) and to 0 above (+u), and the upgrade wins both the code cell and the button. In the
    // second case a single row degrades, yet the button stays SAFE because the overall row does
    // not move.
    const Case cases[] = {
        {"nothing moves", "0", "0", "0", "0", "0", "0", "", "", "", grey, grey, grey, "SAFE SYM Border", grey},
        {"a row degrades", "0", "1", "0", "0", "0", "0", "-d", "", "", degrade, degrade, grey, "SAFE SYM Border", grey},
        {"overall worse below, better above", "0", "0", "0", "1", "2", "0", "", "-d", "+u", grey, grey, upgrade,
         "SYM-Upgrades Border-Line", upgrade},
        {"overall better below", "0", "0", "0", "1", "0", "1", "", "-u", "", grey, grey, upgrade,
         "SYM-Upgrades Border-Line", upgrade},
    };
    for (const auto& c : cases) {
        SymBorder f;
        f.grades("0", "0", "0");
        f.row(3, kNames[3], c.rowCurrent, c.rowMinus, c.rowPlus);
        f.row(22, "OVERALL_SYM", c.allCurrent, c.allMinus, c.allPlus);
        f.check();
        const auto& b = f.program.borderline;
        auto& MSF = f.symViewer().MSF;
        EXPECT_EQ(b.SymBorderMarksMinus[3], c.rowMinusMark) << c.what;
        // The overall marks have index 18, though the classes come from table row 22; the viewer
        // shows them in row 20, again two lower.
        EXPECT_EQ(b.SymBorderMarksMinus[18], c.overallMinus) << c.what;
        EXPECT_EQ(b.SymBorderMarksPlus[18], c.overallPlus) << c.what;
        EXPECT_EQ(f.cellBack(MSF, 5, 2), c.rowMinusCell) << c.what;
        // The current column keeps its own darker grey in every case, whatever the neighbouring
        // cells show.
        EXPECT_EQ(f.cellBack(MSF, 5, 3), rgb(192, 192, 192)) << c.what;
        EXPECT_EQ(f.cellBack(MSF, 5, 4), grey) << c.what;
        EXPECT_EQ(f.cellBack(MSF, 5, 5), c.rowCode) << c.what;
        EXPECT_EQ(f.cellBack(MSF, 20, 5), c.overallCode) << c.what;
        EXPECT_EQ(f.symmetryButton(), c.button) << c.what;
        EXPECT_EQ(f.marks().symmetryColour, c.buttonColour) << c.what;
        // Class 0 reads GIA-E and class 1 GIA-V. The minus mark is non-empty only in the case
        // whose minus class is 1, so it can pick the expected text.
        EXPECT_EQ(MSF.TextMatrix(5, 2), c.rowMinusMark[0] ? "GIA-V" : "GIA-E") << c.what;
    }
}

TEST(SymmetryBorderCheck, WithoutGradesNothingIsMarkedButTheTableIsWritten) {
    SymBorder f;
    // With no classes to compare, the check leaves this mark as it stands, and the report row
    // written afterwards carries it in the column checked at the end.
    f.program.borderline.SymBorderMarksPlus[2] = "+d";
    // Unlike the marks, the button is set afresh, so an earlier degrading text gives way to SAFE.
    f.program.grading.panel.set(panelRow::SymmetryBorder, "SYM-Degrades Border-Line");
    f.check();
    EXPECT_EQ(f.program.borderline.SymBorderMarksPlus[2], "+d");
    EXPECT_EQ(f.symmetryButton(), "SAFE SYM Border");
    db::Recordset rs;
    rs.open(f.program.common.ReportConnection, "Select * from BorderLine_Sym");
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.field("CROWN_ANGLE_DEG_DEV_PLUS").toText(), "+d");
}

TEST(SymmetryBorderCheck, TakesTheStoneAsTheSafeSetAndTheGiaRoundedValuesAsGraded) {
    SymBorder f;
    f.grades("0", "0", "0");
    auto& input = f.program.input;
    input.ScanValuesMode = true;
    input.GiaRoundedParams.Table = 56.6;
    input.GiaRoundedParams.Star = std::string("50");
    // A leftover that must go: the graded crown angle is taken from the rounded set even when that
    // set has none, which leaves it empty.
    input.GradedParams[stone::CrownAngle] = "stale";
    f.check();
    // The safe set is compared with the stone's own values, not with the graded ones, whose table
    // becomes 56.6.
    EXPECT_EQ(*f.program.borderline.SymBorderSafeParams, input.StoneParams);
    EXPECT_EQ(input.GradedParams[stone::Table], "56.6");
    EXPECT_EQ(input.GradedParams[stone::Star], "50");
    EXPECT_EQ(input.GradedParams[stone::CrownAngle], "");  // the rounded crown angle was never set
    // Pavilion depth was given no rounded value here, and its graded entry matches the stone's
    // own.
    EXPECT_EQ(input.GradedParams[stone::PavilionDepth], input.StoneParams[stone::PavilionDepth]);
}

}  // namespace
}  // namespace facetrix
