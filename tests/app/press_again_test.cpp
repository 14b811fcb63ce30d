// A command of the main window pressed again with nothing changed in between changes
// nothing: the rules of the value named last (the box that has the focus) ran at the first
// press and do not run on the stone they left. The first press runs them as ever.
#include "common/grading_state.h"
#include "graded_home.h"
#include "input/input_state.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace facetrix;
using facetrix::testing::GradedHome;

namespace {

struct Press {
    const char* what;
    std::function<void(frmgrading&)> press;
};

std::vector<std::string> boxes(const frmgrading& w) {
    std::vector<std::string> texts;
    for (const auto& box : w.TeBox) texts.push_back(box.Text());
    return texts;
}

}  // namespace

// After 57 typed into the table, the focus in a box whose rules read the locks (the
// pavilion angle, the crown angle), under the table lock and the start's locks.
TEST(PressAgain, ACommandPressedAgainWithNothingChangedChangesNothing) {
    const Press presses[] = {
        {"a laboratory tile", [](frmgrading& w) { w.TbPic[0].Click(); }},
        {"MANUAL ENTRY twice, back to its tick",
         [](frmgrading& w) {
             w.Manual_entry.click();
             w.Manual_entry.click();
         }},
        {"SEMI POLISH twice, back to its tick",
         [](frmgrading& w) {
             w.Semi_Polish.click();
             w.Semi_Polish.click();
         }},
    };
    struct Case {
        int held;
        int focus;
    };
    const Case cases[] = {{stone::CrownHeight, stone::PavilionAngle},
                          {stone::Table, stone::PavilionAngle},
                          {stone::Table, stone::CrownAngle},
                          {stone::CrownHeight, stone::CrownAngle}};
    for (const Case& c : cases) {
        GradedHome t("older_generation.txt");
        t.road();
        auto& w = t.window();
        if (w.CheBx[c.held].Tag() != "1") w.CheBx[c.held].Click();
        for (const Press& p : presses) {
            const std::string what = std::string(p.what) + ", the lock of " + std::to_string(c.held) +
                                     ", the focus in " + std::to_string(c.focus);
            w.MnuActual.click();  // the stone as loaded again
            auto& table = w.TeBox[stone::Table];
            w.focusMoved(&table);
            table.userEdit("57", 0);
            w.keyDown(&table, 13, 0);
            w.focusMoved(&w.TeBox[c.focus]);
            p.press(w);
            const ParamArray once = t.program.input.StoneParams;
            const auto shown = boxes(w);
            p.press(w);
            EXPECT_EQ(t.program.input.StoneParams, once) << what;
            EXPECT_EQ(boxes(w), shown) << what;
        }
    }
}

// The first press runs the rules as ever: with the focus in the pavilion-angle box a tile
// takes the pavilion rules once (the angle unchanged, the stored depth above the computed
// one: the diameter road, the girdle at the bezel position 2.8).
TEST(PressAgain, TheFirstPressRunsTheRulesOfTheValueNamed) {
    GradedHome t("older_generation.txt");
    t.road();
    auto& w = t.window();
    auto& table = w.TeBox[stone::Table];
    w.focusMoved(&table);
    table.userEdit("57", 0);
    w.keyDown(&table, 13, 0);
    w.focusMoved(&w.TeBox[stone::PavilionAngle]);
    w.TbPic[0].Click();
    const ParamArray& P = t.program.input.StoneParams;
    EXPECT_EQ(P[stone::PavilionDepth], "43.06");
    EXPECT_EQ(P[stone::GirdleBezel], "2.80");
    EXPECT_EQ(P[stone::GirdleBezelMin], "2.68");
    EXPECT_EQ(P[stone::GirdleBezelMax], "2.92");
    EXPECT_EQ(P[stone::Diameter], "6.516");
}
