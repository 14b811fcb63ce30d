// Settings the grader changes in a window that a road waits on (a modal tool window) reach
// the settings file when the grader changes them, not only when the window closes: a run
// that ends meanwhile (the machine switched off, the program killed) keeps them.
#include "app/app_home.h"
#include "forms/forms.h"
#include "platform/settings.h"
#include "symmetry/frm_opti.h"

#include <gtest/gtest.h>
#include <string>

using namespace facetrix;
using facetrix::testing::AppHome;

TEST(WindowWaitSettings, TheOpticalToolsChoicesAreOnTheDiskWhileItIsOpen) {
    AppHome t;
    auto& w = t.loadedWindow();
    t.setSetting("SOFTWARE\\Brillora\\Settings", "LastBKG", "170");
    // What another program (the next start) reads from the file now.
    const auto onDisk = [&](const char* name) {
        return platform::SettingsStore(t.program.settings.file()).get("SOFTWARE\\Brillora\\Settings", name);
    };
    auto& optical = t.program.forms.get<FrmOpti>(t.program);
    struct Seen {
        std::string sectionsAtOpening, background, sections;
    };
    Seen seen[2];
    for (Seen& s : seen) {
        t.loop.script([&] {
            s.sectionsAtOpening = onDisk("LastSEC");
            t.program.forms.runUserRoad([&] { optical.BGValue.setText("150"); });
            t.program.forms.runUserRoad([&] { optical.MJSteps.setListIndex(2); });
            s.background = onDisk("LastBKG"), s.sections = onDisk("LastSEC");
            optical.Unload();
        });
        t.program.forms.runUserRoad([&] {
            for (int i = 1; i <= w.ToolBar.ButtonCount(); ++i)
                if (w.ToolBar.Buttons(i).Key() == "OptiSym") w.ToolBar.userClick(i);
        });
        ASSERT_EQ(t.loop.scriptedSteps(), 0u) << "the tool window was shown";
    }
    for (const Seen& s : seen) {
        EXPECT_EQ(s.sectionsAtOpening, "4") << "the load's choice, before the grader's first step";
        EXPECT_EQ(s.background, "150");
        EXPECT_EQ(s.sections, "8");
    }
}
