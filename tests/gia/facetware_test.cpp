// FacetWare: the girdle and total-height formulas, the data entry that fills the
// FacetWare window, and the command that starts GIA FacetWare.

#include "common/grading_state.h"
#include "common/laboratory.h"
#include "common/result_panel.h"
#include "engines/gia/facetware_entry.h"
#include "engines/gia/facetware_window.h"
#include "engines/gia/gia_state.h"
#include "forms/forms.h"
#include "gia/gia_test_program.h"
#include "input/input_state.h"
#include "input/main_window_link.h"
#include "support/printing_host.h"

#include <fstream>
#include <gtest/gtest.h>

namespace facetrix {
namespace {

using test::GiaTestProgram;

// The expected girdles are what the height leaves after crown and pavilion. With a table of 57
// that is 61.5 - 21.5 x tan 35 - 50 x tan 41, or 61.5 - 15.054 - 43.464, about 2.98. The total
// height puts the stepped girdle back on the same two heights: 58.52 + 3.0 = 61.52, given as 61.5.
TEST(FacetWareFormulas, GirdleAndTotalHeightFromAnglesTableAndHeight) {
    GiaTestProgram t;
    MainGIA& gia = t.program.gia.GIAEngine(t.program);
    struct Case {
        double pav, crn, tab, height, girdle, total;
    };
    const Case cases[] = {
        {41, 35, 57, 61.5, 2.98, 61.5},                                  // girdle step 3.0
        {41, 35, 57, 61.9, 3.38, 62},                                    // girdle step 3.5
        {41, 35, 57, 62.0, 3.48, 62},     {41, 35, 57, 65.1, 6.58, 65},  // above 6.5: the nearest half
        {41, 35, 57, 58.0, -0.52, 58},                                   // 0 or below: the nearest half
        {41, 35, 56.5, 61.5, 2.98, 61.5},                                // table 56.5 counts as 57
    };
    for (const auto& c : cases) {
        // The tolerance covers the two-decimal expectations but not a wrong table: 56.5 left as it
        // is would widen the crown to 21.75 x tan 35 and give 2.81 instead of 2.98.
        EXPECT_NEAR(gia.FWGirdle(c.pav, c.crn, c.tab, c.height), c.girdle, 0.011) << c.height;
        // The total height is compared as an exact double because the results are whole or half
        // numbers, which a double holds without error.
        EXPECT_DOUBLE_EQ(gia.FWTotalHeight(c.pav, c.crn, c.tab, c.height), c.total) << c.height;
    }
}

// The GIA-rounded set of a loaded export.
void loadGiaRounded(GiaTestProgram& t) {
    auto& r = t.program.input.GiaRoundedParams;
    r.Diameter = 6.45, r.CrownAngle = 34.5, r.Table = 57.0, r.PavilionAngle = 40.8, r.Star = 50.0;
    // The pavilion depth of 43.1 differs on purpose from what the angle gives, 50 x tan 40.8 =
    // 43.16, so a test can tell a copied depth from a computed one.
    r.LowerDepth = 77.6, r.LowerLength = 78.0, r.Culet = 0.0, r.TotalDepth = 61.5, r.PavilionDepth = 43.1;
    r.Girdle = 3.5;
}

TEST(FacetWareDataEntry, PutsTheRoundedValuesInPlaceAndFillsTheWindow) {
    GiaTestProgram t;
    loadGiaRounded(t);
    t.program.grading.labPanels[lab::GIA].set(panelRow::CuletWord, "NON");  // GIA's tab's word
    // With the flag already set the command fills the window and returns, so no scripted step is
    // needed to close it.
    t.program.gia.FacetWareFormShown = true;                                // filled, not shown
    mainwin::setBoxText(t.program, 1, "6.450 mm");                          // as the loaded stone showed them
    mainwin::setBoxText(t.program, 4, "40.80 \u00b0");
    MnuGiaFacetWareData_Click(t.program);

    // The stone's parameters are texts, so the comparison covers the format as well: "57", not
    // "57.0".
    EXPECT_EQ(t.param(stone::Table), "57");
    EXPECT_EQ(t.param(stone::CrownHeight), "14.78");  // 21.5 x tan 34.5, two decimals
    // The boxes show the same texts, with their unit: not padded to the decimals they showed.
    EXPECT_EQ(t.param(stone::Diameter), "6.45");
    // Box numbers are not label numbers: the diameter is box 1 but label 23, the table box 2 but
    // label 0, and the pavilion angle box 4 but label 2.
    EXPECT_EQ(mainwin::boxText(t.program, 1), "6.45 mm");
    EXPECT_EQ(mainwin::boxText(t.program, 4), "40.8 \u00b0");
    EXPECT_EQ(mainwin::boxText(t.program, 2), "57 %");
    FrmGiaFCT& f = t.program.forms.get<FrmGiaFCT>(t.program);
    // Labels 12 and 13 hold computed heights at one decimal: 14.78 becomes 14.8, and 43.16 becomes
    // 43.2, although the loaded set says 43.1. The girdle left over, 61.5 - 14.78 - 43.16 = 3.56,
    // goes to the 3.5 step; the sum 61.44 then goes to the nearest half, 61.5.
    const std::pair<int, const char*> labels[] = {{0, "57"},    {1, "34.5"},  {2, "40.8"},  {5, "3.5"},   {9, "-"},
                                                  {12, "14.8"}, {13, "43.2"}, {14, "61.5"}, {17, "61.5"}, {23, "6.45"}};
    for (const auto& [i, caption] : labels) EXPECT_EQ(f.valueLabels[i].Caption(), caption) << "Label1(" << i << ")";
    EXPECT_EQ(t.program.grading.panel[panelRow::FacetWareTotalHeight], "61.5");
    EXPECT_EQ(t.program.grading.panel[panelRow::FacetWareTotalHeight], "61.5");
    // This stops the test on a wrong row count, since the reads below need rows 1 and 14. Rows
    // count from 1, and SubItems(1) is the value beside the row's caption.
    ASSERT_EQ(f.Lview.itemCount(), 14);
    EXPECT_EQ(f.Lview.item(1).Text(), "Table Size(%)");
    EXPECT_EQ(f.Lview.item(1).SubItems(1), "57");
    EXPECT_EQ(f.Lview.item(14).SubItems(1), "61.5");
    // Filling the labels and the list must not bring the window up as a side effect.
    EXPECT_FALSE(f.Visible());
}

// The values beside FacetWare's screen, each read under its caption as the grader reads
// them: a stone whose cut grade and pattern differ shows each where its caption says.
TEST(FacetWareDataEntry, EachValueBesideTheScreenStandsUnderItsCaption) {
    GiaTestProgram t;
    loadGiaRounded(t);
    // GIA's own panel and the shown panel get different overall grades, so the test fails if the
    // window takes the grade from whichever tab is in front. The pattern grade is set on the shown
    // panel alone.
    t.program.grading.labPanels[lab::GIA].set(panelRow::Overall, "GIA-F");  // GIA's grade
    t.program.grading.panel.set(panelRow::Overall, "another tab's grade");
    t.program.grading.panel.set(panelRow::PatternGrade, "Ideal");
    t.program.gia.FacetWareFormShown = true;
    MnuGiaFacetWareData_Click(t.program);
    FrmGiaFCT& f = t.program.forms.get<FrmGiaFCT>(t.program);
    // The value label right under a caption: same left edge, the first one below it.
    const auto valueUnder = [&](const forms::Label& caption) {
        // Stays null until a label qualifies, which also lets the first match in without a height
        // to compare with.
        const forms::Label* under = nullptr;
        // Of the labels in the caption's column below it, the one with the smallest Top wins. The
        // left edges must be exactly equal, so moving a value label sideways in the layout breaks
        // the match.
        for (const auto& label : f.valueLabels)
            if (label.Left() == caption.Left() && label.Top() > caption.Top() && (!under || label.Top() < under->Top()))
                under = &label;
        // A caption with nothing under it yields a text that no case expects, so the check fails
        // readably instead of following a null pointer.
        return under ? under->Caption() : std::string("(none)");
    };
    const std::pair<const forms::Label*, const char*> cases[] = {{&f.finalGradeCaption, "GIA-F"},
                                                                 {&f.patternGradeCaption, "Ideal"},
                                                                 {&f.totalHeightCaption, "61.5"},
                                                                 {&f.diameterCaption, "6.45"}};
    for (const auto& [caption, value] : cases) EXPECT_EQ(valueUnder(*caption), value) << caption->Caption();
}

// A scan export's diameter is the mean of its extremes, read from the working copy
// "Test.txt" in whatever spelling of its name it lies beside the program.
TEST(FacetWareDataEntry, AnExportsDiameterIsTheMeanOfItsExtremesInAnySpellingOfTheExport) {
    for (const char* name : {"Test.txt", "TEST.TXT", "test.txt"}) {
        SCOPED_TRACE(name);
        GiaTestProgram t;
        loadGiaRounded(t);
        // The tests above leave this flag alone and show the rounded set's 6.45; here the extremes
        // in the export have to win.
        t.program.input.GiaSetsOfStone = true;
        // The sample export goes first, so that on a case-sensitive file system the spelling under
        // test is the only one present.
        std::filesystem::remove(t.home / "Test.txt");
        // The stream is a temporary: it is closed, and its text written out, at the end of the
        // statement, before the command reads the file.
        std::ofstream(t.home / name) << "[NumericalParameters]\r\nDIAMETER_MM=6.45\r\nDIAMETER_MM_MIN=6.42\r\n"
                                        "DIAMETER_MM_MAX=6.50\r\n";
        t.program.gia.FacetWareFormShown = true;
        MnuGiaFacetWareData_Click(t.program);
        // (6.42 + 6.50) / 2 = 6.46, which neither DIAMETER_MM nor the rounded set could give, as
        // both say 6.45.
        EXPECT_EQ(t.program.forms.get<FrmGiaFCT>(t.program).valueLabels[23].Caption(), "6.46");
    }
}

TEST(FacetWareDataEntry, ShowsTheWindowOnceUntilTheToolKeyAsksAgain) {
    GiaTestProgram t;
    loadGiaRounded(t);
    auto& loop = t.loop;
    FrmGiaFCT& f = t.program.forms.get<FrmGiaFCT>(t.program);
    // The step is queued before the command because it has to run while the command has the window
    // open.
    loop.script([&] { f.BtnCliose_Click(); });  // the operator closes it
    MnuGiaFacetWareData_Click(t.program);
    // No step left over means the queued close was run, which is the proof that the window was
    // shown.
    EXPECT_EQ(loop.scriptedSteps(), 0u);
    EXPECT_TRUE(t.program.gia.FacetWareFormShown);
    // Nothing is scripted for this call, so the window must be filled without waiting for an
    // operator. It stays loaded afterwards, unlike after a close.
    MnuGiaFacetWareData_Click(t.program);  // filled again, not shown
    EXPECT_TRUE(f.isLoaded());
    // Clearing the flag stands for the tool key; the next command shows the window again and needs
    // a new scripted close.
    t.program.gia.FacetWareFormShown = false;
    loop.script([&] { f.BtnCliose_Click(); });
    MnuGiaFacetWareData_Click(t.program);
    EXPECT_EQ(loop.scriptedSteps(), 0u);
    EXPECT_FALSE(f.isLoaded());
}

TEST(FacetWareDataEntry, NudgesAndRoundsStarTableAndLowerHalf) {
    struct Case {
        const char *star, *table, *lower, *girdle;
        const char *starAfter, *tableAfter;
        double fwStar, fwTable, fwLower;
        const char *label5, *row1;
    };
    // Halves go up, not to the even neighbour: table 52.5 reads 53 and 62.5 reads 63, star 42.5
    // reads 45 while 42.49 reads 40. The girdle label moves in half steps with its edge midway, so
    // 3.74 gives 3.5 and 3.75 gives 4.
    const Case cases[] = {
        {"42.5", "52.5", "77.5", "3.74", "42.5", "52.5", 45, 53, 80, "3.5", "52.5"},
        {"62.5", "62.5", "82.4", "3.75", "62.5", "62.5", 65, 63, 80, "4", "62.5"},
        {"42.49", "56.5", "78", "3.4", "42.49", "56.5", 40, 57, 80, "3.5", "56.5"},
        {"57.4", "57", "78", "3.4", "57.4", "57", 55, 57, 80, "3.5", "57"},
        {"57.5", "57", "78", "3.4", "57.5", "57", 60, 57, 80, "3.5", "57"},
    };
    for (const auto& c : cases) {
        // A new program for each case keeps the FacetWare values of one row from passing for those
        // of the next.
        GiaTestProgram t;
        t.program.input.FacetWareValuesSet = true;  // the current values stay
        t.program.gia.FacetWareFormShown = true;
        t.param(stone::Star) = c.star, t.param(stone::Table) = c.table, t.param(stone::LowerHalf) = c.lower,
        t.param(stone::GirdleBezel) = c.girdle;
        MnuGiaFacetWareData_Click(t.program);
        // The rounding goes into the separate FacetWare values; the stone's own texts must come
        // through unchanged, or later readings would start from rounded numbers.
        EXPECT_EQ(t.param(stone::Star), c.starAfter) << c.star;
        EXPECT_EQ(t.param(stone::Table), c.tableAfter) << c.table;
        EXPECT_EQ(t.program.gia.FacetWareStar, c.fwStar) << c.star;
        EXPECT_EQ(t.program.gia.FacetWareTable, c.fwTable) << c.table;
        EXPECT_EQ(t.program.gia.FacetWareLower, c.fwLower) << c.lower;
        FrmGiaFCT& f = t.program.forms.get<FrmGiaFCT>(t.program);
        EXPECT_EQ(f.valueLabels[5].Caption(), c.label5) << c.girdle;
        // The list shows the table as the stone has it, 52.5, not the 53 kept as the FacetWare
        // value.
        EXPECT_EQ(f.Lview.item(1).SubItems(1), c.row1) << c.table;
    }
}

TEST(FacetWareDataEntry, KeepsTheStoneWhenNoExportFilledTheRoundedSet) {
    GiaTestProgram t;
    t.program.gia.FacetWareFormShown = true;
    MnuGiaFacetWareData_Click(t.program);
    // The padded "6.450" shows that the text was not rewritten; a loaded rounded set turns it into
    // "6.45" and the crown height into 14.78.
    EXPECT_EQ(t.param(stone::Diameter), "6.450");
    EXPECT_EQ(t.param(stone::CrownHeight), "15.02");
}

TEST(FacetWareCommand, WarnsForASemiPolishedStoneAndStartsFacetWare) {
    GiaTestProgram t;
    // The script must exist for the first double-click, or the message about a missing script
    // would join the warning and the count of one would fail.
    std::ofstream(t.home / "GIA_FW.sh") << "touch started\n";
    t.program.input.SemiPolishedFlag = 1;
    Image9_DblClick(t.program);
    ASSERT_EQ(t.dialogs.messages().size(), 1u);
    EXPECT_EQ(t.dialogs.messages()[0].prompt,
              " GIA FACETWARE CAN NOT ESTIMATE CORRECTLY GRADE FOR SEMI POLISH DIAMOND ");
    EXPECT_EQ(t.dialogs.messages()[0].title, std::optional<std::string>("SEMI POLISH DIAMOND"));

    t.dialogs.clearCalls();
    // With the stone no longer semi-polished the warning drops out, so the missing script is the
    // only thing left to be told.
    t.program.input.SemiPolishedFlag = 0;
    std::filesystem::remove(t.home / "GIA_FW.sh");
    Image9_DblClick(t.program);
    EXPECT_EQ(
        t.dialogs.prompts(),
        std::vector<std::string>{"GIA FacetWare could not be started: \"GIA_FW.sh\" is missing beside the program."});
}

// "&PRINT" prints the window's image, each press once, or says why it printed nothing;
// "&CLOSE" closes the window.
TEST(FacetWareWindow, PrintPrintsTheWindowOrSaysWhyNotAndCloseClosesIt) {
    struct Case {
        const char* refusal;
        std::vector<std::string> printed, said;
    };
    const Case cases[] = {
        {"", {"FrmGiaFCT", "FrmGiaFCT"}, {}},
        {"No printer is installed",
         {},
         {"No printer is installed: the window was not printed.",
          "No printer is installed: the window was not printed."}},
    };
    for (const Case& c : cases) {
        // The host is declared before the program, so it is destroyed after it and the forms never
        // hold a pointer to a dead host.
        testing::PrintingHost host;
        host.refusal = c.refusal;
        GiaTestProgram t;
        t.program.forms.setHost(&host);
        FrmGiaFCT& f = t.program.forms.get<FrmGiaFCT>(t.program);
        f.Show();
        f.BtnPrn.click();
        // The second press shows that neither a print nor a refusal is remembered: each press adds
        // its own entry to the list.
        f.BtnPrn.click();
        EXPECT_EQ(host.printed, c.printed) << c.refusal;
        EXPECT_EQ(t.dialogs.prompts(), c.said) << c.refusal;
        f.BtnCliose.click();
        EXPECT_FALSE(f.isLoaded());
        // The host is taken off while both objects still exist, so closing down the program cannot
        // call it.
        t.program.forms.setHost(nullptr);
    }
}

// A double-click on the data entry window starts "GIA_1.sh"; a missing one is told.
TEST(FacetWareWindow, ADoubleClickStartsItsScriptOrSaysItIsMissing) {
    GiaTestProgram t;
    FrmGiaFCT& f = t.program.forms.get<FrmGiaFCT>(t.program);
    f.Form_DblClick();
    EXPECT_EQ(t.dialogs.prompts(),
              std::vector<std::string>{"GIA_1 could not be started: \"GIA_1.sh\" is missing beside the program."});
    // Without this the first message would still be in the list and the last check could not show
    // that the second double-click was silent.
    t.dialogs.clearCalls();
    std::ofstream(t.home / "GIA_1.sh") << "exit 0\n";
    f.Form_DblClick();
    EXPECT_TRUE(t.dialogs.prompts().empty());
}

}  // namespace
}  // namespace facetrix
