// The windowing side of the forms on Qt: it follows every loaded window, shows it with
// generic binders when the window is shown, drops its widgets when it unloads, and runs
// pop-up menus.
#pragma once

#include "forms/window_host.h"
#include "qt/control_binder.h"

#include <QWidget>

#include <functional>
#include <map>
#include <memory>

namespace facetrix::qt {

class FormBinding;

class QtWindowHost : public forms::WindowHost {
public:
    // With the binders of the standard control kinds.
    QtWindowHost();
    ~QtWindowHost() override;

    // Add binders here for control kinds of other layers (the report viewer, ...).
    BinderRegistry& binders() { return binders_; }

    void formLoaded(forms::Form& form) override;
    void formUnloading(forms::Form& form) override;
    forms::Menu* popupMenu(forms::Form& form, forms::Menu& menu) override;
    std::string printForm(forms::Form& form) override;
    std::string pictureProblem(const std::string& path) override;
    void beep() override;
    void busyChanged(bool busy) override;
    bool showsWindows() const override { return true; }

    // The window's top-level widget; null while the window was never shown.
    QWidget* window(const forms::Form& form) const;
    QWidget* widget(const forms::Control& control) const;

    // Called after a window unloaded (the windowed run ends the program with the last one).
    std::function<void()> afterUnload;

private:
    BinderRegistry binders_;
    std::map<const forms::Form*, std::unique_ptr<FormBinding>> bindings_;
};

}  // namespace facetrix::qt
