// A recut plan or a rough mark beside the stone shown, imported by "Load Reports" or by a
// laboratory choice: the User Information typed for the stone stays in its row.
#include "app/frmgrading.h"
#include "graded_home.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

using namespace facetrix;
using facetrix::testing::GradedHome;

namespace {

TEST(PlanBesideStone, TheTypedUserInformationStaysThroughEveryPlanImport) {
    struct Road {
        const char* name;
        std::function<void(GradedHome&)> press;
    };
    const Road roads[] = {
        {"Load Reports", [](GradedHome& t) { t.window().loadReportsButton.click(); }},
        {"a laboratory choice",
         [](GradedHome& t) {
             auto& labs = t.window().cboCutLab;
             labs.userChoose(labs.ListIndex() == 0 ? 1 : 0);
         }},
    };
    const char* files[] = {"ROUGH_RECUT.txt", "POLISH_RECUT.txt", "RoughValues.txt"};
    for (const Road& road : roads) {
        GradedHome t("older_generation.txt");
        t.road();
        auto& w = t.window();
        // Typed into the frame and left by its last field, as the grader stores it.
        t.program.forms.runUserRoad([&] {
            w.cmdsd[12].click();
            w.UserBox[0].setText("L-17");
            w.UserBox[1].setText("K 4");
            w.UserComboOpt[4].LostFocus();
        });
        for (const char* file : files) {
            SCOPED_TRACE(std::string(file) + ", " + road.name);
            t.write(file, "PLAN\r\nSTONE_ID=PLAN-1\r\n");
            t.program.forms.runUserRoad([&] { road.press(t); });
            const auto rows = t.reportRows("Select * from UserData");
            ASSERT_EQ(rows.size(), 1u);
            EXPECT_EQ(rows[0].at("LOT"), "L-17");
            EXPECT_EQ(rows[0].at("KAPAN"), "K 4");
            EXPECT_EQ(rows[0].at("SHAPE"), "Brilliant");
        }
    }
}

}  // namespace
