// The "GIA Values" box of the main window shows the stone's GIA-rounded set in the
// parameter boxes: it grades nothing, stores nothing and leaves the stone as loaded. A tile
// clicked or a value typed while it is shown works on the stone shown, whose values the
// boxes show again; cleared, the boxes show the stone as before.

#include "app/frmgrading.h"
#include "common/grading_state.h"
#include "common/laboratory.h"
#include "graded_home.h"
#include "input/input_state.h"
#include "support/database_dump.h"
#include "vb/number.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

using namespace facetrix;
using facetrix::testing::databaseCells;
using facetrix::testing::GradedHome;
using facetrix::testing::kSamples;
using facetrix::testing::sameShownValue;

namespace {

// The newer sample opened with Ctrl+H in the window of the older one: its export gives
// the GIA-rounded set (table 56, girdle 3.5, star 50 beside 56.30, 3.40 and 50.10).
void openNewerSample(GradedHome& t) {
    t.road();
    std::filesystem::copy_file(kSamples / "newer_generation.txt", t.home() / "newer.txt");
    t.dialogs.answerOpenFile((t.home() / "newer.txt").string());
    t.program.forms.runUserRoad([&] { t.window().MnuLoadHPData.click(); });
    ASSERT_TRUE(t.program.input.IsCarbonExport);
}

std::vector<std::string> boxTexts(frmgrading& w) {
    std::vector<std::string> texts;
    for (const auto& box : w.TeBox) texts.push_back(box.Text());
    return texts;
}

// What the stone is and what the run keeps of it: its values, the stone as loaded, every
// cell of the reports database, the gradings made and the tabs.
struct Kept {
    ParamArray stone, asLoaded;
    std::map<std::string, std::string> cells;
    std::uint64_t gradings;
    std::array<std::string, kLabCount> tabs;
};

Kept kept(GradedHome& t) {
    return {t.program.input.StoneParams, t.program.input.ActualParams, databaseCells(t.home() / "Reports.mdb"),
            t.program.grading.GradingRuns, t.program.grading.tabTexts};
}

void expectUnchanged(GradedHome& t, const Kept& before) {
    const Kept now = kept(t);
    EXPECT_EQ(now.stone, before.stone);
    EXPECT_EQ(now.asLoaded, before.asLoaded);
    EXPECT_EQ(now.cells, before.cells);
    EXPECT_EQ(now.gradings, before.gradings);
    EXPECT_EQ(now.tabs, before.tabs);
    EXPECT_FALSE(t.program.input.StoneEdited);
}

}  // namespace

TEST(GiaValuesView, ShowsTheRoundedSetAndChangesNothingOfTheStone) {
    GradedHome t("older_generation.txt");
    openNewerSample(t);
    auto& w = t.window();
    const Kept before = kept(t);
    const std::vector<std::string> shown = boxTexts(w);

    t.program.forms.runUserRoad([&] { w.Gia_valu.click(); });
    ASSERT_EQ(w.Gia_valu.Value(), 1);
    EXPECT_TRUE(sameShownValue(w.TeBox[stone::Table].Text(), "56 %")) << w.TeBox[stone::Table].Text();
    EXPECT_TRUE(sameShownValue(w.TeBox[stone::GirdleBezel].Text(), "3.5 %")) << w.TeBox[stone::GirdleBezel].Text();
    EXPECT_TRUE(sameShownValue(w.TeBox[stone::Star].Text(), "50 %")) << w.TeBox[stone::Star].Text();
    expectUnchanged(t, before);

    // Cleared, the boxes show the stone as they did.
    t.program.forms.runUserRoad([&] { w.Gia_valu.click(); });
    EXPECT_EQ(w.Gia_valu.Value(), 0);
    EXPECT_EQ(boxTexts(w), shown);
    expectUnchanged(t, before);

    // A tile clicked while the set is shown grades the stone shown: nothing is edited or
    // stored, and the boxes show the stone again.
    const auto records = [&] {
        std::vector<std::map<std::string, std::string>> rows;
        for (const char* table : {"YK08_ACTUAL", "YK08_RECUT", "YK08_ACTUAL_EDITS", "RoundCutSym"})
            for (auto& row : t.reportRows(std::string("Select * from ") + table)) rows.push_back(std::move(row));
        return rows;
    };
    const auto stored = records();
    EXPECT_TRUE(t.reportRows("Select * from YK08_ACTUAL_EDITS").empty());
    t.program.forms.runUserRoad([&] { w.Gia_valu.click(); });
    t.program.forms.runUserRoad([&] { w.ScLabo[lab::IGI].Click(); });
    EXPECT_EQ(w.Gia_valu.Value(), 0);
    for (std::size_t i = 0; i < shown.size(); ++i)
        EXPECT_TRUE(sameShownValue(w.TeBox[i].Text(), shown[i])) << i << ": " << w.TeBox[i].Text();
    // (A grading writes the values as measured: "6.45" for "6.450".)
    EXPECT_TRUE(sameStoneValues(t.program.input.StoneParams, before.stone));
    EXPECT_EQ(t.program.input.ActualParams, before.asLoaded);
    EXPECT_FALSE(t.program.input.StoneEdited);
    EXPECT_EQ(records(), stored);
}

// A value typed while the set is shown changes the stone shown, not the set: the other
// values keep the stone's, as the boxes show them again.
TEST(GiaValuesView, AValueTypedWhileItIsShownChangesTheStoneShown) {
    GradedHome t("older_generation.txt");
    openNewerSample(t);
    auto& w = t.window();
    const ParamArray stone = t.program.input.StoneParams;
    t.program.forms.runUserRoad([&] { w.Gia_valu.click(); });
    w.focusMoved(&w.TeBox[stone::Table]);
    w.TeBox[stone::Table].userEdit("57", 2);
    t.program.forms.runUserRoad([&] { w.keyDown(&w.TeBox[stone::Table], 13, 0); });
    const auto& P = t.program.input.StoneParams;
    EXPECT_EQ(vb::Val(P[stone::Table]), 57);
    EXPECT_EQ(w.Gia_valu.Value(), 0);
    for (int k : {stone::Star, stone::GirdleBezel, stone::Diameter, stone::LowerHalf}) {
        EXPECT_EQ(vb::Val(P[k]), vb::Val(stone[k])) << k;
        EXPECT_TRUE(sameShownValue(w.TeBox[k].Text(), P[k] + t.program.input.ParamUnits[k])) << w.TeBox[k].Text();
    }
    // The edit is stored: the typed table beside the stone's other values.
    const auto actual = t.reportRow("YK08_ACTUAL");
    EXPECT_EQ(vb::Val(actual.at("ACT_TABLE_PC")), 57);
    EXPECT_EQ(vb::Val(actual.at("ACT_STAR_PC")), vb::Val(stone[stone::Star]));
    EXPECT_EQ(vb::Val(actual.at("ACT_GIRDLE_BEZEL_PC")), vb::Val(stone[stone::GirdleBezel]));
}
