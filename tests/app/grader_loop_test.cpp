// The grader's loop on the main window: a second stone opened through the menu, then an
// edit, then a print. The window, the reports database and the printed page always show
// the stone the window holds, and agree with the start-up road run on that stone alone.

#include "app/frmgrading.h"
#include "app/report_commands.h"
#include "app/scan_export_open.h"
#include "capturing_renderer.h"
#include "common/grading_state.h"
#include "common/recut_state.h"
#include "common/result_panel.h"
#include "forms/forms.h"
#include "forms/windows/report_form.h"
#include "graded_home.h"
#include "grading/grading_dispatch.h"
#include "input/input_state.h"
#include "input/main_window_link.h"
#include "reports/report_renderer.h"
#include "reports/reports_state.h"
#include "reports/show_report.h"
#include "vb/number.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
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

const char* const kLabTables[] = {"YK08_AGS",   "YK08_AGSGOLD", "YK08_GIA",     "YK08_HA",
                                  "YK08_HRD09", "YK08_IGI",     "YK08_USERLAB", "YK08_IIDGR"};

// The columns a run stores of its stone, without those that name the road taken.
std::map<std::string, std::string> stoneRecord(GradedHome& home) {
    auto row = home.reportRow("YK08_ACTUAL");
    for (const char* column : {"ACT_Load", "ACT_STONE_ID_label"}) row.erase(column);
    return row;
}

// Print as the grader does: once the window's display shows the report.
void printShownReport(Program& program) {
    while (displayBusy(program, Display::Main)) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    Command2_Click(program);
}

// The sample stone after the start-up road, with a printer that keeps what it printed.
struct SampleOnTheDesk : GradedHome {
    CapturingRenderer printer;
    SampleOnTheDesk() : SampleOnTheDesk("older_generation.txt") {}
    explicit SampleOnTheDesk(const char* sample) : GradedHome(sample) {
        road();
        program.reports.renderer = &printer;
    }
};

}  // namespace

TEST(GraderLoop, AnOpenedStoneIsShownStoredAndPrintedAsTheRoadWouldAlone) {
    GradedHome alone("poor_stone.txt");
    alone.road();

    SampleOnTheDesk run;
    auto& printer = run.printer;
    auto& w = run.window();
    ASSERT_EQ(run.tabClass(0), "0 Ideal");

    run.dialogs.answerOpenFile((kSamples / "poor_stone.txt").string());
    MnuLoadHPData_Click(run.program);

    EXPECT_NE(w.Caption().find("SAMPLE-POOR"), std::string::npos) << w.Caption();
    EXPECT_NE(w.Label1_stone_id.Caption().find("SAMPLE-POOR"), std::string::npos) << w.Label1_stone_id.Caption();
    for (int lab = 0; lab <= 7; ++lab) EXPECT_EQ(run.tabClass(lab), alone.tabClass(lab)) << "tab " << lab;
    EXPECT_EQ(w.FinalGrade.Caption(), alone.window().FinalGrade.Caption());
    EXPECT_EQ(stoneRecord(run), stoneRecord(alone));
    for (const char* table : kLabTables) EXPECT_EQ(run.reportRow(table), alone.reportRow(table)) << table;
    EXPECT_EQ(run.reportRows("Select * from RoundCutSym order by RID"),
              alone.reportRows("Select * from RoundCutSym order by RID"));

    printShownReport(run.program);
    ASSERT_EQ(printer.prints, 1);
    EXPECT_TRUE(printer.shows("SAMPLE-POOR"));
    EXPECT_FALSE(printer.shows("SAMPLE-001"));
    EXPECT_EQ(printer.diagramTable, 68.0);
    EXPECT_TRUE(printer.shows("GIA-F"));
}

TEST(GraderLoop, AnEditedStoneIsWhatTheReportsShowAndPrint) {
    SampleOnTheDesk run;
    auto& printer = run.printer;
    auto& w = run.window();
    ASSERT_EQ(run.tabClass(0), "0 Ideal");

    // The table box typed as a grader types it: focus, the text, then Enter.
    typeIntoBox(w, 2, "62");
    ASSERT_EQ(run.program.input.StoneParams[stone::Table], "62");
    const std::string ags = run.tabClass(0), gia = run.tabClass(2);
    ASSERT_NE(ags, "0 Ideal") << "a 62 % table must cost the AGS grade";

    const auto actual = run.reportRow("YK08_ACTUAL");
    EXPECT_EQ(actual.at("ACT_TABLE_PC"), "62");
    EXPECT_EQ(actual.at("ACT_AGS_OVERALL_GRADE"), ags);
    EXPECT_EQ(run.reportRow("YK08_GIA").at("A_OVERALL"), gia);
    // Every laboratory pair's row grades the stone its tile grades.
    const std::map<std::string, int> tabOf = {{"AGS", 0},      {"AGSGOLD", 1}, {"GIA", 2},     {"HRD", 3},
                                              {"HRD-2009", 4}, {"IGI", 5},     {"USERLAB", 6}, {"IIDGR", 7}};
    const auto rows = run.reportRows("Select CUT_LAB, CUT_OVER from RoundCutSym order by RID");
    ASSERT_FALSE(rows.empty());
    for (const auto& row : rows) {
        if (const auto tab = tabOf.find(row.at("CUT_LAB")); tab != tabOf.end()) {
            EXPECT_EQ(row.at("CUT_OVER"), run.tabClass(tab->second)) << row.at("CUT_LAB");
        }
    }

    printShownReport(run.program);
    ASSERT_EQ(printer.prints, 1);
    EXPECT_EQ(printer.diagramTable, 62.0);
    EXPECT_TRUE(printer.showsWhole(ags));
    EXPECT_TRUE(printer.showsWhole(gia));
}

TEST(GraderLoop, ATileClickShowsTheGradesTheStoneAlreadyHas) {
    for (const char* sample : {"older_generation.txt", "poor_stone.txt"}) {
        GradedHome run(sample);
        run.road();
        std::vector<std::string> atStart;
        for (int lab = 0; lab <= 7; ++lab) atStart.push_back(run.tabClass(lab));
        const auto stored = run.reportRow("YK08_ACTUAL");
        for (int16_t clicked = 0; clicked <= 7; ++clicked) {
            ScLabo_Click(run.program, clicked);
            for (int lab = 0; lab <= 7; ++lab)
                EXPECT_EQ(run.tabClass(lab), atStart[static_cast<std::size_t>(lab)])
                    << sample << ": tab " << lab << " after a click on tab " << clicked;
        }
        EXPECT_EQ(stored.at("ACT_AGS_OVERALL_GRADE"), atStart[0]) << sample;
        EXPECT_EQ(run.reportRow("YK08_HA").at("A_OVERALL"), atStart[3]) << sample;
        EXPECT_EQ(run.reportRow("YK08_IIDGR").at("A_OVERALL"), atStart[7]) << sample;
    }
}

namespace {

// The main window's display draws the report's pages for a window that someone sees; a
// run without windows leaves them undrawn, and its records are the same either way.
TEST(GraderLoop, TheReportPicturesAreDrawnOnlyWhereAWindowShowsThem) {
    struct ShowingHost : forms::WindowHost {
        bool showsWindows() const override { return true; }
    };
    std::map<std::string, std::string> records[2];
    for (const bool shown : {false, true}) {
        GradedHome home("older_generation.txt");
        CapturingRenderer renderer;
        ShowingHost host;
        home.program.reports.renderer = &renderer;
        if (shown) home.program.forms.setHost(&host);
        home.road();
        while (displayBusy(home.program, Display::Main)) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_EQ(renderer.pictures > 0, shown);
        EXPECT_EQ(home.window().cViewer.Picture().empty(), !shown);
        records[shown] = stoneRecord(home);
        for (const char* table : kLabTables) records[shown][table] = home.reportRow(table)["A_OVERALL"];
        home.program.forms.closeDown();
    }
    EXPECT_EQ(records[0], records[1]);
    EXPECT_EQ(records[0]["YK08_GIA"], "GIA-E");
}

}  // namespace

namespace {

const char* const kRoundSamples[] = {"older_generation.txt", "newer_generation.txt", "poor_stone.txt"};
const char* const kEverySample[] = {"older_generation.txt", "newer_generation.txt", "poor_stone.txt", "oval.txt",
                                    "princess.txt"};

// The stone on the desk as the grader meets it: what the window shows, what the records
// hold, and what the print of the shown report says.
struct Desk {
    std::string id, title;
    std::vector<std::string> boxes, tabs;
    std::string finalGrade, weight, symmetryLab, symmetry, pattern;
    std::map<std::string, std::string> actual, labs;
    std::vector<std::string> printed;

    static Desk of(GradedHome& home, CapturingRenderer& printer) {
        Desk d;
        auto& p = home.program;
        d.id = mainwin::stoneIdCaption(p).substr(0, mainwin::stoneIdCaption(p).find("-[L]"));
        d.title = mainwin::windowCaption(p);
        d.title = d.title.substr(0, d.title.find("-[L]"));
        for (int i = 1; i <= kLastStoneParam; ++i) d.boxes.push_back(mainwin::boxText(p, i));
        for (int lab = 0; lab <= 7; ++lab) d.tabs.push_back(home.tabClass(lab));
        d.finalGrade = p.grading.panel[panelRow::Overall];
        d.weight = p.recut.panel.loadedWeight();
        d.symmetryLab = mainwin::symmetryLabText(p);
        d.symmetry = mainwin::symmetryClassText(p);
        d.pattern = home.window().pat_grade.Caption();
        d.actual = stoneRecord(home);
        for (const char* table : kLabTables) d.labs[table] = home.reportRow(table)["A_OVERALL"];
        printShownReport(p);
        d.printed = printer.texts;
        return d;
    }
};

// The window names the stone it shows; its symmetry and pattern boxes show the grades the
// records hold. The print says the stone the records hold: its shape, id, weight, table
// and every grade its tabs show.
void expectPrintOfRecords(const Desk& d, const CapturingRenderer& printer) {
    std::string title = d.title;  // a carbon export's is marked so
    if (const auto carbon = title.find("[CARBON]"); carbon != std::string::npos) title.erase(carbon, 8);
    EXPECT_EQ(title, "Tarvo Facetrix-" + d.id);
    EXPECT_EQ(d.symmetry, d.actual.at("ACT_GIA_SYMMETRY_GRADE"));
    EXPECT_EQ(d.symmetry, d.actual.at("ACT_AGS_SYMMETRY_GRADE"));
    EXPECT_EQ(d.pattern, d.actual.at("ACT_GIA_PAT_GRADE"));
    const auto shows = [&](const std::string& text) {
        return std::find(d.printed.begin(), d.printed.end(), text) != d.printed.end();
    };
    EXPECT_TRUE(shows("Shape: " + d.actual.at("Shape"))) << d.actual.at("Shape");
    const std::string id = d.id.substr(d.id.find(' ') + 1);
    EXPECT_TRUE(shows("Stone id: " + id)) << id;
    EXPECT_TRUE(shows(vb::Format(vb::Val(d.actual.at("ACT_Weight")), "0.000") + " ct")) << d.actual.at("ACT_Weight");
    EXPECT_TRUE(shows(vb::Format(vb::Val(d.actual.at("ACT_TABLE_PC")), "0.00") + " %"));
    EXPECT_EQ(printer.diagramTable, vb::Val(d.actual.at("ACT_TABLE_PC")));
    for (const auto& tab : d.tabs) EXPECT_TRUE(shows(tab)) << tab;
}

}  // namespace

// Every sample opened through the menu after every round stone the start-up road graded:
// a round stone is shown, stored and printed as the road grades it alone; a fancy or
// step-cut stone is refused with where it is graded, and the desk keeps the stone it had.
TEST(GraderLoop, EverySampleOpenedAfterEveryOtherIsShownStoredAndPrintedAsItsOwn) {
    std::map<std::string, Desk> alone;
    for (const char* sample : kRoundSamples) {
        SampleOnTheDesk home(sample);
        alone[sample] = Desk::of(home, home.printer);
        expectPrintOfRecords(alone[sample], home.printer);
    }
    for (const char* first : kRoundSamples)
        for (const char* next : kEverySample) {
            if (std::string(first) == next) continue;
            SCOPED_TRACE(std::string(next) + " after " + first);
            SampleOnTheDesk run(first);
            run.dialogs.answerOpenFile((kSamples / next).string());
            const auto prompts = run.dialogs.prompts().size();
            run.window().MnuLoadHPData.click();
            const Desk desk = Desk::of(run, run.printer);
            const bool round = alone.count(next) > 0;
            const Desk& expected = round ? alone[next] : alone[first];
            EXPECT_EQ(desk.id, expected.id);
            EXPECT_EQ(desk.title, expected.title);
            EXPECT_EQ(desk.boxes, expected.boxes);
            EXPECT_EQ(desk.tabs, expected.tabs);
            EXPECT_EQ(desk.finalGrade, expected.finalGrade);
            EXPECT_EQ(desk.weight, expected.weight);
            EXPECT_EQ(desk.symmetryLab, expected.symmetryLab);
            EXPECT_EQ(desk.symmetry, expected.symmetry);
            EXPECT_EQ(desk.pattern, expected.pattern);
            EXPECT_EQ(desk.actual, expected.actual);
            EXPECT_EQ(desk.labs, expected.labs);
            expectPrintOfRecords(desk, run.printer);
            const auto shown = run.dialogs.prompts();
            if (round) {
                EXPECT_EQ(shown.size(), prompts);
                continue;
            }
            ASSERT_EQ(shown.size(), prompts + 1);
            EXPECT_NE(shown.back().find("the main window grades polished round brilliants only"), std::string::npos)
                << shown.back();
            EXPECT_NE(shown.back().find("graded on the report window"), std::string::npos) << shown.back();
        }
}

// A value the export lacks is shown, stored and printed as the road alone gives it for
// that export, never as the stone before had it.
TEST(GraderLoop, AValueTheExportLacksIsNeverThePreviousStones) {
    std::string text;
    {
        std::ifstream in(kSamples / "older_generation.txt", std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The values the reader maps that a round brilliant may lack: the painting kinds, words
    // no grade depends on, and the corrected mass, in whose place the weight is read. Every
    // other one is a key an engine, record or report reads, and an export without it is
    // refused before anything is read.
    const std::pair<const char*, int> lacked[] = {{"CRN_PAINTING_TEXT_TYPE", stone::CrownPaintingKind},
                                                  {"PAV_PAINTING_TEXT_TYPE", stone::PavilionPaintingKind},
                                                  {"CORRECTED_MASS", stone::Weight}};
    for (const auto& [key, index] : lacked) {
        const auto at = text.find("\r\n" + std::string(key) + "=");
        ASSERT_NE(at, std::string::npos) << key;
        text.erase(at, text.find("\r\n", at + 2) - at);
    }
    text.replace(text.find("SAMPLE-001"), 10, "SAMPLE-GAPS");

    GradedHome alone("older_generation.txt");
    alone.write("Test.txt", text);
    alone.road();
    CapturingRenderer printer;
    alone.program.reports.renderer = &printer;
    const Desk expected = Desk::of(alone, printer);

    SampleOnTheDesk run("poor_stone.txt");
    run.write("Gaps.txt", text);
    run.dialogs.answerOpenFile((run.home() / "Gaps.txt").string());
    run.window().MnuLoadHPData.click();
    const Desk desk = Desk::of(run, run.printer);
    EXPECT_EQ(desk.id, expected.id);
    EXPECT_EQ(desk.boxes, expected.boxes);
    EXPECT_EQ(desk.tabs, expected.tabs);
    EXPECT_EQ(desk.actual, expected.actual);
    EXPECT_EQ(desk.labs, expected.labs);
    // Each word the export lacks is shown and kept as missing, and the weight is the export's
    // own weight, none of them the stone's before.
    for (const auto& [key, index] : lacked) {
        const std::string& value = run.program.input.StoneParams[static_cast<std::size_t>(index)];
        const std::string& box = desk.boxes[static_cast<std::size_t>(index - 1)];
        if (index == stone::Weight) {
            // The export's weight (1.0069, the poor stone's 0.9401), as the road gives it.
            EXPECT_EQ(value, alone.program.input.StoneParams[static_cast<std::size_t>(index)]) << key;
            EXPECT_EQ(value.substr(0, 3), "1.0") << key;
            continue;
        }
        EXPECT_EQ(value, "-") << key;
        EXPECT_EQ(box.substr(0, 1), "-") << key << ": " << box;
    }
}

// A start on a fancy or step-cut stone leaves the grader its report window in front, the
// stone graded; the main window, loaded on the way, stays out of sight. A round stone's
// start leaves the main window.
TEST(GraderLoop, AStartLeavesTheWindowThatGradedTheStoneInFront) {
    struct Case {
        const char* sample;
        bool onReportWindow;
        const char* resultTable;
    };
    for (const Case& c : {Case{"oval.txt", true, "FancyRoundCutSym"}, Case{"princess.txt", true, "PrinceCutSym"},
                          Case{"older_generation.txt", false, "RoundCutSym"}}) {
        SCOPED_TRACE(c.sample);
        GradedHome t(c.sample);
        t.road();
        SetR7ProcessStatus::showGradersWindow(t.program);
        const auto* main = t.program.forms.find<frmgrading>();
        const auto* report = t.program.forms.find<ReportForm>();
        EXPECT_EQ(main && main->Visible(), !c.onReportWindow);
        EXPECT_EQ(report && report->Visible(), c.onReportWindow);
        EXPECT_FALSE(
            t.reportRows(std::string("select CUT_OVER from ") + c.resultTable + " where CUT_OVER <> ''").empty());
    }
}
