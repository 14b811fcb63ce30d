// What the grader's views and switches do to the stone on the main window: a newly
// opened stone carries no mark of the work on the one before, a tab click shows grades
// and changes no value, the "Actual" view grades the stone once and after an edit brings
// the records and the print back with the window, and a record that holds an edited stone
// is named and marked so.

#include "app/frmgrading.h"
#include "app/report_commands.h"
#include "capturing_renderer.h"
#include "common/grading_state.h"
#include "common/laboratory.h"
#include "engines/gia/gia_state.h"
#include "graded_home.h"
#include "grading/grade_display.h"
#include "grading/grading_dispatch.h"
#include "grading/lab_results.h"
#include "grading/parameter_sets.h"
#include "input/input_state.h"
#include "reports/report_renderer.h"
#include "reports/reports_state.h"
#include "reports/show_report.h"
#include "vb/number.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <thread>
#include <vector>

using namespace facetrix;
using facetrix::testing::CapturingRenderer;
using facetrix::testing::GradedHome;
using facetrix::testing::kSamples;

namespace {

// A key pressed while the focus is on a laboratory tab, where letters are commands.
void press(frmgrading& w, int keyCode) {
    w.focusMoved(&w.TbPic[0]);
    w.keyDown(&w.TbPic[0], keyCode, 0);
}

// Ctrl+H as the grader uses it: the file dialog answered with a sample.
void openWithCtrlH(GradedHome& t, const char* sample) {
    t.dialogs.answerOpenFile((kSamples / sample).string());
    t.window().MnuLoadHPData.click();
}

// Print as the grader does (key P): once the window's display shows the report.
void printShown(GradedHome& t) {
    while (displayBusy(t.program, Display::Main)) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    press(t.window(), 'P');
}

std::vector<std::string> boxTexts(frmgrading& w) {
    std::vector<std::string> texts;
    for (int i = 0; i <= 53; ++i) texts.push_back(w.TeBox[i].Text());
    return texts;
}

std::vector<std::string> tabClasses(GradedHome& t) {
    std::vector<std::string> classes;
    for (int lab = 0; lab <= 7; ++lab) classes.push_back(t.tabClass(lab));
    return classes;
}

// The same value: equal numbers (written to any precision), or equal texts.
bool sameValue(const std::string& a, const std::string& b) {
    if (vb::IsNumeric(a) && vb::IsNumeric(b)) return vb::Val(a) == vb::Val(b);
    return a == b;
}

// What a grading leaves on the main window: the tabs, the panel's result labels, the
// final grade and the boxes.
std::vector<std::string> gradingShown(GradedHome& t) {
    auto& w = t.window();
    std::vector<std::string> shown = tabClasses(t);
    for (panelRow::Row row : kRowsHiddenWhenEmpty) shown.push_back(panelLabel(w, row).Caption());
    shown.push_back(w.FinalGrade.Caption());
    for (const auto& text : boxTexts(w)) shown.push_back(text);
    return shown;
}

// The stored record of the stone, without the columns that name the road taken.
std::map<std::string, std::string> stoneRecord(GradedHome& t) {
    auto row = t.reportRow("YK08_ACTUAL");
    for (const char* column : {"ACT_Load", "ACT_STONE_ID_label"}) row.erase(column);
    return row;
}

}  // namespace

TEST(GraderViews, ANewStoneStartsWithoutTheMarksOfTheEditOnTheStoneBefore) {
    const std::pair<const char*, const char*> orders[] = {{"older_generation.txt", "poor_stone.txt"},
                                                          {"poor_stone.txt", "newer_generation.txt"}};
    for (const auto& [first, second] : orders) {
        GradedHome alone(second);
        alone.road();

        GradedHome run(first);
        run.road();
        auto& w = run.window();
        typeIntoBox(w, 2, "60");
        w.TeBox[8].MouseMove(0, 0, 0, 0);  // the help line names the box under the mouse
        ASSERT_EQ(w.Manual_entry.Value(), 1);
        ASSERT_FALSE(w.CapInfo.Caption().empty());

        openWithCtrlH(run, second);
        EXPECT_EQ(w.Manual_entry.Value(), 0) << second;
        EXPECT_EQ(w.CapInfo.Caption(), "") << second;
        EXPECT_EQ(tabClasses(run), tabClasses(alone)) << second;
        EXPECT_EQ(boxTexts(w), boxTexts(alone.window())) << second;
        EXPECT_EQ(stoneRecord(run), stoneRecord(alone)) << second;
        EXPECT_TRUE(run.reportRows("Select * from YK08_ACTUAL_EDITS").empty()) << second << " is as loaded";
        for (const char* table : {"YK08_GIA", "YK08_AGS", "YK08_IIDGR"})
            EXPECT_EQ(run.reportRow(table), alone.reportRow(table)) << second << " " << table;
    }
}

TEST(GraderViews, ATabClickChangesNoValueOfTheStoneShown) {
    // A round stone opened after another, and a stone the start-up road began on.
    const std::pair<const char*, const char*> stones[] = {{"older_generation.txt", "poor_stone.txt"},
                                                          {"poor_stone.txt", "newer_generation.txt"},
                                                          {"older_generation.txt", "princess.txt"},
                                                          {"older_generation.txt", "oval.txt"},
                                                          {"oval.txt", nullptr},
                                                          {"princess.txt", nullptr}};
    for (const auto& [first, opened] : stones) {
        GradedHome t(first);
        t.road();
        if (opened) openWithCtrlH(t, opened);
        const char* sample = opened ? opened : first;
        auto& w = t.window();
        const auto values = t.program.input.StoneParams;
        const auto boxes = boxTexts(w);
        const auto classes = tabClasses(t);
        const auto stored = stoneRecord(t);
        for (int tab : {0, 2, 7, 5}) {
            w.TbPic[tab].Click();
            for (std::size_t i = 0; i < values.size(); ++i)
                EXPECT_TRUE(sameValue(t.program.input.StoneParams[i], values[i]))
                    << sample << ": entry " << i << " " << values[i] << " -> " << t.program.input.StoneParams[i]
                    << ", tab " << tab;
            // A box shows the same value with its unit; the GIA tab writes the measured
            // value's own text (6.45 where the export wrote 6.450).
            const auto shown = boxTexts(w);
            ASSERT_EQ(shown.size(), boxes.size());
            for (std::size_t i = 0; i < shown.size(); ++i)
                EXPECT_TRUE(facetrix::testing::sameShownValue(shown[i], boxes[i]))
                    << sample << ", tab " << tab << ": box " << i << " " << boxes[i] << " -> " << shown[i];
            EXPECT_EQ(tabClasses(t), classes) << sample << ", tab " << tab;
        }
        EXPECT_EQ(stoneRecord(t), stored) << sample;
    }
}

TEST(GraderViews, TheActualViewAfterAnEditBringsTheRecordsAndThePrintBackWithTheWindow) {
    GradedHome t("older_generation.txt");
    CapturingRenderer printer;
    t.program.reports.renderer = &printer;
    t.road();
    auto& w = t.window();
    const std::string loadedTable = t.program.input.StoneParams[stone::Table];
    const auto loadedRecord = stoneRecord(t);
    const auto loadedClasses = tabClasses(t);

    typeIntoBox(w, 2, "60");
    ASSERT_EQ(t.reportRow("YK08_ACTUAL").at("ACT_TABLE_PC"), "60");
    ASSERT_NE(tabClasses(t), loadedClasses) << "a 60 % table must change a grade for this test";

    press(w, 'A');
    EXPECT_EQ(t.program.input.StoneParams[stone::Table], loadedTable);
    EXPECT_EQ(tabClasses(t), loadedClasses);
    EXPECT_EQ(stoneRecord(t), loadedRecord);
    EXPECT_EQ(t.reportRow("YK08_GIA").at("A_OVERALL"), loadedClasses[2]);

    printShown(t);
    ASSERT_EQ(printer.prints, 1);
    EXPECT_EQ(printer.diagramTable, vb::Val(loadedTable));
    EXPECT_TRUE(printer.showsWhole(loadedClasses[0]));
    EXPECT_TRUE(printer.showsWhole(loadedClasses[2]));
}

// A command that moves the stone's values with nothing typed makes the stone edited, as a
// typed value does: a tab that runs the rules of the box the focus names (after 57 typed
// into the table, the pavilion angle's: the diameter 6.516, the girdle 2.80), "Disable
// Color" that derives them again, "G +" that keeps a better stone (the poor stone's AGS
// tab after 60 typed into the table under its lock, the total depth free: crown 27.91, AGS
// 9 Poor). The actual record holds what the window shows and names each value moved with
// its value as loaded; a tab pressed next moves nothing; after a command that grades, the
// laboratories' tables and the print hold the grades the tabs show.
TEST(GraderViews, ACommandThatMovesTheValuesBringsTheRecordsAndThePrintAlong) {
    const auto focusAfterTypedTable = [](frmgrading& w) {
        typeIntoBox(w, stone::Table, "57");
        w.focusMoved(&w.TeBox[stone::PavilionAngle]);
    };
    struct Case {
        const char* what;
        const char* sample;
        std::function<void(frmgrading&)> command;
        bool grades;
    };
    const Case cases[] = {
        {"a tab after a typed table", "older_generation.txt",
         [&](frmgrading& w) {
             focusAfterTypedTable(w);
             w.TbPic[2].Click();
         },
         true},
        {"a tab's caption after a typed table", "older_generation.txt",
         [&](frmgrading& w) {
             focusAfterTypedTable(w);
             w.ScLabo[2].Click();
         },
         true},
        {"Disable Color after a typed table", "older_generation.txt",
         [&](frmgrading& w) {
             focusAfterTypedTable(w);
             w.MnuEnableColor.Click();
         },
         false},
        {"G + on the AGS tab after a typed table", "poor_stone.txt",
         [](frmgrading& w) {
             w.CheBx[stone::Table].Click();
             w.CheBx[stone::TotalDepth].Click();
             typeIntoBox(w, stone::Table, "60");
             w.TbPic[0].Click();
             w.Gplus.Click();
         },
         true},
    };
    const std::pair<const char*, int> columns[] = {
        {"ACT_DIAMETER_1", stone::Diameter},
        {"ACT_TABLE_PC", stone::Table},
        {"ACT_CROWN_ANGLE", stone::CrownAngle},
        {"ACT_CROWN_HEIGHT_PC", stone::CrownHeight},
        {"ACT_PAVILION_DEPTH_PC", stone::PavilionDepth},
        {"ACT_GIRDLE_BEZEL_PC", stone::GirdleBezel},
        {"ACT_TOTAL_DEPTH_PC", stone::TotalDepth},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GradedHome t(c.sample);
        CapturingRenderer printer;
        t.program.reports.renderer = &printer;
        t.road();
        auto& w = t.window();
        const ParamArray& P = t.program.input.StoneParams;
        const ParamArray loaded = P;
        c.command(w);
        ASSERT_FALSE(sameStoneValues(P, loaded)) << "the command must move a value for this test";
        const auto record = t.reportRow("YK08_ACTUAL");
        for (const auto& [column, entry] : columns)
            EXPECT_TRUE(sameValue(record.at(column), P[static_cast<std::size_t>(entry)]))
                << column << " " << record.at(column) << ", the window " << P[static_cast<std::size_t>(entry)];
        // The record names each value the command moved with its value as loaded.
        std::map<std::string, std::string> edits;
        for (const auto& edit : t.reportRows("Select * from YK08_ACTUAL_EDITS"))
            edits["ACT_" + edit.at("FIELD")] = edit.at("LOADED");
        for (const auto& [column, entry] : columns) {
            const auto at = static_cast<std::size_t>(entry);
            if (sameValue(P[at], loaded[at])) continue;
            ASSERT_TRUE(edits.count(column)) << column << " is not named as edited";
            EXPECT_TRUE(sameValue(edits.at(column), loaded[at])) << column << " " << edits.at(column);
        }
        // A tab pressed next, nothing changed, moves nothing (its derivation writes the culet
        // in mm with two decimals, as after any typed or stepped value).
        ParamArray taken = P;
        taken[stone::CuletMm] = vb::Format(vb::Val(taken[stone::CuletMm]), "0.00");
        w.TbPic[0].Click();
        EXPECT_TRUE(sameStoneValues(P, taken));
        if (!c.grades) continue;
        EXPECT_EQ(t.reportRow("YK08_AGS").at("A_OVERALL"), t.tabClass(0));
        EXPECT_EQ(t.reportRow("YK08_GIA").at("A_OVERALL"), t.tabClass(2));
        printShown(t);
        ASSERT_EQ(printer.prints, 1);
        EXPECT_EQ(printer.diagramTable, vb::Val(P[stone::Table]));
        EXPECT_TRUE(printer.showsWhole(t.tabClass(0))) << t.tabClass(0);
        EXPECT_TRUE(printer.showsWhole(t.tabClass(2))) << t.tabClass(2);
    }
}

TEST(GraderViews, TheActualViewGradesTheStoneOnceAndShowsWhatAGradingAgainWould) {
    struct Case {
        const char* sample;
        const char* table;  // typed into the table box first, or none
    };
    const Case cases[] = {{"older_generation.txt", nullptr},
                          {"older_generation.txt", "60"},
                          {"poor_stone.txt", "58"},
                          {"newer_generation.txt", nullptr}};
    for (const auto& c : cases) {
        GradedHome t(c.sample);
        t.road();
        auto& w = t.window();
        if (c.table) typeIntoBox(w, 2, c.table);
        auto& grading = t.program.grading;
        const auto runsBefore = grading.GradingRuns;
        MnuActual_Click(t.program);
        EXPECT_EQ(grading.GradingRuns - runsBefore, 1u) << c.sample;
        EXPECT_EQ(w.Label_act.Caption(), w.FinalGrade.Caption()) << c.sample;

        // Grading the stone again changes no value, class or text the view left.
        auto classes = [&] {
            std::vector<std::string> grades;
            for (int lab = 0; lab < kLabCount; ++lab) grades.push_back(shownResult(t.program, lab).grade);
            return grades;
        };
        const auto values = t.program.input.StoneParams;
        const auto shown = gradingShown(t);
        const auto graded = classes();
        FindClass(t.program, 1);
        for (std::size_t i = 0; i < values.size(); ++i)
            EXPECT_TRUE(sameValue(t.program.input.StoneParams[i], values[i]))
                << c.sample << ": entry " << i << " " << values[i] << " -> " << t.program.input.StoneParams[i];
        EXPECT_EQ(gradingShown(t), shown) << c.sample;
        EXPECT_EQ(classes(), graded) << c.sample;
    }
}

TEST(GraderViews, TheRecutReportNamesAndMarksAnEditedStoneAndPrintsTheValuesAsLoaded) {
    GradedHome t("older_generation.txt");
    CapturingRenderer printer;
    t.program.reports.renderer = &printer;
    t.road();
    auto& w = t.window();
    const std::string loadedTable = t.program.input.StoneParams[stone::Table];
    const auto recutReport = [&] {
        press(w, 115);  // F4: the recut report
        printShown(t);
    };

    EXPECT_TRUE(t.reportRows("Select * from YK08_ACTUAL_EDITS").empty());
    recutReport();
    EXPECT_TRUE(printer.showsWhole("As loaded"));
    EXPECT_FALSE(printer.showsWhole("Edited"));

    typeIntoBox(w, 2, "60");
    const auto edits = t.reportRows("Select * from YK08_ACTUAL_EDITS where FIELD = 'TABLE_PC'");
    ASSERT_EQ(edits.size(), 1u);
    EXPECT_EQ(edits[0].at("LOADED"), loadedTable);
    recutReport();
    EXPECT_TRUE(printer.showsWhole("Edited"));
    EXPECT_FALSE(printer.showsWhole("As loaded"));
    EXPECT_TRUE(printer.showsWhole("60.00 (e)"));
    EXPECT_TRUE(printer.showsWhole("TABLE (%)"));
    EXPECT_TRUE(printer.showsWhole(loadedTable));

    press(w, 'A');
    EXPECT_TRUE(t.reportRows("Select * from YK08_ACTUAL_EDITS").empty());
    recutReport();
    EXPECT_TRUE(printer.showsWhole("As loaded"));
    EXPECT_FALSE(printer.showsWhole("60.00 (e)"));
}

TEST(GraderViews, ThePatternBoxShowsTheStoredPatternGradeUnderEveryLaboratory) {
    for (const char* sample : {"older_generation.txt", "poor_stone.txt"}) {
        GradedHome t(sample);
        t.road();
        auto& w = t.window();
        const std::string stored = t.reportRow("YK08_ACTUAL").at("ACT_GIA_PAT_GRADE");
        ASSERT_FALSE(stored.empty()) << sample;
        for (int tab : {0, 2, 3, 5, 7}) {
            w.TbPic[tab].Click();
            EXPECT_EQ(w.pat_grade.Caption(), stored) << sample << ", tab " << tab;
        }
    }
}
