/*
 * Drives the report settings window inside a temporary application home and checks where its
 * values end up. A test exports a stone, opens the window through SettingsHome, edits the controls
 * and clicks save. It then compares the setting rows in Reports.mdb, the lines of
 * YKExportParam.txt and the state of the running program and main window. The export comes before
 * the window opens, because the opening picks the shape from it. The last test leaves the window
 * out and calls the store functions directly.
 */
#include "reports/report_settings.h"

#include "app/app_home.h"
#include "app/startup_road.h"
#include "common/app_state.h"
#include "forms/forms.h"
#include "forms/windows/report_windows.h"
#include "input/input_state.h"
#include "platform/db/recordset.h"

#include <gtest/gtest.h>

using namespace facetrix;
using facetrix::testing::AppHome;

namespace {

struct SettingsHome : AppHome {
    SettingsHome() {
        install("Class.mdb");
        // The five names probe the match by shape: Oval takes Oval_Full.rpt and OvalX.rpt, but
        // neither the Oval-Semi file, which has a key of its own, nor oval_lower.rpt, whose case
        // differs. The lists are compared by name alone, so one byte of content is enough.
        write("Report/Oval_Full.rpt", "x");
        write("Report/Oval-Semi_Full.rpt", "x");
        write("Report/OvalX.rpt", "x");
        write("Report/oval_lower.rpt", "x");
        write("Report/Brilliant_Full.rpt", "x");
    }
    // Gets the form from the program's own collection and shows it, so a second call after Exit
    // opens the window again on what was saved.
    frmPrinterSetting& settings() {
        auto& s = program.forms.get<frmPrinterSetting>(program);
        s.Show();
        return s;
    }
    std::vector<std::string> listOf(forms::ComboBox& box) {
        std::vector<std::string> items;
        for (int i = 0; i < box.ListCount(); ++i) items.push_back(box.List(i));
        return items;
    }
    std::string optionsText() const { return read("YKExportParam.txt"); }
};

}  // namespace

TEST(ReportSettingsWindow, OpensOnTheStoneShapeWithItsFilesAndTheWholeFolder) {
    SettingsHome t;
    t.exportWith({{"CUTTING_TYPE", "Oval"}, {"STONE_ID", "A1"}});
    auto& s = t.settings();
    EXPECT_EQ(s.Caption(), "Report Setting");
    EXPECT_EQ(s.cboCutting.ListCount(), 36);
    EXPECT_EQ(s.cboCutting.Text(), "Oval");
    EXPECT_FALSE(s.loadingLabel.Visible());
    // The shape's own files, then every file of the folder.
    const std::vector<std::string> expected = {"OvalX.rpt", "Oval_Full.rpt", "Brilliant_Full.rpt", "Oval-Semi_Full.rpt",
                                               "OvalX.rpt", "Oval_Full.rpt", "oval_lower.rpt"};
    // Both parts are in byte order: '-' sorts before 'X', 'X' before '_', and lower case after
    // upper. The shape's two files therefore appear twice, which makes seven entries.
    EXPECT_EQ(t.listOf(s.cboReportName[3]), expected);
    // A change of shape refills the lists: box 0 now holds the single Oval-Semi file.
    s.cboCutting.setText("Oval-Semi");
    EXPECT_EQ(t.listOf(s.cboReportName[0]), std::vector<std::string>{"Oval-Semi_Full.rpt"});
    EXPECT_EQ(t.listOf(s.cboZoom[11]).size(), 8u);
}

TEST(ReportSettingsWindow, PicksTheShapeWhateverItsCaseAndPolishForAnUnknownOne) {
    struct Case {
        const char* cutting;
        const char* entry;
    };
    // Each case gets a new home, so the shape is picked by a first opening and not left over from
    // the case before.
    for (const Case c : {Case{"OVAL", "Oval"}, Case{"Blob", "Polish"}}) {
        SettingsHome t;
        t.exportWith({{"CUTTING_TYPE", c.cutting}});
        EXPECT_EQ(t.settings().cboCutting.Text(), c.entry) << c.cutting;
    }
    SettingsHome semi;
    semi.exportWith({{"CUTTING_TYPE", "Oval"}});
    // The exported shape stays "Oval"; the flag alone turns the pick to the semi entry, and it
    // must be set before the window opens.
    semi.program.input.SemiPolishedFlag = 1;
    EXPECT_EQ(semi.settings().cboCutting.Text(), "Oval-Semi");
}

TEST(ReportSettingsWindow, SaveAndReloadRoundTrip) {
    SettingsHome t;
    t.exportWith({{"CUTTING_TYPE", "Brilliant"}});
    t.write("YKExportParam.txt",
            "[NumericalParameters]\r\nAutoID=0\r\n0002=Graph Two\r\nExCutSym=1\r\nborderline checking=0\r\n"
            "[Other]\r\nKeep=me\r\n");
    // Reads the file just written into the program's state, as start-up does; the window opened
    // next shows its options from there.
    SetR7ProcessStatus::readOptions(t.program);
    {
        auto& s = t.settings();
        s.cboReportName[0].setText("Brilliant_Full.rpt");
        s.cboReportName[11].setText("");
        s.cboZoom[0].setText("75");
        s.CboDirect[2].setText("Yes");
        s.CboDirectPrint[2].setText("Yes");
        s.cboCutLab.setText("GIA");
        s.cboSymLab.setText("GIA");
        for (int box : {1, 3, 4, 5, 6, 9}) s.chkopt[box].setValue(1);
        s.starLimitBox.setText("");
        s.saveButton[8].click();
        s.cmdExit.click();
        EXPECT_FALSE(s.isLoaded());
    }
    // The table: twelve rows, the shape-wide columns in each.
    db::Connection c;
    // The test reads through a connection of its own, so it sees what was committed to the file
    // and not what the window still holds.
    c.open(t.home() / "Reports.mdb");
    const auto rows = loadSettingRows(c, "Brilliant");
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows[0].ReportName, "Brilliant_Full.rpt");
    EXPECT_EQ(rows[0].RZoom, "75");
    EXPECT_EQ(rows[2].RDef, "Yes");
    EXPECT_EQ(rows[2].RDirect, "Yes");
    // Rows come back in FID order, counted from 1: box 11 is row 12. Its emptied report name is
    // stored as a blank, not as a missing row.
    EXPECT_EQ(rows[11].FID, 12);
    EXPECT_EQ(rows[11].ReportName, "");
    for (const auto& r : rows) {
        EXPECT_EQ(r.RUserData, 1);
        EXPECT_EQ(r.ExitPrint, 1);
        EXPECT_EQ(r.CutLab, "GIA");
    }
    // Options: the nineteen lines whole, in their order (Exit wrote last); the lines and
    // sections the file held besides them are gone. The shipped rows of the shape showed
    // the options as start-up read them.
    EXPECT_EQ(t.optionsText(),
              "[NumericalParameters]\r\nAutoID=1\r\nExCutSym=1\r\nAutoRecut=0\r\nAutoRecut_Polish=0\r\n"
              "AutoRemove_Border=0\r\nPrint Dialogue=1\r\nExtensive BorderLine Checking=0\r\nBorderLine Checking=1\r\n"
              "Fast=0\r\nDouble=2\r\nLab=0\r\nInt=0\r\nStr=\r\nUpr=0\r\nStn=0\r\nLmt=0\r\nTable Border=0\r\n"
              "Semi=0\r\n");
    // Saving also updates the running program: the file read earlier held AutoID=0 and no Double
    // line.
    EXPECT_EQ(t.program.app.OptDouble, 2);
    EXPECT_EQ(t.program.app.OptAutoID, "1");
    // The main window took the laboratories and the F1 report's list text.
    EXPECT_EQ(t.window().cboCutLab.Text(), "GIA");
    // The main window's list shows the name without its shape: "Brilliant_Full.rpt" becomes
    // "Full.rpt".
    EXPECT_EQ(t.window().cboReportName.Text(), "Full.rpt");
    EXPECT_TRUE(t.window().frmUserData.Visible());

    // Opened again: the saved rows and boxes come back.
    auto& again = t.settings();
    EXPECT_EQ(again.cboReportName[0].Text(), "Brilliant_Full.rpt");
    EXPECT_EQ(again.cboZoom[0].Text(), "75");
    EXPECT_EQ(again.CboDirect[2].Text(), "Yes");
    EXPECT_EQ(again.chkopt[4].Value(), 1);
    EXPECT_EQ(again.chkopt[9].Value(), 1);
    EXPECT_EQ(again.cboSymLab.Text(), "GIA");
}

TEST(ReportSettingsWindow, SavingOneKeyLeavesItsSemiKeyAlone) {
    SettingsHome t;
    t.exportWith({{"CUTTING_TYPE", "Oval"}});
    auto& s = t.settings();
    s.cboCutting.setText("Oval-Semi");
    s.cboReportName[0].setText("Oval-Semi_Full.rpt");
    s.saveButton[8].click();
    // Oval is saved second on purpose: a replace that matched keys by their beginning would delete
    // the Oval-Semi rows here, and a load that did so would return 24 rows instead of 12.
    s.cboCutting.setText("Oval");
    s.cboReportName[0].setText("Oval_Full.rpt");
    s.saveButton[8].click();
    s.cboCutting.setText("Oval-Semi");
    EXPECT_EQ(s.cboReportName[0].Text(), "Oval-Semi_Full.rpt");
    EXPECT_EQ(loadSettingRows(s.SettingsConnection, "Oval").size(), 12u);
    EXPECT_EQ(loadSettingRows(s.SettingsConnection, "Oval-Semi").size(), 12u);
}

TEST(ReportSettingsWindow, SaveWithoutShapeAsksForOneAndStillWritesTheOptions) {
    SettingsHome t;
    t.exportWith({{"CUTTING_TYPE", "Oval"}});
    // With the old file gone, the option lines found below can only come from this save.
    std::filesystem::remove(t.home() / "YKExportParam.txt");
    auto& s = t.settings();
    s.cboCutting.setText("");
    s.saveButton[8].click();
    ASSERT_FALSE(t.dialogs.messages().empty());
    EXPECT_EQ(t.dialogs.messages().back().prompt, "Please Select Shape");
    // The search is case-sensitive: save writes "Borderline", while the file Exit leaves in the
    // round-trip test has "BorderLine".
    EXPECT_NE(t.optionsText().find("Extensive Borderline Checking=0\r\nBorderline Checking=0\r\n"), std::string::npos);
    EXPECT_TRUE(loadSettingRows(s.SettingsConnection, "").empty());
}

TEST(ReportSettingsWindow, DefaultViewKeepsOneYes) {
    SettingsHome t;
    t.exportWith({{"CUTTING_TYPE", "Oval"}});
    auto& s = t.settings();
    s.CboDirect[0].setText("Yes");
    s.CboDirect[2].setListIndex(0);  // "Yes" chosen from row 3's list
    EXPECT_EQ(s.CboDirect[0].Text(), "No");
    EXPECT_EQ(s.CboDirect[2].Text(), "Yes");
    int key = 40;
    // The key clears the row's own "Yes" as well, so twelve times "No" is a valid state: the rule
    // is at most one "Yes".
    s.CboDirect[2].KeyDown(key, 0);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(s.CboDirect[i].Text(), "No") << i;
}

TEST(ReportSettingsStore, AFailedReplaceKeepsTheOldRows) {
    AppHome t;
    db::Connection c;
    c.open(t.home() / "Reports.mdb");
    ReportSettingRow row;
    row.Shape = "Pear";
    row.FID = 1;
    row.ReportName = "Pear_Full.rpt";
    replaceSettingRows(c, "Pear", {row});
    // The trigger lets FID 1 in and refuses FID 2, so the replacement fails halfway. ABORT undoes
    // only the refused insert; taking back the earlier steps is left to replaceSettingRows.
    c.execute(
        "CREATE TRIGGER refuse BEFORE INSERT ON NewReportSetting WHEN NEW.FID = 2 BEGIN SELECT RAISE(ABORT, 'no'); "
        "END");
    ReportSettingRow second = row;
    second.FID = 2;
    EXPECT_ANY_THROW(replaceSettingRows(c, "Pear", {row, second}));
    const auto rows = loadSettingRows(c, "Pear");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].ReportName, "Pear_Full.rpt");
}
