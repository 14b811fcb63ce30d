// A road that grades another stone than the one shown (the stone as recorded beside a recut
// proposal, a recut plan), then a road that grades the stone shown: every laboratory's tile,
// its own table, the stone's records, the border-line verdict, the printed reports and the
// proposal list are those the same stone state gives on a fresh start.
#include "app/report_commands.h"
#include "capturing_renderer.h"
#include "common/app_state.h"
#include "common/laboratory.h"
#include "engines/suggestion_panel.h"
#include "forms/windows/report_form.h"
#include "graded_home.h"
#include "reports/reports_state.h"
#include "reports/show_report.h"
#include "support/database_dump.h"
#include "support/main_window_load.h"

#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <thread>
#include <vector>

using namespace facetrix;
using facetrix::testing::CapturingRenderer;
using facetrix::testing::changedCells;
using facetrix::testing::GradedHome;
using facetrix::testing::kSamples;

namespace {

// The stone shown and what lies beside it.
enum class Setup {
    Proposal,  // the poor stone under GIA, "Recut in [EX] Sym" shown beside it
    Plan,      // SAMPLE-001 with border-line checking, the poor stone as its recut plan
    PlanAt56,  // the poor stone, SAMPLE-001 (table 56.3 %) as its recut plan
};

struct Desk : GradedHome {
    explicit Desk(Setup setup) : GradedHome(setup == Setup::Plan ? "older_generation.txt" : "poor_stone.txt") {
        program.reports.renderer = &printer;
        if (setup == Setup::Plan) options({{"Borderline Checking", "1"}});
        if (setup == Setup::Proposal) setSetting("SOFTWARE\\Brillora\\Settings", "LastSelLab", "2");
        road();
        if (setup == Setup::Proposal) {
            program.forms.runUserRoad([&] { window().recutGradeSymButtons[0].click(); });
            return;
        }
        std::filesystem::copy_file(kSamples / (setup == Setup::Plan ? "poor_stone.txt" : "older_generation.txt"),
                                   home() / "POLISH_RECUT.txt");
        program.forms.runUserRoad([&] { window().loadReportsButton.click(); });
    }
    ReportForm& reports() { return program.forms.get<ReportForm>(program); }
    void key(int code) {
        auto& w = window();
        program.forms.runUserRoad([&] {
            w.focusMoved(&w.TbPic[0]);
            w.keyDown(&w.TbPic[0], code, 0);
        });
        while (displayBusy(program, Display::Main)) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    CapturingRenderer printer;
};

void choose(forms::ComboBox& labs, const std::string& lab) {
    for (int i = 0; i < labs.ListCount(); ++i)
        if (labs.List(i) == lab) return labs.userChoose(i);
    ADD_FAILURE() << "no laboratory " << lab;
}

// What the stone shown reads as, each part under its name.
using Reading = std::map<std::string, std::string>;

Reading readingOf(Desk& t) {
    Reading r;
    auto& w = t.window();
    for (int lab = 0; lab < 8; ++lab) r["tile " + std::to_string(lab)] = w.ScLabo[lab].Caption();
    r["border line"] = w.Border_line.Caption();
    for (const char* table : {"YK08_ACTUAL", "YK08_RECUT", "YK08_GIA", "YK08_AGS", "YK08_AGSGOLD", "YK08_HA",
                              "YK08_HRD09", "YK08_IGI", "YK08_IIDGR", "YK08_USERLAB", "BorderLine"}) {
        int n = 0;
        for (const auto& row : t.reportRows(std::string("Select * from ") + table)) {
            for (const auto& [column, value] : row)
                r[std::string(table) + "." + std::to_string(n) + "." + column] = value;
            ++n;
        }
    }
    for (const auto& [code, report] : {std::pair{112, "Full"}, std::pair{115, "Recut"}}) {
        t.key(code);
        t.printer.texts.clear();
        t.program.forms.runUserRoad([&] { Command2_Click(t.program); });  // PRINT
        for (size_t i = 0; i < t.printer.texts.size(); ++i)
            r[std::string("print ") + report + " " + std::to_string(i)] = t.printer.texts[i];
    }
    // The crown proposals of the laboratory chosen.
    auto& panel = *w.suggestions;
    t.program.forms.runUserRoad([&] { panel.MnuTBC1.click(); });
    for (int row = 1; row < panel.MSug.Rows(); ++row)
        r["proposal " + std::to_string(row)] = panel.MSug.TextMatrix(row, 0) + " " + panel.MSug.TextMatrix(row, 1);
    return r;
}

using Step = std::function<void(Desk&)>;

// A road that grades another stone: what the stone state it leaves holds (on the fresh start
// too), and the road itself.
struct Road {
    std::string name;
    Setup setup;
    Step state;
    Step road;
};

// A road that grades the stone shown.
struct FollowUp {
    const char* name;
    Step step;
};
const FollowUp kFollowUps[] = {
    {"an edit", [](Desk& t) { t.program.forms.runUserRoad([&] { typeIntoBox(t.window(), stone::Star, "50.2"); }); }},
    {"the a and r views",
     [](Desk& t) {
         t.key('A');
         t.key('R');
     }},
    {"Refresh Reports", [](Desk& t) { t.key('L'); }},
    {"the border check", [](Desk& t) { t.key('B'); }},
    {"G +", [](Desk& t) { t.program.forms.runUserRoad([&] { t.window().Gplus.Click(); }); }},
    {"PRINT", [](Desk&) {}},  // every reading prints
};

std::vector<Road> roads() {
    const Step none = [](Desk&) {};
    std::vector<Road> all = {
        {"MULTI GRADE", Setup::Proposal, none, [](Desk& t) { t.window().multiGradeButton.click(); }},
        {"New Reports", Setup::Proposal, none, [](Desk& t) { t.window().ToolBar.userClick(24); }},
        {"the report window's Load Reports", Setup::Proposal, none,
         [](Desk& t) {
             t.window().ToolBar.userClick(24);
             t.reports().loadReportsButton.click();
         }},
        {"the main window's Load Reports", Setup::Proposal, none,
         [](Desk& t) { t.window().loadReportsButton.click(); }},
        {"a laboratory change", Setup::Proposal, none,
         [](Desk& t) {
             choose(t.window().cboCutLab, "AGS");
             choose(t.window().cboCutLab, "GIA");
         }},
        {"Vuvide Data Export", Setup::Proposal, none, [](Desk& t) { t.exportStoneData(); }},
        // "ExCutSym" on: the report window's load writes "Grade.txt", every pair's blocks.
        {"Grade.txt", Setup::Proposal, [](Desk& t) { t.program.app.OptExCutSym = 1; },
         [](Desk& t) {
             t.window().ToolBar.userClick(24);
             EXPECT_TRUE(std::filesystem::exists(t.home() / "Grade.txt"));
         }},
        {"the recut search", Setup::Proposal, none, [](Desk& t) { t.key('U'); }},
    };
    for (const char* lab : {"AGS", "AGSGOLD", "GIA", "HRD-HA", "HRD-2009", "IIDGR", "IGI", "USERLAB"}) {
        const std::string name(lab);
        all.push_back({"the main window's RECUT with " + name, Setup::Plan,
                       [name](Desk& t) { choose(t.window().cboCutLab, name); },
                       [](Desk& t) { t.window().btnRecut.click(); }});
        all.push_back({"the report window's RECUT with " + name, Setup::Plan,
                       [name](Desk& t) {
                           t.window().ToolBar.userClick(24);
                           choose(t.reports().cboCutLab, name);
                       },
                       [](Desk& t) { t.reports().btnRecut.click(); }});
    }
    all.push_back({"the main window's RECUT with AGS on a 56 % plan", Setup::PlanAt56,
                   [](Desk& t) { choose(t.window().cboCutLab, "AGS"); }, [](Desk& t) { t.window().btnRecut.click(); }});
    return all;
}

void PrintTo(const Road& road, std::ostream* out) { *out << road.name; }

class GradedAfterAnotherStone : public ::testing::TestWithParam<Road> {};

TEST_P(GradedAfterAnotherStone, TheStoneShownReadsAsOnAFreshStart) {
    const Road& road = GetParam();
    for (const FollowUp& followUp : kFollowUps) {
        SCOPED_TRACE(followUp.name);
        const auto reading = [&](bool withRoad) {
            Desk t(road.setup);
            t.program.forms.runUserRoad([&] { road.state(t); });
            if (withRoad) t.program.forms.runUserRoad([&] { road.road(t); });
            followUp.step(t);
            return readingOf(t);
        };
        EXPECT_EQ(changedCells(reading(false), reading(true)), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Roads, GradedAfterAnotherStone, ::testing::ValuesIn(roads()),
                         [](const ::testing::TestParamInfo<Road>& info) {
                             std::string name;
                             for (char c : info.param.name)
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             return name;
                         });

}  // namespace
