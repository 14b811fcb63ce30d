// The option "Fast" chooses which laboratories the road grades, never the values they
// grade: the user laboratory grades the measured values (its rules name no GIA-rounded
// one) whatever the option, so a stone whose GIA rounding crosses one of its bands gets
// one grade with the option and without it, on the road, in the records, in the printout
// and on the window's tile, also after a click on another tile.

#include "app/run_report.h"
#include "common/app_state.h"
#include "common/grading_state.h"
#include "common/laboratory.h"
#include "common/result_panel.h"
#include "forms/forms.h"
#include "graded_home.h"

#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>

using namespace facetrix;
using facetrix::testing::GradedHome;

namespace {

// The older sample with its pavilion at 41.80, facets 41.80 and 41.90 in turn: measured it
// is the user laboratory's Excellent (to 41.8), GIA-rounded (41.85) its Very Good.
void steepenThePavilion(GradedHome& t) {
    t.setKey("PAVILION_ANGLE_DEG", "41.80");
    for (int i = 1; i <= 8; ++i) t.setKey("PAVILION_ANGLE_DEG_" + std::to_string(i), i % 2 ? "41.80" : "41.90");
    t.setKey("PAVILION_ANGLE_DEG_MIN", "41.80");
    t.setKey("PAVILION_ANGLE_DEG_MAX", "41.90");
    t.setKey("PAVILION_ANGLE_DEG_DEV", "0.10");
}

struct Graded {
    std::string record, tile, tileAfterClick, printed;
    std::map<std::string, std::string> cutRows;  // RID -> the cut class of the result row
};

Graded gradedWith(const char* fast) {
    GradedHome t("older_generation.txt");
    steepenThePavilion(t);
    t.options({{"Fast", fast}});
    t.road();
    Graded g;
    g.record = t.reportRow("YK08_USERLAB").at("A_OVERALL");
    g.tile = t.tabClass(lab::UserLab);
    std::ostringstream out, err;
    printRunReport(t.program, out, err);
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("User laboratory")) g.printed = line;
    for (const auto& row : t.reportRows("Select RID, CUT_OVER from RoundCutSym"))
        g.cutRows[row.at("RID")] = row.at("CUT_OVER");
    t.program.forms.runUserRoad([&] { t.window().ScLabo[lab::IGI].Click(); });
    g.tileAfterClick = t.tabClass(lab::UserLab);
    return g;
}

}  // namespace

TEST(FastOption, EveryLaboratoryGradesAStoneAsWithoutIt) {
    const Graded fast = gradedWith("1"), full = gradedWith("0");
    EXPECT_EQ(full.record, "Excellent") << "the measured pavilion of 41.80";
    EXPECT_EQ(fast.record, full.record);
    EXPECT_EQ(fast.tile, full.tile);
    EXPECT_EQ(fast.tileAfterClick, full.tile);
    EXPECT_EQ(full.tileAfterClick, full.tile);
    EXPECT_EQ(fast.printed, full.printed);
    EXPECT_EQ(full.printed, "User laboratory USERLAB: Excellent");
    EXPECT_EQ(fast.cutRows, full.cutRows);
    EXPECT_FALSE(full.cutRows.empty());
}

// With the option the road grades the user laboratory alone: the laboratories it leaves out
// keep no grade in their tables, so the printed sub-grade table ("LabSubgrades") has none of
// theirs where the printout says they were not graded; their laboratory pairs are graded rows
// of the result table.
TEST(FastOption, TheLaboratoriesItLeavesOutKeepNoSubGrades) {
    GradedHome t("older_generation.txt");
    t.options({{"Fast", "1"}});
    t.road();
    std::ostringstream out, err;
    printRunReport(t.program, out, err);
    const std::pair<const char*, const char*> leftOut[] = {
        {"AGS", "YK08_AGS"},        {"AGS Gold", "YK08_AGSGOLD"},
        {"GIA", "YK08_GIA"},        {"HRD Hearts & Arrows", "YK08_HA"},
        {"HRD 2009", "YK08_HRD09"}, {"IGI", "YK08_IGI"},
        {"IIDGR", "YK08_IIDGR"}};
    for (const auto& [title, table] : leftOut) {
        EXPECT_NE(out.str().find(std::string(title) + ": not graded"), std::string::npos) << title;
        std::string grades;
        for (const auto& [column, value] : t.reportRow(table))
            if (column != "RID" && !value.empty()) grades += column + "=" + value + " ";
        EXPECT_EQ(grades, "") << table;
    }
    std::string printed;
    for (const auto& row : t.reportRows("Select * from LabSubgrades"))
        for (const char* column : {"AGS", "GOLD", "GIA", "HA", "HRD", "IGI", "IIDGR"})
            if (row.at(column) != "-") printed += row.at("NAME") + " " + column + "=" + row.at(column) + "; ";
    EXPECT_EQ(printed, "");
    // The laboratory's pair is graded, and printed as a graded row of the result table.
    EXPECT_NE(out.str().find("RoundCutSym 108 IIDGR/GIA: cut Excellent"), std::string::npos) << out.str();
}

// With the option the laboratories it leaves out have no grade in the window either: their
// tab names no class, their rows, icons and grade as loaded are empty, as their records and
// the printout say, also where another grading (the laboratory pairs) left classes in
// GIA's and IIDGR's rows; the user laboratory's tab shows its own.
TEST(FastOption, ALaboratoryItLeavesOutShowsNoGradeInTheWindow) {
    GradedHome t("poor_stone.txt");
    t.options({{"Fast", "1"}});
    t.road();
    ASSERT_TRUE(t.program.app.runRefused.empty()) << t.program.app.runRefused;
    auto& w = t.window();
    const std::string userLab = t.tabClass(lab::UserLab);
    ASSERT_FALSE(userLab.empty());
    EXPECT_EQ(w.Label_act.Caption(), userLab);
    forms::Image* const icons[] = {&w.SsTable, &w.SsCrown,  &w.SsPavilion, &w.SsStar,  &w.SsLower,
                                   &w.SsBZavg, &w.SsBZmax,  &w.SsBNavg,    &w.SsBNmax, &w.SsNRavg,
                                   &w.SsNRmin, &w.ssGirdle, &w.SsTotalHgt, &w.SsCulet};
    for (int tab = 0; tab < kLabCount; ++tab) {
        if (tab == lab::UserLab) continue;
        SCOPED_TRACE(tab);
        t.program.forms.runUserRoad([&] { w.ScLabo[tab].Click(); });
        ASSERT_EQ(t.program.grading.CutLabIndex, tab);
        EXPECT_EQ(t.tabClass(tab), "");
        EXPECT_EQ(w.Label_act.Caption(), "") << "the grade as loaded";
        std::string shown;
        for (int row = 0; row <= panelRow::PatternGrade; ++row)
            if (const std::string& text = t.program.grading.panel[static_cast<panelRow::Row>(row)]; !text.empty())
                shown += std::to_string(row) + "=" + text + " ";
        EXPECT_EQ(shown, "");
        for (forms::Image* icon : icons) EXPECT_FALSE(icon->Visible()) << icon->Name();
        EXPECT_FALSE(w.ToolBar.Buttons("AutoGRD").Enabled());
    }
    t.program.forms.runUserRoad([&] { w.ScLabo[lab::UserLab].Click(); });
    EXPECT_EQ(t.tabClass(lab::UserLab), userLab);
    EXPECT_EQ(w.Label_act.Caption(), userLab);
    EXPECT_EQ(t.reportRow("YK08_GIA").at("A_OVERALL"), "");
    const auto actual = t.reportRow("YK08_ACTUAL");
    for (const char* column : {"ACT_GIA_PAVILION_GRADE", "ACT_GIA_GIRDLE_BEZEL_MAX_GRADE", "ACT_GIA_TOTAL_DEPTH_GRADE",
                               "ACT_GIA_OVERALL_GRADE", "ACT_AGS_OVERALL_GRADE"})
        EXPECT_EQ(actual.at(column), "") << column;
}
