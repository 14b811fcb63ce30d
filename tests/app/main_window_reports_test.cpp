// What the record writers, the multi-grading and the report windows do to the main
// window's report list, laboratory lists, User Information frame and buttons reaches it,
// and only through the report presentation the program puts in place.

#include "common/app_state.h"
#include "common/common_state.h"
#include "common/report_presentation.h"
#include "forms/windows/report_form.h"
#include "graded_home.h"
#include "multigrade/lab_pair_grading.h"
#include "multigrade/multi_grading.h"
#include "reportdb/reports_connection.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

using namespace facetrix;
using facetrix::testing::GradedHome;

TEST(MainWindowReports, TheReportWindowsUserButtonOpensTheMainWindowsFrameFilledAndClosesIt) {
    GradedHome t("older_generation.txt");
    t.road();
    reportConnection(t.program).execute("Update UserData set LOT='L-17', KAPAN='K 4'");
    auto& w = t.window();
    w.frmUserData.setVisible(false);
    w.UserBox[0].setText("");
    w.Hide();
    auto& report = t.program.forms.get<ReportForm>(t.program);
    report.cmdsd_Click(9);
    EXPECT_TRUE(w.Visible());
    EXPECT_TRUE(w.frmUserData.Visible());
    EXPECT_EQ(w.UserBox[0].Text(), "L-17");
    EXPECT_EQ(w.UserBox[1].Text(), "K 4");
    report.cmdsd_Click(9);
    EXPECT_FALSE(w.frmUserData.Visible());
}

TEST(MainWindowReports, WithAPresentationThatShowsNothingTheWindowStaysAsItWas) {
    GradedHome t("older_generation.txt");
    t.road();
    auto& w = t.window();
    const int cutLabs = w.cboCutLab.ListCount();
    ASSERT_GT(cutLabs, 0);
    w.frmUserData.setVisible(false);
    w.multiGradeButton.setCaption("before");
    t.program.app.reportPresentation = std::make_unique<ReportPresentation>();
    t.program.app.ctype = "Pear";  // a shape no laboratory lists
    LoadLabLists(t.program);
    runMultiGrade(t.program);
    t.program.forms.get<ReportForm>(t.program).cmdsd_Click(9);
    EXPECT_EQ(w.cboCutLab.ListCount(), cutLabs);
    EXPECT_EQ(w.multiGradeButton.Caption(), "before");
    EXPECT_FALSE(w.frmUserData.Visible());
}
