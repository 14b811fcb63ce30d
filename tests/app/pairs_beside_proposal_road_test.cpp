// The laboratory pairs of the result table are the stone the actual record holds, whose id
// and weight their print names: beside a recut proposal, MULTI GRADE and "Load Reports"
// grade that stone, as its own run did, and leave the proposal (its tiles, its boxes, its
// recut record, the recut side of its GIA symmetry and FacetWare records) as it stood.

#include "app/frmgrading.h"
#include "graded_home.h"
#include "input/input_state.h"
#include "support/database_dump.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

using namespace facetrix;
using facetrix::testing::changedCells;
using facetrix::testing::databaseCells;
using facetrix::testing::GradedHome;

namespace {

// Each pair row's laboratories and cut grade, "101 GIA/GIA: GIA-F".
std::vector<std::string> pairGrades(GradedHome& t) {
    std::vector<std::string> rows;
    for (auto& row : t.reportRows("Select RID, CUT_LAB, SYM_LAB, CUT_OVER from RoundCutSym order by RID"))
        rows.push_back(row["RID"] + " " + row["CUT_LAB"] + "/" + row["SYM_LAB"] + ": " + row["CUT_OVER"]);
    return rows;
}

// What the window shows: the stone's boxes and every laboratory's tile.
std::vector<std::string> shown(GradedHome& t) {
    std::vector<std::string> texts;
    for (int i = 0; i < kStoneParamCount; ++i) texts.push_back(t.window().TeBox[i].Text());
    for (int lab = 0; lab < 8; ++lab) texts.push_back(t.tabClass(lab));
    return texts;
}

}  // namespace

// The poor stone under GIA, "Recut in [EX] Sym" (GIA-E, AGS "3 Good" beside the stone's GIA-F
// and "10 Poor"), then each command. (MULTI GRADE graded the proposal into the stone's pair
// rows, which the pairs' print showed under the stone as loaded's weight; both commands left
// the stone as loaded's values in the recut side of "GIA_Facetware_SYM" and "YK08_FACETWARE".)
TEST(PairsBesideAProposal, GradeTheStoneAsRecordedAndLeaveTheProposalAsItStood) {
    struct Command {
        const char* name;
        std::function<void(frmgrading&)> press;
    };
    const Command commands[] = {
        {"MULTI GRADE", [](frmgrading& w) { w.multiGradeButton.click(); }},
        {"Load Reports", [](frmgrading& w) { w.loadReportsButton.click(); }},
    };
    for (const Command& command : commands) {
        SCOPED_TRACE(command.name);
        GradedHome t("poor_stone.txt");
        t.setSetting("SOFTWARE\\Brillora\\Settings", "LastSelLab", "2");
        t.road();
        const auto ownRun = pairGrades(t);
        ASSERT_EQ(ownRun.at(0), "101 GIA/GIA: GIA-F");
        ASSERT_EQ(ownRun.at(1), "102 AGS/GIA: 10 Poor");
        t.program.forms.runUserRoad([&] { t.window().recutGradeSymButtons[0].click(); });
        ASSERT_EQ(t.tabClass(2), "GIA-E");
        ASSERT_EQ(t.tabClass(0), "3 Good");
        const auto proposal = databaseCells(t.home() / "Reports.mdb");
        const ParamArray values = t.program.input.StoneParams;
        const auto window = shown(t);

        t.program.forms.runUserRoad([&] { command.press(t.window()); });
        EXPECT_EQ(pairGrades(t), ownRun);
        EXPECT_EQ(changedCells(proposal, databaseCells(t.home() / "Reports.mdb")), "");
        EXPECT_EQ(t.program.input.StoneParams, values);
        EXPECT_EQ(shown(t), window);
    }
}
