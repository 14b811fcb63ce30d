// A value picked from a sub-grade's lists (the suggestion panel, a grade range window, the
// girdle description window), on a stone from a scan export and one from a stone file,
// under the locks a grader sets: it is taken as the same value typed into its box would be.
// The box shows it, the grading grades it and keeps grading it, both records hold it, the
// parts of the stone follow it and every other held value keeps its value; a value that
// no stone can have is refused with a message and changes nothing.
#include "app/frmgrading.h"
#include "common/grading_state.h"
#include "common/laboratory.h"
#include "engines/grade_range_windows.h"
#include "engines/suggestion_panel.h"
#include "forms/window_host.h"
#include "graded_home.h"
#include "input/input_state.h"
#include "one_stone_check.h"
#include "support/database_dump.h"
#include "vb/number.h"

#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace facetrix;
using facetrix::testing::dumpDatabase;
using facetrix::testing::GradedHome;
using facetrix::testing::kSamples;

namespace {

// The pop-up menu of the pavilion icon answered with the entry named.
struct MenuChoice : forms::WindowHost {
    std::string entry;
    forms::Menu* popupMenu(forms::Form&, forms::Menu& menu) override {
        for (forms::Menu* m : menu.entries())
            if (m->Caption() == entry) return m;
        return nullptr;
    }
};

// The cell of a grid showing `text` in a column from `firstCol` on, found from the top.
std::pair<int, int> cellShowing(const forms::Grid& grid, const std::string& text, int firstCol) {
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
        for (int c = firstCol; c < grid.Cols(); ++c)
            if (grid.TextMatrix(r, c) == text) return {r, c};
    return {-1, -1};
}

enum class List { Suggestions, RangeWindow, GirdleDescription };

struct Pick {
    const char* what;
    const char* sample;
    bool stoneFile;                           // the sample saved and opened again
    std::function<void(frmgrading&)> before;  // the grader's locks and edits first
    int lab;
    List list;
    forms::Image frmgrading::*icon;
    const char* menuEntry;  // the pavilion icon's pop-up entry
    const char* shown;      // the value picked, as the list shows it
    int entry;              // -1: refused
};

void hold(frmgrading& w, int held, bool totalDepth) {
    if (w.CheBx[held].Tag() != "1") w.CheBx[held].Click();
    if ((w.CheBx[stone::TotalDepth].Tag() == "1") != totalDepth) w.CheBx[stone::TotalDepth].Click();
}

void type(frmgrading& w, int box, const char* text) {
    auto& b = w.TeBox[box];
    w.focusMoved(&b);
    b.userEdit(text, 0);
    w.keyDown(&b, 13, 0);
}

}  // namespace

TEST(PickedValues, APickIsTakenAsTheSameValueTypedAndStoredOrRefused) {
    const auto defaults = [](frmgrading&) {};  // crown height and total depth held
    const Pick picks[] = {
        // The pavilion search finds nothing for a 26 degree crown, and the panel falls back
        // to the crown angles of the stone's pavilion: the pick sets the crown angle, the
        // held crown height stays and the table follows.
        {"AGS pavilion suggestion, crown fallback", "poor_stone.txt", false, defaults, lab::AGS, List::Suggestions,
         &frmgrading::SsPavilion, "Pavilion", "31.40", stone::CrownAngle},
        {"the same on a stone file", "poor_stone.txt", true, defaults, lab::AGS, List::Suggestions,
         &frmgrading::SsPavilion, "Pavilion", "31.40", stone::CrownAngle},
        // The total depth free, the table held: the crown height follows the angle and the
        // total depth the parts.
        {"GIA crown suggestion, total depth free", "poor_stone.txt", false,
         [](frmgrading& w) { hold(w, stone::Table, false); }, lab::GIA, List::Suggestions, &frmgrading::SsPavilion,
         "Crown", "32.00", stone::CrownAngle},
        // A total depth given for itself: the girdle takes it up.
        {"IGI total depth range", "poor_stone.txt", false, defaults, lab::IGI, List::RangeWindow,
         &frmgrading::SsTotalHgt, nullptr, "58.50", stone::TotalDepth},
        {"IGI total depth range on a stone file", "poor_stone.txt", true, defaults, lab::IGI, List::RangeWindow,
         &frmgrading::SsTotalHgt, nullptr, "62.50", stone::TotalDepth},
        // The pavilion under the held total depth: the girdle takes up the depth it gives.
        {"IGI pavilion range, total depth held", "poor_stone.txt", false, defaults, lab::IGI, List::RangeWindow,
         &frmgrading::SsPavilion, nullptr, "41.40", stone::PavilionAngle},
        // A wider table under the held crown height: the crown angle follows.
        {"IGI table range", "poor_stone.txt", false, defaults, lab::IGI, List::RangeWindow, &frmgrading::SsTable,
         nullptr, "66.00", stone::Table},
        {"user laboratory crown range, crown angle held", "poor_stone.txt", false,
         [](frmgrading& w) { hold(w, stone::CrownAngle, true); }, lab::UserLab, List::RangeWindow, &frmgrading::SsCrown,
         nullptr, "31.50", stone::CrownAngle},
        // "99.00" is the open end of the best narrow girdle band: no stone's girdle.
        {"AGS narrow girdle range, no upper limit", "older_generation.txt", false,
         [](frmgrading& w) { type(w, stone::GirdleNarrowMin, "0.7"); }, lab::AGS, List::RangeWindow,
         &frmgrading::SsNRmin, nullptr, "99.00", -1},
        {"AGS narrow girdle range", "older_generation.txt", false,
         [](frmgrading& w) { type(w, stone::GirdleNarrowMin, "0.7"); }, lab::AGS, List::RangeWindow,
         &frmgrading::SsNRmin, nullptr, "1.00", stone::GirdleNarrowMin},
        // The "Medium" narrow girdle ends at 2.049: its largest value kept with two
        // decimals is 2.04 (2.05 is "Slightly Thick").
        {"GIA girdle description, Medium narrow maximum", "older_generation.txt", false,
         [](frmgrading& w) { type(w, stone::GirdleNarrowMin, "0.7"); }, lab::GIA, List::GirdleDescription,
         &frmgrading::ssGirdle, nullptr, "2.04", stone::GirdleNarrowMax},
    };
    // Each pick on a stone of its own; a case that cannot go on ends itself only.
    const auto pickOne = [](const Pick& p) {
        GradedHome t(p.sample);
        t.road();
        auto& w = t.window();
        if (p.stoneFile) {
            t.dialogs.answerSaveFile((t.home() / "stone.ykd").string());
            w.MnuSaveYKData.click();
            t.dialogs.answerOpenFile((t.home() / "stone.ykd").string());
            w.MnuOpen.click();
        }
        p.before(w);
        w.TbPic[p.lab].Click();
        ASSERT_TRUE((w.*p.icon).Visible());
        const ParamArray before = t.program.input.StoneParams;
        const auto held = facetrix::testing::heldValues(t);
        t.dialogs.clearCalls();

        MenuChoice menu;
        menu.entry = p.menuEntry ? p.menuEntry : "";
        t.program.forms.setHost(&menu);
        bool listed = false;
        const auto pickIn = [&](forms::Grid& grid, int firstCol) {
            const auto [row, col] = cellShowing(grid, p.shown, firstCol);
            if (row < 0) return;
            listed = true;
            grid.userClickCell(row, col);
            if (grid.DblClick) grid.DblClick();
        };
        if (p.list == List::RangeWindow) t.loop.script([&] { pickIn(t.program.forms.get<FrmTHT>(t.program).MSF, 1); });
        if (p.list == List::GirdleDescription)
            t.loop.script([&] {
                auto& desc = t.program.forms.get<FrmGrdDesc>(t.program);
                pickIn(desc.MSF, 1);
                desc.Command1_Click();
            });
        (w.*p.icon).Click();
        if (p.list == List::Suggestions) {
            ASSERT_TRUE(w.suggestions->SugPics.Visible());
            pickIn(w.suggestions->MSug, 0);
        }
        t.program.forms.setHost(nullptr);
        ASSERT_TRUE(listed) << p.shown << " is not listed";

        if (p.entry < 0) {
            ASSERT_EQ(t.dialogs.prompts().size(), 1u);
            EXPECT_NE(t.dialogs.prompts().front().find("The value picked is impossible"), std::string::npos)
                << t.dialogs.prompts().front();
            EXPECT_EQ(t.program.input.StoneParams, before) << "a refused pick changes nothing";
            return;
        }
        EXPECT_EQ(t.dialogs.prompts(), std::vector<std::string>{});
        const auto at = static_cast<std::size_t>(p.entry);
        EXPECT_EQ(vb::Val(t.program.input.StoneParams.at(at)), vb::Val(p.shown));
        EXPECT_NE(t.program.input.StoneParams, before);
        auto others = held;
        others.erase(p.entry);  // the value picked is the grader's, whatever its own lock
        facetrix::testing::expectOneStone(t, others, p.what);
        EXPECT_EQ(vb::Val(w.TeBox[p.entry].Text()), vb::Val(p.shown)) << "after a tile click";
    };
    for (const Pick& p : picks) {
        SCOPED_TRACE(p.what);
        pickOne(p);
    }
}

// A double-click on a cell of a range list that holds no value (a class name, a heading)
// applies nothing and says nothing: the window stays open, and the stone, its grades and its
// records stay as they were.
TEST(PickedValues, ACellWithoutAValueAppliesNothing) {
    GradedHome t("poor_stone.txt");
    t.road();
    auto& w = t.window();
    type(w, stone::GirdleNarrowMin, "0.7");  // a thin girdle: GIA lists the girdle descriptions
    struct List {
        int lab;
        forms::Image frmgrading::*icon;
        std::function<forms::Form&()> window;
        std::function<forms::Grid&()> grid;
        std::vector<std::pair<int, int>> cells;
    };
    auto& range = t.program.forms.get<FrmTHT>(t.program);
    auto& girdles = t.program.forms.get<FrmGrdDesc>(t.program);
    const List lists[] = {
        {lab::IGI,
         &frmgrading::SsTable,
         [&]() -> forms::Form& { return range; },
         [&]() -> forms::Grid& { return range.MSF; },
         {{1, 0}, {0, 1}, {0, 0}}},
        {lab::GIA,
         &frmgrading::ssGirdle,
         [&]() -> forms::Form& { return girdles; },
         [&]() -> forms::Grid& { return girdles.MSF; },
         {{1, 1}, {0, 2}, {2, 0}}},
    };
    for (const List& list : lists) {
        w.TbPic[list.lab].Click();
        ASSERT_TRUE((w.*list.icon).Visible()) << list.lab;
        const ParamArray before = t.program.input.StoneParams;
        const auto records = dumpDatabase(t.home() / "Reports.mdb").rows;
        t.dialogs.clearCalls();
        bool open = false;
        t.loop.script([&] {
            auto& grid = list.grid();
            ASSERT_GT(grid.Rows(), grid.FixedRows()) << "the list holds values";
            for (const auto& [row, col] : list.cells)
                t.program.forms.runUserRoad([&] {
                    grid.userClickCell(row, col);
                    if (grid.DblClick) grid.DblClick();
                });
            open = list.window().Visible();
            list.window().Unload();
        });
        t.program.forms.runUserRoad([&] { (w.*list.icon).Click(); });
        EXPECT_TRUE(open) << list.lab;
        EXPECT_EQ(t.dialogs.prompts(), std::vector<std::string>{}) << list.lab;
        EXPECT_EQ(t.program.input.StoneParams, before) << list.lab;
        EXPECT_EQ(dumpDatabase(t.home() / "Reports.mdb").rows, records) << list.lab;
    }
}

// A bound picked in a grade range window changes that value alone: AGS's "Bezel max" 4.50
// on the sample with a bezel maximum of 4.51 leaves the bezel girdle 3.40 and the pavilion
// 40.80 degrees, so every laboratory but AGS, which grades the bezel maximum, keeps its
// grade (the bezel girdle was worked out again from its extremes, 3.89 %, and the held total
// depth took it from the pavilion, 40.48 degrees: GIA-E fell to GIA-V). The records hold it
// as a pick: both with the bound, marked as an edit of the stone as loaded.
TEST(PickedValues, ABoundPickedChangesItsValueAlone) {
    GradedHome t("older_generation.txt");
    t.setKey("GIRDLE_WIDE_BEZEL_MAX", "4.51");
    t.road();
    auto& w = t.window();
    w.TbPic[lab::AGS].Click();
    ASSERT_TRUE(w.SsBZmax.Visible());
    const ParamArray before = t.program.input.StoneParams;
    std::vector<std::string> grades;
    for (int lab = lab::GIA; lab <= lab::IIDGR; ++lab) grades.push_back(t.tabClass(lab));
    bool listed = false;
    t.loop.script([&] {
        auto& grid = t.program.forms.get<FrmTHT>(t.program).MSF;
        const auto [row, col] = cellShowing(grid, "4.50", 1);
        if (row < 0) return;
        listed = true;
        grid.userClickCell(row, col);
        grid.DblClick();
    });
    w.SsBZmax.Click();
    ASSERT_TRUE(listed);
    EXPECT_EQ(t.dialogs.prompts(), std::vector<std::string>{});
    const ParamArray& P = t.program.input.StoneParams;
    EXPECT_EQ(vb::Val(P[stone::GirdleBezelMax]), 4.5);
    // The edit's own marks: the paintings an edit grades as none, and the values they give.
    const std::set<int> edited = {stone::GirdleBezelMax, stone::GirdleBezelMaxMm, stone::CrownHeightBoneDev,
                                  stone::CuletCopy,      stone::CrownPainting,    stone::PavilionPainting,
                                  stone::PaintingSum};
    for (int i = stone::Diameter; i <= kLastStoneParam; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (edited.contains(i)) continue;
        EXPECT_TRUE(sameStoneValue(P[at], before[at])) << i << ": " << before[at] << " -> " << P[at];
    }
    for (int lab = lab::GIA; lab <= lab::IIDGR; ++lab)
        EXPECT_EQ(t.tabClass(lab), grades[static_cast<std::size_t>(lab - lab::GIA)]) << lab;
    EXPECT_EQ(t.tabClass(lab::AGS), "0 Ideal");
    const auto actual = t.reportRow("YK08_ACTUAL");
    EXPECT_EQ(vb::Val(actual.at("ACT_GIRDLE_BEZEL_MAX_PC")), 4.5);
    EXPECT_EQ(vb::Val(actual.at("ACT_GIRDLE_BEZEL_PC")), 3.4);
    EXPECT_EQ(vb::Val(actual.at("ACT_PAVILION_ANGLE")), 40.8);
    facetrix::testing::expectOneStone(t, facetrix::testing::heldValues(t), "the bound picked");
}

// A proposal list belongs to the stone shown and its laboratory. The poor stone's AGS
// pavilion list ("31.40 ... 9 Poor") is neither shown again nor applied for another stone
// or under another laboratory: HRD 2009's Crown entry lists nothing of it, the pavilion icon
// under another laboratory does not open it, and a pick from it left open over the next
// stone (Ctrl+H) or another laboratory changes nothing and says so (the HRD 2009 list
// showed it and its pick set the crown angle 31.40: the stone fell under every laboratory).
TEST(PickedValues, AProposalListIsTheStoneShownsUnderItsLaboratory) {
    struct Case {
        const char* what;
        std::function<void(GradedHome&)> then;
        const char* entry;  // the pavilion icon's pop-up entry afterwards; none: a pick from the list left open
    };
    const auto nextStone = [](GradedHome& t) {
        t.dialogs.answerOpenFile((kSamples / "older_generation.txt").string());
        t.window().MnuLoadHPData.click();
    };
    const Case cases[] = {
        {"the next stone under HRD 2009, its Crown entry",
         [&](GradedHome& t) {
             nextStone(t);
             t.window().TbPic[lab::HRD2009].Click();
         },
         "Crown"},
        {"the same stone under HRD 2009, its Crown entry",
         [](GradedHome& t) { t.window().TbPic[lab::HRD2009].Click(); }, "Crown"},
        {"the same stone under IGI, its pavilion icon", [](GradedHome& t) { t.window().TbPic[lab::IGI].Click(); }, ""},
        {"a pick after the next stone", nextStone, nullptr},
        {"a pick under HRD 2009", [](GradedHome& t) { t.window().TbPic[lab::HRD2009].Click(); }, nullptr},
    };
    // Each case on a stone of its own; a case that cannot go on ends itself only.
    const auto runCase = [&](const Case& c) {
        GradedHome t("poor_stone.txt");
        t.road();
        auto& w = t.window();
        auto& panel = *w.suggestions;
        w.TbPic[lab::AGS].Click();
        MenuChoice menu;
        menu.entry = "Pavilion";
        t.program.forms.setHost(&menu);
        w.SsPavilion.Click();
        t.program.forms.setHost(nullptr);
        ASSERT_TRUE(panel.SugPics.Visible());
        ASSERT_EQ(cellShowing(panel.MSug, "31.40", 0).first, 1);
        if (c.entry) panel.BtnHideSug.Click();
        c.then(t);
        const ParamArray before = t.program.input.StoneParams;
        const auto records = dumpDatabase(t.home() / "Reports.mdb").rows;
        t.dialogs.clearCalls();
        if (c.entry) {
            menu.entry = c.entry;
            t.program.forms.setHost(&menu);
            t.loop.script([&] { t.program.forms.get<FrmTHT>(t.program).Unload(); });  // IGI's range window
            w.SsPavilion.Click();
            t.loop.dropScripted();
            t.program.forms.setHost(nullptr);
            EXPECT_FALSE(panel.SugPics.Visible());
        } else {
            ASSERT_TRUE(panel.SugPics.Visible());
            panel.MSug.userClickCell(1, 0);
            EXPECT_FALSE(panel.SugPics.Visible());
            ASSERT_EQ(t.dialogs.prompts().size(), 1u);
            EXPECT_NE(t.dialogs.prompts().front().find("nothing was changed"), std::string::npos);
        }
        EXPECT_EQ(t.program.input.StoneParams, before);
        EXPECT_EQ(dumpDatabase(t.home() / "Reports.mdb").rows, records);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        runCase(c);
    }
}
