#include "app/main_window_shell.h"
#include "app_home.h"
#include "borderline/border_viewer.h"
#include "common/app_state.h"
#include "forms/forms.h"
#include "forms/windows/report_windows.h"
#include "forms/windows/small_windows.h"
#include "input/input_state.h"
#include "platform/program_end.h"

#include <gtest/gtest.h>

using namespace facetrix;
using facetrix::testing::AppHome;

namespace {

// The keys of a window that shows a stone (the commands on it refuse on a window without one),
// saved, so that closing asks nothing; the values are the empty window's, which the dispatch
// does not read.
struct Keys : AppHome {
    Keys() : AppHome() {
        window().Show();
        program.input.StoneLoaded = true;
        program.input.StoneSaved = true;
    }
    int press(int keyCode, int shift = 0) { return window().keyDown(&window().TeBox[4], keyCode, shift); }
    bool actualEnabled() { return window().ToolBar.Buttons(12).Enabled(); }
    bool recutEnabled() { return window().ToolBar.Buttons(13).Enabled(); }
};

}  // namespace

TEST(MainWindowKeys, LettersRunTheirCommandAndStillReachTheBox) {
    Keys t;
    int reached = 0;
    t.window().TeBox[4].KeyDown = [&](int&, int) { ++reached; };
    // A and R switch the actual and recut views, whatever Shift or Alt say.
    EXPECT_EQ(t.press(65, 1), 65);
    EXPECT_FALSE(t.actualEnabled());
    EXPECT_TRUE(t.recutEnabled());
    t.press(65);
    EXPECT_FALSE(t.actualEnabled());
    t.press(82, 4);
    EXPECT_TRUE(t.actualEnabled());
    EXPECT_FALSE(t.recutEnabled());
    // B opens the border viewer, D the report settings.
    t.press(66);
    EXPECT_TRUE(t.program.forms.get<FrmLimit>(t.program).Visible());
    EXPECT_FALSE(t.program.forms.get<FrmLimit>(t.program).refreshingLabel.Visible());
    EXPECT_TRUE(t.window().safeCutBorderTimer.Enabled());
    t.press(68);
    EXPECT_TRUE(t.program.forms.get<frmPrinterSetting>(t.program).Visible());
    t.press(69);  // E does nothing
    EXPECT_EQ(reached, 6);
}

TEST(MainWindowKeys, TheUserInformationFrameSilencesEveryKey) {
    Keys t;
    t.press(192);
    EXPECT_TRUE(t.window().UserDataOpen);
    EXPECT_TRUE(t.window().frmUserData.Visible());
    EXPECT_EQ(t.window().ActiveControl(), &t.window().UserBox[0]);
    t.press(65);
    EXPECT_TRUE(t.actualEnabled());
    EXPECT_NO_THROW(t.press(27));  // not even Esc

    Keys visible;
    visible.window().frmUserData.setVisible(true);
    visible.press(65);
    EXPECT_TRUE(visible.actualEnabled());
}

TEST(MainWindowKeys, EscClosesTheWindowAndEndsTheProgram) {
    Keys t;
    EXPECT_THROW(t.press(27), ProgramEnd);
}

TEST(MainWindowKeys, EnterMovesToTheNextControl) {
    Keys t;
    auto& w = t.window();
    w.TeBox[1].SetFocus();
    int enter = 13;
    w.Form_KeyPress(enter);
    EXPECT_NE(w.ActiveControl(), &w.TeBox[1]);
    EXPECT_EQ(enter, 13);
}

TEST(MainWindowToolBar, ButtonsDispatchByKey) {
    Keys t;
    auto& bar = t.window().ToolBar;
    for (const char* key : {"SaveDMCData", "BetterGrp", "OpnAccess", "PrintDir"})
        bar.userClick(bar.Buttons(key).Index());
    bar.userClick(2);  // a separator
    EXPECT_TRUE(t.actualEnabled());
    EXPECT_TRUE(t.dialogs.calls().empty());

    bar.userClick(bar.Buttons("ActData").Index());
    EXPECT_FALSE(t.actualEnabled());
    bar.userClick(bar.Buttons("RctData").Index());
    EXPECT_FALSE(t.recutEnabled());

    t.program.app.OptBorderlineChecking = "0";
    bar.userClick(bar.Buttons("ChLmt").Index());
    EXPECT_EQ(t.program.app.OptBorderlineChecking, "1");

    bar.userClick(bar.Buttons("RepSetting").Index());
    EXPECT_TRUE(t.program.forms.get<frmPrinterSetting>(t.program).Visible());

    bar.userClick(bar.Buttons("DMview").Index());
    EXPECT_TRUE(t.program.forms.get<FrmDiamViewer>(t.program).Visible());
    EXPECT_TRUE(t.exists("DMC_Recut.txt"));

    // The views' gradings left the stone unsaved: the grader gives it up.
    t.dialogs.answerMsgBox(platform::MsgBoxResult::Yes);
    EXPECT_THROW(bar.userClick(bar.Buttons("Exit").Index()), ProgramEnd);
}
