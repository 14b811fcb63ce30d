// The keys of the main window as Qt delivers them after the start-up road of the sample
// stone: the window's commands act wherever the focus rests (no button needs to hold it),
// a letter typed into a box stays the box's, the User Information frame goes by Tab in
// its own order and stores what the keyboard chose, and the About and FacetWare windows
// close by their keys and the About window by a click.
#include "app/frmgrading.h"
#include "engines/gia/facetware_window.h"
#include "forms/text_box.h"
#include "forms/windows/report_windows.h"
#include "forms/windows/small_windows.h"
#include "input/input_state.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "reports/reports_state.h"
#include "started_program.h"
#include "vb/number.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QTest>
#include <QToolBar>
#include <QWidget>

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <string>

namespace facetrix {
namespace {

namespace fs = std::filesystem;

class MainWindowKeys : public StartedProgram {
protected:
    MainWindowKeys() {
        main().Show();
        activate(main());
    }

    frmgrading& main() { return program.forms.get<frmgrading>(program); }
    // The main window's own scrolling client area, which no control is: where the focus
    // rests right after the start.
    void focusClientArea() {
        auto* area = host.window(main())->findChild<QScrollArea*>("scroll");
        ASSERT_NE(area, nullptr);
        area->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), area);
    }
    std::map<std::string, std::string> userData() {
        db::Connection con;
        con.open(home / "Reports.mdb");
        db::Recordset rs;
        rs.open(con, "Select * from UserData");
        std::map<std::string, std::string> row;
        for (int i = 0; !rs.isEOF() && i < rs.fieldCount(); ++i)
            row[rs.fieldName(i)] = rs.field(i).isNull() ? "" : rs.field(i).toText();
        return row;
    }
};

TEST_F(MainWindowKeys, CommandKeysActWhereverTheFocusRests) {
    auto& w = main();
    struct Case {
        const char* what;
        Qt::Key key;
        std::function<bool()> ran;
    };
    const Case cases[] = {
        {"F3: the third report button", Qt::Key_F3, [&] { return w.CurrentButtonIndex == 2; }},
        {"A: the actual values", Qt::Key_A,
         [&] { return !w.ToolBar.Buttons(12).Enabled() && w.ToolBar.Buttons(13).Enabled(); }},
        {"R: the recut values", Qt::Key_R,
         [&] { return w.ToolBar.Buttons(12).Enabled() && !w.ToolBar.Buttons(13).Enabled(); }},
        {"Esc: the question before the program ends", Qt::Key_Escape,
         [&] {
             return said() == "The stone on the screen is not saved.\r\nEnd the program and delete Test.txt?\n" &&
                    w.Visible();
         }},
    };
    // Right after the start the focus rests where the window put it; then on the window's
    // client area, which no control is.
    for (bool onClientArea : {false, true}) {
        for (const Case& c : cases) {
            if (onClientArea) focusClientArea();
            dialogs.answerMsgBox(platform::MsgBoxResult::No);
            said();
            press(c.key);
            EXPECT_TRUE(c.ran()) << c.what << (onClientArea ? ", on the client area" : ", after the start");
        }
    }
    // D last: it opens the report settings window.
    focusClientArea();
    press(Qt::Key_D);
    EXPECT_TRUE(program.forms.get<frmPrinterSetting>(program).Visible());
}

TEST_F(MainWindowKeys, ALetterTypedIntoABoxStaysTheBoxs) {
    auto& w = main();
    QWidget* box = host.widget(w.TeBox[7]);
    ASSERT_NE(box, nullptr);
    box->setFocus();
    const bool actualButton = w.ToolBar.Buttons(12).Enabled();
    press(Qt::Key_A);
    press(Qt::Key_D);
    EXPECT_EQ(w.ToolBar.Buttons(12).Enabled(), actualButton) << "A switched the values";
    EXPECT_FALSE(program.forms.find<frmPrinterSetting>() && program.forms.get<frmPrinterSetting>(program).Visible());
    EXPECT_EQ(QApplication::focusWidget(), box);
}

// A letter typed into any box or list of the main window is the box's or the list's: A, D
// and P run no command there, whichever box or list holds the focus.
TEST_F(MainWindowKeys, ALetterTypedIntoAnyBoxOrListStaysThere) {
    auto& w = main();
    int typedInto = 0;
    for (forms::Control* c : w.Controls()) {
        if (!dynamic_cast<forms::TextBox*>(c) && !dynamic_cast<forms::ComboBox*>(c)) continue;
        QWidget* widget = host.widget(*c);
        if (widget == nullptr || !widget->isVisible() || !widget->isEnabled()) continue;
        auto* line = qobject_cast<QLineEdit*>(widget);
        if (auto* list = qobject_cast<QComboBox*>(widget)) line = list->lineEdit();
        if (line == nullptr || line->isReadOnly()) continue;
        SCOPED_TRACE(c->fullName());
        widget->setFocus();
        ASSERT_TRUE(widget == QApplication::focusWidget() || widget->isAncestorOf(QApplication::focusWidget()));
        const QString before = line->text();
        const bool actualButton = w.ToolBar.Buttons(12).Enabled();
        said();
        // A number box takes no letter; a text box or list takes them.
        type("ADP");
        EXPECT_EQ(w.ToolBar.Buttons(12).Enabled(), actualButton) << "A switched the values";
        EXPECT_FALSE(program.forms.find<frmPrinterSetting>() &&
                     program.forms.get<frmPrinterSetting>(program).Visible());
        EXPECT_FALSE(w.printTimer.Enabled());
        EXPECT_EQ(said(), "");
        // The box as it was, so that leaving it changes nothing.
        line->setText(before);
        ++typedInto;
    }
    EXPECT_GE(typedInto, 10);
}

// A value typed into a box is the stone's once the box is left, by Tab, by Shift+Tab or by a
// click on a laboratory tile, as Enter takes it: the box shows it, the stone and its actual
// record hold it, and the tile clicked after it keeps it.
TEST_F(MainWindowKeys, AValueLeftByTabShiftTabOrATileClickIsTaken) {
    auto& w = main();
    struct Way {
        const char* what;
        const char* typed;
        std::function<void()> leave;
    };
    const Way ways[] = {
        {"Tab", "57.5", [this] { press(Qt::Key_Tab); }},
        {"Shift+Tab", "57.8", [this] { press(Qt::Key_Backtab, Qt::ShiftModifier); }},
        {"a tile click", "58.1",
         [&] { QTest::mouseClick(host.widget(w.TbPic[1]), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3)); }},
    };
    for (const Way& way : ways) {
        QWidget* box = host.widget(w.TeBox[stone::Table]);
        ASSERT_NE(box, nullptr);
        box->setFocus();
        press(Qt::Key_A, Qt::ControlModifier);
        type(way.typed);
        way.leave();
        EXPECT_NE(QApplication::focusWidget(), box) << way.what;
        EXPECT_EQ(program.input.StoneParams[stone::Table], way.typed) << way.what;
        EXPECT_EQ(w.TeBox[stone::Table].Text(), std::string(way.typed) + " %") << way.what;
        db::Connection con;
        con.open(home / "Reports.mdb");
        db::Recordset rs;
        rs.open(con, "Select ACT_TABLE_PC from YK08_ACTUAL");
        EXPECT_EQ(rs.field(0).toText(), way.typed) << way.what;
    }
    EXPECT_EQ(said(), "");
}

// A value typed into a box and not left (no Enter, no Tab) is the stone's once a tool button
// or a menu entry is chosen, neither of which takes the focus: the focus stays in the box, and
// the stone, its actual record and the stone file saved hold the value the box shows.
TEST_F(MainWindowKeys, AValueStillInItsBoxIsTakenByAToolButtonOrAMenuEntry) {
    auto& w = main();
    auto* box = qobject_cast<QLineEdit*>(host.widget(w.TeBox[stone::Table]));
    auto* bar = qobject_cast<QToolBar*>(host.widget(w.ToolBar));
    ASSERT_NE(box, nullptr);
    ASSERT_NE(bar, nullptr);
    QAction* save = nullptr;
    for (QAction* action : bar->actions())
        if (action->toolTip() == "Export/Save Data") save = action;
    ASSERT_NE(save, nullptr);
    const fs::path saved = home / "stone.ykd";
    dialogs.answerSaveFile(saved.string());
    struct Way {
        const char* what;
        const char* typed;
        bool focusStays;
        std::function<void()> choose;
    };
    // The menu keeps the focus in the box; a click on the tool bar gives it to the window's
    // client area.
    const Way ways[] = {
        {"File > Save... (Alt+F, S)", "57.5", true,
         [&] {
             press(Qt::Key_F, Qt::AltModifier);
             press(Qt::Key_S);
         }},
        {"the tool button Export/Save Data", "57.8", false,
         [&] { QTest::mouseClick(bar->widgetForAction(save), Qt::LeftButton); }},
    };
    for (const Way& way : ways) {
        box->setFocus();
        box->selectAll();
        type(way.typed);
        ASSERT_EQ(w.TeBox[stone::Table].Text(), way.typed);
        way.choose();
        if (way.focusStays) {
            EXPECT_EQ(QApplication::focusWidget(), box) << way.what;
        }
        EXPECT_EQ(program.input.StoneParams[stone::Table], way.typed) << way.what;
        EXPECT_EQ(vb::Val(w.TeBox[stone::Table].Text()), vb::Val(way.typed)) << w.TeBox[stone::Table].Text();
        db::Connection con;
        con.open(home / "Reports.mdb");
        db::Recordset rs;
        rs.open(con, "Select ACT_TABLE_PC from YK08_ACTUAL");
        EXPECT_EQ(rs.field(0).toText(), way.typed) << way.what;
        std::ifstream in(saved);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(text.find(way.typed), std::string::npos) << way.what << ":\n" << text;
    }
    EXPECT_EQ(said(), "");
}

// While a menu is open the keys are its own: its letters choose its entries ("Save &As..."
// before the A of the actual values), and a letter that marks none of them runs no command
// of the window (U, the recut search).
TEST_F(MainWindowKeys, AnOpenMenuKeepsItsKeys) {
    auto& w = main();
    focusClientArea();
    const auto recutPanel = [&] {
        std::string shown = w.RECT_WGT.Caption();
        for (const auto& cell : w.Rct) shown += "|" + cell.Caption();
        return shown;
    };
    const std::string before = recutPanel();
    const bool actualButton = w.ToolBar.Buttons(12).Enabled();
    press(Qt::Key_F, Qt::AltModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "Alt+F opened no menu";
    press(Qt::Key_U);
    EXPECT_EQ(recutPanel(), before) << "U ran the recut search";
    EXPECT_TRUE(menu->isVisible());
    dialogs.answerSaveFile("");
    press(Qt::Key_A);
    EXPECT_EQ(said(), "You cancelled the save option\n") << "A chose Save As...";
    EXPECT_EQ(w.ToolBar.Buttons(12).Enabled(), actualButton) << "A switched the values";
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// A command that fails before its end says so in the window, with what failed, and on
// standard error: File > Save DMC Data (Alt+F, D) with a folder in the DiamCalc file's place
// names the file it could not write, and its step stops there.
TEST_F(MainWindowKeys, ACommandThatFailsSaysSoInTheWindow) {
    const fs::path dmc = home / "DMC_Recut.txt";
    fs::remove(dmc);
    fs::create_directory(dmc);
    focusClientArea();
    said();
    ::testing::internal::CaptureStderr();
    press(Qt::Key_F, Qt::AltModifier);
    press(Qt::Key_D);
    const std::string standardError = ::testing::internal::GetCapturedStderr();
    const std::string told = said();
    EXPECT_NE(told.find("The DiamCalc file " + dmc.string() + " was not written"), std::string::npos) << told;
    EXPECT_NE(told.find("The step stopped at an error before its end: "), std::string::npos) << told;
    EXPECT_NE(standardError.find(dmc.string()), std::string::npos) << standardError;
    EXPECT_TRUE(fs::is_directory(dmc));
}

// A file the grader names that cannot be written (File > Export DMC Data, Alt+F and M, into a
// folder that does not exist) is refused by name alone: no step fails, nothing is written.
TEST_F(MainWindowKeys, AFileThatCannotBeWrittenIsRefusedByNameAlone) {
    focusClientArea();
    const fs::path gone = home / "no such folder";
    const std::string target = (gone / "dmc.txt").string();
    dialogs.answerSaveFile(target);
    said();
    ::testing::internal::CaptureStderr();
    press(Qt::Key_F, Qt::AltModifier);
    press(Qt::Key_M);
    const std::string standardError = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(said(), "The file " + target + " was not written: the folder \"" + gone.string() +
                          "\" does not exist. \"Export DMC Data\" wrote nothing.\n");
    EXPECT_EQ(standardError.find("Run-time error"), std::string::npos) << standardError;
    EXPECT_FALSE(fs::exists(gone));
}

// The frame opened by the back quote, then the keyboard alone: each Tab goes to the next
// field of the frame, down the left column and then the right one, and leaving the
// Symmetry list stores every field, hides the frame and shows the default report again.
TEST_F(MainWindowKeys, TheUserInformationFrameGoesByTabAndStoresWhatTheKeyboardChose) {
    auto& w = main();
    focusClientArea();
    press(Qt::Key_QuoteLeft);
    ASSERT_TRUE(w.frmUserData.Visible());
    ASSERT_EQ(QApplication::focusWidget(), host.widget(w.UserBox[0]));
    const std::string firstPolish = w.UserComboOpt[3].List(0), firstColor = w.UserComboOpt[1].List(0),
                      firstClarity = w.UserComboOpt[2].List(0);
    ASSERT_FALSE(firstPolish.empty());
    struct Field {
        forms::Control* control;
        std::function<void()> enter;
    };
    const auto typed = [&](const char* text) { return [this, text] { type(text); }; };
    const auto down = [this] { press(Qt::Key_Down); };
    const Field fields[] = {
        {&w.UserBox[0], typed("LOT7")}, {&w.UserBox[1], typed("KAP7")},  {&w.UserComboOpt[0], typed("OP7")},
        {&w.UserBox[3], typed("MAC7")}, {&w.UserBox[4], typed("COMP7")}, {&w.UserComboOpt[1], down},
        {&w.UserComboOpt[2], down},     {&w.UserBox[5], typed("1.23")},  {&w.UserComboOpt[3], down},
        {&w.UserComboOpt[4], down},
    };
    for (const Field& f : fields) {
        QWidget* widget = host.widget(*f.control);
        ASSERT_TRUE(QApplication::focusWidget() == widget || widget->isAncestorOf(QApplication::focusWidget()))
            << f.control->fullName() << " has no focus";
        f.enter();
        if (f.control != &w.UserComboOpt[4]) press(Qt::Key_Tab);
    }
    EXPECT_TRUE(w.frmUserData.Visible());
    press(Qt::Key_Return);
    EXPECT_FALSE(w.frmUserData.Visible());
    const auto row = userData();
    const std::map<std::string, std::string> expected = {
        {"LOT", "LOT7"},         {"KAPAN", "KAP7"},     {"OPERATOR", "OP7"},       {"MACHINE", "MAC7"},
        {"COMPANY", "COMP7"},    {"COLOR", firstColor}, {"CLARITY", firstClarity}, {"RWGHT", "1.23"},
        {"POLISH", firstPolish}, {"SYM1", firstPolish}};
    for (const auto& [column, value] : expected) EXPECT_EQ(row.at(column), value) << column;
    EXPECT_EQ(w.cboReportName.Text().find("7"), std::string::npos) << "typed into the report list";
    EXPECT_EQ(fs::path(program.reports.ReportFilePath).filename().string(), program.reports.DefaultReportName);
}

// The frame opened by the back quote and closed with the "User Data" button, twice: what
// was typed is stored and shown again, the key commands act at once, and L and "&Refresh
// Reports" show the report again, the frame left closed and no script asked for.
TEST_F(MainWindowKeys, TheUserDataButtonStoresTheFrameAndGivesTheKeysBack) {
    auto& w = main();
    const int16_t shownButton = w.CurrentButtonIndex;
    // Pressed from the Lot ID box, and from the Symmetry box, whose loss of the focus to the
    // button is the frame's own way out.
    for (const char* lot : {"LOT8", "LOT9"}) {
        SCOPED_TRACE(lot);
        focusClientArea();
        press(Qt::Key_QuoteLeft);
        ASSERT_TRUE(w.frmUserData.Visible());
        ASSERT_EQ(QApplication::focusWidget(), host.widget(w.UserBox[0]));
        type(lot);
        if (std::string(lot) == "LOT9") {
            for (int i = 0; i < 9; ++i) press(Qt::Key_Tab);
            QWidget* symmetry = host.widget(w.UserComboOpt[4]);
            ASSERT_TRUE(symmetry == QApplication::focusWidget() || symmetry->isAncestorOf(QApplication::focusWidget()));
        }
        said();
        QTest::mouseClick(host.widget(w.cmdsd[12]), Qt::LeftButton);
        EXPECT_FALSE(w.frmUserData.Visible());
        EXPECT_FALSE(w.UserDataOpen);
        EXPECT_EQ(userData().at("LOT"), lot);

        focusClientArea();
        press(Qt::Key_R);
        EXPECT_TRUE(w.ToolBar.Buttons(12).Enabled() && !w.ToolBar.Buttons(13).Enabled()) << "R did nothing";
        press(Qt::Key_A);
        EXPECT_TRUE(!w.ToolBar.Buttons(12).Enabled() && w.ToolBar.Buttons(13).Enabled()) << "A did nothing";
        press(Qt::Key_L);
        EXPECT_FALSE(w.frmUserData.Visible()) << "L opened the frame";
        QTest::mouseClick(host.widget(w.refreshReportsButton), Qt::LeftButton);
        EXPECT_FALSE(w.frmUserData.Visible()) << "Refresh Reports opened the frame";
        EXPECT_EQ(w.CurrentButtonIndex, shownButton);
        EXPECT_EQ(fs::path(program.reports.ReportFilePath).filename().string(), program.reports.DefaultReportName);
        const std::string told = said();
        EXPECT_EQ(told.find("QR_code"), std::string::npos) << told;
    }
    // Opened again, the frame shows what was stored.
    focusClientArea();
    press(Qt::Key_QuoteLeft);
    ASSERT_TRUE(w.frmUserData.Visible());
    EXPECT_EQ(w.UserBox[0].Text(), "LOT9");
}

// Chosen by a click, Down, Return and Tab, the symmetry is stored as well.
TEST_F(MainWindowKeys, ASymmetryChosenByClickAndKeysIsStored) {
    auto& w = main();
    focusClientArea();
    press(Qt::Key_QuoteLeft);
    ASSERT_TRUE(w.frmUserData.Visible());
    QWidget* symmetry = host.widget(w.UserComboOpt[4]);
    QTest::mouseClick(symmetry, Qt::LeftButton, Qt::NoModifier, QPoint(10, symmetry->height() / 2));
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    if (QApplication::focusWidget()) press(Qt::Key_Tab);
    EXPECT_FALSE(w.frmUserData.Visible());
    EXPECT_EQ(userData().at("SYM1"), w.UserComboOpt[4].List(0));
}

TEST_F(MainWindowKeys, TheAboutWindowClosesOnEscEnterAndAClick) {
    struct Case {
        const char* what;
        std::function<void(FrmAbout&)> act;
    };
    const Case cases[] = {
        {"Esc", [this](FrmAbout&) { press(Qt::Key_Escape); }},
        {"Enter", [this](FrmAbout&) { press(Qt::Key_Return); }},
        {"a click on the window",
         [this](FrmAbout& about) {
             QWidget* client = host.window(about)->findChild<QWidget*>("client");
             ASSERT_NE(client, nullptr);
             QTest::mouseClick(client, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
         }},
        {"a click on its text",
         [this](FrmAbout& about) { QTest::mouseClick(host.widget(about.Product), Qt::LeftButton); }},
    };
    for (const Case& c : cases) {
        auto& about = program.forms.get<FrmAbout>(program);
        about.Show();
        activate(about);
        c.act(about);
        EXPECT_FALSE(about.Visible()) << c.what;
        if (about.Visible()) about.Unload();
    }
}

TEST_F(MainWindowKeys, TheFacetWareWindowClosesOnEsc) {
    for (bool onButton : {true, false}) {
        auto& fct = program.forms.get<FrmGiaFCT>(program);
        fct.Show();
        activate(fct);
        if (onButton)
            host.widget(fct.BtnPrn)->setFocus();
        else
            host.window(fct)->findChild<QScrollArea*>("scroll")->setFocus();
        press(Qt::Key_Escape);
        EXPECT_FALSE(fct.Visible()) << (onButton ? "focus on PRINT" : "focus on the client area");
        if (fct.Visible()) fct.Unload();
    }
}

}  // namespace
}  // namespace facetrix
