// The keys of the main window while the operator types into a value box: letters and
// Ctrl with a letter are the box's, never the window's commands; a box of a number
// takes only what a number holds; Esc asks before it gives up a stone that no file keeps.

#include "app/frmgrading.h"
#include "app/scan_export_open.h"
#include "borderline/border_viewer.h"
#include "forms/forms.h"
#include "forms/windows/report_windows.h"
#include "graded_home.h"
#include "input/input_state.h"
#include "input/stone_files.h"
#include "platform/program_end.h"
#include "support/database_dump.h"

#include <cctype>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace facetrix;
using facetrix::testing::dumpDatabase;
using facetrix::testing::GradedHome;
using facetrix::testing::kSamples;
using facetrix::testing::sameShownValue;

namespace {

// The keys of one text as the window system delivers them to the focused box: the key
// first, then its character, which goes into the box unless a handler refused it.
void typeInto(frmgrading& w, int box, const std::string& text) {
    auto& b = w.TeBox[box];
    w.focusMoved(&b);
    for (char ch : text) {
        const int code =
            std::isalpha(static_cast<unsigned char>(ch)) ? std::toupper(static_cast<unsigned char>(ch)) : 0;
        if (code != 0 && w.keyDown(&b, code, 0) == 0) continue;
        if (w.keyPress(&b, static_cast<unsigned char>(ch)) == 0) continue;
        const std::string edited = b.Text().substr(0, static_cast<std::size_t>(b.SelStart())) + ch;
        b.userEdit(edited, static_cast<int>(edited.size()));
    }
}

void enter(frmgrading& w, int box) { w.keyDown(&w.TeBox[box], 13, 0); }

// The commands that letters run outside the boxes, by what each leaves behind.
struct Command {
    int key;
    const char* name;
    std::function<bool(GradedHome&)> ran;
};

}  // namespace

TEST(ValueBoxKeys, LettersTypedIntoABoxRunNoCommandAndKeepTheEdits) {
    GradedHome t("older_generation.txt");
    t.road();
    auto& w = t.window();
    typeInto(w, 7, "37.5");  // a steep crown: AGS 4 Good
    enter(w, 7);
    ASSERT_EQ(t.tabClass(0), "4 Good");
    const bool actualButton = w.ToolBar.Buttons(12).Enabled();
    const std::string table = t.program.input.StoneParams[stone::Table];

    typeInto(w, 2, "abc");
    EXPECT_EQ(w.TeBox[2].Text(), table) << "the letters stay out of the table box";
    EXPECT_EQ(t.program.input.StoneParams[stone::CrownAngle], "37.50") << "the edit is kept";
    EXPECT_EQ(t.tabClass(0), "4 Good");
    EXPECT_EQ(w.ToolBar.Buttons(12).Enabled(), actualButton) << "A did not switch to the actual values";

    const Command commands[] = {
        {'B', "border viewer", [](GradedHome& h) { return h.program.forms.get<FrmLimit>(h.program).Visible(); }},
        {'D', "report settings",
         [](GradedHome& h) { return h.program.forms.get<frmPrinterSetting>(h.program).Visible(); }},
        {192, "user information", [](GradedHome& h) { return h.window().UserDataOpen; }},
    };
    t.program.forms.get<frmPrinterSetting>(t.program).Hide();
    for (const Command& c : commands) {
        ASSERT_FALSE(c.ran(t)) << c.name;
        w.focusMoved(&w.TeBox[2]);
        EXPECT_NE(w.keyDown(&w.TeBox[2], c.key, 0), 0) << c.name << ": the key is the box's";
        EXPECT_FALSE(c.ran(t)) << c.name;
        // Ctrl with a letter is the box's too (copy, paste); it loads no preset.
        w.keyDown(&w.TeBox[2], c.key, 2);
        EXPECT_FALSE(c.ran(t)) << c.name;
    }
    EXPECT_EQ(t.program.input.StoneParams[stone::CrownAngle], "37.50");
    // Outside a box the letters are the window's commands.
    w.focusMoved(&w.TbPic[0]);
    w.keyDown(&w.TbPic[0], 'B', 0);
    EXPECT_TRUE(commands[0].ran(t));
}

TEST(ValueBoxKeys, ABoxOfANumberRefusesWhatIsNoNumber) {
    GradedHome t("older_generation.txt");
    t.road();
    auto& w = t.window();
    struct Typed {
        int box;
        const char* keys;
        const char* shown;  // the box's text after the keys
    };
    const Typed typed[] = {
        {stone::Table, "6x2", "62"},
        {stone::Table, "-1.5", "-1.5"},
        {stone::Table, " 6,2%", "62"},
        {stone::CuttingType, "Oval", "Oval"},
        {stone::CrownPaintingKind, "Digging", "Digging"},
    };
    for (const Typed& c : typed) {
        w.focusMoved(&w.TbPic[0]);
        typeInto(w, c.box, c.keys);
        EXPECT_EQ(w.TeBox[c.box].Text(), c.shown) << c.box << " " << c.keys;
    }

    // A pasted text that is no number is refused at Enter like a zero: the box shows its
    // value again and the entry keeps it; a pasted number is taken.
    struct Pasted {
        int box;
        const char* text;
        bool taken;
    };
    const Pasted pasted[] = {{stone::Table, "62abc", false},
                             {stone::Table, "abc", false},
                             {stone::Culet, "x", false},
                             {stone::Table, "62", true}};
    for (const Pasted& c : pasted) {
        const std::string before = t.program.input.StoneParams[static_cast<std::size_t>(c.box)];
        w.focusMoved(&w.TeBox[c.box]);
        w.TeBox[c.box].userEdit(c.text, 0);
        enter(w, c.box);
        EXPECT_EQ(t.program.input.StoneParams[static_cast<std::size_t>(c.box)], c.taken ? c.text : before) << c.text;
    }
}

// A value no polished diamond has (a table of 0 included) is refused at Enter in the words
// the scan export's check uses (the key, the value, the range), and an Enter that changes
// nothing (an empty box, the value the box holds in another spelling) changes no value,
// grade or record:
// the box shows its value again and the stone does not count as edited.
TEST(ValueBoxKeys, AnImpossibleOrUnchangedValueChangesNothing) {
    GradedHome t("older_generation.txt");
    t.road();
    auto& w = t.window();
    const auto file = t.home() / "Reports.mdb";
    const auto recordsBefore = dumpDatabase(file).rows;
    const auto params = t.program.input.StoneParams;
    const std::string tile = t.tabClass(0);
    std::vector<std::string> shown;
    for (const auto& box : w.TeBox) shown.push_back(box.Text());
    struct Typed {
        int box;
        const char* text;
        const char* refusal;  // nullptr: nothing said
    };
    const Typed typed[] = {
        {stone::Table, "190", "TABLE_PC=190 (a polished diamond's TABLE_PC lies from 20 to 95)"},
        {stone::CrownAngle, "-5", "CROWN_ANGLE_DEG=-5 (a polished diamond's CROWN_ANGLE_DEG lies from 10 to 60)"},
        {stone::Diameter, "150", "DIAMETER_MM=150 (a polished diamond's DIAMETER_MM lies from 0.1 to 100)"},
        {stone::Table, "", nullptr},
        {stone::CrownAngle, "", nullptr},
        {stone::Table, "0", "TABLE_PC=0 (a polished diamond's TABLE_PC lies from 20 to 95)"},
        {stone::Table, "56.30", nullptr},
        {stone::CrownAngle, "34.5", nullptr},
    };
    for (const Typed& c : typed) {
        SCOPED_TRACE(std::to_string(c.box) + " \"" + c.text + "\"");
        t.dialogs.clearCalls();
        w.focusMoved(&w.TeBox[c.box]);
        w.TeBox[c.box].userEdit(c.text, 0);
        t.program.forms.runUserRoad([&] { enter(w, c.box); });
        const auto prompts = t.dialogs.prompts();
        if (c.refusal) {
            ASSERT_EQ(prompts.size(), 1u);
            EXPECT_NE(prompts[0].find(c.refusal), std::string::npos) << prompts[0];
        } else {
            EXPECT_EQ(prompts.size(), 0u);
        }
        EXPECT_EQ(t.program.input.StoneParams, params);
        EXPECT_EQ(w.TeBox[c.box].Text(), shown[static_cast<std::size_t>(c.box)]) << "the box shows its value";
        EXPECT_FALSE(t.program.input.StoneEdited);
        EXPECT_EQ(t.tabClass(0), tile);
        EXPECT_EQ(dumpDatabase(file).rows, recordsBefore);
    }
}

// A box shows its bare value while it has the focus; left with nothing typed (the focus
// to another box, to a tab), it shows the value with its unit again, as the others do.
TEST(ValueBoxKeys, ABoxLeftWithNothingTypedShowsItsUnitAgain) {
    GradedHome t("older_generation.txt");
    t.road();
    auto& w = t.window();
    struct Case {
        int box;
        const char* focused;
        const char* left;
    };
    const Case cases[] = {{stone::Diameter, "6.450", "6.450 mm"},          {stone::Table, "56.3", "56.3 %"},
                          {stone::PavilionAngle, "40.80", "40.80 \u00b0"}, {stone::GirdleBezel, "3.40", "3.40 %"},
                          {stone::TotalDepth, "61.49", "61.49 %"},         {stone::Weight, "1.007", "1.007 Ct."}};
    for (const Case& c : cases) {
        w.focusMoved(&w.TeBox[c.box]);
        EXPECT_EQ(w.TeBox[c.box].Text(), c.focused) << c.box;
    }
    // Each box but the last lost the focus to the next one.
    for (const Case& c : cases) {
        if (c.box == stone::Weight) continue;
        EXPECT_EQ(w.TeBox[c.box].Text(), c.left) << c.box;
    }
    w.focusMoved(&w.TbPic[0]);
    EXPECT_EQ(w.TeBox[stone::Weight].Text(), "1.007 Ct.");
    EXPECT_EQ(w.Manual_entry.Value(), 0);
    EXPECT_FALSE(t.program.input.StoneEdited);
}

// A box the grader types into and leaves (Tab to the next control, Shift+Tab back to the box
// before, a click into another box) takes what was typed as Enter takes it, for every value
// box of the window: checked, taken, graded and stored, or refused and said, the box showing
// the stone's value again. Two stones take the same values, one by Enter and one by leaving
// the box: after each box both hold, show, grade and store the same, and the box left shows
// the value its stone has.
TEST(ValueBoxKeys, ABoxLeftWithATypedValueTakesItAsEnterDoes) {
    GradedHome byEnter("older_generation.txt"), byLeaving("older_generation.txt");
    byEnter.road();
    byLeaving.road();
    auto& e = byEnter.window();
    auto& l = byLeaving.window();
    const std::vector<std::string> records = {"YK08_ACTUAL", "YK08_RECUT", "YK08_ACTUAL_EDITS"};
    const ParamArray& P = byLeaving.program.input.StoneParams;
    int left = 0;
    for (int box = 0; box < static_cast<int>(P.size()); ++box) {
        auto& b = l.TeBox[box];
        if (!b.Visible() || !b.Enabled() || b.Locked()) continue;
        const std::string text = stone::holdsWord(box)    ? "Painting"
                                 : box == stone::SpinStep ? "0.010"
                                                          : vb::CStr(vb::Val(P[static_cast<std::size_t>(box)]) + 0.3);
        SCOPED_TRACE("box " + std::to_string(box) + ", \"" + text + "\" typed");
        byEnter.dialogs.clearCalls();
        byLeaving.dialogs.clearCalls();
        typeInto(e, box, text);
        byEnter.program.forms.runUserRoad([&] { enter(e, box); });
        byEnter.program.forms.runUserRoad([&] { e.keyPress(&e.TeBox[box], 13); });
        typeInto(l, box, text);
        const auto way = left++ % 3;
        byLeaving.program.forms.runUserRoad([&] {
            if (way == 0) l.focusNext();                                                   // Tab
            if (way == 1) l.focusMoved(&l.TeBox[box - 1 >= 0 ? box - 1 : 1]);              // Shift+Tab
            if (way == 2) l.focusMoved(&l.TeBox[box == stone::Table ? 1 : stone::Table]);  // a click
        });
        EXPECT_EQ(P, byEnter.program.input.StoneParams);
        EXPECT_EQ(byLeaving.dialogs.prompts(), byEnter.dialogs.prompts());
        EXPECT_EQ(byLeaving.program.input.StoneEdited, byEnter.program.input.StoneEdited);
        for (int i = 0; i < 8; ++i) EXPECT_EQ(byLeaving.tabClass(i), byEnter.tabClass(i)) << "tile " << i;
        EXPECT_EQ(dumpDatabase(byLeaving.home() / "Reports.mdb", records).rows,
                  dumpDatabase(byEnter.home() / "Reports.mdb", records).rows);
        const std::string unit = byLeaving.program.input.ParamUnits[static_cast<std::size_t>(box)];
        if (&b != l.ActiveControl()) {
            EXPECT_TRUE(sameShownValue(b.Text(), P[static_cast<std::size_t>(box)] + unit))
                << b.Text() << " shown beside the stone's " << P[static_cast<std::size_t>(box)];
        }
    }
    EXPECT_GT(left, 40);
}

// A menu entry, a tool button or a report key chosen while a box holds a typed value (no
// Enter, no Tab: the focus stays in the box) takes that value first as Enter takes it, and the
// command works on the stone the boxes show: two stones, one given each value by Enter and one
// by the command alone, hold, grade, store, save and say the same after each command, and the
// box shows the value its stone has (a refused value: the stone's own again).
TEST(ValueBoxKeys, ACommandChosenWhileABoxHoldsATypedValueTakesItFirst) {
    GradedHome byEnter("older_generation.txt"), byCommand("older_generation.txt");
    byEnter.road();
    byCommand.road();
    struct Way {
        const char* what;
        const char* typed;
        std::function<void(GradedHome&)> choose;
    };
    const auto toolButton = [](const char* key) {
        return [key](GradedHome& h) {
            auto& bar = h.window().ToolBar;
            bar.userClick(bar.Buttons(key).Index());
        };
    };
    const Way ways[] = {
        {"File > Save...", "57.5",
         [](GradedHome& h) {
             h.dialogs.answerSaveFile((h.home() / "stone.ykd").string());
             h.window().MnuSaveYKData.click();
         }},
        {"the tool button Show Report", "57.8", toolButton("OpnAccess")},
        {"the tool button Check Borderline", "58.1", toolButton("ChLmt")},
        {"the report key F3", "55.9", [](GradedHome& h) { h.window().keyDown(h.window().ActiveControl(), 114, 0); }},
        {"the tool button Show Report, a value refused", "190", toolButton("OpnAccess")},
    };
    const std::vector<std::string> records = {"YK08_ACTUAL", "YK08_RECUT", "YK08_ACTUAL_EDITS", "YK08_GIA"};
    const ParamArray& P = byCommand.program.input.StoneParams;
    auto& box = byCommand.window().TeBox[stone::Table];
    for (const Way& way : ways) {
        SCOPED_TRACE(std::string(way.what) + ", \"" + way.typed + "\" typed");
        byEnter.dialogs.clearCalls();
        byCommand.dialogs.clearCalls();
        auto& e = byEnter.window();
        typeInto(e, stone::Table, way.typed);
        byEnter.program.forms.runUserRoad([&] { enter(e, stone::Table); });
        byEnter.program.forms.runUserRoad([&] { way.choose(byEnter); });
        typeInto(byCommand.window(), stone::Table, way.typed);
        byCommand.program.forms.runUserRoad([&] { way.choose(byCommand); });
        EXPECT_EQ(byCommand.window().ActiveControl(), &box) << "the focus stayed in the box";
        EXPECT_EQ(P, byEnter.program.input.StoneParams);
        EXPECT_EQ(byCommand.dialogs.prompts(), byEnter.dialogs.prompts());
        for (int i = 0; i < 8; ++i) EXPECT_EQ(byCommand.tabClass(i), byEnter.tabClass(i)) << "tile " << i;
        EXPECT_EQ(dumpDatabase(byCommand.home() / "Reports.mdb", records).rows,
                  dumpDatabase(byEnter.home() / "Reports.mdb", records).rows);
        EXPECT_EQ(vb::Val(box.Text()), vb::Val(P[stone::Table])) << box.Text();
    }
    EXPECT_EQ(P[stone::Table], "55.9");
    EXPECT_EQ(byCommand.read("stone.ykd"), byEnter.read("stone.ykd"));
}

// Ctrl+F1 to Ctrl+F10 are the preset buttons' keys. Ctrl with any other key, in a box or
// outside one (Ctrl alone, Ctrl+H of the menu, Ctrl+A, Ctrl+F11), presses no preset: it
// ticks no MANUAL ENTRY and changes no value, grade or record.
TEST(ValueBoxKeys, CtrlWithAKeyButF1ToF10PressesNoPreset) {
    GradedHome t("older_generation.txt");
    t.road();
    auto& w = t.window();
    const auto file = t.home() / "Reports.mdb";
    const auto records = dumpDatabase(file).rows;
    const ParamArray params = t.program.input.StoneParams;
    for (forms::Control* focus :
         {static_cast<forms::Control*>(&w.TbPic[0]), static_cast<forms::Control*>(&w.TeBox[stone::Table])}) {
        for (int key : {17, int{'H'}, int{'A'}, int{'C'}, 122, 123}) {
            w.focusMoved(focus);
            t.program.forms.runUserRoad([&] { w.keyDown(focus, key, 2); });
            EXPECT_EQ(w.Manual_entry.Value(), 0) << focus->Name() << ", key " << key;
        }
    }
    EXPECT_EQ(t.program.input.StoneParams, params);
    EXPECT_FALSE(t.program.input.StoneEdited);
    EXPECT_EQ(dumpDatabase(file).rows, records);
}

// Esc ends the program, which deletes "Test.txt". A stone the scanner left only in
// "Test.txt", or one the operator changed, is given up only on a Yes.
TEST(EscKey, AsksBeforeItGivesUpAStoneNoFileKeeps) {
    enum class Road { StartUp, OpenedExport, OpenedThenEdited, EditedThenSaved };
    struct Case {
        Road road;
        const char* name;
        bool asks;
    };
    const Case cases[] = {
        {Road::StartUp, "the scan of the start-up road", true},
        {Road::OpenedExport, "an export opened from its own place", false},
        {Road::OpenedThenEdited, "an opened export edited", true},
        {Road::EditedThenSaved, "an edited stone saved as a stone file", false},
    };
    for (const Case& c : cases) {
        for (const auto answer : {platform::MsgBoxResult::No, platform::MsgBoxResult::Yes}) {
            GradedHome t("older_generation.txt");
            t.road();
            auto& w = t.window();
            if (c.road != Road::StartUp) {
                t.dialogs.answerOpenFile((kSamples / "poor_stone.txt").string());
                MnuLoadHPData_Click(t.program);
            }
            if (c.road == Road::OpenedThenEdited || c.road == Road::EditedThenSaved) {
                typeInto(w, 2, "62");
                enter(w, 2);
            }
            if (c.road == Road::EditedThenSaved) {
                t.dialogs.answerSaveFile((t.home() / "poor.ykd").string());
                MnuSaveYKData_Click(t.program);
            }
            t.dialogs.clearCalls();
            t.dialogs.answerMsgBox(answer);
            const bool ends = !c.asks || answer == platform::MsgBoxResult::Yes;
            bool ended = false;
            try {
                w.keyDown(&w.TeBox[2], 27, 0);
            } catch (const ProgramEnd&) {
                ended = true;
            }
            EXPECT_EQ(ended, ends) << c.name;
            EXPECT_EQ(t.exists("Test.txt"), !ends) << c.name;
            ASSERT_EQ(t.dialogs.prompts().size(), c.asks ? 1u : 0u) << c.name;
            if (c.asks) {
                EXPECT_EQ(t.dialogs.prompts()[0],
                          "The stone on the screen is not saved.\r\nEnd the program and delete Test.txt?");
                EXPECT_EQ(t.dialogs.messages()[0].defaultButton, 2) << "No is the default";
            }
            if (!c.asks) break;  // no question: the answer plays no part
        }
    }
}

// A typed value brings every millimetre box along with its percentage and the diameter: the
// table, the pavilion depth, the crown height, the nine girdle values and the total depth
// (which stood at the millimetres of the stone before, 3.595 mm beside 63.18 % after a girdle
// extreme typed on the poor stone's proposal), on the stone as loaded and on the proposal of
// "Recut in [EX] Sym", and a tab after it keeps them so.
TEST(ValueBoxKeys, EveryMillimetreBoxFollowsATypedValue) {
    const std::pair<int, int> pairs[] = {{2, 3},   {5, 6},   {8, 9},   {12, 13}, {14, 15}, {16, 17}, {18, 19},
                                         {20, 21}, {22, 23}, {24, 25}, {26, 27}, {28, 29}, {31, 32}};
    const std::pair<int, const char*> typed[] = {{stone::Diameter, "6.3"},       {stone::PavilionAngle, "41.5"},
                                                 {stone::CrownHeight, "8.5"},    {stone::GirdleBezel, "3.6"},
                                                 {stone::GirdleBezelMin, "3.1"}, {stone::GirdleBezelMax, "3.8"}};
    for (bool proposal : {false, true})
        for (const auto& [box, text] : typed) {
            SCOPED_TRACE(std::string(proposal ? "proposal" : "as loaded") + ", " + text + " typed into box " +
                         std::to_string(box));
            GradedHome t("poor_stone.txt");
            t.road();
            auto& w = t.window();
            if (proposal) w.recutGradeSymButtons[0].click();
            typeInto(w, box, text);
            enter(w, box);
            const ParamArray& P = t.program.input.StoneParams;
            ASSERT_EQ(vb::Val(P[static_cast<std::size_t>(box)]), vb::Val(text));
            for (bool tab : {false, true}) {
                if (tab) w.TbPic[2].Click();
                const double diameter = vb::Val(P[stone::Diameter]);
                for (const auto& [percent, mm] : pairs) {
                    const double want = vb::Val(P[static_cast<std::size_t>(percent)]) * diameter / 100;
                    EXPECT_NEAR(vb::Val(P[static_cast<std::size_t>(mm)]), want, 0.0006)
                        << "entry " << mm << (tab ? " after a tab" : "");
                    EXPECT_EQ(vb::Val(w.TeBox[mm].Text()), vb::Val(P[static_cast<std::size_t>(mm)])) << "box " << mm;
                }
            }
        }
}
