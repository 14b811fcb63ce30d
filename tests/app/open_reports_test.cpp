// "Open Reports" hands the reports over to the installation's own report program: the program
// lets go of its databases and starts "report_start.sh". It goes on running: the grader's next
// report key or command takes the databases back and works as before, or says why it did not.
#include "common/common_state.h"
#include "forms/windows/main_window_controls.h"
#include "graded_home.h"
#include "input/input_state.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

using namespace facetrix;
using facetrix::testing::GradedHome;

namespace {

std::string allPrompts(GradedHome& t) {
    std::string text;
    for (const auto& p : t.dialogs.prompts()) text += p + "\n";
    return text;
}

// "Open Reports" answered Yes, as the grader answers it.
void openReports(GradedHome& t) {
    t.dialogs.answerMsgBox(platform::MsgBoxResult::Yes);
    t.program.forms.runUserRoad([&] { t.window().openReportsPicture.Click(); });
}

struct Command {
    std::string name;
    std::function<void(GradedHome&)> press;
    int button = -1;  // the report button that lights up
};

std::vector<Command> reportCommands() {
    std::vector<Command> commands;
    for (int key = 0; key < 12; ++key)
        commands.push_back({"F" + std::to_string(key + 1),
                            [key](GradedHome& t) {
                                int code = 112 + key;
                                t.window().Form_KeyDown(code, 0);
                            },
                            key});
    commands.push_back({"User Data", [](GradedHome& t) { t.window().cmdsd[12].click(); }});
    commands.push_back({"&Refresh Reports", [](GradedHome& t) { t.window().refreshReportsButton.click(); }});
    commands.push_back({"Refresh &Reports", [](GradedHome& t) { t.window().showReportAgainButton.click(); }});
    commands.push_back({"Load Reports", [](GradedHome& t) { t.window().loadReportsButton.click(); }});
    return commands;
}

}  // namespace

TEST(OpenReports, EveryReportCommandAfterItWorksAsBefore) {
    // Without the installation's script nothing was handed over; with it the program let go
    // of its databases for it.
    for (const bool script : {false, true}) {
        SCOPED_TRACE(script ? "report_start.sh beside the program" : "no report_start.sh");
        GradedHome t("older_generation.txt");
        // The QR buttons' scripts, which F9 to F12 run before their reports.
        for (const char* name :
             {"QR_code.sh", "QR_code_1.sh", "QR_code_2.sh", "QR_code_3.sh", "QR_code_4.sh", "QR_code_5.sh"})
            t.write(name, "exit 0\n");
        if (script) t.write("report_start.sh", "exit 0\n");
        t.road();
        ASSERT_TRUE(t.program.input.StoneLoaded);
        auto& w = t.window();
        for (const Command& command : reportCommands()) {
            SCOPED_TRACE(command.name);
            openReports(t);
            t.dialogs.clearCalls();
            t.program.forms.runUserRoad([&] { command.press(t); });
            EXPECT_EQ(allPrompts(t), "") << "the command works as before Open Reports";
            EXPECT_TRUE(t.program.common.ReportConnection.isOpen());
            EXPECT_TRUE(t.program.common.ClassConnection.isOpen());
            if (command.button >= 0) {
                EXPECT_EQ(w.cmdsd[command.button].BackColor(), 0xAAFFAAu);
            }
        }
        // Each key showed its report: the list names the last key's.
        EXPECT_EQ(w.cboReportName.Text(), "Full.rpt");
        t.program.forms.closeDown();
    }
}

TEST(OpenReports, AKeyThatCannotHaveTheReportsDatabaseBackSaysWhy) {
    GradedHome t("older_generation.txt");
    t.road();
    openReports(t);
    // The report program took the database away, and the grader keeps its backup back.
    std::filesystem::rename(t.home() / "Reports.mdb", t.home() / "Reports.away");
    t.dialogs.answerMsgBox(platform::MsgBoxResult::No);
    t.dialogs.clearCalls();
    t.program.forms.runUserRoad([&] {
        int f1 = 112;
        t.window().Form_KeyDown(f1, 0);
    });
    const std::string said = allPrompts(t);
    EXPECT_NE(said.find("Reports.mdb Database not found"), std::string::npos) << said;
    EXPECT_NE(said.find("the file is missing and was not copied from the backup"), std::string::npos) << said;
    t.program.forms.closeDown();
}
