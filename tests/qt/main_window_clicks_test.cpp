// Clicks on the main window as Qt delivers them after the start-up road of the sample
// stone: a click runs its command once, a click on a laboratory tile's caption included,
// which lies on the tile's picture; the presses after a typed value leave its estimated
// weight as the typed value's change showed it.
#include "app/frmgrading.h"
#include "common/grading_state.h"
#include "input/input_state.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "started_program.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>

namespace facetrix {
namespace {

class MainWindowClicks : public StartedProgram {
protected:
    MainWindowClicks() {
        main().Show();
        activate(main());
    }
    frmgrading& main() { return program.forms.get<frmgrading>(program); }
    void click(const forms::Control& control) {
        QWidget* widget = host.widget(control);
        ASSERT_NE(widget, nullptr);
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    }
    // The weight the recut record of the reports database holds.
    std::string storedRecutWeight() {
        db::Connection con;
        con.open(file);
        db::Recordset rs;
        rs.open(con, "Select RCT_Weight from YK08_RECUT");
        return rs.isEOF() ? std::string() : rs.field(0).toText();
    }
};

// 57 typed into the table, then a click into the pavilion-angle box (which names the
// pavilion angle, nothing typed) and one on a tile: the tile grades once and changes no
// value (the rules ran the pavilion rules: the girdle 3.40 to 3.39, the depth 43.08).
TEST_F(MainWindowClicks, ATileClickGradesOnceAndChangesNothingAfterAClickIntoABox) {
    auto& w = main();
    auto& P = program.input.StoneParams;
    click(w.TeBox[stone::Table]);
    ASSERT_EQ(QApplication::focusWidget(), host.widget(w.TeBox[stone::Table]));
    press(Qt::Key_End);  // the click left the cursor before the value shown: "56.3"
    for (int i = 0; i < 4; ++i) press(Qt::Key_Backspace);
    type("57");
    press(Qt::Key_Return);
    ASSERT_EQ(P[stone::Table], "57");
    click(w.TeBox[stone::PavilionAngle]);
    const ParamArray typed = P;
    const int runs = program.grading.GradingRuns;
    click(w.ScLabo[0]);
    EXPECT_EQ(program.grading.GradingRuns, runs + 1) << "one click, one grading";
    EXPECT_EQ(P, typed);
}

// MANUAL ENTRY, 60 typed into the table and taken with Return: the estimate of the stone
// (1.0215 ct) lies above its weight of 1.007 ct, so the box shows the weight less 0.003 ct.
// A tile's click (twice), Tab and a click into another box after it, nothing typed, show
// that same figure, and the recut record keeps it, as the actual record of the edited stone
// does (so it is not marked as differing).
TEST_F(MainWindowClicks, TheEstimatedWeightOfATypedValueStaysThroughTheNextPresses) {
    auto& w = main();
    auto& P = program.input.StoneParams;
    ASSERT_EQ(P[stone::Weight], "1.007");
    click(w.Manual_entry);
    ASSERT_EQ(w.Manual_entry.Value(), 1);
    click(w.TeBox[stone::Table]);
    press(Qt::Key_End);
    for (int i = 0; i < 4; ++i) press(Qt::Key_Backspace);
    type("60");
    press(Qt::Key_Return);
    ASSERT_EQ(P[stone::Table], "60");
    const std::string shown = w.TeBox[stone::EstimatedWeight].Text();
    EXPECT_EQ(P[stone::EstimatedWeight], "1.0040");
    EXPECT_EQ(shown, "1.0040 Ct.");
    EXPECT_EQ(storedRecutWeight(), "1.0040");
    const std::pair<const char*, std::function<void()>> presses[] = {
        {"a tile's click", [&] { click(w.ScLabo[0]); }},
        {"the tile's click again", [&] { click(w.ScLabo[0]); }},
        {"Tab", [&] { press(Qt::Key_Tab); }},
        {"a click into the crown-angle box", [&] { click(w.TeBox[stone::CrownAngle]); }},
    };
    for (const auto& [what, pressed] : presses) {
        pressed();
        EXPECT_EQ(P[stone::Table], "60") << what;
        EXPECT_EQ(P[stone::EstimatedWeight], "1.0040") << what;
        EXPECT_EQ(w.TeBox[stone::EstimatedWeight].Text(), shown) << what;
        EXPECT_EQ(storedRecutWeight(), "1.0040") << what;
    }
}

// A click on a part of a control (the report view's page, its scroll bars) is the control's
// click at the place it falls on: the window goes on, as after a click on the control.
TEST_F(MainWindowClicks, AClickOnAPartOfAControlIsTheControls) {
    QWidget* view = host.widget(main().cViewer);
    ASSERT_NE(view, nullptr);
    int clicked = 0;
    for (QWidget* part : view->findChildren<QWidget*>()) {
        if (!part->isVisible() || part->width() < 3 || part->height() < 3) continue;
        QTest::mouseClick(part, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        ++clicked;
    }
    EXPECT_GT(clicked, 0);
    EXPECT_TRUE(host.window(main())->isVisible());
}

}  // namespace
}  // namespace facetrix
