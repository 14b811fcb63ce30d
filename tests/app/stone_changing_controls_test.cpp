// The controls that change the stone without a value typed (preset files, the border
// removal, the border button after a tab, the recut columns, "G +") and the ways out of
// the program, on the main window after the start-up road: after each, the values shown
// are the values graded, both records hold them, the parts add up, every held value keeps
// its value, and a control that cannot do what it asks says so and changes nothing.

#include "app/frmgrading.h"
#include "capturing_renderer.h"
#include "common/grading_state.h"
#include "common/recut_state.h"
#include "forms/windows/border_viewers.h"
#include "graded_home.h"
#include "input/borderline_state.h"
#include "input/input_state.h"
#include "platform/program_end.h"
#include "reports/reports_state.h"
#include "reports/show_report.h"
#include "stone_variants.h"
#include "support/database_dump.h"
#include "vb/number.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using namespace facetrix;
using facetrix::testing::CapturingRenderer;
using facetrix::testing::dumpDatabase;
using facetrix::testing::GradedHome;
using facetrix::testing::printShown;
using facetrix::testing::steeperCrown;

namespace {

using Row = std::map<std::string, std::string>;

std::vector<std::string> boxTexts(frmgrading& w) {
    std::vector<std::string> texts;
    for (int i = 0; i < kStoneParamCount; ++i) texts.push_back(w.TeBox[i].Text());
    return texts;
}

std::vector<std::string> tabClasses(GradedHome& t) {
    std::vector<std::string> classes;
    for (int lab = 0; lab < 8; ++lab) classes.push_back(t.tabClass(lab));
    return classes;
}

// A value typed into a box and committed with Enter, as the grader does.
void typeInto(frmgrading& w, int box, const char* text) {
    w.focusMoved(&w.TeBox[box]);
    w.TeBox[box].userEdit(text, 0);
    w.keyDown(&w.TeBox[box], 13, 0);
}

double value(const ParamArray& P, int entry) { return vb::Val(P[static_cast<std::size_t>(entry)]); }

// The parts add up and the crown fits its table and angle, to the values' rounding.
void expectOneStone(const ParamArray& P, const std::string& after) {
    EXPECT_NEAR(value(P, stone::TotalDepth),
                value(P, stone::CrownHeight) + value(P, stone::PavilionDepth) + value(P, stone::GirdleBezel), 0.011)
        << after;
    EXPECT_NEAR(value(P, stone::CrownHeight),
                (100 - value(P, stone::Table)) / 2 * std::tan(value(P, stone::CrownAngle) * M_PI / 180), 0.05)
        << after;
}

// Both records hold the stone shown: the actual record and the recut record, each value
// without the mark of a value that differs from the actual one.
void expectRecordsHold(GradedHome& t, const std::string& after) {
    const ParamArray& P = t.program.input.StoneParams;
    const auto unmarked = [](std::string text) {
        if (!text.empty() && text.back() == '*') text.pop_back();
        return text;
    };
    const Row actual = t.reportRow("YK08_ACTUAL"), recut = t.reportRow("YK08_RECUT");
    for (const auto& [column, entry] : {std::pair{"TABLE_PC", stone::Table},
                                        {"CROWN_ANGLE", stone::CrownAngle},
                                        {"CROWN_HEIGHT_PC", stone::CrownHeight},
                                        {"PAVILION_ANGLE", stone::PavilionAngle},
                                        {"PAVILION_DEPTH_PC", stone::PavilionDepth},
                                        {"GIRDLE_BEZEL_PC", stone::GirdleBezel},
                                        {"TOTAL_DEPTH_PC", stone::TotalDepth},
                                        {"DIAMETER_1", stone::Diameter}}) {
        EXPECT_EQ(vb::Val(actual.at(std::string("ACT_") + column)), value(P, entry)) << after << ": ACT_" << column;
        EXPECT_EQ(vb::Val(unmarked(recut.at(std::string("RCT_") + column))), value(P, entry))
            << after << ": RCT_" << column;
    }
}

}  // namespace

// A preset file pressed with Ctrl+F4 or its button "CTRL+F4": one that is not a whole preset
// of numbers (ten lines, a word, a table no diamond has) is refused by name and changes
// nothing, not even at the next tab; a whole one is shown, graded and stored at once as
// one stone.
TEST(PresetFiles, ARefusedFileChangesNothingAndAWholeOneIsShownGradedAndStored) {
    const std::string lines = "41\r\n35\r\n57\r\n3.4\r\n3.28\r\n3.52\r\n3.36\r\n3.24\r\n3.48\r\n1.45\r\n";
    const std::string rest = "1.15\r\n1.75\r\n77.6\r\n50.1\r\n78\r\n";
    struct Case {
        const char* what;
        std::string text;
        const char* says;  // nullptr: taken
    };
    const Case cases[] = {
        {"ten lines", lines, "holds 10 of the 15 values of a preset (GIRDLE_NARROW_MIN is missing)"},
        {"a word", "41\r\n35\r\nwide\r\n" + lines.substr(lines.find("3.4")) + rest, "holds \"wide\" as TABLE_PC"},
        {"a table no diamond has", "41\r\n35\r\n190\r\n" + lines.substr(lines.find("3.4")) + rest,
         "gives TABLE_PC=190"},
        {"a whole preset", lines + rest, nullptr},
    };
    const std::pair<const char*, std::function<void(frmgrading&)>> presses[] = {
        {"Ctrl+F4", [](frmgrading& w) { w.keyDown(nullptr, 115, 2); }},
        {"CTRL+F4", [](frmgrading& w) { w.cmdF[4].MouseDown(1, 0, 0, 0); }},
    };
    for (const Case& c : cases)
        for (const auto& [press, pressed] : presses) {
            SCOPED_TRACE(std::string(c.what) + ", " + press);
            GradedHome t("older_generation.txt");
            t.road();
            t.write("Funcs 4.txt", c.text);
            auto& w = t.window();
            const ParamArray& P = t.program.input.StoneParams;
            const ParamArray loaded = P;
            const auto boxes = boxTexts(w);
            const Row actual = t.reportRow("YK08_ACTUAL"), recut = t.reportRow("YK08_RECUT");
            t.dialogs.clearCalls();
            pressed(w);
            if (c.says) {
                ASSERT_EQ(t.dialogs.prompts().size(), 1u);
                const std::string said = t.dialogs.prompts()[0];
                EXPECT_NE(said.find((t.home() / "Funcs 4.txt").string()), std::string::npos) << said;
                EXPECT_NE(said.find(c.says), std::string::npos) << said;
                EXPECT_EQ(P, loaded);
                EXPECT_EQ(boxTexts(w), boxes);
                EXPECT_EQ(w.Manual_entry.Value(), 0);
                EXPECT_EQ(t.reportRow("YK08_ACTUAL"), actual);
                EXPECT_EQ(t.reportRow("YK08_RECUT"), recut);
                w.TbPic[0].Click();
                EXPECT_TRUE(sameStoneValues(P, loaded)) << "the next tab";
                continue;
            }
            EXPECT_TRUE(t.dialogs.prompts().empty());
            for (const auto& [entry, shown] :
                 {std::pair{stone::PavilionAngle, 41.0}, {stone::CrownAngle, 35.0}, {stone::Table, 57.0}}) {
                EXPECT_EQ(value(P, entry), shown) << entry;
                EXPECT_EQ(vb::Val(w.TeBox[entry].Text()), shown) << "box " << entry;
            }
            expectOneStone(P, "the preset");
            expectRecordsHold(t, "the preset");
            EXPECT_EQ(t.reportRow("YK08_AGS").at("A_OVERALL"), t.tabClass(0));
            EXPECT_EQ(t.reportRow("YK08_GIA").at("A_OVERALL"), t.tabClass(2));
        }
}

// "Remove BorderLine Case" under GIA, each safe value taken as the grader's change of that
// value. The older stone's safe pavilion (allowance 0.3) lowers laboratories under the held
// total depth, and with the total depth free makes the stone deeper than the one loaded
// (3.995 mm against 3.966); the poor stone's (allowance 3) lowers GIA and IIDGR: a removal
// cuts the stone and must not lower it, so the stone (every value in its own text), its
// boxes, its tabs and every record stay, and the grader is told why; so with a crown
// allowance of 3, whose safe crown of 29 degrees lies within 3 of the next border. With a
// table allowance of 4 the safe table lowers none and is off every border: it is kept, the
// other values as they stood (not the check's GIA-rounded copy), held values kept, the
// parts adding up and both records holding it.
TEST(BorderRemovalRoad, ARemovalThatGrowsTheStoneOrLowersALaboratoryIsPutBackAndSaid) {
    struct Case {
        const char* stone;
        const char* row;
        const char* allowance;
        bool depthHeld;
        const char* says;  // nullptr: kept
    };
    const Case cases[] = {
        {"older_generation.txt", "PAVILION", "0.3", false,
         "The border-safe values would make the stone larger than the one loaded: TOTAL_DEPTH_MM 3.995 above 3.966: "
         "the stone is left as it was."},
        {"older_generation.txt", "PAVILION", "0.3", true,
         "The border-safe values would lower the grade under AGS, AGS-GOLD, GIA, HRD, IIDGR: the stone is left as it "
         "was."},
        {"poor_stone.txt", "PAVILION", "3", true,
         "The border-safe values would lower the grade under GIA, IIDGR: the stone is left as it was."},
        {"poor_stone.txt", "CROWN", "3", true,
         "The border-safe values would still leave a border line that lowers the grade: the stone is left as it "
         "was."},
        {"poor_stone.txt", "TABLE", "4", true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stone) + " " + c.row + " " + c.allowance + (c.depthHeld ? "" : ", depth free"));
        GradedHome t(c.stone);
        t.setSetting("SOFTWARE\\Brillora\\Settings", "LastSelLab", "2");
        t.setSetting("SOFTWARE\\Brillora\\Limits", c.row, c.allowance);
        if (!c.depthHeld) t.setSetting("SOFTWARE\\Brillora\\CheBx", "CB-31", "0");
        t.options({{"Borderline Checking", "1"}, {"Table Border", std::string(c.row) == "TABLE" ? "1" : "0"}});
        t.road();
        auto& w = t.window();
        ASSERT_TRUE(w.Remove_border.Visible());
        const ParamArray& P = t.program.input.StoneParams;
        const ParamArray before = P;
        const ParamArray safe = *t.program.borderline.BorderSafeParams;
        const auto boxes = boxTexts(w);
        const auto tabs = tabClasses(t);
        const auto stored = dumpDatabase(t.home() / "Reports.mdb").rows;
        t.dialogs.clearCalls();
        w.Remove_border.click();
        if (c.says) {
            ASSERT_FALSE(t.dialogs.prompts().empty());
            EXPECT_EQ(t.dialogs.prompts().back(), c.says);
            EXPECT_EQ(P, before) << "every value in its own text";
            EXPECT_EQ(boxTexts(w), boxes);
            EXPECT_EQ(tabClasses(t), tabs);
            EXPECT_EQ(dumpDatabase(t.home() / "Reports.mdb").rows, stored);
            continue;
        }
        EXPECT_TRUE(t.dialogs.prompts().empty()) << t.dialogs.prompts().front();
        EXPECT_EQ(value(P, stone::Table), value(safe, stone::Table));
        for (int entry : {stone::Diameter, stone::PavilionAngle, stone::LowerGirdleDepth, stone::LowerHalf, stone::Star,
                          stone::GirdleBezel, stone::GirdleNarrowMin, stone::GirdleNarrowMax})
            EXPECT_EQ(value(P, entry), value(before, entry)) << entry;
        for (int held = 0; held <= 46; ++held) {
            if (!t.program.grading.choices.locked(held)) continue;
            EXPECT_EQ(value(P, held), value(before, held)) << held;
        }
        for (int lab = 0; lab < 8; ++lab) EXPECT_EQ(t.tabClass(lab), tabs[static_cast<std::size_t>(lab)]) << lab;
        expectOneStone(P, "the removal");
        w.refreshReportsButton.click();
        expectRecordsHold(t, "the removal");
    }
}

// After the GIA check marked the sample stone's pavilion, a click on any tab (the selected
// GIA too) leaves the border button and the removal button as the check left them, and
// "Refresh Reports" stores the button's caption in both records, which the print shows.
TEST(BorderButton, ATabLeavesTheCheckedBorderOnTheButtonTheRecordsAndThePrint) {
    for (const int tab : {2, 0, 7}) {
        SCOPED_TRACE(tab);
        GradedHome t("older_generation.txt");
        CapturingRenderer printer;
        t.program.reports.renderer = &printer;
        t.setSetting("SOFTWARE\\Brillora\\Settings", "LastSelLab", "2");
        t.setSetting("SOFTWARE\\Brillora\\Limits", "PAVILION", "0.3");
        t.options({{"Borderline Checking", "1"}});
        t.road();
        auto& w = t.window();
        ASSERT_EQ(w.Border_line.Caption(), "CUT-Degrades Border-Line");
        w.TbPic[tab].Click();
        EXPECT_EQ(w.Border_line.Caption(), "CUT-Degrades Border-Line");
        EXPECT_TRUE(w.Remove_border.Visible());
        w.refreshReportsButton.click();
        EXPECT_EQ(t.reportRow("YK08_RECUT").at("RCT_GIA_BORDER_LINE"), "CUT-Degrades Border-Line");
        EXPECT_EQ(t.reportRow("YK08_ACTUAL").at("ACT_GIA_BORDER_LINE"), "CUT-Degrades Border-Line");
        printShown(t);
        ASSERT_EQ(printer.prints, 1);
        EXPECT_TRUE(printer.shows("Border line: cut CUT-Degrades Border-Line,"));
    }
}

// The border viewer's commands check the stone again: "Extensive Border Check" after the
// allowances changed, and "SAVE" of an allowance typed into its grid. The button, both
// records and the printed footer then say what the check found, and "Refresh Reports" keeps
// them so. (The records kept "SAFE CUT Border"; the refresh then wrote the new caption into
// the recut record only, the actual record and the footer still saying the one before.)
TEST(BorderButton, AViewerCheckIsWhatTheButtonTheRecordsAndThePrintSay) {
    struct Check {
        const char* what;
        const char* lab;  // the tile chosen
        std::function<void(GradedHome&, FrmLimit&)> press;
    };
    const Check checks[] = {
        {"Extensive Border Check", "2",
         [](GradedHome& t, FrmLimit& viewer) {
             t.setSetting("SOFTWARE\\Brillora\\Limits", "PAVILION", "0.3");
             viewer.extensiveCheckButton.Click();
         }},
        {"SAVE", "0",
         [](GradedHome&, FrmLimit& viewer) {
             for (int row = 0; row < viewer.ssGrid.Rows(); ++row)
                 if (viewer.ssGrid.TextMatrix(row, 0).starts_with("PAVILION"))
                     viewer.ssGrid.setTextMatrix(row, 1, "0.3");
             viewer.BtnSetLimit.Click();
         }},
    };
    for (const Check& c : checks) {
        SCOPED_TRACE(c.what);
        GradedHome t("older_generation.txt");
        CapturingRenderer printer;
        t.program.reports.renderer = &printer;
        t.setSetting("SOFTWARE\\Brillora\\Settings", "LastSelLab", c.lab);
        t.options({{"Borderline Checking", "1"}});
        t.road();
        auto& w = t.window();
        ASSERT_EQ(w.Border_line.Caption(), "SAFE CUT Border");
        w.Border_line.Click();
        c.press(t, t.program.forms.get<FrmLimit>(t.program));
        const std::string caption = "CUT-Degrades Border-Line";
        ASSERT_EQ(w.Border_line.Caption(), caption);
        for (const char* after : {"the check", "Refresh Reports"}) {
            SCOPED_TRACE(after);
            EXPECT_EQ(t.reportRow("YK08_ACTUAL").at("ACT_GIA_BORDER_LINE"), caption);
            EXPECT_EQ(t.reportRow("YK08_RECUT").at("RCT_GIA_BORDER_LINE"), caption);
            printShown(t);
            EXPECT_TRUE(printer.shows("Border line: cut " + caption + ","));
            w.refreshReportsButton.click();
        }
    }
}

// A double-click on a recut column that shows "-" (no recut has run) changes nothing: the
// values behind the boxes stay the stone's, and "Refresh Reports" stores it whole.
TEST(RecutColumns, AColumnWithoutACandidateDoesNothing) {
    const std::pair<const char*, std::function<void(frmgrading&, int)>> clicks[] = {
        {"its weight", [](frmgrading& w, int column) { w.Rct[column].DblClick(); }},
        {"its header", [](frmgrading& w, int column) { w.recutColumnHeaders[column].DblClick(); }},
    };
    for (const auto& [what, click] : clicks)
        for (int column = 0; column < 4; ++column) {
            SCOPED_TRACE(std::string(what) + " " + std::to_string(column));
            GradedHome t("older_generation.txt");
            t.road();
            auto& w = t.window();
            ASSERT_EQ(w.Rct[column].Caption(), "-");
            const ParamArray loaded = t.program.input.StoneParams;
            const auto boxes = boxTexts(w);
            click(w, column);
            EXPECT_EQ(t.program.input.StoneParams, loaded);
            EXPECT_EQ(boxTexts(w), boxes);
            w.refreshReportsButton.click();
            expectRecordsHold(t, "Refresh Reports");
        }
}

// Every way out (Esc, the tool bar's "Exit", File > Exit, the window's close box) asks
// before it ends the program and deletes Test.txt while the stone on the screen is an edit
// kept in no file: No keeps the program and the stone, Yes ends it.
TEST(WaysOut, EveryWayOutAsksAlikeBeforeAnEditIsLost) {
    const std::pair<const char*, std::function<void(frmgrading&)>> ways[] = {
        {"Esc", [](frmgrading& w) { w.keyDown(nullptr, 27, 0); }},
        {"the tool bar's Exit", [](frmgrading& w) { w.ToolBar.userClick(w.ToolBar.Buttons("Exit").Index()); }},
        {"File > Exit", [](frmgrading& w) { w.MnuExit.click(); }},
        {"the close box", [](frmgrading& w) { w.userClose(); }},
    };
    for (const auto& [way, leave] : ways)
        for (const auto answer : {platform::MsgBoxResult::No, platform::MsgBoxResult::Yes}) {
            SCOPED_TRACE(std::string(way) + (answer == platform::MsgBoxResult::Yes ? ", Yes" : ", No"));
            GradedHome t("older_generation.txt");
            t.road();
            auto& w = t.window();
            typeInto(w, stone::Table, "57");
            const ParamArray edited = t.program.input.StoneParams;
            t.dialogs.clearCalls();
            t.dialogs.answerMsgBox(answer);
            bool ended = false;
            try {
                leave(w);
            } catch (const ProgramEnd&) {
                ended = true;
            }
            ASSERT_EQ(t.dialogs.prompts().size(), 1u);
            EXPECT_EQ(t.dialogs.prompts()[0],
                      "The stone on the screen is not saved.\r\nEnd the program and delete Test.txt?");
            EXPECT_EQ(ended, answer == platform::MsgBoxResult::Yes);
            EXPECT_EQ(t.exists("Test.txt"), !ended);
            if (ended) continue;
            EXPECT_TRUE(w.isLoaded());
            EXPECT_EQ(t.program.input.StoneParams, edited);
        }
}

// "G +" on the AGS tab under the installation's locks (crown height, total depth). On the
// stone of crown angle 37 (AGS "3 Good", GIA-V) it finds a crown of 36.5, which grades AGS
// "2 Very Good": it keeps it with the held crown height and total depth exactly (the
// change procedure of the recut search moved the total depth 62.95 to 62.93 and the stone
// was put back), the parts adding up and both records holding it. On the poor stone as
// loaded the crown it finds grades no better: the stone stays, and the grader is told what
// was found and why it was not kept.
TEST(GPlusRoad, AFoundValueKeepsEveryHeldValueOrIsNamedWithWhyItWasNotKept) {
    struct Case {
        const char* sample;
        bool steeper;
        const char* crown;  // the crown angle kept, or nullptr
        const char* ags;
        const char* says;  // nullptr: nothing said
    };
    const Case cases[] = {
        {"older_generation.txt", true, "36.5", "2 Very Good", nullptr},
        {"poor_stone.txt", false, nullptr, "10 Poor",
         "\"G +\" found CROWN_ANGLE_DEG=29.5, but it grades AGS \"10 Poor\" and GIA-F, as the stone shown does: the "
         "stone is left as it was."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sample);
        GradedHome t(c.sample);
        if (c.steeper) steeperCrown(t);
        t.road();
        auto& w = t.window();
        const ParamArray& P = t.program.input.StoneParams;
        w.TbPic[0].Click();
        if (c.steeper) {
            ASSERT_EQ(t.tabClass(0), "3 Good");
            ASSERT_EQ(t.tabClass(2), "GIA-V");
        }
        const ParamArray before = P;
        t.dialogs.clearCalls();
        w.Gplus.Click();
        EXPECT_EQ(t.tabClass(0), c.ags);
        if (c.says) {
            ASSERT_EQ(t.dialogs.prompts().size(), 1u);
            EXPECT_EQ(t.dialogs.prompts()[0], c.says);
            EXPECT_TRUE(sameStoneValues(P, before));
            continue;
        }
        EXPECT_TRUE(t.dialogs.prompts().empty()) << t.dialogs.prompts().front();
        EXPECT_EQ(value(P, stone::CrownAngle), vb::Val(c.crown));
        EXPECT_EQ(vb::Val(w.TeBox[stone::CrownAngle].Text()), vb::Val(c.crown));
        EXPECT_EQ(t.tabClass(2), "GIA-V");
        for (int held : {stone::CrownHeight, stone::TotalDepth}) {
            ASSERT_TRUE(t.program.grading.choices.locked(held)) << held;
            EXPECT_EQ(value(P, held), value(before, held)) << held;
        }
        expectOneStone(P, "G +");
        expectRecordsHold(t, "G +");
    }
}

// "G +" pressed on the stone the start-up road left, with nothing better to find (the
// sample stone) or only a crown that grades no better (the poor stone): the values keep
// their very texts ("34.50", not "34.5"), the boxes theirs, the reports database every row,
// and "Refresh Reports" after it stores what it stores without the press.
TEST(GPlusRoad, APressThatFindsNothingLeavesEveryTextAsItWas) {
    for (const char* sample : {"older_generation.txt", "poor_stone.txt"}) {
        SCOPED_TRACE(sample);
        GradedHome t(sample), refreshed(sample);
        t.road();
        refreshed.road();
        auto& w = t.window();
        const ParamArray before = t.program.input.StoneParams;
        const auto boxes = boxTexts(w);
        const auto stored = dumpDatabase(t.home() / "Reports.mdb").rows;
        t.dialogs.clearCalls();
        t.program.forms.runUserRoad([&] { w.Gplus.Click(); });
        ASSERT_EQ(t.dialogs.prompts().size(), 1u);
        EXPECT_NE(t.dialogs.prompts()[0].find("he stone is left as it was"), std::string::npos)
            << t.dialogs.prompts()[0];
        EXPECT_EQ(t.program.input.StoneParams, before);
        EXPECT_EQ(boxTexts(w), boxes);
        EXPECT_EQ(dumpDatabase(t.home() / "Reports.mdb").rows, stored);
        for (GradedHome* home : {&t, &refreshed})
            home->program.forms.runUserRoad([&] { home->window().refreshReportsButton.click(); });
        EXPECT_EQ(dumpDatabase(t.home() / "Reports.mdb").rows, dumpDatabase(refreshed.home() / "Reports.mdb").rows);
    }
}

// The recut record marks each value that differs from the actual record's once, however
// often the road and the grader's commands write the records: no value carries "**", and
// a value carries the mark exactly when it differs from the actual record's (a number in
// another spelling, "40.8" beside "40.80" after the GIA tab, is the same value); after an
// edit both records hold the edited stone, its estimated weight included, and nothing differs.
TEST(RecutRecordMarks, EachDifferingValueIsMarkedOnce) {
    struct Road {
        const char* what;
        const char* sample;
        bool automaticRecut;
        std::function<void(GradedHome&)> commands;
    };
    const Road roads[] = {
        {"a plain start", "older_generation.txt", false, [](GradedHome&) {}},
        {"Refresh Reports twice", "older_generation.txt", false,
         [](GradedHome& t) {
             t.window().refreshReportsButton.click();
             t.window().refreshReportsButton.click();
         }},
        {"the GIA tab, then Refresh Reports", "older_generation.txt", false,
         [](GradedHome& t) {
             t.window().TbPic[2].Click();
             t.window().refreshReportsButton.click();
         }},
        {"a typed table", "older_generation.txt", false,
         [](GradedHome& t) { typeInto(t.window(), stone::Table, "57"); }},
        {"a typed table, then Refresh Reports", "older_generation.txt", false,
         [](GradedHome& t) {
             typeInto(t.window(), stone::Table, "57");
             t.window().refreshReportsButton.click();
         }},
        // The start-up road's automatic recut writes the actual record's symmetry border
        // after the recut record: the mark follows it there too.
        {"the automatic recut of the start", "poor_stone.txt", true, [](GradedHome&) {}},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.what);
        GradedHome t(road.sample);
        if (road.automaticRecut) t.options({{"AutoRecut", "1"}});
        t.road();
        road.commands(t);
        const auto actual = t.reportRows("Select * from YK08_ACTUAL"), recut = t.reportRows("Select * from YK08_RECUT");
        ASSERT_EQ(actual.size(), 1u);
        ASSERT_EQ(recut.size(), 1u);
        // The columns by position, as the marking pairs them.
        db::Connection con;
        con.open(t.home() / "Reports.mdb");
        db::Recordset a, r;
        a.open(con, "Select * from YK08_ACTUAL");
        r.open(con, "Select * from YK08_RECUT");
        int marked = 0;
        for (int i = 0; i < a.fieldCount() && i < r.fieldCount(); ++i) {
            const vb::Variant was = a.field(i), now = r.field(i);
            if (was.isNull() || now.isNull()) continue;
            std::string text = now.toText();
            EXPECT_FALSE(text.ends_with("**")) << r.fieldName(i) << " " << text;
            const bool mark = text.ends_with('*');
            if (mark) text.pop_back();
            EXPECT_EQ(mark, !sameStoneValue(text, was.toText()))
                << r.fieldName(i) << " " << now.toText() << " beside " << was.toText();
            marked += mark ? 1 : 0;
        }
        // The recut weight is an estimate: beside the weight of the stone as loaded it differs;
        // an edited stone's record gives its estimate too, and the two records one stone.
        if (std::string(road.what).starts_with("a typed table"))
            EXPECT_EQ(marked, 0) << "the edited stone's records hold one stone";
        else
            EXPECT_GT(marked, 0) << "the recut weight differs from the weight";
        // One stone, one record: "Refresh Reports" writes the same recut record, marks and all.
        t.window().refreshReportsButton.click();
        EXPECT_EQ(t.reportRows("Select * from YK08_RECUT"), recut);
    }
}
