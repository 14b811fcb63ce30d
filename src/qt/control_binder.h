// The binder of one control: it makes the control's widget, keeps the widget in step
// with the control's properties, and hands the user's edits and events back to the
// control (click, double-click, change, key down, focus, mouse). One binder class per
// control kind; the registry picks it by the control's type, and a control kind without
// a binder of its own gets a plain widget that follows the shared properties.
#pragma once

#include "forms/control.h"

#include <QAbstractButton>
#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

namespace facetrix::qt {

class FormBinding;

// How a kind's widget takes the shared colours and the user's clicks; the plain widget's
// by default.
struct WidgetLook {
    // Whether a left click on the widget raises Click; kinds whose Qt widget has a click
    // signal of its own, or whose choice raises Click, say false.
    bool clickFromMouse = true;
    // The palette roles that the back and fore colours paint.
    QPalette::ColorRole backRole = QPalette::Window;
    QPalette::ColorRole foreRole = QPalette::WindowText;
    // Whether the back colour fills the widget's whole area.
    bool fillsBackground = true;
};

class ControlBinder : public QObject {
public:
    ControlBinder(forms::Control& control, QWidget* widget, FormBinding& form, const WidgetLook& look = {});
    ~ControlBinder() override;

    forms::Control& control() const { return control_; }
    // Whether the control still exists (a binder may outlive it at the end of the program).
    bool controlAlive() const { return follow_.alive(); }
    QWidget* widget() const { return widget_; }
    // Brings the widget in step with every property (after it was made).
    void syncAll();
    // Puts the widget in front of or behind its siblings as the control last asked.
    void restack() { sync(forms::Property::ZOrder); }
    // Watches the widget's children too (composite widgets: combo boxes, grids).
    void watchChildren();
    // Shows at once what the binder was keeping for later (the window is repainted).
    virtual void flush() {}

protected:
    // Brings the widget in step after one property changed; the base covers the shared
    // ones (visibility, enabled, geometry, tool tip, colours, font, repaint, z-order).
    virtual void sync(forms::Property property);
    // Whether the back colour fills the widget: the look's, unless the kind decides it by a property.
    virtual bool fillsBackground() const { return look_.fillsBackground; }
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Runs a handler of the program for the user's action. False when the handler unloaded
    // the window and so ended this binder: nothing of it may be touched after that.
    bool user(const char* what, const std::function<void()>& action);

    // A button's caption: its "&" letter presses it by Alt, unless a menu of the window's
    // bar marks the same letter (Alt then opens the menu; the letter stays drawn).
    void setButtonCaption(QAbstractButton* button, const std::string& caption);

    // Set while the binder writes into the widget: the widget's signals are then not the user's.
    bool updating_ = false;
    struct Updating {
        bool& flag;
        bool was;
        explicit Updating(bool& f) : flag(f), was(f) { flag = true; }
        ~Updating() { flag = was; }
    };
    FormBinding& form_;

private:
    const WidgetLook look_;
    forms::Control& control_;
    QPointer<QWidget> widget_;
    forms::Subscription follow_;
};

using BinderFactory = std::function<std::unique_ptr<ControlBinder>(forms::Control&, QWidget* parent, FormBinding&)>;

class BinderRegistry {
public:
    // Registers binder class Binder for the control kind it binds, its Kind.
    template <typename Binder>
    void addBinder() {
        using Kind = typename Binder::Kind;
        add<Kind>([](forms::Control& control, QWidget* parent, FormBinding& form) -> std::unique_ptr<ControlBinder> {
            return std::make_unique<Binder>(static_cast<Kind&>(control), parent, form);
        });
    }
    // Registers "no widget" for a kind (timers, image lists).
    template <typename ControlKind>
    void addInvisible() {
        factories_[typeid(ControlKind)] = nullptr;
    }
    // The binder for the control, or null for a kind without a widget.
    std::unique_ptr<ControlBinder> make(forms::Control& control, QWidget* parent, FormBinding& form) const;

private:
    template <typename ControlKind>
    void add(BinderFactory factory) {
        factories_[typeid(ControlKind)] = std::move(factory);
    }

    std::unordered_map<std::type_index, BinderFactory> factories_;
};

// The binders of the standard control kinds.
void addStandardBinders(BinderRegistry& registry);
void addListBinders(BinderRegistry& registry);
void addGridBinder(BinderRegistry& registry);
void addToolbarBinder(BinderRegistry& registry);
void addReportViewBinder(BinderRegistry& registry);

}  // namespace facetrix::qt
