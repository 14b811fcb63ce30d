/*
 * Drives the value boxes and the fifteen-value presets of the main window through the window's own
 * events, then checks the stone entries, the manual-entry tick, the changed index and the prompts
 * they leave. Each case builds a fresh GradingFixture, so its entries start from the same stone. A
 * typed value needs focus, edit and Enter in that order. A preset is written by mouse button 2 on
 * a cmdF button, and read by button 1 or by Ctrl with the function key, through a file named
 * "Funcs N.txt" in the fixture's home directory.
 */
#include "app/parameter_boxes.h"

#include "common/grading_state.h"
#include "grading_fixture.h"
#include "input/input_state.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace facetrix;
using facetrix::testing::GradingFixture;

namespace {

// The operator's road: focus on the box, type, Enter.
void typeInto(GradingFixture& f, int box, const std::string& text) {
    // Focus has to come first: it replaces the text and unit with the bare value and puts the
    // box's index in ChangedParamIndex, which the tests read afterwards.
    f.w.focusMoved(&f.w.TeBox[box]);
    f.w.TeBox[box].userEdit(text, static_cast<int>(text.size()));
    f.w.keyDown(&f.w.TeBox[box], 13, 0);
}

// One value a line, in the order a save writes them: pavilion angle, crown angle, table, the
// bezel, bone and narrow girdles each followed by its minimum and maximum, lower girdle depth,
// star, lower half. Crown height and total depth are not among them, so a read has to derive both.
const char* const kPreset =
    "40.9\r\n34.50\r\n57\r\n3.5\r\n3.3\r\n3.6\r\n3.4\r\n3.2\r\n3.5\r\n1.4\r\n1.1\r\n1.7\r\n77\r\n52\r\n79\r\n";

}  // namespace

TEST(ParameterBoxes, FocusShowsTheBareValueSelected) {
    GradingFixture f;
    f.w.focusMoved(&f.w.TeBox[2]);
    EXPECT_EQ(f.changed(), 2);
    EXPECT_EQ(f.w.TeBox[2].Text(), "56.3");
    EXPECT_EQ(f.w.TeBox[2].SelStart(), 0);
    // The selection covers the four characters of "56.3", without the unit that show() appended.
    EXPECT_EQ(f.w.TeBox[2].SelLength(), 4);
}

// A value is committed into the manual derivation. An empty box and the value the box
// holds are put back without a word; a zero where a zero stands for no value and what is
// no number are refused with the range's message. A refusal changes nothing: no manual
// entry, no derivation, the stone's values as they were.
TEST(ParameterBoxes, EnterCommitsOrRefuses) {
    // A case with refused set and no message is the quiet one: the entry is put back and no dialog
    // may appear.
    struct Case {
        int box;
        const char* typed;
        bool refused;
        const char* message = nullptr;  // the refusal's, where it says one
        const char* held = nullptr;     // the box's value before, where not the fixture's
    };
    // The zeros tell the rules apart. Bone girdle 0 lies inside the quoted range of 0 to 25 and is
    // still refused, while culet 0 replaces 0.2. For CrownHeightBoneDev, 0 is a change when the
    // entry holds 1.5, but is put back quietly when it holds the fixture's 0.
    const Case cases[] = {
        {stone::Table, "0", true, "TABLE_PC=0 (a polished diamond's TABLE_PC lies from 20 to 95)"},
        {stone::Table, "", true},
        {stone::Table, "abc", true, "TABLE_PC=abc (a polished diamond's TABLE_PC lies from 20 to 95)"},
        {stone::GirdleBone, "0", true,
         "GIRDLE_WIDE_BONE=0 (a polished diamond's GIRDLE_WIDE_BONE lies from 0 to 25; a 0 in this box stands for no "
         "value)"},
        {stone::Culet, "0", false},
        {stone::CrownHeightBoneDev, "0", false, nullptr, "1.5"},
        {stone::CrownHeightBoneDev, "0", true, nullptr},  // holds 0 already
        {stone::Table, "57.5", false},
    };
    for (const auto& c : cases) {
        GradingFixture f;
        // The held value goes in before the copy below, so the comparison after a refusal includes
        // it.
        if (c.held) f.program.input.StoneParams.at(static_cast<std::size_t>(c.box)) = c.held;
        const auto before = f.program.input.StoneParams;
        const int manualBefore = f.w.Manual_entry.Value();
        const std::string depthLock = f.w.CheBx[31].Tag();
        typeInto(f, c.box, c.typed);
        // The index names the box after a refusal too, because focus has already set it; it is not
        // part of what a refusal leaves untouched.
        EXPECT_EQ(f.changed(), c.box) << c.box << " " << c.typed;
        if (c.message) {
            EXPECT_EQ(f.dialogs.prompts(),
                      std::vector<std::string>{std::string("The value typed is impossible: ") + c.message +
                                               ". It was not taken: nothing was graded or stored."});
        } else {
            EXPECT_TRUE(f.dialogs.calls().empty()) << c.box << " " << c.typed;
        }
        if (c.refused) {
            EXPECT_EQ(f.program.input.StoneParams, before) << c.typed;
            EXPECT_EQ(f.w.Manual_entry.Value(), manualBefore) << c.typed;
        } else {
            EXPECT_EQ(f.w.Manual_entry.Value(), 1) << c.box << " " << c.typed;
            EXPECT_EQ(f.w.CheBx[31].Tag(), depthLock) << "the total-depth lock as before the typed value";
            EXPECT_FALSE(f.program.input.ScanValuesMode);
        }
    }
}

TEST(ParameterBoxes, TheGirdleBoxCommitsWithTheEntryItsFocusChose) {
    GradingFixture f;
    f.w.focusMoved(&f.w.TeBox[12]);
    f.w.TeBox[12].userEdit("3.6", 3);
    // The index is changed by hand between the edit and Enter, so the commit must work with 14 and
    // not fall back to the box's own 12.
    f.program.grading.ChangedParamIndex = 14;
    f.w.keyDown(&f.w.TeBox[12], 13, 0);
    EXPECT_EQ(f.changed(), 14);
}

TEST(ParameterBoxes, OtherKeysLeaveEverythingToTheBox) {
    GradingFixture f;
    f.w.focusMoved(&f.w.TeBox[2]);
    f.w.TeBox[2].userEdit("5", 1);
    // A commit leaves this mode false and the tick at 1. Starting from true makes a commit by the
    // wrong key visible in both checks below.
    f.program.input.ScanValuesMode = true;
    // Key code 53 is the digit 5, an ordinary typing key. The box already reads "5", but the entry
    // must stay 56.3 until Enter.
    f.w.keyDown(&f.w.TeBox[2], 53, 0);
    EXPECT_EQ(f.w.Manual_entry.Value(), 0);
    EXPECT_TRUE(f.program.input.ScanValuesMode);
    EXPECT_EQ(f.P(stone::Table), "56.3");
}

TEST(ParameterBoxes, TheHelpLineShowsTheBoxTipInCapitals) {
    GradingFixture f;
    f.w.TeBox[4].MouseMove(0, 0, 0, 0);
    EXPECT_EQ(f.w.CapInfo.Caption(), " PAVILION ANGLE(\u00b0)");
    // The tip is read again at each mouse move, so a changed tip shows on the next one, behind the
    // same leading space.
    f.w.TeBox[4].setToolTipText("40.85");
    f.w.TeBox[4].MouseMove(0, 0, 0, 0);
    EXPECT_EQ(f.w.CapInfo.Caption(), " 40.85");
}

TEST(Presets, ARightClickSavesAndCtrlFReadsBack) {
    GradingFixture f;
    f.w.cmdF[3].MouseDown(2, 0, 0, 0);
    EXPECT_EQ(f.read("Funcs 3.txt"),
              "40.8\r\n34.5\r\n56.3\r\n3.4\r\n3.28\r\n3.52\r\n3.36\r\n3.24\r\n3.48\r\n1.45\r\n1.15\r\n1.75\r\n77.6\r\n"
              "50.1\r\n78\r\n");
    EXPECT_EQ(f.dialogs.prompts(), std::vector<std::string>{"Succesful Programming in Function Key no F3"});
    f.P(stone::PavilionAngle) = "41";
    f.P(stone::LowerHalf) = "70";
    // Crown height is not in the file, so only a recomputation can turn this 9 back into 15.02.
    f.P(stone::CrownHeight) = "9";
    // Function key codes start at 112 for F1, which makes F3 114; the mask 2 is Ctrl.
    f.w.keyDown(nullptr, 114, 2);  // Ctrl+F3
    // The angle saved as 40.8 comes back with two decimals, whereas the lower half returns as the
    // file holds it.
    EXPECT_EQ(f.P(stone::PavilionAngle), "40.80");
    EXPECT_EQ(f.P(stone::LowerHalf), "78");
    EXPECT_EQ(f.P(stone::CrownHeight), "15.02");  // (100 - 56.3) / 2 * tan 34.5 degrees
    // 99 lies beyond the box indexes 0 to 53, so it marks a change of the whole set instead of one
    // box.
    EXPECT_EQ(f.changed(), 99);
    EXPECT_EQ(f.w.Manual_entry.Value(), 1);
}

TEST(Presets, ReadingRecomputesCrownHeightAndTotalDepth) {
    GradingFixture f;
    f.write("Funcs 5.txt", kPreset);
    f.w.cmdF[5].MouseDown(1, 0, 0, 0);
    EXPECT_EQ(f.P(stone::CrownAngle), "34.50");
    EXPECT_EQ(f.P(stone::Table), "57");
    EXPECT_EQ(f.P(stone::LowerHalf), "79");
    EXPECT_EQ(f.P(stone::CrownHeight), "14.78");  // (100 - 57) / 2 * tan 34.5 degrees
    // The total depth is crown height, pavilion depth and bezel girdle together.
    const auto v = [&](int i) { return std::stod(f.P(i)); };
    // The tolerance leaves one hundredth for rounding in the entry texts that are added up here.
    EXPECT_NEAR(v(stone::TotalDepth), v(stone::CrownHeight) + v(stone::PavilionDepth) + v(stone::GirdleBezel), 0.011);
    EXPECT_EQ(f.changed(), 99);
    EXPECT_TRUE(f.dialogs.calls().empty());
}

// A file that is missing or no whole preset of numbers a polished diamond has is refused
// by name: no entry changes, "MANUAL ENTRY" stays as it was and nothing is derived.
TEST(Presets, AMissingOrBrokenPresetIsRefusedByNameAndChangesNothing) {
    struct Case {
        const char* what;
        const char* text;  // nullptr: no file
        const char* says;
    };
    const Case cases[] = {
        {"no file", nullptr, "there is no file "},
        {"ten lines", "41\r\n33\r\n58\r\n3\r\n3\r\n3\r\n3\r\n3\r\n3\r\n1.2\r\n",
         " holds 10 of the 15 values of a preset (GIRDLE_NARROW_MIN is missing)"},
        {"a word", "41\r\n33\r\nwide\r\n3\r\n3\r\n3\r\n3\r\n3\r\n3\r\n1.2\r\n1.1\r\n1.7\r\n77\r\n52\r\n79\r\n",
         " holds \"wide\" as TABLE_PC (line 3), which is no number"},
        {"an empty line", "41\r\n\r\n58\r\n3\r\n3\r\n3\r\n3\r\n3\r\n3\r\n1.2\r\n1.1\r\n1.7\r\n77\r\n52\r\n79\r\n",
         " holds \"\" as CROWN_ANGLE_DEG (line 2), which is no number"},
        {"a table no diamond has",
         "41\r\n33\r\n190\r\n3\r\n3\r\n3\r\n3\r\n3\r\n3\r\n1.2\r\n1.1\r\n1.7\r\n77\r\n52\r\n79\r\n",
         " gives TABLE_PC=190 (a polished diamond's TABLE_PC lies from "},
    };
    for (const Case& c : cases) {
        GradingFixture f;
        if (c.text) f.write("Funcs 7.txt", c.text);
        const auto before = f.program.input.StoneParams;
        const double changedBefore = f.changed();
        f.w.cmdF[7].MouseDown(1, 0, 0, 0);
        EXPECT_EQ(f.program.input.StoneParams, before) << c.what;
        EXPECT_EQ(f.w.Manual_entry.Value(), 0) << c.what;
        EXPECT_EQ(f.changed(), changedBefore) << c.what;
        // This must be an ASSERT, since the next line reads the first prompt and would run past an
        // empty list.
        ASSERT_EQ(f.dialogs.prompts().size(), 1u) << c.what;
        const std::string said = f.dialogs.prompts()[0];
        EXPECT_EQ(said.rfind("The preset of Ctrl+F7 was not loaded: ", 0), 0u) << said;
        // The message is checked in pieces because the full path in it depends on the fixture's
        // home directory.
        EXPECT_NE(said.find((f.home() / "Funcs 7.txt").string()), std::string::npos) << said;
        EXPECT_NE(said.find(c.says), std::string::npos) << said;
        EXPECT_TRUE(said.ends_with(". Nothing was changed.")) << said;
    }
}

TEST(Presets, AFileThatCannotBeWrittenIsNotConfirmed) {
    GradingFixture f;
    // A directory that already bears the preset's name makes opening it as a file for writing
    // fail.
    std::filesystem::create_directories(f.home() / "Funcs 4.txt");
    f.w.cmdF[4].MouseDown(2, 0, 0, 0);
    ASSERT_EQ(f.dialogs.prompts().size(), 1u);
    // One prompt is still expected, but it must not be the confirmation.
    EXPECT_EQ(f.dialogs.prompts()[0].find("Succesful"), std::string::npos);
}
