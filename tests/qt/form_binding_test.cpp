// A small window shown through the Qt binder on the offscreen platform: the user's
// typing and clicks reach the window's handlers, the program's writes reach the widgets,
// a modal window runs a nested loop, and a screenshot shows that the window renders.
#include "app/frmgrading.h"
#include "forms/controls.h"
#include "forms/forms.h"
#include "platform/fs.h"
#include "program.h"
#include "qt/offscreen.h"
#include "qt/qt_dialogs.h"
#include "qt/qt_event_loop.h"
#include "qt/qt_window_host.h"
#include "support/main_window_load.h"
#include "support/temp_folder.h"

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <tuple>
#include <vector>

using namespace facetrix;
using namespace facetrix::forms;

namespace {

class GradeForm : public Form {
public:
    Label lblStatus{*this, "lblStatus"};
    TextBox txtTable{*this, "txtTable"};
    CommandButton cmdGrade{*this, "cmdGrade"};
    CheckBox chkLock{*this, "chkLock"};
    Grid MSF{*this, "MSF"};

    std::string handlerSaw;
    int changes = 0;

    GradeForm() : Form("frmGrade") {
        setCaption("Grading");
        Move(0, 0, 6000, 4200);
        setStartUpPosition(StartUpPosition::Manual);
        lblStatus.Move(120, 120, 4000, 300);
        lblStatus.setCaption("Loading..................");
        txtTable.Move(120, 540, 1500, 315);
        cmdGrade.Move(1800, 540, 1500, 375);
        cmdGrade.setCaption("&Grade");
        chkLock.Move(3500, 540, 1500, 315);
        chkLock.setCaption("Lock");
        MSF.Move(120, 1080, 5400, 2400);
        txtTable.Change = [this] { ++changes; };
        cmdGrade.Click = [this] {
            handlerSaw = txtTable.Text();
            lblStatus.setCaption("Table " + txtTable.Text() + " graded");
            MSF.setTextMatrix(1, 1, txtTable.Text());
            MSF.setTextMatrix(1, 2, "EX");
            MSF.setRow(1);
            MSF.setCol(2);
            MSF.setCellBackColor(rgb(144, 238, 144));
            MSF.setCellFontBold(true);
        };
    }
    void Form_Load() override {
        MSF.setFormatString("PARAMETERS|^VALUE|^GRADE");
        MSF.setRows(3);
        MSF.setColWidth(0, 2000);
        MSF.setColWidth(1, 1400);
        MSF.setColWidth(2, 1400);
        MSF.setTextMatrix(1, 0, "Table %");
        MSF.setTextMatrix(2, 0, "Crown angle");
    }
};

class AskForm : public Form {
public:
    CommandButton cmdOK{*this, "cmdOK"};
    AskForm() : Form("frmAsk") {
        Move(0, 0, 3000, 1500);
        cmdOK.Move(600, 300, 1500, 375);
        cmdOK.setCaption("&OK");
        cmdOK.Click = [this] { Hide(); };
    }
};

class QtBinding : public ::testing::Test {
protected:
    QtBinding() { forms.setHost(&host); }
    ~QtBinding() override { forms.setHost(nullptr); }

    template <typename W>
    W* widgetOf(const Control& control) {
        return qobject_cast<W*>(host.widget(control));
    }

    qt::QtEventLoop loop;
    qt::QtWindowHost host;
    Forms forms{loop};
};

TEST_F(QtBinding, UserAndProgramMeetThroughTheWidgets) {
    auto& f = forms.get<GradeForm>();
    f.Show();
    QWidget* window = host.window(f);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_EQ(window->windowTitle(), "Grading");
    EXPECT_EQ(window->width(), 400) << "6000 twips at 15 twips a pixel";

    auto* box = widgetOf<QLineEdit>(f.txtTable);
    auto* button = widgetOf<QPushButton>(f.cmdGrade);
    auto* label = widgetOf<QLabel>(f.lblStatus);
    auto* grid = widgetOf<QTableWidget>(f.MSF);
    ASSERT_TRUE(box && button && label && grid);
    EXPECT_EQ(box->geometry(), QRect(8, 36, 100, 21));
    QApplication::processEvents();
    EXPECT_EQ(grid->item(0, 1)->text(), "VALUE");
    EXPECT_EQ(grid->item(2, 0)->text(), "Crown angle");

    QTest::keyClicks(box, "57.5");
    EXPECT_EQ(f.txtTable.Text(), "57.5");
    EXPECT_EQ(f.changes, 4) << "Change for every typed character";
    EXPECT_EQ(f.txtTable.SelStart(), 4);

    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(f.handlerSaw, "57.5");
    EXPECT_EQ(label->text(), "Table 57.5 graded");
    QApplication::processEvents();
    EXPECT_EQ(grid->item(1, 1)->text(), "57.5");
    EXPECT_TRUE(grid->item(1, 2)->font().bold());
    EXPECT_EQ(grid->item(1, 2)->background().color(), QColor(144, 238, 144));

    // The program writes; the widgets follow.
    f.txtTable.setText("60");
    f.cmdGrade.setEnabled(false);
    f.chkLock.setValue(1);
    EXPECT_EQ(box->text(), "60");
    EXPECT_FALSE(button->isEnabled());
    // It looks disabled: its text is greyed, not the colour it is given.
    EXPECT_NE(button->palette().color(QPalette::Disabled, QPalette::ButtonText),
              button->palette().color(QPalette::Active, QPalette::ButtonText));
    EXPECT_TRUE(widgetOf<QCheckBox>(f.chkLock)->isChecked());

    // A click on a grid cell makes it the current cell.
    const QRect cell = grid->visualItemRect(grid->item(2, 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(f.MSF.Row(), 2);
    EXPECT_EQ(f.MSF.Col(), 1);

    const TempFolder temp;
    const auto shot = temp.path() / "facetrix-qt-form.png";
    ASSERT_TRUE(window->grab().save(QString::fromStdString(shot.string())));
    const QImage image(QString::fromStdString(shot.string()));
    EXPECT_EQ(image.width(), 400);
    std::cout << "screenshot: " << shot.string() << "\n";

    EXPECT_TRUE(f.userClose());
    EXPECT_EQ(host.window(f), nullptr) << "the unloaded window's widgets are gone";
}

TEST_F(QtBinding, ModalWindowRunsANestedLoop) {
    auto& ask = forms.get<AskForm>();
    bool answered = false;
    QTimer::singleShot(0, [&] {
        QWidget* w = host.window(ask);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isModal());
        QTest::mouseClick(widgetOf<QPushButton>(ask.cmdOK), Qt::LeftButton);
        answered = true;
    });
    ask.Show(ShowMode::Modal);
    EXPECT_TRUE(answered);
    EXPECT_FALSE(ask.Visible());
}

TEST_F(QtBinding, KeysReachTheWindowFirstAndTheBoxOnce) {
    struct PreviewForm : Form {
        TextBox txt{*this, "txt"};
        CommandButton cmd{*this, "cmd"};
        std::vector<std::string> keys;
        PreviewForm() : Form("frmPreview") {
            setKeyPreview(true);
            txt.Move(120, 120, 1500, 315);
            cmd.Move(120, 600, 1500, 375);
            txt.KeyDown = [this](int& key, int) { keys.push_back("txt " + std::to_string(key)); };
        }
        void Form_KeyDown(int& key, int shift) override {
            keys.push_back("form " + std::to_string(key));
            if (shift == ShiftMask::Ctrl) key = 0;
        }
    };
    auto& f = forms.get<PreviewForm>();
    f.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host.window(f)));
    f.txt.SetFocus();
    QTest::keyClick(host.widget(f.txt), Qt::Key_A);
    QTest::keyClick(host.widget(f.txt), Qt::Key_F1, Qt::ControlModifier);
    f.cmd.SetFocus();
    QTest::keyClick(host.widget(f.cmd), Qt::Key_B);  // the button passes the letter on to the window
    // Ctrl itself goes down first (17), as the platform reports it.
    EXPECT_EQ(f.keys, (std::vector<std::string>{"form 65", "txt 65", "form 17", "form 112", "form 66"}));
    EXPECT_EQ(f.txt.Text(), "a");
}

// Esc is a key the box does not use, so Qt passes it on to the window; when the window's
// handler took the focus from the box meanwhile (as a question it asks does), the window
// must not hand the same key to the form a second time.
TEST_F(QtBinding, AKeyTheBoxPassesOnReachesTheFormOnceWhenItsHandlerMovesTheFocus) {
    struct EscForm : Form {
        TextBox txt{*this, "txt"};
        std::function<void()> onEsc;
        int escapes = 0;
        EscForm() : Form("frmEsc") {
            setKeyPreview(true);
            txt.Move(120, 120, 1500, 315);
        }
        void Form_KeyDown(int& key, int) override {
            if (key != 27) return;
            ++escapes;
            onEsc();
        }
    };
    auto& f = forms.get<EscForm>();
    f.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host.window(f)));
    f.txt.SetFocus();
    QWidget* box = host.widget(f.txt);
    f.onEsc = [box] { box->clearFocus(); };
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_EQ(f.escapes, 1);
    // Esc pressed on the window itself, no control focused, still reaches the form.
    QTest::keyClick(host.window(f), Qt::Key_Escape);
    EXPECT_EQ(f.escapes, 2);
}

// A window that closes on Esc pressed in its box is gone before Qt passes the key on to
// it; the key handed on ends there. The next Esc (built by the test at the same place and
// time as the first), on the window shown again with no control focused, still closes it.
TEST_F(QtBinding, AKeyThatClosedTheWindowLeavesTheNextOneToIt) {
    struct ClosingForm : Form {
        TextBox txt{*this, "txt"};
        ClosingForm() : Form("frmClosing") {
            setKeyPreview(true);
            txt.Move(120, 120, 1500, 315);
        }
        void Form_KeyDown(int& key, int) override {
            if (key == 27) Unload();
        }
    };
    auto& f = forms.get<ClosingForm>();
    f.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host.window(f)));
    f.txt.SetFocus();
    QTest::keyClick(host.widget(f.txt), Qt::Key_Escape);
    ASSERT_FALSE(f.isLoaded());
    f.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host.window(f)));
    QTest::keyClick(host.window(f), Qt::Key_Escape);
    EXPECT_FALSE(f.isLoaded());
}

// Alt with a letter that a menu of the bar and a button of the same window both mark goes
// to the menu, as the window system's menus take it: "&File" opens its menu and "&Print",
// a menu without entries, runs at once; the buttons "GIA &FW" and "&PRINT" keep their
// letters drawn, and a button whose letter no menu takes still runs by Alt.
TEST_F(QtBinding, AltWithAMenusLetterGoesToTheMenuNotToAButtonSharingIt) {
    struct MenuForm : Form {
        Menu file{*this, "MnuFile"};
        Menu open{*this, file, "MnuOpen"};
        Menu print{*this, "pttt"};
        CommandButton fw{*this, "Command15"}, prn{*this, "Command2"}, grade{*this, "Command9"};
        int printed = 0, fwPressed = 0, prnPressed = 0, graded = 0;
        MenuForm() : Form("frmMenus") {
            Move(0, 0, 6000, 3000);
            setStartUpPosition(StartUpPosition::Manual);
            file.setCaption("&File");
            open.setCaption("&Open...");
            print.setCaption("&Print");
            print.Click = [this] { ++printed; };
            const std::tuple<CommandButton*, const char*, int*> buttons[] = {
                {&fw, "GIA &FW", &fwPressed}, {&prn, "&PRINT", &prnPressed}, {&grade, "MULTI &GRADE", &graded}};
            int left = 120;
            for (const auto& [button, caption, count] : buttons) {
                button->setCaption(caption);
                button->Move(left, 600, 1500, 375);
                button->Click = [count = count] { ++*count; };
                left += 1800;
            }
        }
    };
    auto& f = forms.get<MenuForm>();
    f.Show();
    QWidget* window = host.window(f);
    ASSERT_NE(window, nullptr);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    auto* bar = window->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);

    QTest::keyClick(window->windowHandle(), Qt::Key_F, Qt::AltModifier);
    ASSERT_NE(bar->activeAction(), nullptr) << "Alt+F opened no menu";
    EXPECT_EQ(bar->activeAction()->text(), "&File");
    ASSERT_NE(bar->activeAction()->menu(), nullptr);
    EXPECT_TRUE(bar->activeAction()->menu()->isVisible());
    bar->activeAction()->menu()->close();

    QTest::keyClick(window->windowHandle(), Qt::Key_P, Qt::AltModifier);
    QTest::keyClick(window->windowHandle(), Qt::Key_G, Qt::AltModifier);
    QTest::qWait(250);  // a button pressed by its letter is released after 100 ms
    EXPECT_EQ(f.printed, 1);
    EXPECT_EQ(f.fwPressed + f.prnPressed, 0);
    EXPECT_EQ(f.graded, 1);
    EXPECT_EQ(widgetOf<QPushButton>(f.prn)->text(), "&PRINT");
}

// A road that switches a tool button off and on again, or only changes its state, keeps the
// bar's tool buttons (the state is set on them); a new caption makes the bar again.
TEST_F(QtBinding, TheToolBarIsKeptWhenOnlyAButtonsStateChanged) {
    struct BarForm : Form {
        Toolbar bar{*this, "bar"};
        CommandButton cmd{*this, "cmd"};
        BarForm() : Form("frmBar") {
            Move(0, 0, 6000, 3000);
            bar.Move(0, 0, 6000, 600);
            cmd.Move(120, 900, 1500, 375);
            bar.addButton("Grade", "Grade");
            bar.addButton("Lock", "Lock", ToolbarButtonStyle::Check);
        }
    };
    auto& f = forms.get<BarForm>();
    f.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host.window(f)));
    QApplication::processEvents();
    const auto buttons = [&] {
        std::vector<QToolButton*> shown;
        auto* bar = qobject_cast<QToolBar*>(host.widget(f.bar));
        for (QAction* action : bar->actions())
            shown.push_back(qobject_cast<QToolButton*>(bar->widgetForAction(action)));
        return shown;
    };
    ASSERT_EQ(buttons().size(), 2u);
    const QPointer<QToolButton> made[] = {buttons()[0], buttons()[1]};
    ASSERT_EQ(made[0]->text(), "Grade");

    struct Step {
        std::function<void()> change;
        bool gradeEnabled, lockChecked;
    };
    const Step steps[] = {
        {[&] {
             f.bar.Buttons(1).setEnabled(false);
             f.bar.Buttons(1).setEnabled(true);
         },
         true, false},
        {[&] { f.bar.Buttons(1).setEnabled(false); }, false, false},
        {[&] { f.bar.Buttons("Lock").setValue(1); }, false, true},
    };
    for (const Step& step : steps) {
        forms.runUserRoad(step.change);
        QApplication::processEvents();
        ASSERT_TRUE(made[0] && made[1] && buttons() == (std::vector<QToolButton*>{made[0], made[1]}))
            << "the same tool buttons";
        EXPECT_EQ(made[0]->isEnabled(), step.gradeEnabled);
        EXPECT_EQ(made[1]->isChecked(), step.lockChecked);
    }

    forms.runUserRoad([&] { f.bar.Buttons(1).setCaption("Regrade"); });
    QApplication::processEvents();
    ASSERT_EQ(buttons().size(), 2u);
    EXPECT_EQ(buttons()[0]->text(), "Regrade");
    EXPECT_FALSE(buttons()[0]->isEnabled()) << "made again with its state";
    EXPECT_TRUE(buttons()[1]->isChecked());
}

// A button given a colour (the main window's blinking border and dust buttons change it
// every second) is drawn in it without a style sheet, which would be parsed at each change;
// the button's system colour gives the style's own button back.
TEST_F(QtBinding, AColouredButtonIsPaintedInItsColourWithoutAStyleSheet) {
    auto& f = forms.get<GradeForm>();
    f.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host.window(f)));
    auto* button = widgetOf<QPushButton>(f.cmdGrade);
    ASSERT_NE(button, nullptr);
    const auto inside = [&] { return button->grab().toImage().pixelColor(4, 4); };
    const QColor styled = inside();
    for (const Color colour : {rgb(255, 0, 0), rgb(255, 255, 0), rgb(255, 0, 0)}) {
        f.cmdGrade.setBackColor(colour);
        EXPECT_EQ(inside(), QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
        EXPECT_TRUE(button->styleSheet().isEmpty());
    }
    f.cmdGrade.setBackColor(SystemColors::ButtonFace);
    EXPECT_EQ(inside(), styled);
}

TEST(QtDialogs, FileFiltersInQtsForm) {
    EXPECT_EQ(qt::qtFileFilters("HP Data File|*.Txt|All Files|*.txt;*.csv"),
              (QStringList{"HP Data File (*.Txt)", "All Files (*.txt *.csv)"}));
    EXPECT_TRUE(qt::qtFileFilters("").isEmpty());
}

TEST(QtMainWindow, ShowsTheParameterBoxesAndStatusLabel) {
    const TempFolder temp;
    const auto& home = temp.path();
    qt::QtEventLoop loop;
    qt::QtWindowHost host;
    Program program{platform::ProgramFolder(home)};
    program.forms.setEventLoop(loop);
    program.forms.setHost(&host);

    auto& main = loadMainWindow(program);
    main.Show();
    QWidget* window = host.window(main);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Tarvo Facetrix");
    for (auto& box : main.TeBox) EXPECT_NE(qobject_cast<QLineEdit*>(host.widget(box)), nullptr) << box.Index();
    main.statusLabel.setCaption("Analysing Data..");
    EXPECT_EQ(qobject_cast<QLabel*>(host.widget(main.statusLabel))->text(), "Analysing Data..");
    EXPECT_TRUE(window->grab().save(QString::fromStdString((home / "frmgrading.png").string())));
    program.forms.closeDown();
}

}  // namespace

int main(int argc, char** argv) {
    qt::useOffscreenWithoutDisplay();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// The busy sign is the wait cursor over the windows; a question asked meanwhile has the
// ordinary pointer, and the sign comes back once it is answered.
TEST(QtDialogs, AQuestionAskedWhileBusyHasTheOrdinaryPointer) {
    qt::QtWindowHost host;
    forms::Forms forms;
    forms.setHost(&host);
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    Qt::CursorShape whileAsked = Qt::BlankCursor;
    {
        const forms::Forms::BusyHold busy(forms);
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        // Answers the box once it is up.
        std::function<void()> answer = [&] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box) {
                QTimer::singleShot(10, answer);
                return;
            }
            whileAsked = QApplication::overrideCursor()->shape();
            box->close();
        };
        QTimer::singleShot(0, answer);
        qt::QtDialogs dialogs;
        platform::MessageRequest question;
        question.prompt = "Keep the stone?";
        dialogs.msgBox(question);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(whileAsked, Qt::ArrowCursor);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}
