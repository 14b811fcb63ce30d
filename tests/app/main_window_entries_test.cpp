// Every menu entry and button of the main window runs its command, and the commands
// reached through the window's own events after the start-up road do what they say:
// the rows of MULTI GRADE and RE&CUT, the range windows' double-click, the recut and
// colour entries of the menus.

#include "borderline/border_viewer.h"
#include "common/symmetry_state.h"
#include "engines/gia/gia_state.h"
#include "engines/grade_range_windows.h"
#include "export/stone_data_window.h"
#include "forms/command_button.h"
#include "forms/forms.h"
#include "forms/menu.h"
#include "graded_home.h"
#include "input/borderline_state.h"
#include "input/input_state.h"
#include "platform/fs.h"
#include "platform/xlsx_workbook.h"
#include "reports/reports_state.h"
#include "symmetry/frm_opti.h"
#include "symmetry/frm_sym_data.h"
#include "symmetry/gia_symmetry_window.h"
#include "vb/number.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

using namespace facetrix;
using facetrix::testing::AppHome;
using facetrix::testing::GradedHome;

namespace {

constexpr forms::Color kWhite = forms::rgb(255, 255, 255), kAgsWorst = forms::rgb(210, 20, 20);

// The index of an entry of a list box, -1 when it holds none.
int entryOf(const forms::ComboBox& box, const std::string& text) {
    for (int i = 0; i < box.ListCount(); ++i)
        if (box.List(i) == text) return i;
    return -1;
}

}  // namespace

// A menu entry (not a separator, not a menu of entries) answers Click; a button Click,
// or MouseDown where its command is given on the press (the preset buttons). A shown
// button without a command is disabled, but for the dust warning, which only blinks.
TEST(MainWindowEntries, EveryMenuEntryAndButtonHasAHandler) {
    // The controls that the design gives no command of their own.
    const std::map<std::string, const char*> noCommand = {
        {"Command10", "a hidden button whose click does nothing"},
        {"Command17", "\"&Verify Database\": its click does nothing"},
        {"DUST", "the blinking dust warning; a click on it does nothing"},
    };
    const std::set<std::string> enabledWithoutCommand = {"Command10", "DUST"};
    AppHome t;  // the window loads at the first look at a control's state
    auto& w = t.window();
    std::vector<std::string> without, listed;
    int entries = 0;
    for (forms::Control* control : w.Controls()) {
        bool handled = true;
        if (auto* menu = dynamic_cast<forms::Menu*>(control)) {
            if (menu->isSeparator() || !menu->entries().empty()) continue;
            handled = static_cast<bool>(menu->Click);
        } else if (auto* button = dynamic_cast<forms::CommandButton*>(control)) {
            handled = button->Click || button->MouseDown;
        } else {
            continue;
        }
        ++entries;
        if (handled) continue;
        (noCommand.count(control->fullName()) ? listed : without).push_back(control->fullName());
        if (!enabledWithoutCommand.count(control->fullName())) {
            EXPECT_FALSE(control->Enabled()) << control->fullName() << " does nothing: it is shown disabled";
        }
    }
    // The tool bar's buttons without a command are disabled too.
    for (const char* key : {"SaveDMCData", "BetterGrp"}) EXPECT_FALSE(w.ToolBar.Buttons(key).Enabled()) << key;
    EXPECT_GT(entries, 60) << "the walk found the window's menus and buttons";
    EXPECT_EQ(without, std::vector<std::string>{}) << "menu entries or buttons that run nothing";
    EXPECT_EQ(listed.size(), noCommand.size()) << "a listed control has a handler now: take it off the list";
    EXPECT_TRUE(w.ToolBar.ButtonClick) << "the tool bar's buttons";
}

// MULTI GRADE grades every laboratory pair of the shape into its own row again, with the
// grades the main window shows on the laboratory tabs, and refreshes the copies.
TEST(MainWindowEntries, MultiGradeWritesARowPerPairFromTheWindow) {
    GradedHome t("older_generation.txt");
    t.road();
    auto& w = t.window();
    {
        db::Connection con;
        con.open(t.home() / "Reports.mdb");
        con.execute("Delete from RoundCutSym");
        con.execute("Delete from Roundcutsym_1");
    }
    w.multiGradeButton.click();
    struct Row {
        const char* rid;
        const char* cut;
        const char* sym;
        std::string grade;
    };
    const Row expected[] = {{"101", "GIA", "GIA", t.tabClass(2)},
                            {"102", "AGS", "GIA", t.tabClass(0)},
                            {"103", "IGI", "IGI", t.tabClass(5)},
                            {"104", "USERLAB", "OPT.SYM", "Excellent"},
                            {"105", "AGS GOLD", "GIA", t.tabClass(1)},
                            {"106", "HRD HA", "OPT.SYM", t.tabClass(3)},
                            {"107", "HRD-2009", "IGI", t.tabClass(4)},
                            {"108", "IIDGR", "GIA", ""}};  // its grade is its row writer's matter
    const auto rows = t.reportRows("Select * from RoundCutSym order by RID");
    ASSERT_EQ(rows.size(), std::size(expected));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].at("RID"), expected[i].rid);
        EXPECT_EQ(rows[i].at("CUT_LAB"), expected[i].cut) << expected[i].rid;
        EXPECT_EQ(rows[i].at("SYM_LAB"), expected[i].sym) << expected[i].rid;
        if (!expected[i].grade.empty()) {
            EXPECT_EQ(rows[i].at("CUT_OVER"), expected[i].grade) << expected[i].rid;
        }
        EXPECT_NE(rows[i].at("sym_Over"), "") << expected[i].rid;
    }
    // The GIA symmetry pairs carry the stone's GIA symmetry grade.
    EXPECT_EQ(rows[0].at("sym_Over"), t.program.symmetry.SymDetailTable[22][4]);
    EXPECT_EQ(t.reportRow("Roundcutsym_1")["CUT_LAB"], "GIA");
    EXPECT_EQ(w.multiGradeButton.Caption(), "MULTIGRADE");
}

// RE&CUT grades the pair chosen in the window's lists into the recut table (IIDGR grades
// the stone's current values), and the shape's result table keeps its rows.
TEST(MainWindowEntries, RecutWritesTheChosenPairFromTheWindow) {
    GradedHome t("older_generation.txt");
    t.road();
    auto& w = t.window();
    const auto resultRows = t.reportRows("Select * from RoundCutSym").size();
    const int iidgr = entryOf(w.cboCutLab, "IIDGR");
    ASSERT_GE(iidgr, 0) << "the laboratory lists of the shape are loaded";
    w.TbPic[7].Click();  // the IIDGR tab, whose grade the window shows
    w.cboCutLab.userChoose(iidgr);
    w.btnRecut.click();
    const auto rows = t.reportRows("Select * from RecutRoundCutSym");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("RID"), "101");
    EXPECT_EQ(rows[0].at("CUT_LAB"), "IIDGR");
    EXPECT_EQ(rows[0].at("SYM_LAB"), w.cboSymLab.Text());
    EXPECT_NE(w.cboSymLab.Text(), "");
    EXPECT_EQ(rows[0].at("CUT_OVER"), t.tabClass(7));
    EXPECT_EQ(t.reportRow("UserData")["CUT_LAB"], "IIDGR");
    EXPECT_EQ(t.reportRows("Select * from RoundCutSym").size(), resultRows);
    EXPECT_TRUE(t.dialogs.prompts().empty()) << t.dialogs.prompts()[0];
}

// A double-click in the range window and in the girdle description window sets the
// stone's value on the running program.
TEST(MainWindowEntries, RangeAndGirdleWindowsApplyTheDoubleClickedValue) {
    GradedHome t("poor_stone.txt");
    t.road();
    auto& w = t.window();
    auto& P = t.program.input.StoneParams;

    w.TbPic[5].Click();  // IGI, whose table is not in its best band
    ASSERT_TRUE(w.SsTable.Visible());
    auto& range = t.program.forms.get<FrmTHT>(t.program);
    std::string picked;
    t.loop.script([&] {
        ASSERT_GT(range.MSF.Rows(), 1);
        range.MSF.userClickCell(1, 2);
        picked = range.MSF.Text();
        range.MSF.DblClick();
    });
    w.SsTable.Click();
    ASSERT_FALSE(picked.empty());
    EXPECT_EQ(vb::CDbl(P[stone::Table]), vb::CDbl(picked));
    EXPECT_FALSE(range.isLoaded());

    w.TbPic[2].Click();  // GIA
    auto& girdles = t.program.forms.get<FrmGrdDesc>(t.program);
    std::string narrowMax;
    t.loop.script([&] {
        // A narrow maximum the narrow girdle lies under: a picked maximum changes that value
        // alone, and one under the girdle's mean is refused.
        int row = girdles.MSF.FixedRows();
        while (row + 1 < girdles.MSF.Rows() &&
               vb::Val(girdles.MSF.TextMatrix(row, 6)) < vb::Val(P[stone::GirdleNarrow]))
            ++row;
        girdles.MSF.userClickCell(row, 6);
        narrowMax = girdles.MSF.Text();
        girdles.MSF.DblClick();
        EXPECT_TRUE(girdles.Visible()) << "the window stays open";
        girdles.closeButton.click();
    });
    w.ssGirdle.Click();
    ASSERT_FALSE(narrowMax.empty());
    EXPECT_EQ(vb::CDbl(P[stone::GirdleNarrowMax]), vb::CDbl(narrowMax));
    EXPECT_TRUE(t.dialogs.prompts().empty()) << t.dialogs.prompts()[0];
}

// "Auto Recut with Excellent Symmetry" runs the recut towards EX symmetry, as the button
// "Recut in [EX] Sym" does.
TEST(MainWindowEntries, AutoRecutWithExcellentSymmetryIsTheExRecut) {
    std::vector<std::string> byMenu, byButton;
    for (bool menu : {true, false}) {
        GradedHome t("poor_stone.txt");
        t.road();
        auto& w = t.window();
        if (menu)
            w.autoRecutExcellentSymItem.click();
        else
            w.recutGradeSymButtons[0].click();
        auto& cells = menu ? byMenu : byButton;
        for (int i = 0; i < 16; ++i) cells.push_back(w.Rct[i].Caption());
        cells.push_back(t.reportRow("YK08_AutoGrade_0")["RCT_Weight"]);
    }
    EXPECT_EQ(byMenu, byButton);
    EXPECT_NE(byMenu[0], "-") << "the EX column holds a proposal";
}

// "Disable Color" takes the class colours off the results at once and keeps them off
// through a regrade; unchecked, the colours come back.
TEST(MainWindowEntries, DisableColorTakesTheClassColoursOff) {
    GradedHome t("poor_stone.txt");
    t.road();
    auto& w = t.window();
    ASSERT_EQ(w.Pavilion.BackColor(), kAgsWorst);
    w.MnuEnableColor.click();
    EXPECT_EQ(w.Pavilion.BackColor(), forms::SystemColors::ButtonFace);
    EXPECT_EQ(w.TeBox[4].BackColor(), kWhite);
    w.TbPic[0].Click();  // a regrade
    EXPECT_EQ(w.Pavilion.BackColor(), forms::SystemColors::ButtonFace);
    w.TbPic[5].Click();  // IGI marks its fields only while colours are on
    EXPECT_EQ(w.Table.BackColor(), forms::SystemColors::ButtonFace);
    EXPECT_EQ(w.TeBox[2].BackColor(), kWhite);
    w.TbPic[2].Click();  // GIA paints the grade labels and the symmetry box besides
    EXPECT_EQ(w.FinalGrade.BackColor(), forms::SystemColors::ButtonFace);
    EXPECT_EQ(w.pat_grade.BackColor(), forms::SystemColors::ButtonFace);
    EXPECT_EQ(w.aSYM.BackColor(), kWhite);
    EXPECT_EQ(w.TeBox[11].BackColor(), kWhite);
    w.TbPic[0].Click();
    w.MnuEnableColor.click();
    EXPECT_EQ(w.Pavilion.BackColor(), kAgsWorst);
    EXPECT_EQ(w.TeBox[4].BackColor(), kAgsWorst);
    w.TbPic[2].Click();
    EXPECT_NE(w.FinalGrade.BackColor(), forms::SystemColors::ButtonFace);
    EXPECT_NE(w.pat_grade.BackColor(), forms::SystemColors::ButtonFace);
}

// The View menu's entries run the FacetWare picture command and the symmetry details of
// the chosen symmetry laboratory; the tool bar shows the optical-symmetry tool.
TEST(MainWindowEntries, TheViewMenuRunsTheFacetWareAndSymmetryCommands) {
    GradedHome t("older_generation.txt");
    t.road();
    auto& w = t.window();
    t.dialogs.clearCalls();
    w.GIAFWUTIL.click();
    w.giaFacetWareButton.click();
    ASSERT_EQ(t.dialogs.prompts().size(), 2u);
    EXPECT_EQ(t.dialogs.prompts()[0], t.dialogs.prompts()[1]);
    EXPECT_NE(t.dialogs.prompts()[0].find("GIA_FW"), std::string::npos) << t.dialogs.prompts()[0];

    w.AGSLabs.setText("GIA");
    auto& details = t.program.forms.get<FrmSymData_GIA>(t.program);
    bool shown = false;
    t.loop.script([&] {
        shown = details.Visible() && details.isModal();
        details.Unload();
    });
    w.Giasym_entry.click();
    EXPECT_TRUE(shown);

    w.AGSLabs.setText("IGI");
    auto& igi = t.program.forms.get<FrmSymData>(t.program);
    std::string caption;
    t.loop.script([&] {
        caption = igi.isModal() ? igi.Caption() : "";
        igi.Unload();
    });
    w.Giasym_entry.click();
    EXPECT_NE(w.aSYM.Text(), "-");
    EXPECT_EQ(caption, " SYMMETRY FOR  IGI =  " + w.aSYM.Text());

    auto& optical = t.program.forms.get<FrmOpti>(t.program);
    shown = false;
    t.loop.script([&] {
        shown = optical.Visible() && optical.isModal();
        optical.Unload();
    });
    for (int i = 1; i <= w.ToolBar.ButtonCount(); ++i)
        if (w.ToolBar.Buttons(i).Key() == "OptiSym") w.ToolBar.userClick(i);
    EXPECT_TRUE(shown);
    EXPECT_EQ(t.loop.scriptedSteps(), 0u);
}

// The Print menu prints as the "&PRINT" button does.
TEST(MainWindowEntries, ThePrintMenuIsThePrintButton) {
    GradedHome t("older_generation.txt");
    t.road();
    auto& w = t.window();
    int printed = 0;
    t.program.reports.afterPrintStep = [&] { ++printed; };
    t.dialogs.clearCalls();
    w.pttt.click();
    const auto byMenu = t.dialogs.prompts();
    const int printedByMenu = printed;
    t.dialogs.clearCalls();
    w.printButton.click();
    EXPECT_EQ(t.dialogs.prompts(), byMenu);
    EXPECT_EQ(printedByMenu, 1);
    EXPECT_EQ(printed, 2);
}

// "Remove BorderLine Case" on the poor stone, whose crown lies within an allowance of 3 of a
// GIA class border: its safe crown of 29 degrees lies within 3 of the next one, so no value
// the check moved takes the stone off its border lines. The stone is left as it was, under
// scanned values and without manual entry, its border verdict with it, and the grader told.
TEST(MainWindowEntries, RemoveBorderLineCaseKeepsNoStoneStillOnABorder) {
    GradedHome t("poor_stone.txt");
    t.options({{"Borderline Checking", "1"}});
    t.setSetting("SOFTWARE\\Brillora\\Settings", "LastSelLab", "2");
    t.setSetting("SOFTWARE\\Brillora\\Limits", "CROWN", "3");
    t.road();
    auto& w = t.window();
    ASSERT_TRUE(t.program.borderline.BorderSafeParams);
    const auto safe = *t.program.borderline.BorderSafeParams;
    const ParamArray before = t.program.input.StoneParams;
    const std::string caption = w.Border_line.Caption();
    ASSERT_NE(vb::Val(safe[stone::CrownAngle]), vb::Val(before[stone::CrownAngle]));
    t.dialogs.clearCalls();
    w.Remove_border.click();
    EXPECT_EQ(t.program.input.StoneParams, before);
    EXPECT_EQ(w.Manual_entry.Value(), 0);
    EXPECT_TRUE(t.program.input.ScanValuesMode);
    EXPECT_EQ(w.Border_line.Caption(), caption);
    EXPECT_TRUE(w.Remove_border.Visible());
    EXPECT_EQ(t.dialogs.prompts().size(), 1u);
}

// The DiamCalc pictures: diamCalcOriginalPicture and diamCalcRecutPicture write the original and the recut data files
// of the stone the road loaded, diamCalcRunPicture starts the DiamCalc batch file.
TEST(MainWindowEntries, TheDiamCalcPicturesWriteTheDataFilesAndStartDiamCalc) {
    GradedHome t("poor_stone.txt");
    t.road();
    auto& w = t.window();
    ASSERT_TRUE(t.exists("DMC_Original.txt"));
    for (const char* file : {"DMC_Original.txt", "DMC_Recut.txt"}) std::filesystem::remove(t.home() / file);
    w.diamCalcOriginalPicture.Click();
    const std::string original = t.read("DMC_Original.txt");
    EXPECT_NE(original.find("TableDiameter,%=" + t.program.input.StoneParams[stone::Table] + "\r\n"), std::string::npos)
        << "the stone's current values: " << original;
    EXPECT_FALSE(t.exists("DMC_Recut.txt"));
    w.diamCalcRecutPicture.Click();
    EXPECT_EQ(t.read("DMC_Recut.txt"), original);

    t.write("diamcalc_bat.sh", "echo started > diamcalc_started.txt\n");
    w.diamCalcRunPicture.Click();
    for (int i = 0; i < 200 && !t.exists("diamcalc_started.txt"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    EXPECT_TRUE(t.exists("diamcalc_started.txt")) << "the batch file ran in the program folder";
}

// A launcher whose script is not beside the program says which one is missing, as the main
// window's launchers do: the GIA symmetry window's documentation, the border viewers' help
// and the DiamCalc picture.
TEST(MainWindowEntries, ALauncherWithoutItsScriptNamesIt) {
    GradedHome t("older_generation.txt");
    t.road();
    auto& w = t.window();
    w.AGSLabs.setText("GIA");
    auto& details = t.program.forms.get<FrmSymData_GIA>(t.program);
    const std::pair<const char*, std::function<void()>> launchers[] = {
        {"Gia_sym.sh",
         [&] {
             t.loop.script([&] {
                 details.Cmd_GIA_SYM.click();
                 details.Unload();
             });
             w.Giasym_entry.click();
         }},
        {"Gia_Cut_help.sh", [&] { t.program.forms.get<FrmLimit>(t.program).helpMenu.click(); }},
        {"Gia_sym_help.sh", [&] { t.program.forms.get<frmlimit_sym>(t.program).helpMenu.click(); }},
        {"diamcalc_bat.sh", [&] { w.diamCalcRunPicture.Click(); }},
    };
    for (const auto& [script, press] : launchers) {
        t.dialogs.clearCalls();
        t.program.forms.runUserRoad(press);
        const auto prompts = t.dialogs.prompts();
        EXPECT_EQ(std::count_if(prompts.begin(), prompts.end(),
                                [&](const std::string& p) {
                                    return p.find("\"" + std::string(script) + "\" is missing") != std::string::npos;
                                }),
                  1)
            << script;
    }
}

// File > "&Vuvide Data Export..." opens the stone-data export window on the graded stone;
// Enter in its stone-id box appends the grades of the laboratories the main window's
// lists hold to the scan export and writes the stone into the export workbook.
TEST(MainWindowEntries, TheDataExportWindowExportsTheGradedStone) {
    GradedHome t("older_generation.txt");
    t.road();
    auto& w = t.window();
    const std::filesystem::path out = t.home() / "out";
    std::filesystem::create_directories(out);
    platform::writeLines(t.home() / "QMExportParam.txt", {out.string(), "", "", "0", "", "Row", "0", "0", "", "1"});
    {
        auto app = platform::xlsxSpreadsheetApp();
        std::ofstream(t.home() / "Template_GIA.xls", std::ios::binary).flush();
        auto& book = app->open(t.home() / "Template_GIA.xls");
        for (const auto& [row, col, text] :
             {std::tuple{2, 1, "Key"}, {2, 2, "Name"}, {2, 3, "Dec"}, {3, 1, "STONE_ID"}, {3, 2, "STONE_ID"}})
            book.firstSheet().setText(row, col, text);
        book.close(true);
        std::ofstream(out / "VuvideExport.xls", std::ios::binary).flush();
    }
    t.write("images.txt", "");
    const std::string scanExport = t.read("Test.txt");
    auto& window = t.program.forms.get<FrmStoneID>(t.program);
    bool shown = false;
    t.loop.script([&] {
        shown = window.Visible();
        window.txtStoneID.setText("W-7");
        window.keyDown(&window.txtStoneID, 13, 0);
    });
    w.MnuStoneDataExport.click();
    ASSERT_TRUE(shown);
    EXPECT_FALSE(window.isLoaded()) << "the data export closes the window";
    EXPECT_TRUE(t.dialogs.prompts().empty()) << t.dialogs.prompts()[0];

    const std::string text = t.read("Test.txt");
    ASSERT_EQ(text.rfind(scanExport, 0), 0u) << "the scan export is kept and appended to";
    const std::string appended = text.substr(scanExport.size());
    EXPECT_NE(appended.find("\r\nGIA_OVERALL=" + t.tabClass(2) + "\r\n"), std::string::npos)
        << "the GIA grade the window shows: " << appended;
    auto app = platform::xlsxSpreadsheetApp();
    EXPECT_EQ(app->open(out / "VuvideExport.xls").firstSheet().cell(1, 1), "W-7");
}

// The symmetry details opened from the View menu after an edit show the edited stone's
// grades, and the FacetWare symmetry record holds them, also where another program
// changed the record since the last opening.
TEST(MainWindowEntries, TheSymmetryDetailsAfterAnEditShowAndStoreTheNewGrades) {
    GradedHome t("older_generation.txt");
    t.road();
    auto& w = t.window();
    w.AGSLabs.setText("GIA");
    auto& details = t.program.forms.get<FrmSymData_GIA>(t.program);
    struct Shown {
        std::string cut, finalGrade, symmetry, overall;
    };
    const auto open = [&] {
        Shown shown;
        t.loop.script([&] {
            shown = {details.originalCutGrade.Caption(), details.recutCutGrade.Caption(), details.ASYMM.Caption(),
                     details.MSF.TextMatrix(23, 5)};
            details.Unload();
        });
        w.Giasym_entry.click();
        return shown;
    };
    const auto stored = [&](const char* column) { return t.reportRow("GIA_Facetware_SYM").at(column); };

    const Shown before = open();
    ASSERT_EQ(before.cut, w.Label_act.Caption());
    ASSERT_EQ(before.finalGrade, w.FinalGrade.Caption());
    EXPECT_EQ(stored("OVERALL_CUT"), "GIA-E");
    const std::string tableDeviation = stored("TABLE_PC_DEV_3");
    ASSERT_FALSE(tableDeviation.empty());

    typeIntoBox(w, 7, "37.5");  // a steep crown: AGS 4 Good, GIA-V
    ASSERT_NE(w.FinalGrade.Caption(), before.finalGrade);
    {
        db::Connection other;  // another program, between two of the grader's actions
        other.open(t.home() / "Reports.mdb");
        other.execute("Update GIA_Facetware_SYM set TABLE_PC_DEV_3 = 'changed', OVERALL_SYM = NULL");
    }
    const Shown after = open();
    EXPECT_EQ(after.cut, w.Label_act.Caption());
    EXPECT_EQ(after.finalGrade, w.FinalGrade.Caption());
    EXPECT_EQ(after.symmetry, before.symmetry);
    EXPECT_EQ(after.overall, before.overall);
    EXPECT_EQ(stored("OVERALL_CUT"), "GIA-V");
    EXPECT_EQ(stored("TABLE_PC_DEV_3"), tableDeviation);
    EXPECT_EQ(stored("OVERALL_SYM"), after.symmetry);
    EXPECT_EQ(t.loop.scriptedSteps(), 0u);
}
