// The border-line commands do what they name to the stone shown and nothing else: a removal
// after the extensive check takes only the values the check moved, a symmetry allowance saved
// in its viewer reaches the records and the print at once, and the extensive check leaves the
// options as the grader set them.
#include "app/frmgrading.h"
#include "capturing_renderer.h"
#include "common/app_state.h"
#include "common/grading_state.h"
#include "common/result_panel.h"
#include "engines/gia/gia_state.h"
#include "forms/windows/border_viewers.h"
#include "forms/windows/report_windows.h"
#include "graded_home.h"
#include "input/input_state.h"
#include "platform/db/connection.h"
#include "reports/reports_state.h"
#include "stone_variants.h"
#include "support/main_window_load.h"
#include "vb/number.h"

#include <cctype>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <sqlite3.h>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using namespace facetrix;
using facetrix::testing::CapturingRenderer;
using facetrix::testing::GradedHome;
using facetrix::testing::printShown;

namespace {

// The GIA rows' allowances: the one given, every other 0.
void allowances(GradedHome& t, const char* row, const char* allowance) {
    for (const char* name : {"TABLE", "PAVILION", "CROWN", "STAR", "LOWER_HALVES", "GIRDLE_BEZEL", "GIRDLE_NARROW_MIN",
                             "GIRDLE_NARROW_MAX", "DIGGING", "PAINTING"})
        t.setSetting("SOFTWARE\\Brillora\\Limits\\", name, std::string(name) == row ? allowance : "0");
}

}  // namespace

// SAMPLE-001 under GIA with the cut border check extensive from its start, an allowance on
// one of the proportions the extensive scenarios shift (the table's worked out from the
// diameter where the stored one is not used), a value typed onto a border, then "Remove
// BorderLine Case". Rows marked only in the scenarios that shift another proportion keep their
// own value: the removal takes only values whose number the check moved, so no girdle extreme
// moves, and it either leaves a stone off every border that lowers its grade, which the
// button, the removal button and the record say, or puts the stone back whole and says why.
// (It took every value whose text the check wrote anew, the girdle extremes 3.4 for 3.40 and
// the narrow ones 1.66, kept a pavilion of 40.60 still on its border and said nothing.)
TEST(BorderRemovalRoad, AfterTheExtensiveCheckTakesOnlyTheValuesTheCheckMoved) {
    struct Case {
        const char* row;
        const char* allowance;
        int box;
        const char* typed;
        const char* safe;  // the value the removal leaves, or why it leaves none
    };
    const Case cases[] = {
        {"PAVILION", "0.2", stone::PavilionAngle, "40.6", "would lower the grade under AGS, AGS-GOLD"},
        {"CROWN", "0.5", stone::CrownAngle, "36.5", "36"},
        {"TABLE", "2", stone::Table, "52", "54"},
        {"TABLE", "2", stone::Table, "50", "would still leave a border line that lowers the grade"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.row) + " " + c.typed);
        GradedHome t("older_generation.txt");
        t.setSetting("SOFTWARE\\Brillora\\Settings", "LastSelLab", "2");
        allowances(t, c.row, c.allowance);
        const bool tableStored = std::string(c.row) == "TABLE";
        t.options({{"Borderline Checking", "1"},
                   {"Extensive Borderline Checking", "1"},
                   {"Table Border", tableStored ? "1" : "0"}});
        t.road();
        auto& w = t.window();
        typeIntoBox(w, c.box, c.typed);
        ASSERT_EQ(w.Border_line.Caption(), "CUT-Degrades Border-Line");
        ASSERT_TRUE(w.Remove_border.Visible());
        const ParamArray before = t.program.input.StoneParams;
        t.dialogs.clearCalls();
        t.program.forms.runUserRoad([&] { w.Remove_border.click(); });

        const ParamArray& P = t.program.input.StoneParams;
        for (const int girdle : {stone::GirdleBezel, stone::GirdleBezelMin, stone::GirdleBezelMax, stone::GirdleBoneMin,
                                 stone::GirdleBoneMax, stone::GirdleNarrowMin, stone::GirdleNarrowMax})
            EXPECT_EQ(P[static_cast<std::size_t>(girdle)], before[static_cast<std::size_t>(girdle)]) << girdle;
        const std::string caption = w.Border_line.Caption();
        if (vb::IsNumeric(c.safe)) {
            EXPECT_EQ(vb::Val(P[static_cast<std::size_t>(c.box)]), vb::Val(c.safe));
            EXPECT_EQ(t.dialogs.prompts(), std::vector<std::string>{});
            EXPECT_NE(caption, "CUT-Degrades Border-Line");
            EXPECT_FALSE(w.Remove_border.Visible());
            EXPECT_EQ(t.reportRow("YK08_ACTUAL").at("ACT_GIA_BORDER_LINE"), caption);
        } else {
            EXPECT_EQ(P, before);
            EXPECT_EQ(t.dialogs.prompts(), std::vector<std::string>{"The border-safe values " + std::string(c.safe) +
                                                                    ": the stone is left as it was."});
            EXPECT_EQ(caption, "CUT-Degrades Border-Line");
            EXPECT_TRUE(w.Remove_border.Visible());
        }
    }
}

namespace {

// What the grader sees and the records hold: every box with its unit, every row of the result
// panel on its control and as kept, every laboratory tile, the GIA figures the next grading
// reads, and the stored rows.
struct Seen {
    std::vector<std::string> boxes, panel, tiles;
    ResultPanel kept;
    std::string girdleThickness, facetWareHeight;
    std::map<std::string, std::vector<std::map<std::string, std::string>>> records;
    bool operator==(const Seen&) const = default;
};

Seen seen(GradedHome& t) {
    auto& w = t.window();
    Seen s;
    for (const auto& box : w.TeBox) s.boxes.push_back(box.Text());
    for (const char* name : panelRow::kLabel) {
        forms::Control* control = w.findControl(name);
        if (auto* label = dynamic_cast<forms::Label*>(control))
            s.panel.push_back(label->Caption());
        else if (auto* button = dynamic_cast<forms::CommandButton*>(control))
            s.panel.push_back(button->Caption());
        else
            s.panel.push_back(dynamic_cast<forms::TextBox&>(*control).Text());
    }
    for (int i = 0; i < 8; ++i) s.tiles.push_back(w.ScLabo[i].Caption());
    s.kept = t.program.grading.panel;
    s.girdleThickness = t.program.gia.result.manualGirdleThickness;
    s.facetWareHeight = t.program.gia.FacetWareTotalHeight.toText();
    for (const char* table : {"YK08_ACTUAL", "YK08_RECUT", "YK08_GIA", "YK08_AGS", "BorderLine", "BorderLine_Sym"})
        s.records[table] = t.reportRows(std::string("Select * from ") + table);
    return s;
}

}  // namespace

// The removal refused after the extensive check (SAMPLE-001, a pavilion allowance, 40.6 typed
// into the pavilion angle): the stone goes back whole, and with it every box, tile, panel row
// and record. (The FacetWare girdle box kept the girdle the safe pavilion left, "3.00 %" for
// "3.50 %", and GIA's next grading read it.)
TEST(BorderRemovalRoad, ARefusedRemovalGivesEverythingBackAsItWas) {
    GradedHome t("older_generation.txt");
    t.setSetting("SOFTWARE\\Brillora\\Settings", "LastSelLab", "2");
    allowances(t, "PAVILION", "0.2");
    t.options({{"Borderline Checking", "1"}, {"Extensive Borderline Checking", "1"}, {"Table Border", "0"}});
    t.road();
    auto& w = t.window();
    typeIntoBox(w, stone::PavilionAngle, "40.6");
    ASSERT_TRUE(w.Remove_border.Visible());
    const Seen before = seen(t);
    for (int press = 0; press < 2; ++press) {
        SCOPED_TRACE(press);
        t.dialogs.clearCalls();
        t.program.forms.runUserRoad([&] { w.Remove_border.click(); });
        ASSERT_EQ(t.dialogs.prompts().size(), 1u);
        const Seen after = seen(t);
        EXPECT_EQ(after.boxes, before.boxes);
        EXPECT_EQ(after.panel, before.panel);
        EXPECT_EQ(after.tiles, before.tiles);
        EXPECT_TRUE(after.kept == before.kept);
        EXPECT_EQ(after.girdleThickness, before.girdleThickness);
        EXPECT_EQ(after.facetWareHeight, before.facetWareHeight);
        EXPECT_EQ(after.records, before.records);
    }
}

namespace {

// The poor stone under GIA with a table allowance of 4 and the checking on, its road run and
// its prints kept: its own run finds the table within its allowance of a GIA class border.
// What is done to the program folder before the road, if anything.
struct PoorStoneOnItsBorder : GradedHome {
    CapturingRenderer printer;
    explicit PoorStoneOnItsBorder(const std::function<void(GradedHome&)>& beforeRoad = {})
        : GradedHome("poor_stone.txt") {
        program.reports.renderer = &printer;
        setSetting("SOFTWARE\\Brillora\\Settings", "LastSelLab", "2");
        setSetting("SOFTWARE\\Brillora\\Limits", "TABLE", "4");
        options({{"Borderline Checking", "1"}, {"Table Border", "1"}});
        if (beforeRoad) beforeRoad(*this);
        road();
    }
};

// The reports file as the earlier version made it: its border-line table without the column
// that names the stone checked.
void earlierReportsFile(GradedHome& t) {
    db::Connection con;
    con.openForReading(t.home() / "Reports.mdb");
    ASSERT_EQ(con.columnNames("BorderLine").back(), "CHECKED_STONE");
    con.close();
    sqlite3* handle = nullptr;
    ASSERT_EQ(sqlite3_open((t.home() / "Reports.mdb").c_str(), &handle), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(handle, "ALTER TABLE BorderLine DROP COLUMN CHECKED_STONE", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(handle);
}

// The value of an options file's key, the key's letter case aside.
std::string optionIn(const std::string& text, const std::string& key) {
    const auto lower = [](std::string s) {
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto eq = line.find('=');
        if (eq != std::string::npos && lower(line.substr(0, eq)) == lower(key)) return line.substr(eq + 1);
    }
    return "<missing>";
}

// The border-line report (F3) printed.
void printBorderLineReport(GradedHome& t) {
    t.program.forms.runUserRoad([&] { t.window().cmdsd[2].click(); });
    printShown(t);
}

// "Recut in [EX] Sym" on the poor stone, then "Extensive Border Check" in the border viewer:
// the check looks at the stone shown, the proposal. Its marks stand in "BorderLine" as the
// proposal's, its verdict in the recut record, and the border-line page prints that verdict
// above them, naming the proposal; the actual record keeps the stone's own verdict. "RELOAD
// ACTUAL DATA" gives the stone back with its own marks, and the page is the stone's again.
// (The page printed the stone's "Cut: CUT-Degrades Border-Line" above the proposal's marks.)
// On a reports file of the earlier version the road's opening gives the table the column, the
// rest of the file as it was. (The check's row was written without it and the page failed.)
void extensiveCheckOfAProposal(bool earlierFile) {
    PoorStoneOnItsBorder t(earlierFile ? earlierReportsFile : std::function<void(GradedHome&)>{});
    {
        db::Connection con;
        con.openForReading(t.home() / "Reports.mdb");
        ASSERT_EQ(con.columnNames("BorderLine").back(), "CHECKED_STONE") << "as the road left the file";
    }
    const auto& printer = t.printer;
    auto& w = t.window();
    const std::string own = w.Border_line.Caption();
    const auto ownRow = t.reportRow("BorderLine");
    ASSERT_EQ(ownRow.at("CHECKED_STONE"), "Stone");

    t.program.forms.runUserRoad([&] { w.recutGradeSymButtons[0].click(); });
    auto& viewer = t.program.forms.get<FrmLimit>(t.program);
    t.program.forms.runUserRoad([&] { w.Border_line.Click(); });
    for (int press = 0; press < 2; ++press) {
        SCOPED_TRACE(press);
        t.program.forms.runUserRoad([&] { viewer.extensiveCheckButton.Click(); });
        const std::string proposal = w.Border_line.Caption();
        EXPECT_NE(proposal, "CUT Border not checked");
        EXPECT_EQ(t.reportRow("BorderLine").at("CHECKED_STONE"), "Recut proposal");
        const std::string recorded = t.reportRow("YK08_RECUT").at("RCT_GIA_BORDER_LINE");
        EXPECT_EQ(recorded.rfind(proposal, 0), 0u) << recorded;
        EXPECT_EQ(t.reportRow("YK08_ACTUAL").at("ACT_GIA_BORDER_LINE"), own);
        printBorderLineReport(t);
        EXPECT_TRUE(printer.shows("Cut, the recut proposal: " + recorded));
        EXPECT_FALSE(printer.shows("Cut: ")) << "the stone as loaded's verdict";
    }

    t.program.forms.runUserRoad([&] { w.reloadActualButton.click(); });
    EXPECT_EQ(w.Border_line.Caption(), own);
    EXPECT_EQ(t.reportRow("BorderLine"), ownRow);
    printBorderLineReport(t);
    EXPECT_TRUE(printer.shows("Cut: " + own));
}

}  // namespace

TEST(BorderViewerRoad, TheExtensiveCheckOfAProposalIsStoredAndPrintedAsTheProposals) {
    for (const bool earlier : {false, true}) {
        SCOPED_TRACE(earlier ? "a reports file of the earlier version" : "the installed reports file");
        extensiveCheckOfAProposal(earlier);
    }
}

// The symmetry viewer's SAVE with the table's deviation given an allowance of 1, on the stone
// as loaded and on a proposal: the symmetry check that follows finds the overall symmetry
// within it of a class border, and the button, both records and the print say so at once, as
// "BorderLine_Sym" does. Saved back at 0, all of them say safe again. (The records and every
// print kept "SAFE SYM Border" beside the new marks until "Refresh Reports".)
TEST(BorderViewerRoad, TheSymmetryViewersSaveIsStoredAtOnce) {
    for (const bool proposal : {false, true}) {
        SCOPED_TRACE(proposal ? "a proposal shown" : "the stone as loaded");
        PoorStoneOnItsBorder t;
        const auto& printer = t.printer;
        auto& w = t.window();
        if (proposal) t.program.forms.runUserRoad([&] { w.recutGradeSymButtons[0].click(); });
        for (const char* allowance : {"1", "0"}) {
            SCOPED_TRACE(allowance);
            const std::string caption = *allowance == '1' ? "SYM-Degrades Border-Line" : "SAFE SYM Border";
            t.program.forms.runUserRoad([&] { w.Border_line_sym.Click(); });
            auto& viewer = t.program.forms.get<frmlimit_sym>(t.program);
            for (int row = 0; row < viewer.ssGrid.Rows(); ++row)
                if (viewer.ssGrid.TextMatrix(row, 0) == "TABLE_PC_DEV") viewer.ssGrid.setTextMatrix(row, 1, allowance);
            t.program.forms.runUserRoad([&] { viewer.BtnSetLimit.Click(); });
            EXPECT_EQ(w.Border_line_sym.Caption(), caption);
            EXPECT_EQ(t.reportRow("YK08_ACTUAL").at("ACT_GIA_BORDER_LINE_SYM"), caption);
            EXPECT_EQ(t.reportRow("YK08_RECUT").at("RCT_GIA_BORDER_LINE_SYM").rfind(caption, 0), 0u);
            EXPECT_EQ(t.reportRow("BorderLine_Sym").at("OVERALL_SYM_PLUS").empty(), *allowance == '0');
            printBorderLineReport(t);
            EXPECT_TRUE(printer.shows(": " + caption)) << caption;
        }
    }
}

// The options file with every key set, "Extensive Border Check" pressed in the border viewer,
// then the report settings window opened from the tool bar and left with its "Exit", or with
// its close box, which writes nothing: every option keeps its value, the running program's
// and the file's. (The check turned the option off, and "Exit" wrote
// "Extensive BorderLine Checking=0" into the file.)
TEST(BorderViewerRoad, TheExtensiveCheckAndTheSettingsWindowLeftUnchangedChangeNoOption) {
    const std::vector<std::pair<std::string, std::string>> options = {{"AutoID", "0"},
                                                                      {"ExCutSym", "0"},
                                                                      {"AutoRecut", "0"},
                                                                      {"AutoRecut_Polish", "0"},
                                                                      {"AutoRemove_Border", "0"},
                                                                      {"Print Dialogue", "0"},
                                                                      {"Extensive Borderline Checking", "1"},
                                                                      {"Borderline Checking", "1"},
                                                                      {"Fast", "0"},
                                                                      {"Double", "1"},
                                                                      {"Lab", "0"},
                                                                      {"Int", "0"},
                                                                      {"Str", "50.0"},
                                                                      {"Upr", "80.0"},
                                                                      {"Stn", "0"},
                                                                      {"Lmt", "99"},
                                                                      {"Table Border", "1"},
                                                                      {"Semi", "0"}};
    for (const bool exitButton : {true, false}) {
        SCOPED_TRACE(exitButton ? "Exit" : "the close box");
        GradedHome t("poor_stone.txt");
        t.setSetting("SOFTWARE\\Brillora\\Settings", "LastSelLab", "2");
        t.setSetting("SOFTWARE\\Brillora\\Limits", "TABLE", "4");
        std::string text = "[NumericalParameters]\r\n";
        for (const auto& [key, value] : options) text += key + "=" + value + "\r\n";
        t.write("YKExportParam.txt", text);
        t.road();
        auto& w = t.window();
        t.program.forms.runUserRoad([&] { w.Border_line.Click(); });
        auto& viewer = t.program.forms.get<FrmLimit>(t.program);
        for (int press = 0; press < 2; ++press)
            t.program.forms.runUserRoad([&] { viewer.extensiveCheckButton.Click(); });
        EXPECT_EQ(t.program.app.OptExtensiveBorderline, "1");

        t.program.forms.runUserRoad([&] { w.ToolBar.userClick(w.ToolBar.Buttons("RepSetting").Index()); });
        auto& settings = t.program.forms.get<frmPrinterSetting>(t.program);
        ASSERT_TRUE(settings.Visible());
        EXPECT_EQ(settings.chkopt[7].Value(), 1) << "Extensive Border";
        if (exitButton)
            t.program.forms.runUserRoad([&] { settings.cmdExit.click(); });
        else
            settings.Unload();
        EXPECT_FALSE(settings.isLoaded());
        EXPECT_EQ(t.program.app.OptExtensiveBorderline, "1");
        for (const auto& [key, value] : options) EXPECT_EQ(optionIn(t.read("YKExportParam.txt"), key), value) << key;
    }
}
