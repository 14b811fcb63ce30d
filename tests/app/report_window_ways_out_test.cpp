// The ways out of the report window of a stone of another cutting type (an oval, a princess:
// the report window alone on the screen). "Facetrix" closes it and shows the main window, the
// program and its working export kept, and "New Reports" shows it again; the close box,
// "&EXIT" and Esc ask before they end the program and delete the export, and No keeps the
// window; its "&User Data " closes the main window's frame with what was typed stored.
#include "app/frmgrading.h"
#include "app/report_commands.h"
#include "common/app_state.h"
#include "forms/windows/main_window_controls.h"
#include "forms/windows/report_form.h"
#include "graded_home.h"
#include "support/scripted_dialogs.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>

namespace facetrix {
namespace {

using testing::GradedHome;

const char* const kQuestion = "The stone on the screen is not saved.\r\nEnd the program and delete Test.txt?";

ReportForm& reportWindow(GradedHome& t) { return t.program.forms.get<ReportForm>(t.program); }

TEST(ReportWindowWaysOut, FacetrixShowsTheMainWindowAndNewReportsTheReportWindowAgain) {
    for (const char* sample : {"oval.txt", "princess.txt"}) {
        SCOPED_TRACE(sample);
        GradedHome t(sample);
        t.road();
        ASSERT_TRUE(reportWindow(t).Visible());
        const std::string exported = t.read("Test.txt");
        for (int press = 1; press <= 2; ++press) {
            SCOPED_TRACE(press);
            t.dialogs.clearCalls();
            EXPECT_NO_THROW(t.program.forms.runUserRoad([&] { reportWindow(t).CMDYK.click(); }));
            EXPECT_FALSE(reportWindow(t).isLoaded());
            EXPECT_TRUE(t.window().Visible());
            EXPECT_EQ(t.read("Test.txt"), exported);
            EXPECT_TRUE(t.dialogs.prompts().empty()) << ::testing::PrintToString(t.dialogs.prompts());
            t.program.forms.runUserRoad([&] { t.window().ToolBar.userClick(24); });  // "New Reports"
            ASSERT_TRUE(reportWindow(t).Visible());
            EXPECT_EQ(reportWindow(t).LastReportName.substr(0, reportWindow(t).ReportShape.size()),
                      reportWindow(t).ReportShape);
        }
        // The main window's own way out asks before it deletes the export too.
        t.program.forms.runUserRoad([&] { reportWindow(t).CMDYK.click(); });
        t.dialogs.clearCalls();
        t.dialogs.answerMsgBox(platform::MsgBoxResult::No);
        t.program.forms.runUserRoad([&] { t.window().userClose(); });
        EXPECT_EQ(t.dialogs.prompts(), std::vector<std::string>{kQuestion});
        EXPECT_TRUE(t.window().Visible());
        EXPECT_EQ(t.read("Test.txt"), exported);
    }
}

TEST(ReportWindowWaysOut, EveryOtherWayOutAsksBeforeTheProgramEndsAndDeletesTheExport) {
    const std::pair<const char*, std::function<void(ReportForm&)>> ways[] = {
        {"the close box", [](ReportForm& r) { r.userClose(); }},
        {"EXIT", [](ReportForm& r) { r.exitButton.click(); }},
        {"Esc",
         [](ReportForm& r) {
             int key = 27;
             r.Form_KeyDown(key, 0);
         }},
    };
    for (const auto& [way, take] : ways) {
        SCOPED_TRACE(way);
        GradedHome t("oval.txt");
        t.road();
        ASSERT_TRUE(reportWindow(t).Visible());
        t.dialogs.clearCalls();
        t.dialogs.answerMsgBox(platform::MsgBoxResult::No);
        EXPECT_NO_THROW(t.program.forms.runUserRoad([&] { take(reportWindow(t)); }));
        EXPECT_EQ(t.dialogs.prompts(), std::vector<std::string>{kQuestion});
        EXPECT_TRUE(reportWindow(t).Visible());
        EXPECT_TRUE(t.exists("Test.txt"));

        t.dialogs.answerMsgBox(platform::MsgBoxResult::Yes);
        EXPECT_THROW(t.program.forms.runUserRoad([&] { take(reportWindow(t)); }), ProgramEnd);
        EXPECT_FALSE(t.exists("Test.txt"));
    }
}

// The report window's "&User Data " (and its key F10) opens the main window's frame and
// closes it again: what was typed is stored, and the main window's keys act.
TEST(ReportWindowWaysOut, ItsUserDataClosesTheFrameWithWhatWasTyped) {
    GradedHome t("oval.txt");
    t.road();
    auto& main = t.program.forms.made<MainWindowControls>();
    for (const char* lot : {"OV-1", "OV-2"}) {
        SCOPED_TRACE(lot);
        t.program.forms.runUserRoad([&] { reportWindow(t).cmdsd[9].click(); });
        ASSERT_TRUE(main.frmUserData.Visible());
        main.UserBox[0].setText(lot);
        int f10 = 121;
        t.program.forms.runUserRoad([&] { reportWindow(t).Form_KeyDown(f10, 0); });
        EXPECT_FALSE(main.frmUserData.Visible());
        EXPECT_FALSE(main.UserDataOpen);
        EXPECT_EQ(t.reportRow("UserData").at("LOT"), lot);
    }
}

}  // namespace
}  // namespace facetrix
