// The status texts the grading, export and recut parts write reach the main window, and
// only through the status views the program puts in place.

#include "app_home.h"
#include "common/app_state.h"
#include "common/progress_display.h"
#include "common/status_views.h"
#include "export/dna_check.h"
#include "input/input_state.h"
#include "recut/recut_window.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

using namespace facetrix;
using facetrix::testing::AppHome;

// Each view call is checked on the control it ends in. The verdict goes to both label and marker:
// true gives "TEST FAIL", and the markDna(false) that follows recolours the marker while that text
// stays.
TEST(MainWindowStatus, TheProgramsStatusViewsWriteTheMainWindow) {
    AppHome t;
    auto& w = t.window();
    StatusViews& views = *t.program.app.statusViews;
    views.showStatus("Checking Double Border...3");
    EXPECT_EQ(w.statusLabel.Caption(), "Checking Double Border...3");
    EXPECT_EQ(views.statusText(), "Checking Double Border...3");
    views.showClock("[12:00]");
    EXPECT_EQ(w.Label_Time.Caption(), "[12:00]");
    views.showDnaVerdict(true);
    EXPECT_EQ(w.dna_label.Caption(), "TEST FAIL");
    EXPECT_EQ(w.dnaVerdictMarker.FillColor(), 0x000000FFu);
    views.markDna(false);  // the marker alone
    EXPECT_EQ(w.dna_label.Caption(), "TEST FAIL");
    EXPECT_EQ(w.dnaVerdictMarker.FillColor(), 0x0000FFFFu);
    views.showMasterCaption("Please Wait");
    EXPECT_EQ(w.cmdMaster.Caption(), "Please Wait");
    // The range 0 to 9 is set first, so that the 4 that follows lies inside it.
    recutwin::setProgressRange(t.program, 0, 9);
    recutwin::setProgress(t.program, 4);
    EXPECT_EQ(w.ProgressBar_sol.Max(), 9);
    EXPECT_EQ(w.ProgressBar_sol.Value(), 4);
    recutwin::showRecutView(t.program);
    EXPECT_TRUE(w.ToolBar.Buttons(12).Enabled());
    EXPECT_FALSE(w.ToolBar.Buttons(13).Enabled());
}

// The first touch of a control loads the window, so the load's own writes are over before the
// views are swapped. Marker, DUST and lock tag are recorded, not set, since only a change matters.
TEST(MainWindowStatus, WithViewsThatShowNothingTheWindowStaysAsItWas) {
    AppHome t;
    auto& w = t.window();
    w.statusLabel.setCaption("Ready");
    w.Label_Time.setCaption("before");
    w.dna_label.setCaption("before");
    const auto marker = w.dnaVerdictMarker.FillColor();
    const auto dust = w.DUST.BackColor();
    const std::string lock = w.CheBx[0].Tag();
    // The assignment destroys the views the program had put in place, so a reference to them, as
    // the test above holds, must not be used after it.
    t.program.app.statusViews = std::make_unique<StatusViews>();
    SetR7ProcessStatus::ShowProgressMain(t.program);
    showClockAndBlink(t.program);
    t.program.input.SemiPolishedFlag = 1;
    cmd_DNA_Click(t.program);
    recutwin::setProgress(t.program, 3);
    // Asks for the opposite of the present tag ("1" becomes "0", anything else "1"), so a write
    // that got through would show in the last check.
    recutwin::setLockTag(t.program, 0, lock == "1" ? "0" : "1");
    EXPECT_EQ(w.statusLabel.Caption(), "Ready");
    EXPECT_EQ(w.Label_Time.Caption(), "before");
    EXPECT_EQ(w.dna_label.Caption(), "before");
    EXPECT_EQ(w.dnaVerdictMarker.FillColor(), marker);
    EXPECT_EQ(w.DUST.BackColor(), dust);
    EXPECT_EQ(w.ProgressBar_sol.Value(), 0);
    EXPECT_EQ(w.CheBx[0].Tag(), lock);
}
