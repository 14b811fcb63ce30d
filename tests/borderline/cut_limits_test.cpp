// The entry of the cut border check: its guards, the layout of each laboratory, the
// allowances read from the settings and the computed TABLE allowance.

#include "borderline/cut_limits.h"

#include "borderline/border_fixture.h"
#include "common/app_state.h"
#include "engines/gia/gia_state.h"
#include "input/borderline_state.h"
#include "input/input_state.h"

#include <gtest/gtest.h>

namespace facetrix {
namespace {

using testing::BorderFixture;

// Runs the cut border check for several laboratories and looks at what it leaves in the viewer, in
// BorderLimits and on the panel button. Once past its guards, BorderChecked and the borderline
// option, the check resets the button, lays out the laboratory's rows and reads their allowances
// from the settings under that laboratory's key. Two header rows come first, so the allowance of
// grid row r goes to BorderLimits[r - 2]. A GIA check leaves BorderChecked set, and a further
// check on the same fixture then needs it put back to 0.
TEST(CutBorderCheck, DoesNothingOnceCheckedOrWhenSwitchedOff) {
    struct Case {
        const char* what;
        int16_t checked;
        const char* option;
    };
    const Case cases[] = {{"already checked", 1, "1"}, {"option off", 0, "0"}, {"option empty", 0, ""}};
    for (const auto& c : cases) {
        BorderFixture f;
        f.program.borderline.BorderChecked = c.checked;
        f.program.app.OptBorderlineChecking = c.option;
        // A button text and a removal flag as an earlier check would leave them. A run that got
        // past the guards would reset both, load the viewer and set the laboratory's name, so all
        // four are looked at below.
        f.program.grading.panel.set(panelRow::CutBorder, "CUT-Degrades Border-Line");
        f.marks().removalShown = true;
        f.check(3, -1);
        EXPECT_EQ(f.cutButton(), "CUT-Degrades Border-Line") << c.what;
        EXPECT_TRUE(f.marks().removalShown) << c.what;
        EXPECT_FALSE(f.viewer().isLoaded()) << c.what;
        EXPECT_EQ(f.program.borderline.LabDisplayName, "") << c.what;
    }
}

TEST(CutBorderCheck, LaysOutEachLaboratoryWithItsNameAndKey) {
    struct Case {
        int16_t lab;
        const char* name;
        const char* key;
        // Two header rows and one for each caption: 7 captions make 9 rows, 13 make 15.
        int rows;
        std::vector<std::string> captions;
    };
    // The place of a caption decides its index in BorderLimits, and it differs between
    // laboratories: TOTAL HEIGHT is index 6 for USER 1 but 10 for USER 2. Moving a caption
    // therefore moves its allowance and its mark as well.
    const Case cases[] = {
        {3,
         "H & A",
         "HA",
         9,
         {"TABLE", "PAVILION", "CROWN", "LOWER HALVES", "GIRDLE BEZEL AVG", "GIRDLE NARROW AVG", "CULET"}},
        {4,
         "HRD 09",
         "HRD09",
         15,
         {"TABLE", "PAVILION", "PAVILION DEPTH", "CROWN", "CROWN HEIGHT", "STAR", "LOWER HALVES", "GIRDLE BEZEL",
          "TOTAL HEIGHT", "CULET", "FISHEYE", "KOZIBE", "SUM(A+B)"}},
        {5,
         "USER 1",
         "U1",
         9,
         {"TABLE", "PAVILION", "PAVILION DEPTH", "CROWN", "CROWN HEIGHT", "GIRDLE BEZEL", "TOTAL HEIGHT"}},
        {6,
         "USER 2",
         "U2",
         15,
         {"TABLE", "PAVILION", "PAVILION DEPTH", "CROWN", "CROWN HEIGHT", "STAR", "LOWER HALVES", "GIRDLE BEZEL",
          "GIRDLE BONE", "GIRDLE NARROW", "TOTAL HEIGHT", "CULET", "LGM"}},
    };
    for (const auto& c : cases) {
        BorderFixture f;
        f.program.grading.panel.set(panelRow::CutBorder, "CUT-Upgrades Border-Line");
        f.marks().removalShown = true;
        // The value column is filled from the main window's text boxes: box 2 goes to the TABLE
        // row and box 4 to the PAVILION row.
        f.main().TeBox[2].setText("56.3");
        f.main().TeBox[4].setText("40.8");
        f.check(c.lab, -1);
        EXPECT_EQ(f.program.borderline.LabDisplayName, c.name);
        EXPECT_EQ(f.program.borderline.LabRegKey, c.key);
        EXPECT_EQ(f.viewer().MSF.Rows(), c.rows) << c.name;
        EXPECT_EQ(f.viewer().ssGrid.Rows(), c.rows) << c.name;
        EXPECT_EQ(f.column(f.viewer().MSF, 0), c.captions) << c.name;
        EXPECT_EQ(f.column(f.viewer().ssGrid, 0), c.captions) << c.name;
        EXPECT_EQ(f.viewer().MSF.TextMatrix(2, 1), "56.3") << c.name;
        EXPECT_EQ(f.viewer().MSF.TextMatrix(3, 1), "40.8") << c.name;
        EXPECT_EQ(f.cutButton(), "SAFE CUT Border") << c.name;
        EXPECT_EQ(f.marks().cutColour, forms::rgb(220, 220, 220)) << c.name;
        EXPECT_FALSE(f.marks().removalShown) << c.name;
        EXPECT_TRUE(f.viewer().Visible()) << c.name;
        EXPECT_EQ(f.viewer().ssGrid.TextMatrix(0, 0), "PARAMETERS");
        EXPECT_EQ(f.viewer().ssGrid.TextMatrix(0, 1), "           LIMITS");
        EXPECT_EQ(f.viewer().MSF.TextMatrix(0, 3), "Fixed");
    }
}

TEST(CutBorderCheck, IidgrOnlyResetsTheButtons) {
    BorderFixture f;
    // An H & A check comes first so that there is something to keep. Laboratory 7 resets the
    // button and the removal flag, while the key HA, the nine rows and the cell text stay from
    // this run.
    f.check(3);
    f.viewer().MSF.setTextMatrix(2, 1, "kept");
    f.program.grading.panel.set(panelRow::CutBorder, "CUT-Degrades Border-Line");
    f.marks().removalShown = true;
    f.check(7, -1);
    EXPECT_EQ(f.cutButton(), "SAFE CUT Border");
    EXPECT_FALSE(f.marks().removalShown);
    EXPECT_EQ(f.program.borderline.LabRegKey, "HA");
    EXPECT_EQ(f.viewer().MSF.Rows(), 9);
    EXPECT_EQ(f.viewer().MSF.TextMatrix(2, 1), "kept");
    EXPECT_TRUE(f.viewer().Visible());
}

TEST(CutBorderCheck, AShorterLayoutDropsRowsButKeepsLaterAllowances) {
    BorderFixture f;
    for (const char* name :
         {"PAVILION", "CROWN", "STAR", "LOWER HALVES", "GIRDLE BEZEL", "GIRDLE BONE", "GIRDLE NARROW", "TOTAL HEIGHT"})
        f.limit("U2", name, "0.7");
    f.check(6);
    // Index 8 is GIRDLE BONE in the USER 2 layout.
    EXPECT_EQ(f.program.borderline.BorderLimits[8], 0.7f);
    f.check(5);
    EXPECT_EQ(f.viewer().MSF.Rows(), 9);
    EXPECT_EQ(f.viewer().ssGrid.Rows(), 9);
    // USER 1 fills only indexes 0 to 6. Index 6 held 0.7 for the LOWER HALVES of USER 2 and now
    // belongs to another row, while 7 and 8 keep their old values. Entries past the current layout
    // are leftovers, so BorderLimits has a meaning only for the rows on show.
    EXPECT_EQ(f.program.borderline.BorderLimits[6], 0.0f);  // TOTAL HEIGHT of USER 1: none stored
    EXPECT_EQ(f.program.borderline.BorderLimits[7], 0.7f);
    EXPECT_EQ(f.program.borderline.BorderLimits[8], 0.7f);
}

TEST(CutBorderCheck, ReadsTheLeadingNumberOfEachStoredAllowance) {
    struct Case {
        const char* stored;
        const char* shown;
        float allowance;
    };
    // The number is read up to the first character that cannot belong to it, so 0.25xyz gives
    // 0.25. A leading blank is skipped, and text without a number, an empty value and a missing
    // one all give 0.
    const Case cases[] = {{".5", "0.5", 0.5f},        {"abc", "0", 0},       {nullptr, "0", 0},
                          {"0.25xyz", "0.25", 0.25f}, {" 1.5", "1.5", 1.5f}, {"", "0", 0}};
    for (const auto& c : cases) {
        BorderFixture f;
        // A leftover that has to be overwritten, so the cases expecting 0 cannot pass on an
        // untouched array.
        f.program.borderline.BorderLimits[1] = 9;
        if (c.stored) f.limit("HA", "PAVILION", c.stored);
        f.check(3);
        EXPECT_EQ(f.viewer().ssGrid.TextMatrix(3, 1), c.shown) << (c.stored ? c.stored : "missing");
        EXPECT_EQ(f.program.borderline.BorderLimits[1], c.allowance) << (c.stored ? c.stored : "missing");
    }
}

TEST(CutBorderCheck, TableAllowanceIsComputedUnlessStoredOnesAreAskedFor) {
    struct Case {
        const char* option;
        const char* diameter;
        const char* shown;
        float allowance;
    };
    // The computed figures fit 1.2 divided by the diameter, to two decimals: 1.2 / 6.5 = 0.1846
    // gives 0.18 and 1.2 / 4 gives 0.3. An empty option computes like 0, and 1.0 counts as 1, so
    // the stored 0.4 is taken for both spellings.
    const Case cases[] = {
        {"0", "6.5", "0.18", 0.18f}, {"", "4", "0.3", 0.3f}, {"1", "6.5", "0.4", 0.4f}, {"1.0", "4", "0.4", 0.4f}};
    for (const auto& c : cases) {
        BorderFixture f;
        f.program.app.OptTableBorder = c.option;
        f.program.input.GiaRoundedParams.Diameter = std::string(c.diameter);
        f.limit("HA", "TABLE", "0.4");
        f.check(3);
        EXPECT_EQ(f.viewer().ssGrid.TextMatrix(2, 1), c.shown) << c.option << " " << c.diameter;
        EXPECT_EQ(f.program.borderline.BorderLimits[0], c.allowance) << c.option << " " << c.diameter;
    }
}

TEST(CutBorderCheck, TableAllowanceTakesTheExportsDiameterWhenNoneIsSet) {
    BorderFixture f;
    // The two diameters average to (6.49 + 6.51) / 2 = 6.5. The check also keeps that result in
    // GiaRoundedParams, and the allowance follows from it as from a diameter that was set.
    f.t.write("Test.txt", "[NumericalParameters]\r\nDIAMETER_MM_MIN=6.49\r\nDIAMETER_MM_MAX=6.51\r\n");
    f.check(4);
    EXPECT_EQ(f.program.input.GiaRoundedParams.Diameter.toNumber(), 6.5);
    EXPECT_EQ(f.program.borderline.BorderLimits[0], 0.18f);

    // Without any diameter the row has no allowance.
    BorderFixture none;
    none.t.write("Test.txt", "[NumericalParameters]\r\n");
    // With no diameter in the program or in the export, this old value must become 0 and not stay
    // in force.
    none.program.borderline.BorderLimits[0] = 9;
    EXPECT_NO_THROW(none.check(4));
    EXPECT_EQ(none.program.borderline.BorderLimits[0], 0.0f);
    EXPECT_EQ(none.viewer().ssGrid.TextMatrix(2, 1), "0");
}

TEST(CutBorderCheck, AgsAndGiaShareTheirCommonAllowances) {
    BorderFixture f;
    // Makes the TABLE row read its stored value like the other rows. Otherwise it would be
    // computed from the diameter, and the 0.3 below would not appear.
    f.program.app.OptTableBorder = "1";
    for (const auto& v : {std::pair{"TABLE", "0.3"}, {"PAVILION", "0.2"}, {"CROWN", "0.4"}, {"STAR", "1"}})
        f.limit("", v.first, v.second);
    f.check(0);
    const std::vector<float> ags(f.program.borderline.BorderLimits.begin(),
                                 f.program.borderline.BorderLimits.begin() + 4);
    EXPECT_EQ(ags, (std::vector<float>{0.3f, 0.2f, 0.4f, 1.0f}));
    // Cleared so that the equal values further down must have been read by the GIA check and
    // cannot be left from the AGS one.
    f.program.borderline.BorderLimits.fill(0);
    f.check(2);
    const std::vector<float> gia(f.program.borderline.BorderLimits.begin(),
                                 f.program.borderline.BorderLimits.begin() + 4);
    EXPECT_EQ(gia, ags);
    // AGS Gold has its own.
    f.program.borderline.BorderChecked = 0;
    // Runs only because BorderChecked was reset; otherwise BorderLimits[1] would still hold the
    // 0.2 read for GIA.
    f.check(1);
    EXPECT_EQ(f.program.borderline.BorderLimits[1], 0.0f);
}

TEST(CutBorderCheck, GiaLayoutShowsRoundedAndLookedUpValues) {
    BorderFixture f;
    auto& G = f.program.input.GiaRoundedParams;
    G.Diameter = 6.4567;
    G.Table = 56.34;
    G.PavilionAngle = 40.85;
    // The rounded values can be numbers or text. This one is text and has no looked-up value, so
    // its caption ends without brackets.
    G.GirdleMin = std::string("1.2");
    f.program.gia.GiaGridTable = 56;
    f.program.gia.GiaGridPavilion = 40.8;
    f.program.gia.GiaGridGirdle = 3.5f;
    // A dash is not a number, so the measured diameter is shown as 0.
    f.param(stone::Diameter) = "-";
    f.main().TeBox[2].setText("56.31");
    // Box 48 supplies the painting row, row 11, the last of the ten GIA rows.
    f.main().TeBox[48].setText("0.2");
    f.check(2);
    auto& MSF = f.viewer().MSF;
    EXPECT_EQ(MSF.Rows(), 12);
    EXPECT_EQ(MSF.TextMatrix(0, 0), "DIAMETER          = 6.457");
    EXPECT_EQ(MSF.TextMatrix(0, 1), "0");  // no measured diameter
    // The rounded value comes first and the one looked up in the GIA grid follows in brackets. A
    // rounded value that was not set shows as 0, as the bezel row does, and the diameter above is
    // cut to three decimals, 6.4567 to 6.457.
    EXPECT_EQ(MSF.TextMatrix(2, 0), "TABLE             = 56.34  [ 56 ] ");
    EXPECT_EQ(MSF.TextMatrix(3, 0), "PAVILION          = 40.85  [ 40.8 ] ");
    EXPECT_EQ(MSF.TextMatrix(7, 0), "GIRDLE_BEZEL      = 0  [ 3.5 ] ");
    EXPECT_EQ(MSF.TextMatrix(8, 0), "GIRDLE_NARROW_MIN = 1.2");
    EXPECT_EQ(MSF.TextMatrix(11, 0), "PAINTING         = 0");
    EXPECT_EQ(MSF.TextMatrix(2, 1), "56.31");
    EXPECT_EQ(MSF.TextMatrix(11, 1), "0.2");
    // The stored names are the bare names.
    f.limit("", "GIRDLE_NARROW_MIN", "0.05");
    f.limit("", "PAINTING", "0.3");
    f.program.borderline.BorderChecked = 0;
    f.check(2);
    // The rows give the indexes: 8 - 2 = 6 for the narrow girdle and 11 - 2 = 9 for the painting.
    EXPECT_EQ(f.program.borderline.BorderLimits[6], 0.05f);
    EXPECT_EQ(f.program.borderline.BorderLimits[9], 0.3f);
}

}  // namespace
}  // namespace facetrix
