// A scan export's cutting type is read without regard to letter case: "brilliant" and
// "BRILLIANT" take the round brilliant's road on every road that reads the cutting type,
// as "Brilliant" does.
#include "common/recut_state.h"
#include "forms/windows/main_window_controls.h"
#include "forms/windows/report_form.h"
#include "graded_home.h"
#include "input/input_state.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace facetrix;
using facetrix::testing::GradedHome;

namespace {

// What the roads gave: the laboratory tabs after the start-up road, the pair rows it
// stored, those the report window stored ("New Reports") and its result table, the
// recut panel after the tool bar's recut, and every message, the master-stone check's and
// the menu's open of the same export included.
struct Outcome {
    std::vector<std::string> tabs, prompts, recut;
    std::string pairs, reportPairs, reportTable;
    bool operator==(const Outcome&) const = default;
};

std::string pairRows(GradedHome& t) {
    std::string text;
    for (const auto& row :
         t.reportRows("Select RID, CUT_LAB, SYM_LAB, CUT_OVER, SYM_OVER from RoundCutSym order by RID")) {
        for (const auto& [name, value] : row) text += name + "=" + value + " ";
        text += "\n";
    }
    return text;
}

Outcome roads(const char* cuttingType) {
    GradedHome t("poor_stone.txt");
    t.setKey("CUTTING_TYPE", cuttingType);
    t.road();
    Outcome o;
    EXPECT_TRUE(t.program.input.StoneLoaded) << cuttingType;
    for (int i = 0; i < 8; ++i) o.tabs.push_back(t.tabClass(i));
    o.pairs = pairRows(t);

    auto& w = t.window();
    w.ToolBar.userClick(w.ToolBar.Buttons("NewReports").Index());
    if (const auto* report = t.program.forms.find<ReportForm>()) o.reportTable = report->ResultTable;
    o.reportPairs = pairRows(t);

    EXPECT_TRUE(w.ToolBar.Buttons("AutoGRD").Enabled()) << "the poor stone can be recut";
    w.ToolBar.userClick(w.ToolBar.Buttons("AutoGRD").Index());
    for (int i = 0; i <= 15; ++i) o.recut.push_back(t.program.recut.panel.cell(i));

    w.cmdMaster.click();

    t.write("Chosen.txt", t.read("Test.txt"));
    t.dialogs.answerOpenFile((t.home() / "Chosen.txt").string());
    w.MnuLoadHPData.click();
    EXPECT_EQ(t.program.input.CurrentStoneFile, (t.home() / "Chosen.txt").string()) << "opened as a round brilliant";

    o.prompts = t.dialogs.prompts();
    return o;
}

}  // namespace

TEST(CuttingTypeCase, ABrilliantInAnyLettersTakesTheRoundRoadOnEveryRoad) {
    const Outcome expected = roads("Brilliant");
    ASSERT_EQ(expected.reportTable, "RoundCutSym");
    ASSERT_NE(expected.recut[0], "-");
    for (const char* type : {"brilliant", "BRILLIANT"}) EXPECT_TRUE(roads(type) == expected) << type;
}
