// A loaded window shown by Qt: the top-level widget (with the window's menu bar) made at
// the first Show, one binder per control, and the window's own properties and events
// (caption, visibility, modality, geometry, activation, close box, keys).
#pragma once

#include "forms/form.h"
#include "forms/menu.h"
#include "qt/control_binder.h"

#include <QKeySequence>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>

class QMenuBar;
class QAction;
class QMenu;

namespace facetrix::qt {

class FormWindow;

class FormBinding {
public:
    // windowOf gives another window's top-level widget (the owner a window is centred on).
    using WindowOf = std::function<QWidget*(const forms::Form&)>;
    FormBinding(forms::Form& form, const BinderRegistry& binders, WindowOf windowOf = {});
    ~FormBinding();

    forms::Form& form() const { return form_; }
    // Whether the window object still exists: the binding may outlive it when the windowing
    // side goes after the windows, and then touches it no more.
    bool formAlive() const { return follow_.alive(); }
    // The top-level widget; null until the window is first shown.
    QWidget* window() const;
    // The client area: the window's own surface under its controls.
    QWidget* client() const { return client_; }
    // The widget of a control; null before the first Show or for a control without one.
    QWidget* widgetOf(const forms::Control& control) const;
    // The parent widget for a control's widget: its container's widget or the client area.
    QWidget* parentFor(const forms::Control& control);

    // Called by the top-level widget for the user's actions on the window itself.
    void userMoved(int x, int y);
    void userResized(int width, int height);
    bool updating() const { return updating_; }
    // The window system activated the window after the program hid it (an activation it sent
    // while the window showed): the window the program has active takes the keys back.
    void passActivation();
    // Whether a menu of the window's bar marks the letter of this Alt shortcut: the letter
    // is then the menu's, as the window system's menus take it before any control.
    bool menuBarTakes(const QKeySequence& shortcut) const;
    // The Tab key's order through the controls' widgets follows their tab indexes; a change
    // of one index is taken once the program is idle again (the others move with it).
    void tabOrderChanged();

private:
    void build();
    void bindControl(forms::Control& control);
    void buildMenus();
    void addMenuEntries(QMenu* into, forms::Menu& menu);
    void syncMenu(forms::Menu& menu);
    void sync(forms::Property property);
    void applyFrame();
    // The first showing: where the window opens (centred on its owner or the screen) and,
    // for an owned window, the owner it stays in front of.
    void placeAtFirstShow();
    // Sizes the window to the form's width and height (the client area's least size with
    // it); a window of fixed size is fixed at the new size.
    void applySize();
    void applyTabOrder();
    // Waits until a shown window is mapped, so that a refresh paints it.
    void awaitExposure();
    // The height of the menu bar above the client area; 0 without one.
    int menuHeight() const;

    forms::Form& form_;
    const BinderRegistry& binders_;
    WindowOf windowOf_;
    forms::Subscription follow_;
    QPointer<FormWindow> window_;
    QWidget* client_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    std::map<const forms::Control*, std::unique_ptr<ControlBinder>> controls_;
    std::map<const forms::Menu*, QAction*> menuActions_;
    std::map<const forms::Menu*, forms::Subscription> menuObservers_;
    bool updating_ = false;
    bool placed_ = false;
    bool userResizing_ = false;
    bool tabOrderPending_ = false;
};

}  // namespace facetrix::qt
