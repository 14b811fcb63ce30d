// The grade panel of the main window shows the selected laboratory's own classes, after
// a tab selection and after the roads that grade laboratories for the reports ("Load
// Reports", RECUT); the tabs name the classes of the stone the window grades, the
// recut proposal included.

#include "app/field_layout_view.h"
#include "app/frmgrading.h"
#include "app/grade_panel_view.h"
#include "common/grading_state.h"
#include "engines/ags_engines.h"
#include "engines/engine_state.h"
#include "engines/grading_databases.h"
#include "graded_home.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace facetrix;
using facetrix::testing::GradedHome;

namespace {

// Whether the row of the result panel with this caption is shown.
bool rowShown(frmgrading& w, const std::string& caption) {
    for (auto& label : w.FieldCaption)
        if (label.Caption() == caption) return label.Visible();
    ADD_FAILURE() << "no row " << caption;
    return false;
}

// What the panel shows, one "name=caption" per visible result label.
std::vector<std::string> shownClasses(GradedHome& t) {
    std::vector<std::string> shown;
    for (forms::Label* label : gradeFieldLabels(t.window()))
        if (label->Visible()) shown.push_back(label->Name() + "=" + label->Caption());
    return shown;
}

struct Road {
    const char* name;
    std::function<void(frmgrading&)> run;
};

const Road kRoads[] = {
    {"Load Reports", [](frmgrading& w) { w.loadReportsButton.click(); }},
    {"RECUT", [](frmgrading& w) { w.btnRecut.click(); }},
};

}  // namespace

// On the poor stone the laboratories disagree (AGS 10 Poor, GIA-F, IGI Poor): a panel
// that showed another laboratory's class would show a GIA class or an empty row.
TEST(GradePanels, EachLaboratoryShowsItsOwnClassesAfterTheReportRoads) {
    GradedHome t("poor_stone.txt");
    t.road();
    auto& w = t.window();
    for (int lab : {0, 4, 5, 6}) {
        w.TbPic[lab].Click();
        const std::vector<std::string> selected = shownClasses(t);
        ASSERT_FALSE(selected.empty()) << lab;
        for (const Road& road : kRoads) {
            road.run(w);
            const std::vector<std::string> shown = shownClasses(t);
            EXPECT_EQ(shown, selected) << "tab " << lab << " after " << road.name;
            for (const std::string& s : shown) {
                EXPECT_EQ(s.find("=GIA-"), std::string::npos) << "tab " << lab << " after " << road.name;
                EXPECT_NE(s.back(), '=') << "an empty row on tab " << lab << " after " << road.name;
            }
            for (const char* row : {"Crown painting", "Pavilion painting", "Painting sum"})
                EXPECT_FALSE(rowShown(w, row)) << row << " on tab " << lab;
        }
    }
    // AGS: the proportion class in the pavilion row is the AGS engine's own.
    w.TbPic[0].Click();
    w.loadReportsButton.click();
    EXPECT_EQ(w.Pavilion.Caption(), "10 Poor");
    EXPECT_EQ(w.Pavilion.Caption(), t.program.engines.AGSEngine().result[gradeItem::Proportions].name);
    // IGI grades neither the girdle type nor the culet: both rows are gone.
    w.TbPic[5].Click();
    w.btnRecut.click();
    EXPECT_FALSE(rowShown(w, "Girdle type"));
    EXPECT_FALSE(rowShown(w, "Culet"));
    EXPECT_TRUE(rowShown(w, "Table"));
    // GIA shows its grid class and its painting classes.
    w.TbPic[2].Click();
    w.loadReportsButton.click();
    EXPECT_EQ(w.Pavilion.Caption(), "GIA-F");
    for (const char* row : {"Crown painting", "Pavilion painting", "Painting sum"}) EXPECT_TRUE(rowShown(w, row));
}

// Data > Recut makes the edited vector current again: the tabs name its classes, as they
// did right after the edit, and the selected tab agrees with the cut grade shown.
TEST(GradePanels, RecutViewNamesTheRecutClassesOnEveryTab) {
    GradedHome t("older_generation.txt");
    t.road();
    auto& w = t.window();
    const auto captions = [&] {
        std::vector<std::string> all;
        for (int i = 0; i <= 7; ++i) all.push_back(w.ScLabo[i].Caption());
        return all;
    };
    typeIntoBox(w, 7, "37.5");  // a steep crown: AGS 4 Good, GIA-V
    const std::vector<std::string> edited = captions();
    ASSERT_EQ(edited[2], "GIA\rGIA-V");
    w.MnuActual.click();
    ASSERT_EQ(captions()[2], "GIA\rGIA-E");
    w.MnuRecut.click();
    EXPECT_EQ(captions(), edited);
    EXPECT_EQ(t.tabClass(t.program.grading.CutLabIndex), w.FinalGrade.Caption());
}

// The grade of the table, crown and pavilion together has one name wherever it shows:
// the panel's row that holds it is named as the report names it (GIA's two rows, its
// first and second phase, each with its number), and a row that holds the table or the
// pavilion angle alone keeps that name.
TEST(GradePanels, TheProportionsGradeHasOneNameOnThePanelAndTheReport) {
    GradedHome t("poor_stone.txt");
    t.road();
    auto& w = t.window();
    const auto reportName =
        t.reportRows("select NAME from LabSubgrades where AGS <> '-' order by Ord").front().at("NAME");
    ASSERT_EQ(reportName.rfind(kProportionsCaption, 0), 0u) << reportName;
    struct Case {
        int lab;
        const char *tableRow, *pavilionRow;
    };
    for (const Case& c : {Case{0, "Table", "Proportions"}, Case{1, "Table", "Proportions"},
                          Case{2, "Proportions (1)", "Proportions (2)"}, Case{3, "Table", "Proportions"},
                          Case{4, "Table", "Pavilion angle"}, Case{5, "Table", "Pavilion angle"},
                          Case{6, "Table", "Pavilion angle"}, Case{7, "Table", "Pavilion angle"}}) {
        w.TbPic[c.lab].Click();
        ASSERT_NE(w.captionOf(w.Table), nullptr);
        EXPECT_EQ(w.captionOf(w.Table)->Caption(), c.tableRow) << "tab " << c.lab;
        EXPECT_EQ(w.captionOf(w.Pavilion)->Caption(), c.pavilionRow) << "tab " << c.lab;
    }
    // What the rows named so hold is the grade the laboratory's table stores under that name.
    w.TbPic[0].Click();
    EXPECT_EQ(w.Pavilion.Caption(), t.reportRow("YK08_AGS").at("A_TPC"));
    w.TbPic[2].Click();
    EXPECT_EQ(w.Table.Caption(), t.reportRow("YK08_GIA").at("A_TPC"));
    EXPECT_EQ(w.Pavilion.Caption(), t.reportRow("YK08_GIA").at("A_TPC"));
}
