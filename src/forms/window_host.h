// What the forms runtime asks of the windowing side beyond property changes: to know
// when a window loads and unloads, to run a pop-up menu, to print a window, to read a
// picture, to beep and to show the busy sign. The default answers for a run without
// windows: nothing is shown or printed and a pop-up menu is cancelled.
#pragma once

#include <string>

namespace facetrix::forms {

class Form;
class Menu;

class WindowHost {
public:
    virtual ~WindowHost() = default;
    // The window was loaded: a binder starts following it here.
    virtual void formLoaded(Form&) {}
    // The window is about to unload: its widgets go.
    virtual void formUnloading(Form&) {}
    // Shows the menu's entries at the mouse and returns the one chosen, or null.
    virtual Menu* popupMenu(Form&, Menu&) { return nullptr; }
    // Prints the window's image on the default printer; returns why it printed nothing ("" when
    // it printed). Without windows there is nothing to print, and nothing is missed.
    virtual std::string printForm(Form&) { return {}; }
    // Why the picture file cannot be drawn ("" when it can). Without windows no picture is
    // drawn, and none is missed.
    virtual std::string pictureProblem(const std::string& /*path*/) { return {}; }
    // The computer's beep, for a key a control refuses; without windows it is silent.
    virtual void beep() {}
    // Whether the windows are shown to someone: a run without windows draws no picture
    // that only a window would show.
    virtual bool showsWindows() const { return false; }
    // The busy sign went on or off (Forms::BusyHold); the windows show it at once.
    virtual void busyChanged(bool /*busy*/) {}
};

}  // namespace facetrix::forms
