// A recut plan beside the stone shown ("POLISH_RECUT.txt") is a stone of its own: RE&CUT on the
// main window and RECUT on the report window give it, under each laboratory, the grade its own
// run gives it when it is loaded as the stone, its proportions, its scan's extremes and its
// symmetry read from the plan, whatever the stone shown beside it.

#include "app/frmgrading.h"
#include "common/laboratory.h"
#include "forms/windows/report_form.h"
#include "graded_home.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

using namespace facetrix;
using facetrix::testing::GradedHome;

namespace {

void choose(forms::ComboBox& box, const std::string& text) {
    for (int i = 0; i < box.ListCount(); ++i)
        if (box.List(i) == text) return box.userChoose(i);
    ADD_FAILURE() << "no entry " << text;
}

// The sample's export with the keys given other values.
std::string sampleWith(const char* sample, const std::vector<std::pair<std::string, std::string>>& keys) {
    std::string text = GradedHome(sample).read("Test.txt");
    for (const auto& [key, value] : keys) {
        const auto at = text.find("\n" + key + "=");
        if (at == std::string::npos) {
            ADD_FAILURE() << key;
            continue;
        }
        const auto from = at + key.size() + 2;
        text.replace(from, text.find('\r', from) - from, value);
    }
    return text;
}

const std::pair<const char*, int> kLaboratories[] = {{"GIA", lab::GIA},
                                                     {"IIDGR", lab::IIDGR},
                                                     {"AGS", lab::AGS},
                                                     {"AGSGOLD", lab::AGSGold},
                                                     {"HRD-HA", lab::HRDHeartsArrows},
                                                     {"HRD-2009", lab::HRD2009}};

std::string recutGrade(GradedHome& t) {
    const auto rows = t.reportRows("Select CUT_OVER from RecutRoundCutSym");
    return rows.size() == 1u ? rows[0].at("CUT_OVER") : "(" + std::to_string(rows.size()) + " rows)";
}

struct Plan {
    const char* what;
    std::string text;
    const char* stone;  // the sample shown beside it
    bool proposal;      // "Recut in [EX] Sym" pressed on that stone first
};

}  // namespace

TEST(RecutPlanGrades, EachWindowGivesThePlanItsOwnRunsGrade) {
    const Plan plans[] = {
        {"the poor stone beside the older sample", GradedHome("poor_stone.txt").read("Test.txt"),
         "older_generation.txt", false},
        // IIDGR grades the total height of its scan: Very Good at 57.41 %.
        {"the older sample at a total depth of 57.41 %",
         sampleWith("older_generation.txt", {{"TOTAL_DEPTH_PC", "57.41"},
                                             {"TOTAL_HEIGHT_PC", "57.41"},
                                             {"TOTAL_DEPTH_MM", "3.703"},
                                             {"TOTAL_DEPTH_PC_MIN", "57.41"},
                                             {"TOTAL_DEPTH_PC_MAX", "57.41"}}),
         "older_generation.txt", false},
        // A table-to-culet offset of 3.1 % lowers GIA's and IIDGR's grades by the plan's
        // symmetry; beside a recut proposal too, whose own symmetry counts for nothing.
        {"the older sample with its culet off the table's centre",
         sampleWith("older_generation.txt", {{"OFFSET_TABLE_CULET_MM", "0.200"}, {"OFFSET_TABLE_CULET_PC", "3.10"}}),
         "older_generation.txt", false},
        {"the same beside the poor stone's recut proposal",
         sampleWith("older_generation.txt", {{"OFFSET_TABLE_CULET_MM", "0.200"}, {"OFFSET_TABLE_CULET_PC", "3.10"}}),
         "poor_stone.txt", true},
    };
    for (const Plan& plan : plans) {
        SCOPED_TRACE(plan.what);
        GradedHome own("older_generation.txt");
        own.write("Test.txt", plan.text);
        own.road();

        GradedHome t(plan.stone);
        t.road();
        auto& w = t.window();
        if (plan.proposal) t.program.forms.runUserRoad([&] { w.recutGradeSymButtons[0].click(); });
        t.write("POLISH_RECUT.txt", plan.text);
        t.program.forms.runUserRoad([&] { w.loadReportsButton.click(); });
        ASSERT_EQ(t.reportRows("Select TABLE_PC from RecutRound1").size(), 1u);
        for (const auto& [cutLab, tab] : kLaboratories) {
            SCOPED_TRACE(cutLab);
            t.program.forms.runUserRoad([&] { choose(w.cboCutLab, cutLab); });
            t.program.forms.runUserRoad([&] { w.btnRecut.click(); });
            EXPECT_EQ(recutGrade(t), own.tabClass(tab)) << "RE&CUT of the main window";
        }
        auto& bar = w.ToolBar;
        t.program.forms.runUserRoad([&] { bar.userClick(bar.Buttons("NewReports").Index()); });
        auto& report = t.program.forms.get<ReportForm>(t.program);
        for (const auto& [cutLab, tab] : kLaboratories) {
            SCOPED_TRACE(cutLab);
            choose(report.cboCutLab, cutLab);
            t.program.forms.runUserRoad([&] { report.btnRecut.click(); });
            EXPECT_EQ(recutGrade(t), own.tabClass(tab)) << "RECUT of the report window";
        }
        report.Unload();
    }
}
