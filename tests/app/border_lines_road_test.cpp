// The border lines a check finds are the stone's own: the symmetry check grades with the
// symmetry allowances alone, whatever cut allowances were loaded last, after a border
// removal the stone left is whole and checked again, and an edit of the stone is checked
// again as its own run checks it, so that the border buttons, both records, the border-line
// tables and the print say what the check of the stone shown found.
#include "app/frmgrading.h"
#include "capturing_renderer.h"
#include "common/grading_state.h"
#include "forms/windows/border_viewers.h"
#include "graded_home.h"
#include "input/input_state.h"
#include "reports/reports_state.h"
#include "stone_variants.h"
#include "support/database_dump.h"
#include "support/main_window_load.h"
#include "vb/number.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

using namespace facetrix;
using facetrix::testing::CapturingRenderer;
using facetrix::testing::dumpDatabase;
using facetrix::testing::GradedHome;
using facetrix::testing::printShown;
using facetrix::testing::steeperCrown;

namespace {

double value(const ParamArray& P, int entry) { return vb::Val(P[static_cast<std::size_t>(entry)]); }

// Every mark column of the table's row is empty: no row of the check is a border line.
void expectNoMarks(GradedHome& t, const char* table) {
    const auto rows = t.reportRows(std::string("Select * from ") + table);
    ASSERT_EQ(rows.size(), 1u) << table;
    for (const auto& [column, mark] : rows.front()) {
        if (column == "RID" || column == "CHECKED_STONE") continue;
        EXPECT_EQ(mark, "") << table << "." << column;
    }
}

// The button, both records and the print say one cut border verdict, and the removal
// button shows with a degrade alone.
void expectVerdict(GradedHome& t, CapturingRenderer& printer, const std::string& caption) {
    auto& w = t.window();
    EXPECT_EQ(w.Border_line.Caption(), caption);
    EXPECT_EQ(w.Remove_border.Visible(), caption == "CUT-Degrades Border-Line");
    EXPECT_EQ(t.reportRow("YK08_ACTUAL").at("ACT_GIA_BORDER_LINE"), caption);
    EXPECT_EQ(t.reportRow("YK08_RECUT").at("RCT_GIA_BORDER_LINE"), caption);
    printShown(t);
    EXPECT_TRUE(printer.shows("Border line: cut " + caption + ",")) << caption;
}

}  // namespace

// The poor stone under AGS, the border viewer's STAR allowance saved as 1, then "Load
// Reports". Without a symmetry allowance the symmetry is safe; with one of 1 for the
// table's deviation it is a border line. The symmetry button, both records, the print and
// "BorderLine_Sym" say the same, as the stone's own run with those allowances stores it.
// (The cut allowances reached the symmetry calculation's first pass: the table's deviation
// graded with the STAR allowance, and the button said "SYM-Degrades Border-Line" where the
// records and the print said safe.)
TEST(BorderButton, TheSymmetryCheckReadsTheSymmetryAllowancesAlone) {
    for (const char* symmetryAllowance : {"", "1"}) {
        SCOPED_TRACE(std::string("symmetry allowance ") + symmetryAllowance);
        const std::string caption = *symmetryAllowance ? "SYM-Degrades Border-Line" : "SAFE SYM Border";
        const auto prepare = [&](GradedHome& home) {
            home.setSetting("SOFTWARE\\Brillora\\Settings", "LastSelLab", "0");
            if (*symmetryAllowance)
                home.setSetting("SOFTWARE\\Brillora\\Limits_sym", "TABLE_PC_DEV", symmetryAllowance);
            home.options({{"Borderline Checking", "1"}});
        };
        GradedHome own("poor_stone.txt");
        prepare(own);
        own.setSetting("SOFTWARE\\Brillora\\Limits", "STAR", "1");
        own.road();
        const auto ownTable = dumpDatabase(own.home() / "Reports.mdb", {"BorderLine_Sym"}).rows;

        GradedHome t("poor_stone.txt");
        CapturingRenderer printer;
        t.program.reports.renderer = &printer;
        prepare(t);
        t.road();
        auto& w = t.window();
        t.program.forms.runUserRoad([&] { w.Border_line.Click(); });
        auto& viewer = t.program.forms.get<FrmLimit>(t.program);
        for (int row = 0; row < viewer.ssGrid.Rows(); ++row)
            if (viewer.ssGrid.TextMatrix(row, 0).starts_with("STAR")) viewer.ssGrid.setTextMatrix(row, 1, "1");
        t.program.forms.runUserRoad([&] { viewer.BtnSetLimit.Click(); });
        t.program.forms.runUserRoad([&] { w.loadReportsButton.click(); });

        EXPECT_EQ(w.Border_line_sym.Caption(), caption);
        EXPECT_EQ(t.reportRow("YK08_ACTUAL").at("ACT_GIA_BORDER_LINE_SYM"), caption);
        EXPECT_EQ(t.reportRow("YK08_RECUT").at("RCT_GIA_BORDER_LINE_SYM"), caption);
        EXPECT_EQ(dumpDatabase(t.home() / "Reports.mdb", {"BorderLine_Sym"}).rows, ownTable);
        printShown(t);
        EXPECT_TRUE(printer.shows("symmetry " + caption)) << caption;
    }
}

// The older stone with its crown at 37 degrees, "G +" twice (crown 35.90, table 54.5,
// GIA-E) and the tool bar's border check, which finds the table within its allowance of a
// GIA class border (safe at 54.69). Under the installation's locks (crown height and total
// depth held) the safe table takes the crown angle with it (36.02), which AGS grades lower:
// the stone is put back and the grader told. With the crown angle held the crown height
// follows the table (16.40) and the girdle takes up the held total depth: kept, every
// part adding up, and the check of the stone left finds no border line, which the border
// button, the removal button, both records, "BorderLine" and the print say. (The removal
// kept a crown height of 16.47 beside table 54.69 and crown 35.90, and left the button, the
// records and the print at "CUT-Degrades Border-Line" with the removal button shown.)
TEST(BorderRemovalRoad, TheStoneARemovalLeavesAddsUpAndIsCheckedAgain) {
    for (const bool angleHeld : {false, true}) {
        SCOPED_TRACE(angleHeld ? "crown angle held" : "the installation's locks");
        GradedHome t("older_generation.txt");
        steeperCrown(t);
        t.setSetting("SOFTWARE\\Brillora\\Settings", "LastSelLab", "2");
        CapturingRenderer printer;
        t.program.reports.renderer = &printer;
        t.road();
        auto& w = t.window();
        for (int press = 0; press < 2; ++press) t.program.forms.runUserRoad([&] { w.Gplus.Click(); });
        if (angleHeld) w.CheBx[stone::CrownAngle].Click();
        t.program.forms.runUserRoad([&] { w.ToolBar.userClick(w.ToolBar.Buttons("ChLmt").Index()); });
        ASSERT_EQ(w.Border_line.Caption(), "CUT-Degrades Border-Line");
        ASSERT_TRUE(w.Remove_border.Visible());
        const ParamArray& P = t.program.input.StoneParams;
        const ParamArray before = P;
        t.dialogs.clearCalls();
        t.program.forms.runUserRoad([&] { w.Remove_border.click(); });

        const double crownHeight =
            (100 - value(P, stone::Table)) / 2 * std::tan(value(P, stone::CrownAngle) * M_PI / 180);
        EXPECT_NEAR(value(P, stone::CrownHeight), crownHeight, 0.005);
        EXPECT_NEAR(value(P, stone::TotalDepth),
                    value(P, stone::CrownHeight) + value(P, stone::PavilionDepth) + value(P, stone::GirdleBezel),
                    0.005);
        if (!angleHeld) {
            EXPECT_EQ(t.dialogs.prompts(),
                      std::vector<std::string>{
                          "The border-safe values would lower the grade under AGS: the stone is left as it was."});
            EXPECT_EQ(P, before);
            EXPECT_EQ(w.Border_line.Caption(), "CUT-Degrades Border-Line");
            continue;
        }
        EXPECT_EQ(t.dialogs.prompts(), std::vector<std::string>{});
        EXPECT_EQ(value(P, stone::Table), 54.69);
        EXPECT_EQ(value(P, stone::CrownAngle), 35.9);
        EXPECT_EQ(value(P, stone::TotalDepth), value(before, stone::TotalDepth));
        const std::string caption = "SAFE CUT Border";
        EXPECT_EQ(w.Border_line.Caption(), caption);
        EXPECT_FALSE(w.Remove_border.Visible());
        EXPECT_EQ(t.reportRow("YK08_ACTUAL").at("ACT_GIA_BORDER_LINE"), caption);
        EXPECT_EQ(t.reportRow("YK08_RECUT").at("RCT_GIA_BORDER_LINE"), caption);
        expectNoMarks(t, "BorderLine");
        printShown(t);
        EXPECT_TRUE(printer.shows("Border line: cut " + caption + ","));
    }
}

// SAMPLE-001 under GIA with a crown allowance of 0.3 and "Borderline Checking" off, Table %
// typed as 59.6, then the tool bar's "Check Borderline": the crown of the edit is within its
// allowance of a GIA class border, which the button, both records, "BorderLine" and the print
// say at once. The tool bar turns the checking on for the rest of the run, so "RELOAD ACTUAL
// DATA" checks the stone as loaded again: all of it is then as the stone's own run with the
// checking on stores it. (The records and the print said "SAFE CUT Border" beside the button's
// "CUT-Degrades Border-Line" until a later "Refresh Reports".)
TEST(BorderButton, TheToolBarsCheckIsStoredAndReloadChecksTheStoneAsItsOwnRun) {
    const auto prepare = [](GradedHome& home, const char* checking) {
        home.setSetting("SOFTWARE\\Brillora\\Settings", "LastSelLab", "2");
        home.setSetting("SOFTWARE\\Brillora\\Limits", "CROWN", "0.3");
        home.options({{"Borderline Checking", checking}});
    };
    GradedHome own("older_generation.txt");
    prepare(own, "1");
    own.road();
    const auto ownTables = dumpDatabase(own.home() / "Reports.mdb", {"BorderLine"}).rows;
    const std::string ownCaption = own.window().Border_line.Caption();

    GradedHome t("older_generation.txt");
    CapturingRenderer printer;
    t.program.reports.renderer = &printer;
    prepare(t, "0");
    t.road();
    auto& w = t.window();
    typeIntoBox(w, stone::Table, "59.6");
    t.program.forms.runUserRoad([&] { w.ToolBar.userClick(w.ToolBar.Buttons("ChLmt").Index()); });
    expectVerdict(t, printer, "CUT-Degrades Border-Line");
    EXPECT_EQ(t.reportRow("BorderLine").at("CROWN_PLUS"), "+d");

    t.program.forms.runUserRoad([&] { w.reloadActualButton.click(); });
    expectVerdict(t, printer, ownCaption);
    EXPECT_EQ(dumpDatabase(t.home() / "Reports.mdb", {"BorderLine"}).rows, ownTables);
}

// The poor stone under GIA with a table allowance of 4 and the checking on: its own run finds
// the table within its allowance of a GIA class border. An edit is checked again whenever it
// is another stone than the one the check looked at: the table the removal made safe typed
// back as 68 is the stone of the own run again, and 64 typed on the stone takes it off its
// border. The button, the removal button, both records, "BorderLine" and the print say the
// check of the stone shown. (The GIA check ran once per stone: the edit kept "SAFE CUT Border"
// or "CUT-Degrades Border-Line" of the stone before it.)
TEST(BorderButton, AnEditIsCheckedAgainAsItsOwnRunChecksIt) {
    const auto prepare = [](GradedHome& home) {
        home.setSetting("SOFTWARE\\Brillora\\Settings", "LastSelLab", "2");
        home.setSetting("SOFTWARE\\Brillora\\Limits", "TABLE", "4");
        home.options({{"Borderline Checking", "1"}, {"Table Border", "1"}});
    };
    GradedHome own("poor_stone.txt");
    prepare(own);
    own.road();
    ASSERT_EQ(own.window().Border_line.Caption(), "CUT-Degrades Border-Line");
    const auto ownTables = dumpDatabase(own.home() / "Reports.mdb", {"BorderLine"}).rows;

    struct Edit {
        const char* what;
        std::function<void(GradedHome&)> edit;
        bool onItsBorder;
    };
    const Edit edits[] = {
        {"the removal, then 68 typed back",
         [](GradedHome& t) {
             auto& w = t.window();
             t.program.forms.runUserRoad([&] { w.Remove_border.click(); });
             ASSERT_EQ(w.Border_line.Caption(), "SAFE CUT Border");
             typeIntoBox(w, stone::Table, "68");
         },
         true},
        {"64 typed", [](GradedHome& t) { typeIntoBox(t.window(), stone::Table, "64"); }, false},
    };
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.what);
        GradedHome t("poor_stone.txt");
        CapturingRenderer printer;
        t.program.reports.renderer = &printer;
        prepare(t);
        t.road();
        e.edit(t);
        if (e.onItsBorder) {
            expectVerdict(t, printer, "CUT-Degrades Border-Line");
            EXPECT_EQ(dumpDatabase(t.home() / "Reports.mdb", {"BorderLine"}).rows, ownTables);
        } else {
            expectVerdict(t, printer, "SAFE CUT Border");
            expectNoMarks(t, "BorderLine");
        }
    }
}

// After "Extensive Border Check" on the poor stone (allowances: table 4, crown 0.3), an edit
// (64 typed) is checked again as extensively as the stone before it: "BorderLine" and the
// button are what the same command finds on the edit itself, whose table is a border line
// only with the crown shifted first.
TEST(BorderButton, AnEditAfterTheExtensiveCheckIsCheckedAsExtensively) {
    GradedHome t("poor_stone.txt");
    t.setSetting("SOFTWARE\\Brillora\\Settings", "LastSelLab", "2");
    t.setSetting("SOFTWARE\\Brillora\\Limits", "TABLE", "4");
    t.setSetting("SOFTWARE\\Brillora\\Limits", "CROWN", "0.3");
    t.options({{"Borderline Checking", "1"}, {"Table Border", "1"}});
    t.road();
    auto& w = t.window();
    auto& viewer = t.program.forms.get<FrmLimit>(t.program);
    t.program.forms.runUserRoad([&] { w.Border_line.Click(); });
    t.program.forms.runUserRoad([&] { viewer.extensiveCheckButton.Click(); });
    typeIntoBox(w, stone::Table, "64");
    const auto edited = dumpDatabase(t.home() / "Reports.mdb", {"BorderLine"}).rows;
    const std::string caption = w.Border_line.Caption();

    t.program.forms.runUserRoad([&] { viewer.extensiveCheckButton.Click(); });
    EXPECT_EQ(dumpDatabase(t.home() / "Reports.mdb", {"BorderLine"}).rows, edited);
    EXPECT_EQ(w.Border_line.Caption(), caption);
    EXPECT_NE(t.reportRow("BorderLine").at("TABLE_PLUS"), "")
        << "the edit is no border line without the extensive scenarios";
}

// The poor stone under GIA with a table allowance of 4 and the checking on: its own run finds
// the table within its allowance of a GIA class border. "Recut in [EX] Sym" shows a proposal
// (table 62.48) that the check, run once for the stone, did not look at: the button and the
// recut record say so, whichever laboratory is laid out, and the removal button is hidden,
// while the actual record, "BorderLine" and the print keep the stone's own verdict. "RELOAD
// ACTUAL DATA" shows the stone with its verdict again. (The button and the recut record gave
// the proposal the stone's "CUT-Degrades Border-Line".)
TEST(BorderButton, ARecutProposalTheCheckDidNotLookAtShowsNoVerdict) {
    GradedHome t("poor_stone.txt");
    CapturingRenderer printer;
    t.program.reports.renderer = &printer;
    t.setSetting("SOFTWARE\\Brillora\\Settings", "LastSelLab", "2");
    t.setSetting("SOFTWARE\\Brillora\\Limits", "TABLE", "4");
    t.options({{"Borderline Checking", "1"}, {"Table Border", "1"}});
    t.road();
    auto& w = t.window();
    const std::string own = "CUT-Degrades Border-Line";
    ASSERT_EQ(w.Border_line.Caption(), own);
    const auto ownTables = dumpDatabase(t.home() / "Reports.mdb", {"BorderLine"}).rows;

    t.program.forms.runUserRoad([&] { w.recutGradeSymButtons[0].click(); });
    ASSERT_NE(t.program.input.StoneParams.at(stone::Table), "68.00");
    const std::string none = "CUT Border not checked";
    for (const int tab : {-1, 0, 2}) {
        SCOPED_TRACE(tab);
        if (tab >= 0) t.program.forms.runUserRoad([&] { w.TbPic[tab].Click(); });
        EXPECT_EQ(w.Border_line.Caption(), none);
        EXPECT_FALSE(w.Remove_border.Visible());
    }
    t.program.forms.runUserRoad([&] { w.refreshReportsButton.click(); });
    EXPECT_EQ(t.reportRow("YK08_RECUT").at("RCT_GIA_BORDER_LINE"), none + "*") << "marked as the recut's own";
    EXPECT_EQ(t.reportRow("YK08_ACTUAL").at("ACT_GIA_BORDER_LINE"), own);
    EXPECT_EQ(dumpDatabase(t.home() / "Reports.mdb", {"BorderLine"}).rows, ownTables);
    printShown(t);
    EXPECT_TRUE(printer.shows("Border line: cut " + own + ","));

    t.program.forms.runUserRoad([&] { w.reloadActualButton.click(); });
    expectVerdict(t, printer, own);
}
