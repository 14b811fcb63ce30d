// The border-line viewers: their header rows, OK and the close box, the editing of the
// allowances, SAVE, the extensive check and the help hooks.

#include "borderline/border_viewer.h"

#include "borderline/border_fixture.h"
#include "common/app_state.h"
#include "common/grading_state.h"
#include "common/laboratory.h"
#include "common/symmetry_state.h"
#include "forms/forms.h"
#include "input/borderline_state.h"
#include "input/input_state.h"
#include "symmetry/gia_symmetry_step.h"
#include "vb/number.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <thread>

namespace facetrix {
namespace {

using testing::BorderFixture;

// Drives the two border-line windows as a user would, with clicks, keys and closing, and then
// looks at the grids, the stored allowances and the program's state. SAVE stores the rows of
// ssGrid under the laboratory's key and shows the values read back, so grid row 3 ends up in
// BorderLimits[1]. After a GIA check SAVE only stores, and new marks wait for the extensive check.
// This host takes the place of the window system and counts the beeps of refused keys.
struct BeepCounter : forms::WindowHost {
    int beeps = 0;
    void beep() override { ++beeps; }
};

TEST(BorderViewer, ItsLoadWritesTheHeaderRows) {
    BorderFixture f;
    auto& v = f.viewer();
    v.Load();
    EXPECT_EQ(v.Caption(), "Border Line Viewer");
    EXPECT_TRUE(v.refreshingLabel.Visible());
    auto& MSF = v.MSF;
    // Two leading columns and 7 scenarios * 3 cells make 23, so the last group starts at 2 + 3 * 6
    // = 20.
    EXPECT_EQ(MSF.Cols(), 23);
    EXPECT_EQ(MSF.TextMatrix(1, 0), "GIA_VALUES");
    EXPECT_EQ(MSF.TextMatrix(1, 1), "VUVIDE");
    EXPECT_EQ(MSF.TextMatrix(1, 20) + MSF.TextMatrix(1, 21) + MSF.TextMatrix(1, 22), "-+");
    const std::vector<std::string> groups = {"Fixed",    "Tbl :  -", "Tbl :  +", "Pav :  -",
                                             "Pav :  +", "Crn :  -", "Crn :  +"};
    for (int s = 0; s <= 6; ++s)
        for (int c = 2 + 3 * s; c <= 4 + 3 * s; ++c) EXPECT_EQ(MSF.TextMatrix(0, c), groups[s]) << c;
    EXPECT_TRUE(MSF.MergeRow(0));
    MSF.setRow(1);
    MSF.setCol(22);
    EXPECT_TRUE(MSF.CellFontBold());
    EXPECT_EQ(MSF.ColWidth(0), 2500);
    EXPECT_EQ(MSF.ColWidth(22), 1000);
    EXPECT_EQ(v.ssGrid.TextMatrix(0, 0), "PARAMETERS");
    EXPECT_EQ(v.ssGrid.TextMatrix(0, 1), "LIMITS");

    auto& s = f.symViewer();
    s.Load();
    EXPECT_EQ(s.Caption(), "Border Line Symmetry Viewer");
    EXPECT_EQ(s.MSF.TextMatrix(1, 1), "Border");
    EXPECT_EQ(s.MSF.TextMatrix(1, 5), "Abbr");
    EXPECT_EQ(s.ssGrid.TextMatrix(0, 1), "          LIMITS");
}

TEST(BorderViewer, OkKeepsTheGridsTheCloseBoxDropsThem) {
    BorderFixture f;
    f.check(2, -1);  // the GIA check, once per run
    auto& v = f.viewer();
    const std::string caption = v.MSF.TextMatrix(2, 0);
    v.BtnOK.click();
    EXPECT_FALSE(v.Visible());
    Border_line_Click(f.program);
    EXPECT_TRUE(v.Visible());
    EXPECT_EQ(v.MSF.TextMatrix(2, 0), caption);

    // OK only hid the window, so its grid was still there at the next opening. Closing unloads it,
    // and as the GIA check does not run a second time, the window comes back without parameter
    // rows.
    EXPECT_TRUE(v.userClose());
    EXPECT_FALSE(v.isLoaded());
    Border_line_Click(f.program);
    EXPECT_EQ(v.MSF.Rows(), 2);  // header rows only until the extensive check
    int escape = forms::KeyCodes::Escape;
    v.Form_KeyDown(escape, 0);
    EXPECT_FALSE(v.isLoaded());
}

TEST(BorderViewer, LimitsAreEditedInTheirColumnOnly) {
    struct Case {
        const char* what;
        bool symmetry;
        int col;
        int key;
        const char* before;
        const char* after;
        int beeps;
        bool consumed;
    };
    // The cut viewer takes a letter or a slash and refuses a blank; the symmetry viewer refuses
    // the letter but takes the point. A refused key beeps and is consumed. In column 0, which
    // holds the names, a key changes nothing and does not beep. Backspace takes off the last
    // character, and on an empty cell it does nothing.
    const Case cases[] = {
        {"letter in the cut viewer", false, 1, 'x', "0.2", "0.2x", 0, false},
        {"digit", false, 1, '5', "0.", "0.5", 0, false},
        {"slash", false, 1, '/', "1", "1/", 0, false},
        {"blank refused", false, 1, ' ', "1", "1", 1, true},
        {"letter in the symmetry viewer", true, 1, 'x', "0.2", "0.2", 1, true},
        {"point in the symmetry viewer", true, 1, '.', "0", "0.", 0, false},
        {"column 0", false, 0, 'x', "TABLE", "TABLE", 0, false},
        {"backspace", true, 1, 8, "0.25", "0.2", 0, false},
        {"backspace on nothing", false, 1, 8, "", "", 0, false},
    };
    for (const auto& c : cases) {
        // Declared before the fixture and so destroyed after it: the forms must not be left with a
        // host that is gone.
        BeepCounter host;
        BorderFixture f;
        f.program.forms.setHost(&host);
        // The two viewers are different types, so one branch is cast to the common base to give
        // the conditional a single type.
        forms::Form& window = c.symmetry ? static_cast<forms::Form&>(f.symViewer()) : f.viewer();
        forms::Grid& grid = c.symmetry ? f.symViewer().ssGrid : f.viewer().ssGrid;
        grid.setRows(4);
        grid.setTextMatrix(3, c.col, c.before);
        grid.userClickCell(3, c.col);
        // The return value is the key that is left after the handlers; 0 means it was consumed.
        const int left = window.keyPress(&grid, c.key);
        EXPECT_EQ(grid.TextMatrix(3, c.col), c.after) << c.what;
        EXPECT_EQ(host.beeps, c.beeps) << c.what;
        EXPECT_EQ(left == 0, c.consumed) << c.what;
        f.program.forms.closeDown();
    }
}

TEST(BorderViewer, SaveStoresEveryRowAndChecksAgain) {
    BorderFixture f;
    f.check(3, -1);
    auto& grid = f.viewer().ssGrid;
    // Row 3 is PAVILION. The text is stored as typed, x included, and only the reading back cuts
    // it to its leading number, so the cell then shows 0.7.
    grid.setTextMatrix(3, 1, "0.7x");
    f.viewer().BtnSetLimit.click();
    const std::string key = "SOFTWARE\\Brillora\\Limits\\HA";
    EXPECT_EQ(f.stored(key, "PAVILION"), "0.7x");
    // The heading row is saved like the others, as a value named after its first cell.
    EXPECT_EQ(f.stored(key, "PARAMETERS"), "           LIMITS");
    EXPECT_EQ(f.stored(key, "GIRDLE NARROW AVG"), "0");
    EXPECT_EQ(grid.TextMatrix(3, 1), "0.7");  // read back
    EXPECT_EQ(f.program.borderline.BorderLimits[1], 0.7f);
}

TEST(BorderViewer, SaveAfterTheGiaCheckWaitsForTheExtensiveCheck) {
    BorderFixture f;
    // Puts a class border at 40.75. With an allowance of 0.1 the minus side falls below it into
    // class 1, while the first check, with no pavilion allowance stored, marks nothing.
    f.gia.rule = [](const ParamArray& p) { return vb::Val(p[stone::PavilionAngle]) < 40.75 ? 1 : 0; };
    f.check(2, -1);
    EXPECT_EQ(f.program.borderline.BorderMarksMinus[1], "");
    f.viewer().ssGrid.setTextMatrix(3, 1, "0.1");
    f.viewer().BtnSetLimit.click();
    EXPECT_EQ(f.stored("SOFTWARE\\Brillora\\Limits\\", "PAVILION"), "0.1");
    // The total after the check and SAVE together. The extensive check adds 130 gradings, which
    // makes 152.
    EXPECT_EQ(f.gia.graded.size(), 22u);
    EXPECT_EQ(f.program.borderline.BorderMarksMinus[1], "");

    // The command sweeps the shifted scenarios whatever the option says, and leaves it so.
    f.program.app.OptExtensiveBorderline = "0";
    f.viewer().extensiveCheckButton.click();
    EXPECT_EQ(f.program.borderline.BorderMarksMinus[1], "-d");
    EXPECT_EQ(f.gia.graded.size(), 22u + 130u);
    EXPECT_EQ(f.program.borderline.BorderChecked, 1);
    EXPECT_EQ(f.program.app.OptExtensiveBorderline, "0");
    EXPECT_FALSE(f.viewer().refreshingLabel.Visible());
    EXPECT_TRUE(f.viewer().Visible());
}

TEST(BorderViewer, SymmetrySaveStoresTheRowsAndShowsTheCheckAgain) {
    BorderFixture f;
    f.program.grading.CutLabIndex = lab::GIA;
    f.program.input.StoneLoaded = true;
    refreshGiaSymmetry(f.program);
    CheckSymBorder(f.program, -1);
    auto& grid = f.symViewer().ssGrid;
    ASSERT_EQ(grid.Rows(), 21);
    grid.setTextMatrix(3, 1, "0.5");
    // Emptied so that a new calculation can be told from a mere redraw: only the calculation fills
    // this cell again.
    f.program.symmetry.SymDetailTable[1][11].clear();
    f.symViewer().BtnSetLimit.click();
    const std::string key = "SOFTWARE\\Brillora\\Limits_sym\\";
    EXPECT_EQ(f.stored(key, "TABLE_PC_DEV"), "0.5");
    EXPECT_EQ(f.stored(key, "PARAMETERS"), "           LIMITS");
    EXPECT_EQ(f.stored(key, "OVERALL_SYM"), "");
    EXPECT_TRUE(f.symViewer().Visible());
    EXPECT_EQ(f.symViewer().ssGrid.TextMatrix(3, 1), "0.5");
    EXPECT_EQ(f.program.borderline.SymBorderLimits[1], 0.5f);
    EXPECT_NE(f.program.symmetry.SymDetailTable[1][11], "");  // the symmetry was calculated again
}

TEST(BorderViewer, HelpRunsTheInstallationsHookWhenThereIsOne) {
    BorderFixture f;
    EXPECT_NO_THROW(f.viewer().helpMenu.click());
    EXPECT_NO_THROW(f.symViewer().helpMenu.click());
    // The script writes to a relative name, so its marker file turns up in the home folder only if
    // the hook is run from there.
    f.t.write("Gia_Cut_help.sh", "echo > cut_help.ran\n");
    f.t.write("GIA_SYM_HELP.sh", "echo > sym_help.ran\n");
    f.viewer().helpMenu.click();
    f.symViewer().helpMenu.click();
    // The hooks may still be running when click returns, so the marker files are waited for, at
    // most 500 * 10 ms = 5 seconds.
    for (int i = 0; i < 500 && !(std::filesystem::exists(f.t.home() / "cut_help.ran") &&
                                 std::filesystem::exists(f.t.home() / "sym_help.ran"));
         ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(std::filesystem::exists(f.t.home() / "cut_help.ran"));
    EXPECT_TRUE(std::filesystem::exists(f.t.home() / "sym_help.ran"));
}

}  // namespace
}  // namespace facetrix
