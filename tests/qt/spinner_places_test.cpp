// The arrows of the main window as Qt lays it out after the sample stone's start-up road: each
// arrow stands beside the parameter box whose value it moves (the nearest box to its left in
// the row of boxes and captions that holds it), the arrows of five with their step before
// them, and a press on an arrow moves the value of that box.
#include "app/frmgrading.h"
#include "app/lock_boxes.h"
#include "input/input_state.h"
#include "input/stone_params.h"
#include "started_program.h"

#include <QLabel>
#include <QRect>
#include <QTest>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace facetrix {
namespace {

class SpinnerPlaces : public StartedProgram {
protected:
    SpinnerPlaces() {
        main().Show();
        activate(main());
    }
    frmgrading& main() { return program.forms.get<frmgrading>(program); }
    QRect place(const forms::Control& control) {
        QWidget* widget = host.widget(control);
        if (!widget) return {};
        return QRect(widget->mapTo(host.window(main()), QPoint(0, 0)), widget->size());
    }
    // The parameter box an arrow stands beside: of the boxes whose row, caption included,
    // holds the arrow's middle, the nearest one that begins left of the arrow; -1 for none.
    int boxBeside(const forms::Control& arrow) {
        const QRect at = place(arrow);
        int beside = -1, left = -1;
        for (const auto& box : main().TeBox) {
            const QRect b = place(box);
            const QRect caption = place(main().BoxCaption[box.Index()]);
            if (b.isNull()) continue;
            if (at.center().y() < caption.top() || at.center().y() > b.bottom()) continue;
            if (b.left() > at.left() || b.left() <= left) continue;
            beside = box.Index();
            left = b.left();
        }
        return beside;
    }
    // A press on the up or down arrow of a spinner, as the mouse gives it.
    void pressArrow(const forms::Control& spinner, bool up) {
        QWidget* widget = host.widget(spinner);
        ASSERT_NE(widget, nullptr);
        for (QToolButton* arrow : widget->findChildren<QToolButton*>())
            if (arrow->arrowType() == (up ? Qt::UpArrow : Qt::DownArrow))
                return QTest::mouseClick(arrow, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        ADD_FAILURE() << "no arrow";
    }
};

TEST_F(SpinnerPlaces, EachArrowStandsBesideTheBoxItMoves) {
    auto& w = main();
    for (const auto& spinner : w.UpDown) {
        const int i = spinner.Index();
        ASSERT_TRUE(host.widget(spinner) && host.widget(spinner)->isVisible()) << "arrow " << i;
        EXPECT_EQ(boxBeside(spinner), movedEntry(i)) << "arrow " << i;
    }
    // The arrows of five say their step, between the caption of their box and the arrow.
    for (int i : {kStarArrow, kLowerHalfArrow}) {
        const auto* label = qobject_cast<QLabel*>(host.widget(w.UpDownCaption[i]));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text().toStdString(), "\u00b15");
        const QRect step = place(w.UpDownCaption[i]), arrow = place(w.UpDown[i]);
        EXPECT_EQ(step.center().y(), arrow.center().y()) << "arrow " << i;
        EXPECT_LE(step.right(), arrow.left()) << "arrow " << i;
        EXPECT_LE(place(w.BoxCaption[movedEntry(i)]).right(), step.left());
    }
}

TEST_F(SpinnerPlaces, AnArrowMovesTheValueBesideIt) {
    struct Case {
        const char* name;
        int spinner;
        bool up;
        std::vector<std::pair<int, std::string>> moved;  // entry, value after the press
    };
    const Case cases[] = {
        {"the star's arrow of five, up", kStarArrow, true, {{stone::Star, "55.1"}}},
        {"the lower half's arrow of five, down",
         kLowerHalfArrow,
         false,
         {{stone::LowerGirdleDepth, "72.6"}, {stone::LowerHalf, "73"}}},
    };
    auto& P = program.input.StoneParams;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pressArrow(main().UpDown[c.spinner], c.up);
        said();
        for (const auto& [entry, value] : c.moved) EXPECT_EQ(P[entry], value) << "entry " << entry;
        // The box the arrow stands beside shows the value it moved.
        const int beside = boxBeside(main().UpDown[c.spinner]);
        EXPECT_EQ(beside, c.moved.back().first);
        EXPECT_EQ(main().TeBox[beside].Text().rfind(c.moved.back().second, 0), 0u) << main().TeBox[beside].Text();
    }
}

}  // namespace
}  // namespace facetrix
