// A recut command that ends with no stone to show (a search that finds no better stone, "G +"
// or a border removal not kept) and a recut proposal dropped with "RELOAD ACTUAL DATA" leave
// the program as a fresh start of the same stone has it: a tile, an edit and PRINT after it
// show, store and print what they do on the fresh start.

#include "capturing_renderer.h"
#include "graded_home.h"
#include "input/input_state.h"
#include "reports/reports_state.h"
#include "stone_variants.h"
#include "support/database_dump.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

using namespace facetrix;
using facetrix::testing::CapturingRenderer;
using facetrix::testing::databaseCells;
using facetrix::testing::GradedHome;

namespace {

// The older sample under GIA's tab, as the grader at the desk has it, with a printer.
struct Sample : GradedHome {
    explicit Sample(const std::function<void(GradedHome&)>& variant) : GradedHome("older_generation.txt") {
        setSetting("SOFTWARE\\Brillora\\Settings", "LastSelLab", "2");
        if (variant) variant(*this);
        program.reports.renderer = &printer;
        road();
    }
    std::vector<std::string> tiles() {
        std::vector<std::string> classes;
        for (int lab = 0; lab < 8; ++lab) classes.push_back(tabClass(lab));
        return classes;
    }
    // Every cell of the reports database but those of the tables named.
    std::map<std::string, std::string> cells(const std::vector<std::string>& left) {
        auto all = databaseCells(home() / "Reports.mdb");
        std::erase_if(all, [&](const auto& cell) {
            for (const auto& table : left)
                if (cell.first.starts_with(table + "[")) return true;
            return false;
        });
        return all;
    }
    void key(int code) { window().Form_KeyDown(code, 0); }
    CapturingRenderer printer;
};

// The cells that differ, "cell: fresh | after" ("" when none).
std::string differing(const std::map<std::string, std::string>& fresh,
                      const std::map<std::string, std::string>& after) {
    std::string said;
    for (const auto& [cell, value] : fresh) {
        const auto it = after.find(cell);
        if (it == after.end() || it->second != value)
            said += cell + ": " + value + " | " + (it == after.end() ? "<none>" : it->second) + "\n";
    }
    for (const auto& [cell, value] : after)
        if (!fresh.contains(cell)) said += cell + ": <none> | " + value + "\n";
    return said;
}

// Every pavilion facet at 40.46 degrees: GIA-E on GIA's rounded set (40.5), GIA-V on the
// measured values; AGS "1 Excellent", so the tool bar's automatic recut is offered.
void pavilionAtGiasBandEnd(GradedHome& t) {
    t.setKey("PAVILION_ANGLE_DEG", "40.46");
    for (int i = 1; i <= 8; ++i) t.setKey("PAVILION_ANGLE_DEG_" + std::to_string(i), "40.46");
    t.setSetting("SOFTWARE\\Brillora\\Settings", "LastSelLab", "0");
}

// The pavilion within the border allowance of 0.3 degrees, the check on: the border-safe
// values would lower five laboratories' grades, so the removal is not kept.
void pavilionBorder(GradedHome& t) {
    t.setSetting("SOFTWARE\\Brillora\\Limits", "PAVILION", "0.3");
    t.options({{"Borderline Checking", "1"}});
}

}  // namespace

TEST(RecutWithoutProposal, LeavesTheProgramAsAFreshStartOfTheStone) {
    struct Case {
        const char* what;
        std::function<void(GradedHome&)> variant;
        std::function<void(Sample&)> command;
        // The candidate tables a dropped proposal leaves for the grader to take again.
        std::vector<std::string> candidatesKept;
    };
    const std::vector<std::string> candidates = {"YK08_AutoGrade_0", "YK08_AutoGrade_1", "YK08_AutoGrade_2",
                                                 "YK08_AutoGrade_3"};
    const Case cases[] = {
        {"key U on a stone of the best grade", nullptr, [](Sample& t) { t.key('U'); }, {}},
        {"AutoGRD on a stone of the best GIA grade",
         pavilionAtGiasBandEnd,
         [](Sample& t) { t.window().ToolBar.userClick(t.window().ToolBar.Buttons("AutoGRD").Index()); },
         {}},
        {"\"G +\" that finds nothing better",
         nullptr,
         [](Sample& t) { t.program.forms.runUserRoad([&] { t.window().Gplus.Click(); }); },
         {}},
        {"a border removal not kept", pavilionBorder, [](Sample& t) { t.window().Remove_border.Click(); }, {}},
        {"\"Recut in [VG] Sym\", then RELOAD ACTUAL DATA", nullptr,
         [](Sample& t) {
             t.window().recutGradeSymButtons[1].click();
             t.window().reloadActualButton.click();
         },
         candidates},
        {"\"Recut in [VG] Sym\", then the \"Actual\" view", nullptr,
         [](Sample& t) {
             t.window().recutGradeSymButtons[1].click();
             t.key('A');
         },
         candidates},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sample fresh(c.variant), t(c.variant);
        c.command(t);
        EXPECT_FALSE(t.program.input.ProposalShown);
        const std::vector<std::pair<const char*, std::function<void(Sample&)>>> next = {
            {"a tile", [](Sample& s) { s.window().TbPic[2].Click(); }},
            {"57 typed into the table",
             [](Sample& s) {
                 auto& box = s.window().TeBox[stone::Table];
                 s.window().focusMoved(&box);
                 box.userEdit("57", 0);
                 s.window().keyDown(&box, 13, 0);
             }},
            {"PRINT", [](Sample& s) { facetrix::testing::printShown(s); }},
        };
        for (const auto& [road, run] : next) {
            SCOPED_TRACE(road);
            run(fresh);
            run(t);
            EXPECT_EQ(t.tiles(), fresh.tiles());
            EXPECT_EQ(differing(fresh.cells(c.candidatesKept), t.cells(c.candidatesKept)), "");
            EXPECT_EQ(t.printer.texts, fresh.printer.texts);
        }
    }
}
