// Loading and editing keep the result panel and the recut panel in the program and only show
// them through the window's views: with views that merely record, nothing is lost.
#include "input/main_window_link.h"

#include "common/app_state.h"
#include "common/grading_state.h"
#include "common/recut_state.h"
#include "support/temp_program.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace facetrix {
namespace {

// Stands in for the window and writes down what it is told to show, one line of text per call in
// the order of the calls. Linked installs it in the program before any mainwin function runs, so
// the list is complete from the first call. The test then checks two things separately: the values
// kept in the program's panels, and the exact sequence of view calls.
struct RecordedViews final : WindowViews {
    std::vector<std::string> shown;
    void showPanelRow(const ResultPanel& panel, panelRow::Row row) override { shown.push_back("row " + panel[row]); }
    void showRecutPanel(const RecutPanel& panel) override {
        shown.push_back("recut " + panel.cell(0) + " " + panel.recutColumn() + " " + panel.recutWeight());
    }
    void tickManualEntry(bool ticked) override { shown.push_back(ticked ? "manual 1" : "manual 0"); }
    void tickGiaValues(bool ticked) override { shown.push_back(ticked ? "gia 1" : "gia 0"); }
    void showHelpLine(const std::string& text) override { shown.push_back("help [" + text + "]"); }
};

struct Linked {
    TempProgram t;
    RecordedViews* views = nullptr;
    Linked() {
        auto recorded = std::make_unique<RecordedViews>();
        views = recorded.get();
        // The program takes ownership here, so the plain pointer has to be taken before the move
        // and is good only as long as the program keeps these views.
        t.program.app.windowViews = std::move(recorded);
    }
};

TEST(MainWindowLink, PanelsAreKeptWithoutAWindow) {
    Linked l;
    Program& p = l.t.program;
    mainwin::setStoneIdCaption(p, "AB12");
    mainwin::setSymmetryClassText(p, "VG");
    mainwin::setRecutCell(p, 0, "0.9379C");
    // Choosing column 0 takes its header EX as the recut column and its cell 0.9379C as the recut
    // weight.
    mainwin::showRecutChoice(p, 0);
    mainwin::setActualGradeCaption(p, "EX");
    EXPECT_EQ(p.grading.panel[panelRow::StoneName], "AB12");
    EXPECT_EQ(mainwin::symmetryClassText(p), "VG");
    EXPECT_EQ(p.recut.panel.recutColumn(), "EX");
    EXPECT_EQ(p.recut.panel.recutWeight(), "0.9379C");
    EXPECT_EQ(p.recut.panel.loadedGrade(), "EX");

    mainwin::clearRecutPanel(p);
    EXPECT_EQ(p.recut.panel.cell(0), "-");
    EXPECT_EQ(p.recut.panel.recutColumn(), "-");
    EXPECT_EQ(p.recut.panel.loadedGrade(), "EX");  // the stone as loaded stays
    EXPECT_EQ(p.recut.panel.header(0), "EX");

    mainwin::clearOperatorMarks(p);
    const std::vector<std::string> expected = {"row AB12",
                                               "row VG",
                                               "recut 0.9379C - -",
                                               "recut 0.9379C EX 0.9379C",
                                               "recut 0.9379C EX 0.9379C",
                                               "recut - - -",
                                               "manual 0",
                                               "gia 0",
                                               "help []"};
    EXPECT_EQ(l.views->shown, expected);
}

}  // namespace
}  // namespace facetrix
