// A stone opened from the menu while another one is shown: the windows show they are busy
// from the start of the open until the new stone's report is drawn, and no moment shows
// one stone's name beside the other stone's report.

#include "app/frmgrading.h"
#include "app/scan_export_open.h"
#include "capturing_renderer.h"
#include "forms/forms.h"
#include "graded_home.h"
#include "reports/reports_state.h"
#include "reports/show_report.h"

#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

using namespace facetrix;
using facetrix::testing::CapturingRenderer;
using facetrix::testing::GradedHome;
using facetrix::testing::kSamples;

namespace {

// Windows someone sees, with the busy sign they show.
struct WatchedDesk : forms::WindowHost {
    bool busy = false;
    std::function<void()> busyChanges;
    bool showsWindows() const override { return true; }
    void busyChanged(bool on) override {
        busy = on;
        if (busyChanges) busyChanges();
    }
};

// What the grader sees at one moment.
struct Moment {
    std::string title, stoneId, picture;
    bool busy = false;
};

void waitForTheDisplay(Program& program) {
    while (displayBusy(program, Display::Main)) std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

}  // namespace

TEST(StoneOpen, ShowsItIsBusyAndNeverTwoStonesAtOnce) {
    GradedHome home("older_generation.txt");
    CapturingRenderer renderer;
    WatchedDesk desk;
    home.program.reports.renderer = &renderer;
    home.program.forms.setHost(&desk);
    home.road();
    auto& w = home.window();
    waitForTheDisplay(home.program);
    const std::string before = w.cViewer.Picture();
    ASSERT_FALSE(before.empty());
    ASSERT_FALSE(desk.busy);
    ASSERT_NE(w.Caption().find("SAMPLE-001"), std::string::npos) << w.Caption();

    // Every change of the title, of the display and of the busy sign is a moment seen.
    std::vector<Moment> moments;
    const auto note = [&] {
        moments.push_back({w.Caption(), w.Label1_stone_id.Caption(), w.cViewer.Picture(), desk.busy});
    };
    desk.busyChanges = note;
    const auto title = w.observe([&](forms::Form&, forms::Property p) {
        if (p == forms::Property::Caption) note();
    });
    const auto display = w.cViewer.observe([&](forms::Control&, forms::Property p) {
        if (p == forms::Property::Picture) note();
    });

    home.dialogs.answerOpenFile((kSamples / "poor_stone.txt").string());
    w.MnuLoadHPData.click();
    waitForTheDisplay(home.program);
    note();

    ASSERT_GE(moments.size(), 3u);
    EXPECT_TRUE(moments.front().busy) << "the first thing seen is the busy sign: " << moments.front().title;
    const Moment& last = moments.back();
    EXPECT_FALSE(last.busy);
    EXPECT_NE(last.title.find("SAMPLE-POOR"), std::string::npos) << last.title;
    EXPECT_NE(last.stoneId.find("SAMPLE-POOR"), std::string::npos) << last.stoneId;
    EXPECT_FALSE(last.picture.empty());
    EXPECT_NE(last.picture, before);
    for (const Moment& m : moments) {
        const bool titleNew = m.title.find("SAMPLE-POOR") != std::string::npos;
        const bool idNew = m.stoneId.find("SAMPLE-POOR") != std::string::npos;
        SCOPED_TRACE(m.title + " | " + m.stoneId + " | " + m.picture + (m.busy ? " | busy" : ""));
        EXPECT_NE(titleNew, m.title.find("SAMPLE-001") != std::string::npos) << "the title names one stone";
        EXPECT_EQ(titleNew, idNew);
        // The report of the stone before shows only beside its own name; the new one's
        // only beside the new name.
        if (m.picture == before) {
            EXPECT_FALSE(titleNew);
        }
        if (!m.picture.empty() && m.picture != before) {
            EXPECT_TRUE(titleNew);
        }
        // While anything is still to come the sign is on.
        if (&m != &last && m.picture.empty()) {
            EXPECT_TRUE(m.busy);
        }
    }
    home.program.forms.closeDown();
}
