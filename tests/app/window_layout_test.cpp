/*
 * Checks how setwindowsize places the main window's controls, with and without "winpos.txt" in the
 * program's home. Each test builds its own home, moves some controls or writes the file, runs the
 * placement and reads the controls' positions back. The file has to be written before
 * setwindowsize runs, since its numbers are applied in order: the areas first, the button rows
 * last.
 */
#include "app/main_window_shell.h"
#include "app_home.h"
#include "vb/failure.h"

#include <gtest/gtest.h>

using namespace facetrix;
using facetrix::testing::AppHome;

namespace {

struct Placement {
    double left, top, width, height;
};
Placement placeOf(const forms::Control& c) { return {c.Left(), c.Top(), c.Width(), c.Height()}; }
// Compared exactly, with no tolerance: a shift by a fraction counts as a move.
bool operator==(const Placement& a, const Placement& b) {
    return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}

}  // namespace

TEST(WindowLayout, WithoutTheFileOnlyTheButtonRowsMove) {
    AppHome t;
    auto& w = t.window();
    const Placement frame = placeOf(w.autoRecutFrame), viewer = placeOf(w.cViewer), user = placeOf(w.frmUserData);
    // Moved away first, so that the tops checked below can only come from setwindowsize.
    w.cmdsd[3].setTop(5000);
    w.cmdF[4].setTop(5000);
    setwindowsize(t.program);
    EXPECT_TRUE(placeOf(w.autoRecutFrame) == frame);
    EXPECT_TRUE(placeOf(w.cViewer) == viewer);
    EXPECT_TRUE(placeOf(w.frmUserData) == user);
    // The first row on two lines, the second row below them.
    EXPECT_EQ(w.cmdsd[3].Top(), 0);
    EXPECT_EQ(w.cboSymLab.Top(), 0);
    EXPECT_EQ(w.defaultSettingsButton.Top(), 450);
    EXPECT_EQ(w.cmdMaster.Top(), 450);
    EXPECT_EQ(w.cmdF[4].Top(), 900);
    EXPECT_EQ(w.Ref_Rep.Top(), 900);
}

TEST(WindowLayout, TheFilePlacesTheAreasAndTheRows) {
    AppHome t;
    // The first number is read and not used; commas, blanks and line breaks separate.
    t.write("winpos.txt", "99999, 1200\r\n100 200,300,400\n5000,6000 700,800,8895,3375\r\n");
    auto& w = t.window();
    const double cmdsdLeft = w.cmdsd[0].Left();
    // The second pass starts from placed controls: positions are set, not added to.
    for (int pass = 0; pass < 2; ++pass) {
        setwindowsize(t.program);
        // The file gives this frame a left and a top only, so its own size is expected.
        EXPECT_TRUE(placeOf(w.autoRecutFrame) ==
                    (Placement{100, 200, w.autoRecutFrame.Width(), w.autoRecutFrame.Height()}));
        EXPECT_TRUE(placeOf(w.cViewer) == (Placement{300, 400, 5000, 6000}));
        EXPECT_TRUE(placeOf(w.frmUserData) == (Placement{700, 800, 8895, 3375}));
        EXPECT_EQ(w.cmdsd[0].Top(), 1200);
        EXPECT_EQ(w.cmdsd[0].Left(), cmdsdLeft);
        EXPECT_EQ(w.cboSymLab.Top(), 1200);
        // Lines are 450 apart: 1200 + 450 = 1650, then 2100 for the second row.
        EXPECT_EQ(w.cmdMaster.Top(), 1650);
        EXPECT_EQ(w.cmdF[10].Top(), 2100);
        EXPECT_EQ(w.txtToolTip.Top(), 2100);
    }
}

TEST(WindowLayout, AShortFileStopsAtTheMissingValue) {
    AppHome t;
    t.write("winpos.txt", "0, 1200, 100, 200, 300, oops, 5000");
    auto& w = t.window();
    w.cmdsd[0].setTop(5000);
    EXPECT_THROW(setwindowsize(t.program), vb::Failure);
    EXPECT_EQ(w.cViewer.Left(), 300);   // applied before the bad value
    EXPECT_EQ(w.cmdsd[0].Top(), 5000);  // the rows were not placed

    // The "Resize Window" button tells the operator instead.
    Command14_Click(t.program);
    // The failure is caught there and becomes one message, which starts with the file's name.
    ASSERT_EQ(t.dialogs.prompts().size(), 1u);
    EXPECT_EQ(t.dialogs.prompts()[0].rfind("winpos.txt: ", 0), 0u);
}
