/*
 * Drives main window commands through their handlers and control events, then checks the traces
 * they leave: a stored setting, prompts, captions, a frame's size, a window's loaded state. Each
 * test builds its own AppHome, and the launcher test builds one per case, so nothing carries over
 * between them. Effects that arrive outside the calling line need care with order: a modal
 * window's steps are scripted before the click that opens it, and a launched script's result is
 * polled for.
 */
#include "app/colour_dialog.h"
#include "app/main_window_shell.h"
#include "app_home.h"
#include "forms/forms.h"
#include "vb/failure.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <thread>

using namespace facetrix;
using facetrix::testing::AppHome;

TEST(MainWindowCommands, ChoosingASymmetryLaboratoryBeforeAStoneOnlyStoresIt) {
    AppHome t;
    auto& w = t.window();
    // A known mark in the box, so that a grade written by the choice would show.
    w.aSYM.setText("-");
    w.AGSLabs.AddItem("Tarvo Sym");
    w.AGSLabs.setListIndex(0);  // the click of the box
    EXPECT_EQ(t.setting("SOFTWARE\\Brillora\\Settings", "AgsSymLab"), "Tarvo Sym");
    EXPECT_EQ(w.aSYM.Text(), "-");
}

TEST(MainWindowCommands, LaunchersStartTheirHookOrSayWhatIsMissing) {
    struct Case {
        void (*handler)(Program&);
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {Command16_Click, "HP_Secure.sh",
         "HP Secure could not be started: \"HP_Secure.sh\" is missing beside the program."},
        {labce_Click, "class.sh",
         "Lab Creation and Editing could not be started: \"class.sh\" is missing beside the program."},
        {MnuContents_Click, "YK_HELP.sh",
         "The help manual could not be started: \"YK_HELP.sh\" is missing beside the program."}};
    // A new home for each launcher keeps one case's "started" file from satisfying the next.
    for (const auto& c : cases) {
        AppHome t;
        c.handler(t.program);
        EXPECT_EQ(t.dialogs.prompts(), std::vector<std::string>{c.message}) << c.script;
        t.dialogs.clearCalls();
        t.write(c.script, "touch started\n");
        c.handler(t.program);
        EXPECT_TRUE(t.dialogs.prompts().empty()) << c.script;
        // The script may still be running when the handler returns, so this waits up to 200 times
        // 10 ms, about 2 seconds.
        for (int i = 0; i < 200 && !std::filesystem::exists(t.home() / "started"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_TRUE(std::filesystem::exists(t.home() / "started")) << c.script;
    }
}

TEST(MainWindowCommands, TheHelpLineShowsTheGradeTipInCapitals) {
    AppHome t;
    auto& w = t.window();
    w.FinalGrade.setToolTipText("gia excellent");
    w.pat_grade.setToolTipText("Strict: ideal");
    w.FinalGrade.MouseMove(0, 0, 0, 0);
    EXPECT_EQ(w.CapInfo.Caption(), " GIA EXCELLENT");
    w.pat_grade.MouseMove(0, 0, 0, 0);
    EXPECT_EQ(w.CapInfo.Caption(), " STRICT: IDEAL");
}

TEST(MainWindowCommands, TheUserFrameShrinksFirstThenGrows) {
    AppHome t;
    auto& w = t.window();
    // 4000 by 2000 is neither of the two toggle sizes, so the first double-click shows which one
    // comes first.
    w.frmUserData.Move(0, 0, 4000, 2000);
    struct Size {
        double width, height;
    };
    for (const Size s : {Size{500, 500}, Size{8895, 3375}, Size{500, 500}}) {
        w.frmUserData.DblClick();
        EXPECT_EQ(w.frmUserData.Width(), s.width);
        EXPECT_EQ(w.frmUserData.Height(), s.height);
    }
}

TEST(MainWindowCommands, MenuEntriesOpenTheSmallDialogsModally) {
    AppHome t;
    auto& w = t.window();
    // Queued before the click, since a modal window holds the click until it is unloaded.
    t.loop.script([&] {
        EXPECT_TRUE(t.program.forms.get<FrmColor>(t.program).isModal());
        t.program.forms.get<FrmColor>(t.program).Unload();
    });
    w.MnuColors.click();
    EXPECT_FALSE(t.program.forms.get<FrmColor>(t.program).isLoaded());
}
