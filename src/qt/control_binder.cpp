// The shared part of every binder: shared properties into the widget, the user's mouse,
// key and focus events out of it, and the registry of binders by control kind.
#include "qt/control_binder.h"

#include "forms/form.h"
#include "forms/forms.h"
#include "qt/form_binding.h"
#include "qt/layout_scale.h"
#include "qt/qt_event_loop.h"
#include "qt/qt_look.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>

namespace facetrix::qt {

using forms::Property;

// Joins one control to one Qt widget in both directions. A property change reaches sync through
// the subscription made here; Qt events reach eventFilter, which runs the program's handlers
// through user(). The constructor copies no property values, so syncAll must follow once the
// widget is complete. A handler may unload the window and destroy this binder while it runs, so
// code that goes on to use members after user() has to look at its result first.
// BinderRegistry::make chooses the binder from the control's type.
ControlBinder::ControlBinder(forms::Control& control, QWidget* widget, FormBinding& form, const WidgetLook& look)
    : form_(form), look_(look), control_(control), widget_(widget) {
    widget->setObjectName(toQString(control.fullName()));
    // Without tracking, Qt reports mouse moves only while a button is held.
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
    // The widget can be destroyed before the binder; widget_ is then null and the change is
    // dropped.
    follow_ = control.observe([this](forms::Control&, Property p) {
        if (widget_) sync(p);
    });
}

// The widget is not deleted here: widget_ only watches it.
ControlBinder::~ControlBinder() = default;

// Reaches children at every depth, but only those that exist now; call it after the composite
// widget is built.
void ControlBinder::watchChildren() {
    for (QWidget* child : widget_->findChildren<QWidget*>()) {
        child->setMouseTracking(true);
        child->installEventFilter(this);
    }
}

bool ControlBinder::user(const char* what, const std::function<void()>& action) {
    // A local guard that turns null when the action destroys this binder, so the answer can be
    // given without touching a member. If the control is already gone the action is skipped, and
    // the result is still true.
    const QPointer<ControlBinder> self(this);
    if (controlAlive()) guarded(what, [&] { form_.form().forms().runUserRoad(action); });
    return !self.isNull();
}

// Refresh, TabIndex and ZOrder are left out: they ask for a repaint, a new tab order or a
// restacking. The call to sync is virtual, so a kind's own override receives these properties too.
void ControlBinder::syncAll() {
    for (Property p :
         {Property::Geometry,  Property::Visible,     Property::Enabled,   Property::ToolTipText, Property::BackColor,
          Property::ForeColor, Property::Font,        Property::Caption,   Property::Text,        Property::Value,
          Property::Range,     Property::Items,       Property::ListIndex, Property::Picture,     Property::Layout,
          Property::Cells,     Property::CurrentCell, Property::Buttons,   Property::Selection,   Property::Locked,
          Property::MaxLength, Property::Alignment,   Property::Style,     Property::Checked})
        sync(p);
}

void ControlBinder::sync(Property property) {
    // Restores the former value rather than false, so a sync inside another leaves the flag set
    // until the outer one ends.
    Updating guard(updating_);
    QWidget* w = widget_;
    const forms::Control& c = control_;
    switch (property) {
        case Property::Visible:
            w->setVisible(c.Visible());
            break;
        case Property::Enabled:
            w->setEnabled(c.Enabled());
            break;
        case Property::Geometry:
            // A negative width or height becomes 0; left and top may stay negative.
            w->setGeometry(toPixels(c.Left()), toPixels(c.Top()), std::max(0, toPixels(c.Width())),
                           std::max(0, toPixels(c.Height())));
            break;
        case Property::ToolTipText:
            w->setToolTip(toQString(c.ToolTipText()));
            break;
        case Property::BackColor:
        case Property::ForeColor: {
            // Either colour writes both, starting from the widget's own palette so that its other
            // roles are kept.
            QPalette palette = w->palette();
            const QPalette base = QApplication::palette();
            palette.setColor(look_.backRole, toQColor(c.BackColor(), base));
            // The text keeps the platform's disabled colour, so that a disabled control looks it.
            for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
                palette.setColor(group, look_.foreRole, toQColor(c.ForeColor(), base));
            palette.setColor(QPalette::Disabled, look_.foreRole, base.color(QPalette::Disabled, look_.foreRole));
            w->setPalette(palette);
            w->setAutoFillBackground(fillsBackground());
            break;
        }
        case Property::Font:
            w->setFont(toQFont(c.font(), QApplication::font()));
            break;
        // repaint() draws at once, while update() would wait for the event loop.
        case Property::Refresh:
            w->repaint();
            break;
        case Property::TabIndex:
            form_.tabOrderChanged();
            break;
        case Property::ZOrder:
            // Only the two ends exist here: position 0 goes in front of all siblings, any other
            // behind them.
            if (c.zOrderPosition() == 0)
                w->raise();
            else
                w->lower();
            break;
        // Properties of particular kinds, such as Items or Cells, arrive here from syncAll and are
        // left to the overrides.
        default:
            break;
    }
}

void ControlBinder::setButtonCaption(QAbstractButton* button, const std::string& caption) {
    button->setText(toQString(caption));
    // setText has just made a shortcut from the caption's "&" letter, so the removal has to come
    // after it.
    if (form_.menuBarTakes(button->shortcut())) button->setShortcut(QKeySequence());
}

// True keeps the event from the watched widget, false lets Qt handle it as usual. The watched
// widget may be the control's own or a child from watchChildren.
bool ControlBinder::eventFilter(QObject* watched, QEvent* event) {
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || !widget_ || !controlAlive()) return false;
    forms::Control& c = control_;
    forms::Form& form = c.form();
    // The mouse place is given relative to the watched widget; it is mapped to the control's
    // widget first, so handlers get the control's coordinates whichever part was hit.
    const auto twipsAt = [&](const QMouseEvent* e) {
        const QPoint p = w->mapTo(widget_, e->position().toPoint());
        return std::pair{toTwips(p.x()), toTwips(p.y())};
    };
    const auto button = [](Qt::MouseButton b) {
        return b == Qt::LeftButton ? 1 : b == Qt::RightButton ? 2 : b == Qt::MiddleButton ? 4 : 0;
    };
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* e = static_cast<QMouseEvent*>(event);
            auto [x, y] = twipsAt(e);
            user("MouseDown", [&] {
                if (c.MouseDown) c.MouseDown(button(e->button()), shiftState(e->modifiers()), x, y);
            });
            break;
        }
        case QEvent::MouseButtonRelease: {
            auto* e = static_cast<QMouseEvent*>(event);
            auto [x, y] = twipsAt(e);
            // MouseUp comes before Click. If its handler ended the binder, look_, widget_ and c
            // are gone, so the click test below must not run.
            if (!user("MouseUp", [&] {
                    if (c.MouseUp) c.MouseUp(button(e->button()), shiftState(e->modifiers()), x, y);
                }))
                return true;
            // The watched widget is the control's own or one of its parts: the place is
            // mapped up into the control's widget.
            if (look_.clickFromMouse && e->button() == Qt::LeftButton && widget_ &&
                widget_->rect().contains(w->mapTo(widget_, e->position().toPoint())) && c.Enabled()) {
                // A click the control handles is its alone: a label on a picture box (a
                // laboratory tile's caption) passes it on to no container, which would run
                // the same command a second time.
                const bool handled = static_cast<bool>(c.Click);
                // `handled` was read before this call because the handler may unload the window,
                // after which c may not be touched.
                user("Click", [&] {
                    if (c.Click) c.Click();
                });
                if (handled) return true;
            }
            break;
        }
        case QEvent::MouseButtonDblClick:
            // Qt sends this event in place of the second press, so a double click gives MouseDown,
            // MouseUp, DblClick, MouseUp, with a Click after each MouseUp where clickFromMouse
            // holds.
            user("DblClick", [&] {
                if (c.DblClick) c.DblClick();
            });
            break;
        case QEvent::MouseMove: {
            auto* e = static_cast<QMouseEvent*>(event);
            auto [x, y] = twipsAt(e);
            int buttons = 0;
            // A move has no single button of its own, so the held ones are added as bits: left and
            // right together give 3.
            if (e->buttons() & Qt::LeftButton) buttons |= 1;
            if (e->buttons() & Qt::RightButton) buttons |= 2;
            user("MouseMove", [&] {
                if (c.MouseMove) c.MouseMove(buttons, shiftState(e->modifiers()), x, y);
            });
            break;
        }
        case QEvent::FocusIn:
            user("GotFocus", [&] { form.focusMoved(&c); });
            break;
        case QEvent::KeyPress: {
            if (!w->hasFocus()) break;  // a key the focused child passed on: seen already
            auto* e = static_cast<QKeyEvent*>(event);
            noteKeyHanded(*e);
            // Stays 1 when the key has no virtual code, so KeyDown is skipped and the key still
            // goes on to KeyPress.
            int left = 1;
            if (const int code = virtualKeyCode(*e))
                if (!user("KeyDown", [&] { left = form.keyDown(&c, code, shiftState(e->modifiers())); })) {
                    forgetHandedKey();  // the window it was handed to is gone
                    return true;
                }
            // 0 means the handler used up the key: neither KeyPress nor the widget gets it.
            if (left == 0) return true;
            const QString text = e->text();
            // KeyPress is raised only for a single character from 1 to 127: "A" arrives as 65,
            // while an arrow key or "é" goes straight to the widget.
            if (text.size() == 1 && text[0].unicode() < 128 && text[0].unicode() > 0) {
                int ascii = text[0].unicode();
                user("KeyPress", [&] { ascii = form.keyPress(&c, ascii); });
                if (ascii == 0) return true;
            }
            break;
        }
        case QEvent::KeyRelease: {
            // Done before the focus test, so the note made at KeyPress is dropped even if the
            // focus has moved since.
            forgetHandedKey();
            if (!w->hasFocus()) break;
            auto* e = static_cast<QKeyEvent*>(event);
            int left = 1;
            if (const int code = virtualKeyCode(*e))
                user("KeyUp", [&] { left = form.keyUp(&c, code, shiftState(e->modifiers())); });
            if (left == 0) return true;
            break;
        }
        default:
            break;
    }
    return false;
}

std::unique_ptr<ControlBinder> BinderRegistry::make(forms::Control& control, QWidget* parent, FormBinding& form) const {
    // The lookup is by exact type: a class derived from a registered kind is not found and gets
    // the plain widget.
    auto it = factories_.find(typeid(control));
    if (it == factories_.end()) return std::make_unique<ControlBinder>(control, new QWidget(parent), form);
    // An empty factory is the mark left by addInvisible. It must be tested, because calling an
    // empty std::function throws.
    if (!it->second) return nullptr;
    return it->second(control, parent, form);
}

}  // namespace facetrix::qt
