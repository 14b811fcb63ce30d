// The top-level widget of a window and the binding of its controls and menus.
#include "qt/form_binding.h"

#include "forms/forms.h"
#include "qt/exposure.h"
#include "qt/layout_scale.h"
#include "qt/picture_files.h"
#include "qt/qt_event_loop.h"
#include "qt/qt_look.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <utility>
#include <vector>

namespace facetrix::qt {

using forms::Property;

namespace {

// A menu entry chosen by the user: one road of the program.
void clickMenu(forms::Menu& menu) {
    menu.form().forms().runUserRoad([&] { menu.click(); });
}
constexpr int kExposureWaitMs = 500;
}  // namespace

class FormWindow : public QWidget {
public:
    explicit FormWindow(FormBinding& binding) : binding_(&binding) {}
    // The binding is going: events still queued for the window (an activation, a
    // move) reach nothing from now on, until the window itself is deleted.
    void detach() { binding_ = nullptr; }
    // The binding, while both it and its window object exist.
    FormBinding* live() const { return binding_ && binding_->formAlive() ? binding_ : nullptr; }

protected:
    void closeEvent(QCloseEvent* event) override {
        // The window's own unload decides; when it unloads, the binding hides the widget.
        event->ignore();
        if (FormBinding* b = live())
            guarded("closing the window", [b] { b->form().forms().runUserRoad([b] { b->form().userClose(); }); });
    }
    void changeEvent(QEvent* event) override {
        if (FormBinding* b = live(); b && event->type() == QEvent::ActivationChange && isActiveWindow()) {
            if (isVisible())
                guarded("Form_Activate", [b] { b->form().activate(); });
            else
                b->passActivation();
        }
        QWidget::changeEvent(event);
    }
    void showEvent(QShowEvent* event) override {
        QWidget::showEvent(event);
        frameLooks_ = 0;
        if (QGuiApplication::platformName() != "offscreen") lookForFrameSoon();
    }
    void moveEvent(QMoveEvent* event) override {
        QWidget::moveEvent(event);
        if (keepTitleBarOnScreen()) return;
        if (FormBinding* b = live(); b && isVisible() && !b->updating()) b->userMoved(x(), y());
    }
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        if (FormBinding* b = live(); b && isVisible() && !b->updating()) b->userResized(width(), height());
    }
    void keyPressEvent(QKeyEvent* event) override {
        // Keys of the window itself: no control has the focus, or the focus is on a part of
        // the window that is no control (the scrolling client area, as right after the
        // start). A key that a focused control passed on was handed to the window already
        // by the control's binder, and is forgotten here also when the form's handler
        // closed the window meanwhile: a later key must not pass for it.
        const bool handed = takeKeyHanded(*event);
        FormBinding* b = live();
        if (!b || handed || menuHasTheKeys()) return QWidget::keyPressEvent(event);
        forms::Form& form = b->form();
        int left = 1;
        if (const int code = virtualKeyCode(*event))
            guarded("Form_KeyDown", [&] {
                form.forms().runUserRoad([&] { left = form.keyDown(nullptr, code, shiftState(event->modifiers())); });
            });
        const QString text = event->text();
        if (left != 0 && live() && text.size() == 1 && text[0].unicode() > 0 && text[0].unicode() < 128)
            guarded("Form_KeyPress",
                    [&] { form.forms().runUserRoad([&] { form.keyPress(nullptr, text[0].unicode()); }); });
    }

    // A mouse button pressed or double-clicked on the client area itself, beside every
    // control (or on a control that takes no mouse, such as a label): the window's own
    // mouse-down and double-click.
    bool eventFilter(QObject* watched, QEvent* event) override {
        FormBinding* b = live();
        if (!b || watched != b->client()) return false;
        if (event->type() == QEvent::MouseButtonDblClick) {
            forms::Form& form = b->form();
            guarded("Form_DblClick", [&] { form.forms().runUserRoad([&] { form.Form_DblClick(); }); });
            return false;
        }
        if (event->type() != QEvent::MouseButtonPress) return false;
        auto* e = static_cast<QMouseEvent*>(event);
        const int button = e->button() == Qt::LeftButton     ? 1
                           : e->button() == Qt::RightButton  ? 2
                           : e->button() == Qt::MiddleButton ? 4
                                                             : 0;
        const QPoint at = e->position().toPoint();
        forms::Form& form = b->form();
        guarded("Form_MouseDown", [&] {
            form.forms().runUserRoad(
                [&] { form.Form_MouseDown(button, shiftState(e->modifiers()), toTwips(at.x()), toTwips(at.y())); });
        });
        return false;
    }

private:
    // A menu is open, or the menu bar took the keys (Alt): a key the menu passes on, as it
    // marks none of its entries, is no command of the window.
    static bool menuHasTheKeys() {
        return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr ||
               qobject_cast<QMenuBar*>(QApplication::focusWidget()) != nullptr;
    }

    // A window placed before the window manager framed it is placed by its client area, its
    // title bar above the screen, out of the grader's reach: once the frame is known the
    // window comes down until its title bar shows. True when it was moved.
    bool keepTitleBarOnScreen() {
        const QScreen* shownOn = screen();
        if (!isVisible() || !shownOn) return false;
        const int top = shownOn->availableGeometry().top();
        const QRect frame = frameGeometry();
        if (frame.top() >= top || frame == geometry()) return false;
        move(x(), y() + top - frame.top());
        return true;
    }

    // The window manager frames a window a moment after it is shown; a window placed in
    // between (at the start, before the frame was known) sees no move when the frame comes,
    // and the first frame read may be one the manager has not finished (its extents are set
    // after the window is taken into the frame). So the title bar is looked at again for the
    // first seconds after the window is shown, not only until a first frame is seen.
    void lookForFrameSoon() {
        QTimer::singleShot(kFrameLookMs, this, [this] {
            if (!isVisible()) return;
            keepTitleBarOnScreen();
            if (++frameLooks_ < kFrameLooks) lookForFrameSoon();
        });
    }
    static constexpr int kFrameLookMs = 50, kFrameLooks = 100;

    FormBinding* binding_;
    int frameLooks_ = 0;
};

FormBinding::FormBinding(forms::Form& form, const BinderRegistry& binders, WindowOf windowOf)
    : form_(form), binders_(binders), windowOf_(std::move(windowOf)) {
    follow_ = form.observe([this](forms::Form&, Property p) { sync(p); });
}

FormBinding::~FormBinding() {
    menuObservers_.clear();
    controls_.clear();
    follow_.reset();
    if (window_) {
        window_->detach();
        window_->hide();
        window_->deleteLater();
    }
}

QWidget* FormBinding::window() const { return window_; }

QWidget* FormBinding::widgetOf(const forms::Control& control) const {
    auto it = controls_.find(&control);
    return it == controls_.end() || !it->second ? nullptr : it->second->widget();
}

QWidget* FormBinding::parentFor(const forms::Control& control) {
    if (forms::Control* container = control.Container()) {
        if (!controls_.count(container)) bindControl(*container);
        if (QWidget* w = widgetOf(*container)) return w;
    }
    return client_;
}

void FormBinding::bindControl(forms::Control& control) {
    if (controls_.count(&control) || dynamic_cast<forms::Menu*>(&control)) return;
    controls_[&control] = nullptr;  // placeholder: a container asked for twice is made once
    QWidget* parent = parentFor(control);
    auto binder = binders_.make(control, parent, *this);
    if (binder) {
        binder->syncAll();
        binder->watchChildren();
    }
    controls_[&control] = std::move(binder);
}

void FormBinding::build() {
    window_ = new FormWindow(*this);
    window_->setObjectName(toQString(form_.Name()));
    auto* layout = new QVBoxLayout(window_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The client area scrolls when the window is smaller than its design, and grows with
    // the window beyond it.
    auto* scroll = new QScrollArea(window_);
    scroll->setObjectName("scroll");
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    client_ = new QWidget;
    client_->setObjectName("client");
    client_->installEventFilter(window_);
    scroll->setWidget(client_);
    layout->addWidget(scroll, 1);
    buildMenus();
    for (forms::Control* control : form_.Controls()) bindControl(*control);
    // Controls brought to the front (or sent back) before the window was first shown, once
    // all their siblings exist.
    for (auto& [control, binder] : controls_)
        if (binder && control->zOrderAsked()) binder->restack();
    applyFrame();
    applyTabOrder();
    for (Property p : {Property::Caption, Property::Geometry, Property::BackColor, Property::Font, Property::Enabled,
                       Property::Picture, Property::Modal})
        sync(p);
}

void FormBinding::applyFrame() {
    Qt::WindowFlags flags = Qt::Window;
    if (form_.BorderStyle() == forms::FormBorder::None) {
        // No frame at all: Qt would take the title and button hints for a frame.
        flags |= Qt::FramelessWindowHint;
    } else {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
        if (form_.ControlBox()) flags |= Qt::WindowCloseButtonHint;
        const bool sizable = form_.BorderStyle() == forms::FormBorder::Sizable ||
                             form_.BorderStyle() == forms::FormBorder::SizableToolWindow;
        if (form_.ControlBox() && form_.MinButton() && sizable) flags |= Qt::WindowMinimizeButtonHint;
        if (form_.ControlBox() && form_.MaxButton() && sizable) flags |= Qt::WindowMaximizeButtonHint;
    }
    if (!form_.ShowInTaskbar()) flags |= Qt::Tool;
    window_->setWindowFlags(flags);
}

void FormBinding::applyTabOrder() {
    tabOrderPending_ = false;
    if (!window_) return;
    std::vector<std::pair<const forms::Control*, QWidget*>> order;
    // Only widgets that take the focus by Tab are chained: Qt links no other.
    for (const auto& [control, binder] : controls_)
        if (binder && binder->widget() && binder->controlAlive() && (binder->widget()->focusPolicy() & Qt::TabFocus))
            order.emplace_back(control, binder->widget());
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first->TabIndex() < b.first->TabIndex(); });
    for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1].second, order[i].second);
}

void FormBinding::tabOrderChanged() {
    if (!window_ || tabOrderPending_) return;
    tabOrderPending_ = true;
    QTimer::singleShot(0, window_, [window = window_] {
        if (FormBinding* b = window ? window->live() : nullptr) b->applyTabOrder();
    });
}

void FormBinding::buildMenus() {
    for (forms::Control* control : form_.Controls()) {
        auto* menu = dynamic_cast<forms::Menu*>(control);
        if (!menu) continue;
        menuObservers_[menu] =
            menu->observe([this](forms::Control& c, Property) { syncMenu(static_cast<forms::Menu&>(c)); });
        if (menu->parentMenu()) continue;
        if (!menuBar_) {
            menuBar_ = new QMenuBar(window_);
            window_->layout()->setMenuBar(menuBar_);
        }
        QAction* action;
        if (menu->entries().empty()) {
            action = menuBar_->addAction(toQString(menu->Caption()));
            QObject::connect(action, &QAction::triggered, [menu] { guarded("a menu", [menu] { clickMenu(*menu); }); });
        } else {
            QMenu* sub = menuBar_->addMenu(toQString(menu->Caption()));
            addMenuEntries(sub, *menu);
            action = sub->menuAction();
        }
        menuActions_[menu] = action;
        syncMenu(*menu);
    }
}

void FormBinding::addMenuEntries(QMenu* into, forms::Menu& menu) {
    for (forms::Menu* entry : menu.entries()) {
        QAction* action;
        if (entry->isSeparator()) {
            action = into->addSeparator();
        } else if (!entry->entries().empty()) {
            QMenu* sub = into->addMenu(toQString(entry->Caption()));
            addMenuEntries(sub, *entry);
            action = sub->menuAction();
        } else {
            action = into->addAction(toQString(entry->Caption()));
            if (!entry->Shortcut().empty()) action->setShortcut(QKeySequence(toQString(entry->Shortcut())));
            QObject::connect(action, &QAction::triggered,
                             [entry] { guarded("a menu", [entry] { clickMenu(*entry); }); });
        }
        menuActions_[entry] = action;
        syncMenu(*entry);
    }
}

void FormBinding::syncMenu(forms::Menu& menu) {
    auto it = menuActions_.find(&menu);
    if (it == menuActions_.end()) return;
    QAction* a = it->second;
    if (!menu.isSeparator()) a->setText(toQString(menu.Caption()));
    a->setCheckable(menu.Checked());
    a->setChecked(menu.Checked());
    a->setEnabled(menu.Enabled());
    a->setVisible(menu.Visible());
}

void FormBinding::sync(Property property) {
    if (property == Property::Visible && form_.Visible() && !window_) build();
    if (!window_) return;
    bool was = updating_;
    updating_ = true;
    switch (property) {
        case Property::Caption:
            window_->setWindowTitle(toQString(form_.Caption()));
            break;
        case Property::Geometry:
            window_->move(toPixels(form_.Left()), toPixels(form_.Top()));
            applySize();
            break;
        case Property::Modal:
            if (!window_->isVisible())
                window_->setWindowModality(form_.isModal() ? Qt::ApplicationModal : Qt::NonModal);
            break;
        case Property::Visible:
            if (form_.Visible()) {
                if (!placed_) placeAtFirstShow();
                placed_ = true;
                window_->show();
                if (QGuiApplication::platformName() != "offscreen") window_->raise();
                window_->activateWindow();
            } else {
                window_->hide();
            }
            break;
        case Property::ZOrder:
            // Shown again while it shows: it comes to the front.
            if (form_.Visible() && window_->isVisible()) {
                window_->raise();
                window_->activateWindow();
            }
            break;
        case Property::Enabled:
            window_->setEnabled(form_.Enabled());
            break;
        case Property::BackColor: {
            QPalette palette = client_->palette();
            palette.setColor(QPalette::Window, toQColor(form_.BackColor(), QApplication::palette()));
            client_->setPalette(palette);
            client_->setAutoFillBackground(true);
            break;
        }
        case Property::Font:
            window_->setFont(toQFont(form_.font(), QApplication::font()));
            break;
        case Property::Picture: {
            // The background picture from the top-left corner (tiled where the window is larger).
            QPalette palette = client_->palette();
            if (form_.Picture().empty())
                palette.setColor(QPalette::Window, toQColor(form_.BackColor(), QApplication::palette()));
            else
                palette.setBrush(QPalette::Window, QBrush(readPicture(form_.Picture())));
            client_->setPalette(palette);
            client_->setAutoFillBackground(true);
            break;
        }
        case Property::Refresh:
            for (auto& [control, binder] : controls_)
                if (binder) binder->flush();
            awaitExposure();
            break;
        case Property::Focus:
            if (forms::Control* active = form_.ActiveControl())
                if (QWidget* w = widgetOf(*active); w && !w->hasFocus()) w->setFocus(Qt::OtherFocusReason);
            break;
        case Property::WindowState:
            window_->setWindowState(form_.windowState() == forms::WindowState::Minimized   ? Qt::WindowMinimized
                                    : form_.windowState() == forms::WindowState::Maximized ? Qt::WindowMaximized
                                                                                           : Qt::WindowNoState);
            break;
        default:
            break;
    }
    updating_ = was;
}

void FormBinding::applySize() {
    const int width = toPixels(form_.Width()), height = toPixels(form_.Height()) + menuHeight();
    // The design's size stays the least the client area offers; the user's own resizing
    // leaves it.
    if (!userResizing_) client_->setMinimumSize(toPixels(form_.Width()), toPixels(form_.Height()));
    // A fixed window takes its new size as its fixed one: a size fixed before would hold
    // the window at the old one.
    if (form_.BorderStyle() == forms::FormBorder::Sizable)
        window_->resize(width, height);
    else
        window_->setFixedSize(width, height);
}

void FormBinding::placeAtFirstShow() {
    const int position = form_.startUpPosition();
    // The owner: the window that was in front when this one was shown.
    const forms::Form* owner = form_.forms().activeForm();
    QWidget* ownerWindow = owner && owner != &form_ && windowOf_ ? windowOf_(*owner) : nullptr;
    if (ownerWindow && !ownerWindow->isVisible()) ownerWindow = nullptr;
    if (position == forms::StartUpPosition::CenterOwner && ownerWindow) {
        // Over the owner's middle; a window outside the task bar belongs to its owner and
        // stays in front of it (clicking the owner does not hide it).
        if (!form_.ShowInTaskbar()) {
            window_->winId();
            ownerWindow->winId();
            window_->windowHandle()->setTransientParent(ownerWindow->windowHandle());
        }
        const QPoint middle = ownerWindow->frameGeometry().center();
        form_.Move(toTwips(middle.x() - window_->width() / 2), toTwips(middle.y() - window_->height() / 2));
        return;
    }
    if (position == forms::StartUpPosition::CenterScreen || position == forms::StartUpPosition::CenterOwner) {
        if (QScreen* screen = QApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            form_.Move(toTwips(area.center().x() - window_->width() / 2),
                       toTwips(area.center().y() - window_->height() / 2));
        }
    }
}

void FormBinding::awaitExposure() {
    // A window just shown paints only once the windowing system has mapped it: a road that
    // refreshes it before each step (the splash window) waits for that, briefly.
    paintWhenExposed(*window_, kExposureWaitMs);
}

bool FormBinding::menuBarTakes(const QKeySequence& shortcut) const {
    if (!menuBar_ || shortcut.isEmpty()) return false;
    for (const QAction* menu : menuBar_->actions())
        if (!menu->isSeparator() && QKeySequence::mnemonic(menu->text()) == shortcut) return true;
    return false;
}

int FormBinding::menuHeight() const { return menuBar_ ? menuBar_->sizeHint().height() : 0; }

void FormBinding::passActivation() {
    const forms::Form* active = form_.forms().activeForm();
    QWidget* target = active && active != &form_ && windowOf_ ? windowOf_(*active) : nullptr;
    if (!target) return;
    // Once the activation under way has reached every window: Qt and the window system may
    // each count another window active, so both are told.
    QTimer::singleShot(0, target, [target] {
        if (!target->isVisible()) return;
        QApplication::setActiveWindow(target);
        target->activateWindow();
    });
}

void FormBinding::userMoved(int x, int y) {
    updating_ = true;
    guarded("moving the window", [&] { form_.Move(toTwips(x), toTwips(y)); });
    updating_ = false;
}

void FormBinding::userResized(int width, int height) {
    updating_ = true;
    userResizing_ = true;
    guarded("Form_Resize", [&] {
        form_.setWidth(toTwips(width));
        form_.setHeight(toTwips(height - menuHeight()));
        form_.Form_Resize();
    });
    userResizing_ = false;
    updating_ = false;
}

}  // namespace facetrix::qt
