// The GIA symmetry window: its grid, colours and labels, its keys, and the
// recut-in-symmetry buttons its unload sets.

#include "common/app_state.h"
#include "common/common_state.h"
#include "common/grading_state.h"
#include "common/laboratory.h"
#include "common/recut_panel.h"
#include "common/recut_state.h"
#include "common/result_panel.h"
#include "common/symmetry_state.h"
#include "input/input_state.h"
#include "platform/db/recordset.h"
#include "support/printing_host.h"
#include "symmetry/gia_symmetry_fixture.h"

#include <gtest/gtest.h>

namespace facetrix {
namespace {

using testing::GiaSymmetryFixture;

TEST(GiaSymmetryWindow, GridShowsBothSidesWithBorderColours) {
    GiaSymmetryFixture f;
    // The exports, the allowance, the weights and both panels are set before Load, because the
    // expected grid and captions come from them.
    f.change({{"DIAMETER_MM_MAX", "6.50"}, {"TABLE_MM_MAX", "3.68"}});
    f.allow("TABLE_PC_DEV", "0.5");
    f.t.program.input.StoneParams[stone::Weight] = "1.0065";
    f.t.program.input.StoneParams[stone::EstimatedWeight] = "0.91";
    // The two panels feed opposite sides: the class in the recut panel comes out as the original
    // cut grade, GIA-V, and the one in the grading panel as the recut cut grade, GIA-E. Two
    // different classes make a swap fail.
    showLoadedGrade(f.t.program.recut.panel, f.main(), "GIA-V");
    showRow(f.t.program.grading.panel, f.main(), panelRow::Overall, "GIA-E");
    auto& w = f.window();
    w.Load();
    const auto& g = w.MSF;
    // Grid row 0 holds the headings, so row n of the symmetry record is grid row n + 1: the
    // overall row, 22 in the record, is grid row 23.
    ASSERT_EQ(g.Rows(), 24);
    ASSERT_EQ(g.Cols(), 13);
    EXPECT_EQ(g.TextMatrix(0, 4), " - GRADE");
    EXPECT_EQ(g.TextMatrix(0, 12), "R_MAX");
    EXPECT_EQ(g.TextMatrix(1, 0), "DIAMETER_DEV_PC");
    EXPECT_EQ(g.TextMatrix(1, 3), "0.8");
    // At value minus, at value and at value plus the allowance.
    EXPECT_EQ(g.TextMatrix(2, 4) + "|" + g.TextMatrix(2, 5) + "|" + g.TextMatrix(2, 6), "GIA-E|GIA-E|GIA-V");
    // Row 2 is GIA-E below and at its value and GIA-V above it, so only column 6 takes the border
    // colour. Column 4 agrees with the value and gets the light grey; the value's own cell is the
    // darker one.
    EXPECT_EQ(g.cell(2, 6).backColor, forms::rgb(255, 205, 201));
    EXPECT_EQ(g.cell(2, 4).backColor, forms::rgb(220, 220, 220));
    EXPECT_EQ(g.cell(2, 5).backColor, forms::rgb(192, 192, 192));
    EXPECT_EQ(g.cell(2, 4).bold, true);
    // The class cell takes the colour of the class at the value minus the allowance.
    EXPECT_EQ(g.cell(1, 5).backColor, forms::rgb(255, 255, 0));
    // Joining the three texts lets one comparison require each to be empty.
    for (int row = 18; row <= 22; ++row) {
        EXPECT_EQ(g.TextMatrix(row, 2) + g.TextMatrix(row, 3) + g.TextMatrix(row, 4), "") << row;
        EXPECT_FALSE(g.cell(row, 4).backColor.has_value()) << row;
    }
    EXPECT_EQ(g.TextMatrix(23, 0), "OVERALL_SYM");
    EXPECT_EQ(g.TextMatrix(23, 5), "GIA-V");

    // The weights keep their text behind the C, so 1.0065 is not rounded.
    EXPECT_EQ(w.originalWeight.Caption(), "C1.0065");
    EXPECT_EQ(w.recutWeight.Caption(), "C0.91");
    EXPECT_EQ(w.originalCutGrade.Caption(), "GIA-V");
    EXPECT_EQ(w.recutCutGrade.Caption(), "GIA-E");
    EXPECT_EQ(w.ASYMM.Caption(), "GIA-V");
    EXPECT_EQ(w.recutSymmetryGrade.Caption(), "GIA-E");
    EXPECT_EQ(f.recut()[22][0], "GIA-E");
}

TEST(GiaSymmetryWindow, EscapeAndEnterClose) {
    for (int key : {forms::KeyCodes::Escape, forms::KeyCodes::Return}) {
        // Each key needs a fresh fixture, since the key before it has unloaded its window.
        GiaSymmetryFixture f;
        auto& w = f.window();
        w.Load();
        int code = key;
        w.Form_KeyDown(code, 0);
        EXPECT_FALSE(w.isLoaded());
    }
}

// Its print button prints the window, or says why it printed nothing.
TEST(GiaSymmetryWindow, PrintSaysWhenThereIsNoPrinter) {
    // Declared before the fixture, the host outlives the forms that point to it.
    testing::PrintingHost host;
    host.refusal = "No printer is installed";
    GiaSymmetryFixture f;
    f.t.program.forms.setHost(&host);
    f.window().printButton.click();
    EXPECT_EQ(f.t.dialogs.prompts(), std::vector<std::string>{"No printer is installed: the window was not printed."});
    host.refusal.clear();
    f.window().printButton.click();
    // The list is compared whole, so a single entry also shows that the refused click printed
    // nothing.
    EXPECT_EQ(host.printed, std::vector<std::string>{"FrmSymData_GIA"});
    f.t.program.forms.setHost(nullptr);
}

TEST(SymmetryRecutButtons, FollowTheCutSerialAndTheSymmetryGrade) {
    struct Case {
        int16_t serial, sym, semi;
        const char* enabled;
    };  // EX VG GD FR ORG
    // With semi 0, serial 0 enables as many buttons as sym, a positive serial one more and a
    // negative serial none: {2, 1, 0} gives EX and VG, and {1, 4, 0} reaches ORG. Both rows with
    // semi 1 give EX alone, even serial -1 with sym 2.
    const Case cases[] = {
        {0, 0, 0, "....."},  {0, 1, 0, "X...."}, {0, 2, 0, "XX..."},  {0, 3, 0, "XXX.."}, {0, 4, 0, "XXXX."},
        {1, 0, 0, "X...."},  {2, 1, 0, "XX..."}, {1, 2, 0, "XXX.."},  {3, 3, 0, "XXXX."}, {1, 4, 0, "XXXXX"},
        {-1, 4, 0, "....."}, {0, 0, 1, "X...."}, {-1, 2, 1, "X...."},
    };
    for (const auto& c : cases) {
        const auto on = symmetryRecutButtons(c.serial, c.sym, c.semi);
        // One character per button, in the order EX to ORG, so a failure prints the whole pattern.
        std::string shown;
        for (bool b : on) shown += b ? 'X' : '.';
        EXPECT_EQ(shown, c.enabled) << c.serial << " " << c.sym << " " << c.semi;
    }
}

TEST(GiaSymmetryWindow, UnloadSetsTheMainWindowsRecutButtons) {
    GiaSymmetryFixture f;
    f.change({{"TABLE_MM_MAX", "3.90"}});  // table grades 3
    f.t.program.app.StartGiaSerial = 1;
    f.load();
    auto& main = f.main();
    // Serial 1 with symmetry grade 3 enables 3 + 1 buttons: the four grades, without the original.
    for (int i = 0; i <= 3; ++i) EXPECT_TRUE(main.recutGradeSymButtons[i].Enabled()) << i;
    EXPECT_FALSE(main.recutOriginalSymButton.Enabled());

    // Another cut laboratory with the option Fast: the unload leaves them.
    f.t.program.grading.CutLabIndex = lab::HRD2009;
    f.t.program.app.OptFast = "1";
    // Serial 0 with grade 3 would turn button 3 off, so finding it still on shows that this unload
    // changed nothing.
    f.t.program.app.StartGiaSerial = 0;
    f.load();
    EXPECT_TRUE(main.recutGradeSymButtons[3].Enabled());

    // Without a stone the load does nothing but the unload still sets the buttons.
    f.t.program.app.OptFast = "0";
    f.t.program.input.StoneLoaded = false;
    f.load();
    // Grade 3 still stands from the earlier load, and with serial 0 it enables three buttons,
    // indexes 0 to 2. The laboratory is still HRD2009, so it is OptFast at 0 that lets the unload
    // act.
    EXPECT_TRUE(main.recutGradeSymButtons[2].Enabled());
    EXPECT_FALSE(main.recutGradeSymButtons[3].Enabled());
}

TEST(GiaSymmetryWindow, TheSampleStoneOnTheInstalledDatabasesFillsTheSymmetryRecord) {
    TempProgram t;
    for (const char* file : {"Test.txt", "GIA2006.mdb", "Class_name.mdb", "Reports.mdb"}) t.install(file);
    auto& main = t.loadedWindow();  // its load opens the reports database
    t.program.input.StoneLoaded = true;
    t.program.grading.CutLabIndex = lab::GIA;
    main.AGSLabs.setText("GIA");
    refreshGiaSymmetry(t.program);

    const auto& table = t.program.symmetry.SymDetailTable;
    EXPECT_EQ(table[22][9], "0");
    EXPECT_FALSE(table[22][4].empty());
    EXPECT_EQ(t.program.grading.panel[panelRow::SymmetryGrade], table[22][4]);
    db::Recordset rs;
    rs.open(t.program.common.ReportConnection, "Select * from GIA_Facetware_SYM");
    // Stops the test here when the report table is empty, before a field is read.
    ASSERT_FALSE(rs.isEOF());
    EXPECT_EQ(rs.field("DIAMETER_DEV_PC_3").toText(), table[0][3]);
    // The number ending a field name is not always the table's column: this _1 field matches
    // column 3, as DIAMETER_DEV_PC_3 does.
    EXPECT_EQ(rs.field("OFFSET_TABLE_CULET_PC_1").toText(), table[14][3]);
    EXPECT_EQ(rs.field("OVERALL_SYM_4").toText(), table[22][4]);
}

}  // namespace
}  // namespace facetrix
