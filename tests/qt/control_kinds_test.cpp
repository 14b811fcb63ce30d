// What sets the control kinds apart in their widgets: the palette roles the back and fore
// colours paint, whether the back colour fills the widget, and that one click of the user
// raises Click once, whether the widget has a click signal of its own or not.
#include "forms/controls.h"
#include "forms/forms.h"
#include "qt/qt_event_loop.h"
#include "qt/qt_window_host.h"

#include <QApplication>
#include <QListWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>

using namespace facetrix;
using namespace facetrix::forms;

namespace {

// One form with a control of each kind under test, all with names, so that a failure can say which
// one it was. The constructor gives the controls their places, handlers and rows; the tests only
// show the form and look up the widgets.
class KindsForm : public Form {
public:
    TextBox txt{*this, "txt"};
    Label lblClear{*this, "lblClear"};
    Label lblOpaque{*this, "lblOpaque"};
    CommandButton cmd{*this, "cmd"};
    CheckBox chk{*this, "chk"};
    OptionButton opt{*this, "opt"};
    Frame fra{*this, "fra"};
    PictureBox pic{*this, "pic"};
    Image img{*this, "img"};
    ProgressBar bar{*this, "bar"};
    UpDown spin{*this, "spin"};
    Shape shp{*this, "shp"};
    Line lin{*this, "lin"};
    ComboBox cbo{*this, "cbo"};
    ListBox lst{*this, "lst"};
    ListView lvw{*this, "lvw"};
    Grid grd{*this, "grd"};
    Toolbar tbr{*this, "tbr"};
    ReportView rpt{*this, "rpt"};

    // Counts by control name. Looking up a name that was never counted gives 0, so a click that
    // raised nothing shows as 0 against the expected 1.
    std::map<std::string, int> clicks;

    KindsForm() : Form("frmKinds") {
        Move(0, 0, 12000, 9000);
        setStartUpPosition(StartUpPosition::Manual);
        // Side by side in rows, each 1800 by 900 twips.
        int place = 0;
        // The line is not in this list: it gets no place in the rows and no Click handler, and
        // only its colours are tested.
        for (Control* c :
             std::initializer_list<Control*>{&txt, &lblClear, &lblOpaque, &cmd, &chk, &opt, &fra, &pic, &img, &bar,
                                             &spin, &shp, &cbo, &lst, &lvw, &grd, &tbr, &rpt}) {
            // Five to a row, with steps of 2000 and 1000 twips, which leaves gaps of 200 and 100,
            // so no control covers another and takes its click. The picture box has place 7:
            // column 2, row 1, so it lies at 4120, 1120.
            c->Move(120 + (place % 5) * 2000, 120 + (place / 5) * 1000, 1800, 900);
            // The handler holds plain pointers to the form and the control. The control is a
            // member of the form and holds the handler itself, so neither pointer outlives its
            // target.
            c->Click = [this, c] { ++clicks[c->Name()]; };
            ++place;
        }
        // The one difference between the two labels: with back style 0 the background is expected
        // not to be filled, without the call it is.
        lblClear.setBackStyle(0);
        // The click test aims at the first row of the list and the list view and at cell (1, 1) of
        // the grid, so these must exist.
        lst.AddItem("first");
        lst.AddItem("second");
        lvw.addColumn("Name", 1500);
        lvw.addItem("first");
        grd.setRows(2);
        grd.setCols(2);
    }
};

class ControlKinds : public ::testing::Test {
protected:
    // The host is set before a test asks for its first form, and taken away again in the
    // destructor while host and forms both still exist.
    ControlKinds() { forms.setHost(&host); }
    ~ControlKinds() override { forms.setHost(nullptr); }

    qt::QtEventLoop loop;
    qt::QtWindowHost host;
    // Declared last, so it is destroyed first, while the loop it refers to and the host are still
    // there.
    Forms forms{loop};
};

TEST_F(ControlKinds, ColoursPaintTheRolesOfTheKind) {
    auto& f = forms.get<KindsForm>();
    f.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host.window(f)));
    struct Case {
        // A reference, so the colours are set on the form's own control, the one the host has a
        // widget for.
        Control& control;
        QPalette::ColorRole back, fore;
        bool fills;
    };
    const Case cases[] = {
        {f.txt, QPalette::Base, QPalette::Text, false},
        {f.lblClear, QPalette::Window, QPalette::WindowText, false},
        {f.lblOpaque, QPalette::Window, QPalette::WindowText, true},
        {f.cmd, QPalette::Button, QPalette::ButtonText, false},
        {f.chk, QPalette::Window, QPalette::WindowText, true},
        {f.opt, QPalette::Window, QPalette::WindowText, true},
        {f.fra, QPalette::Window, QPalette::WindowText, true},
        {f.pic, QPalette::Window, QPalette::WindowText, true},
        {f.img, QPalette::Window, QPalette::WindowText, false},
        {f.bar, QPalette::Window, QPalette::WindowText, false},
        {f.spin, QPalette::Window, QPalette::WindowText, false},
        {f.shp, QPalette::Window, QPalette::WindowText, false},
        {f.lin, QPalette::Window, QPalette::WindowText, false},
        {f.cbo, QPalette::Base, QPalette::Text, false},
        {f.lst, QPalette::Base, QPalette::Text, false},
        {f.lvw, QPalette::Base, QPalette::Text, false},
        {f.grd, QPalette::Base, QPalette::Text, false},
        {f.tbr, QPalette::Window, QPalette::WindowText, false},
        {f.rpt, QPalette::Window, QPalette::WindowText, false},
    };
    // All six channel values differ, so mixed up channels, or back and fore exchanged, cannot go
    // unnoticed.
    const QColor back(10, 20, 30), fore(200, 100, 50);
    for (const Case& c : cases) {
        c.control.setBackColor(rgb(back.red(), back.green(), back.blue()));
        c.control.setForeColor(rgb(fore.red(), fore.green(), fore.blue()));
        const QWidget* widget = host.widget(c.control);
        ASSERT_NE(widget, nullptr) << c.control.Name();
        // The Active group is named outright, so the result does not depend on whether the window
        // has the focus at this moment.
        EXPECT_EQ(widget->palette().color(QPalette::Active, c.back), back) << c.control.Name();
        EXPECT_EQ(widget->palette().color(QPalette::Active, c.fore), fore) << c.control.Name();
        EXPECT_EQ(widget->autoFillBackground(), c.fills) << c.control.Name();
    }
}

TEST_F(ControlKinds, OneClickRaisesClickOnce) {
    auto& f = forms.get<KindsForm>();
    f.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host.window(f)));
    // Lets pending layout work finish, because the click positions are worked out from the
    // widgets' sizes.
    QApplication::processEvents();
    const auto centre = [](QWidget* w) { return w->rect().center(); };
    // In Qt's item views the viewport receives the mouse, and visualItemRect is in its
    // coordinates. So the viewport is returned as the target, not the list widget, and the same
    // holds for the tree and the table below.
    const auto listRow = [&](Control& c) {
        auto* list = qobject_cast<QListWidget*>(host.widget(c));
        return std::pair{list->viewport(), list->visualItemRect(list->item(0)).center()};
    };
    const auto viewRow = [&](Control& c) {
        auto* view = qobject_cast<QTreeWidget*>(host.widget(c));
        return std::pair{view->viewport(), view->visualItemRect(view->topLevelItem(0)).center()};
    };
    const auto gridCell = [&](Control& c) {
        auto* grid = qobject_cast<QTableWidget*>(host.widget(c));
        return std::pair{grid->viewport(), grid->visualItemRect(grid->item(1, 1)).center()};
    };
    const auto whole = [&](Control& c) { return std::pair{host.widget(c), centre(host.widget(c))}; };
    // A check or option button counts clicks on its box only.
    const auto box = [&](Control& c) { return std::pair{host.widget(c), QPoint(6, host.widget(c)->height() / 2)}; };
    // The position is a function and not a point, so it is worked out only when its control's turn
    // comes, with the widget as it then is.
    struct Case {
        Control& control;
        std::function<std::pair<QWidget*, QPoint>(Control&)> where;
    };
    const Case cases[] = {
        {f.txt, whole}, {f.lblOpaque, whole}, {f.cmd, whole},   {f.chk, box},     {f.opt, box},      {f.fra, whole},
        {f.pic, whole}, {f.bar, whole},       {f.lst, listRow}, {f.lvw, viewRow}, {f.grd, gridCell},
    };
    for (const Case& c : cases) {
        auto [widget, at] = c.where(c.control);
        ASSERT_NE(widget, nullptr) << c.control.Name();
        QTest::mouseClick(widget, Qt::LeftButton, {}, at);
        QApplication::processEvents();
        // Exactly 1: a widget whose click arrives both by its own signal and by the mouse event
        // would count 2.
        EXPECT_EQ(f.clicks[c.control.Name()], 1) << c.control.Name();
    }
}

}  // namespace
