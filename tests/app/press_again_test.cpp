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

// A value typed and taken with Enter, the focus left in its box: the first press of a tile,
// its caption or MANUAL ENTRY (twice, back to its tick) takes the typed value's change no
// second time and changes no entry, not even its spelling, so nothing stored changes. (The
// typed value's change left "41", "6.4", girdle millimetres of "0.21" and a total depth of
// "61.490" that the press rewrote as "41.00", "6.400", "0.210" and "61.49".)
TEST(PressAgain, AFirstPressAfterATypedValueTakesItsChangeNoSecondTime) {
    const Press presses[] = {
        {"a laboratory tile", [](frmgrading& w) { w.TbPic[0].Click(); }},
        {"a tile's caption", [](frmgrading& w) { w.ScLabo[2].Click(); }},
        {"MANUAL ENTRY twice",
         [](frmgrading& w) {
             w.Manual_entry.click();
             w.Manual_entry.click();
         }},
    };
    struct Case {
        int typedBox;
        const char* typed;
    };
    // 54.343 is kept as 54.34: the weight estimated from 54.343 (0.9984 ct) is not the kept
    // stone's (0.9974 ct).
    const Case cases[] = {{stone::Table, "57"},         {stone::Table, "54.343"},  {stone::Star, "52"},
                          {stone::PavilionAngle, "41"}, {stone::CrownAngle, "34"}, {stone::Diameter, "6.4"}};
    for (const Press& p : presses)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(p.what) + ", " + c.typed + " typed into box " + std::to_string(c.typedBox));
            GradedHome t("older_generation.txt");
            t.road();
            auto& w = t.window();
            auto& box = w.TeBox[c.typedBox];
            w.focusMoved(&box);
            box.userEdit(c.typed, 0);
            w.keyDown(&box, 13, 0);
            const ParamArray typed = t.program.input.StoneParams;
            const auto shown = boxes(w);
            p.press(w);
            const ParamArray& P = t.program.input.StoneParams;
            for (std::size_t i = 0; i < P.size(); ++i) EXPECT_EQ(P[i], typed[i]) << "entry " << i;
            EXPECT_EQ(boxes(w), shown);
        }
}

// The focus moved into another box with nothing typed names its value but changes nothing:
// the first press runs none of its rules, and no entry or record moves. (The rules ran them:
// with the focus in the pavilion-angle box after 57 typed into the table, the angle
// unchanged, the girdle went 3.40 to 3.39 and the pavilion depth to 43.08.)
TEST(PressAgain, AClickIntoABoxWithNothingTypedChangesNothingAtTheNextPress) {
    for (int box : {stone::PavilionAngle, stone::CrownAngle, stone::CrownHeight, stone::Diameter}) {
        SCOPED_TRACE(box);
        GradedHome t("older_generation.txt");
        t.road();
        auto& w = t.window();
        auto& table = w.TeBox[stone::Table];
        w.focusMoved(&table);
        table.userEdit("57", 0);
        w.keyDown(&table, 13, 0);
        const ParamArray typed = t.program.input.StoneParams;
        const auto stored = t.storedRecords();
        w.focusMoved(&w.TeBox[box]);
        w.TbPic[0].Click();
        EXPECT_EQ(t.program.input.StoneParams, typed);
        EXPECT_EQ(t.storedRecords(), stored);
    }
}

// A preset of the stone as loaded, pressed twice under the installation's locks (crown
// height, total depth, culet): the second press reads the same values and changes none.
// (The rules take the culet's share of the pavilion depth from the culet in mm as the last
// change wrote it, 0.01 then 0.013: the second press moved the depth 43.08 to 43.06 % and
// the held total depth 61.50 to 61.48 %.)
TEST(PressAgain, APresetPressedAgainChangesNothing) {
    GradedHome t("older_generation.txt");
    t.road();
    auto& w = t.window();
    w.cmdF[1].MouseDown(2, 0, 0, 0);  // the stone as loaded into the preset of Ctrl+F1
    w.TbPic[0].Click();
    w.keyDown(nullptr, 112, 2);  // Ctrl+F1
    const ParamArray once = t.program.input.StoneParams;
    const auto shown = boxes(w);
    EXPECT_EQ(once[stone::PavilionDepth], "43.06");
    w.TbPic[0].Click();
    w.keyDown(nullptr, 112, 2);
    EXPECT_EQ(t.program.input.StoneParams, once);
    EXPECT_EQ(boxes(w), shown);
}

// A preset taken from an edited stone, pressed twice on the stone as loaded again: the
// second press changes no record, the GIA symmetry details' recut column included.
TEST(PressAgain, APresetPressedTwiceStoresTheSameRecords) {
    GradedHome t("poor_stone.txt");
    t.road();
    auto& w = t.window();
    w.UpDown[stone::Star].userStep(true);
    w.cmdF[1].MouseDown(2, 0, 0, 0);  // the edited stone into the preset of Ctrl+F1
    w.reloadActualButton.click();
    w.keyDown(nullptr, 112, 2);  // Ctrl+F1
    const auto once = t.storedRecords();
    const auto symmetry = t.reportRows("Select * from GIA_Facetware_SYM");
    w.keyDown(nullptr, 112, 2);
    EXPECT_EQ(t.storedRecords(), once);
    const auto again = t.reportRows("Select * from GIA_Facetware_SYM");
    ASSERT_EQ(again.size(), symmetry.size());
    for (std::size_t r = 0; r < again.size(); ++r)
        for (const auto& [column, value] : again[r]) EXPECT_EQ(value, symmetry[r].at(column)) << column;
}
