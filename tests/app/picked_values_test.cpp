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
