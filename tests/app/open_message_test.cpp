// A message a press shows waits for the grader: meanwhile another program (or the next
// start after a kill) finds in "Reports.mdb" the records of the press, whole, as the road
// leaves them once the message is answered, never the half of them the press had written
// when it stopped to tell. The clock keeps ticking meanwhile, as in the window.
#include "graded_home.h"
#include "support/database_dump.h"
#include "support/scripted_dialogs.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace facetrix;
using facetrix::testing::dumpDatabase;
using facetrix::testing::GradedHome;

namespace {

// The test's dialogs with a step at every message box, before the grader answers it.
class MessageWatch : public platform::ForwardingDialogs {
public:
    MessageWatch(platform::ScriptedDialogs& dialogs, std::function<void()> atMessage)
        : ForwardingDialogs(dialogs), atMessage_(std::move(atMessage)) {}
    platform::MsgBoxResult msgBox(const platform::MessageRequest& request) override {
        atMessage_();
        return target().msgBox(request);
    }

private:
    void beforeDialog() override {}
    std::function<void()> atMessage_;
};

struct Press {
    const char* what;
    std::function<void(frmgrading&)> press;
    bool tells;  // its second press tells the grader how it ended
};

}  // namespace

// Each recut command pressed twice on the sample stone and on the poor stone, the GIA tab
// chosen. Key U and "Recut in [ORG] Sym" find nothing better the second time and say so:
// their message waited while the candidate tables were emptied ("YK08_AutoGrade_0" without
// the candidate the panel showed), and a tick of the clock kept them so.
TEST(OpenMessage, ARecutPressedTwiceKeepsItsRecordsWholeWhileItsMessageIsOpen) {
    const Press presses[] = {
        {"key U", [](frmgrading& w) { w.keyDown(nullptr, 85, 0); }, true},
        {"Recut in [ORG] Sym", [](frmgrading& w) { w.recutOriginalSymButton.click(); }, true},
        {"Recut in [EX] Sym", [](frmgrading& w) { w.recutGradeSymButtons[0].click(); }, false},
        {"Recut in [VG] Sym", [](frmgrading& w) { w.recutGradeSymButtons[1].click(); }, false},
        {"RECUT", [](frmgrading& w) { w.btnRecut.click(); }, false},
        {"G +", [](frmgrading& w) { w.Gplus.Click(); }, true},
        {"AutoGRD", [](frmgrading& w) { w.ToolBar.userClick(w.ToolBar.Buttons("AutoGRD").Index()); }, false},
    };
    for (const char* sample : {"older_generation.txt", "poor_stone.txt"})
        for (const Press& p : presses) {
            SCOPED_TRACE(std::string(sample) + ", " + p.what);
            GradedHome t(sample);
            t.setSetting("SOFTWARE\\Brillora\\Settings", "LastSelLab", "2");
            t.road();
            auto& w = t.window();
            const fs::path file = t.home() / "Reports.mdb";
            // What another program finds in the file at each message, the clock having ticked.
            std::vector<std::string> whileOpen;
            MessageWatch watch(t.dialogs, [&] {
                t.program.forms.runTimerRoad([&] { w.clockTimer.Tick(); });
                whileOpen.push_back(dumpDatabase(file).rows);
            });
            t.program.useDialogs(watch);
            for (int time = 1; time <= 2; ++time) {
                whileOpen.clear();
                t.program.forms.runUserRoad([&] { p.press(w); });
                const std::string after = dumpDatabase(file).rows;
                for (const auto& rows : whileOpen) EXPECT_EQ(rows, after) << "press " << time;
            }
            EXPECT_EQ(!whileOpen.empty(), p.tells);
            t.program.useDialogs(t.dialogs);
        }
}
