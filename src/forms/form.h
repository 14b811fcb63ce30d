// A window of the program as a plain object: its controls, its properties and the life
// cycle of the original windows. The object is created on first use (Form_Initialize),
// loaded by the first touch of a control or property or by Show (Form_Load), shown modal
// or modeless, hidden, and unloaded (Form_QueryUnload, Form_Unload), after which its
// controls are back at their designed values and the next touch loads it again.
#pragma once

#include "forms/color.h"
#include "forms/control.h"
#include "forms/observers.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace facetrix::forms {

class Forms;
class Menu;

namespace ShowMode {
inline constexpr int Modeless = 0, Modal = 1;
}
// Why a window unloads, as Form_QueryUnload receives it.
namespace UnloadMode {
inline constexpr int FormControlMenu = 0, FormCode = 1, AppWindows = 2, TaskManager = 3;
}
namespace StartUpPosition {
inline constexpr int Manual = 0, CenterOwner = 1, CenterScreen = 2, WindowsDefault = 3;
}
namespace WindowState {
inline constexpr int Normal = 0, Minimized = 1, Maximized = 2;
}
namespace FormBorder {
inline constexpr int None = 0, FixedSingle = 1, Sizable = 2, FixedDialog = 3, FixedToolWindow = 4,
                     SizableToolWindow = 5;
}

class Form {
public:
    explicit Form(std::string name);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& Name() const { return name_; }
    // The registry that made the window; fails for a window that was never registered.
    Forms& forms() const;
    bool isLoaded() const { return state_ == State::Loading || state_ == State::Loaded; }

    // ---- life cycle -------------------------------------------------------------
    void Load();
    // Loads and shows the window; a modal Show returns when the window is hidden or unloaded.
    void Show(int modal = ShowMode::Modeless);
    void Hide();
    // Form_QueryUnload, then Form_Unload; either may cancel. Returns false when cancelled.
    bool Unload(int unloadMode = UnloadMode::FormCode);
    void Refresh();
    void SetFocus();
    // Asks for the focus where the window is shown; a hidden window (one still loading, or
    // hidden on purpose) takes no request, which would fail without effect.
    void focusWhenShown() {
        if (Visible()) SetFocus();
    }
    // Shows the menu as a pop-up and waits for the choice; the chosen entry's Click runs
    // before PopupMenu returns. A cancelled menu runs nothing.
    void PopupMenu(Menu& menu);
    // Prints the window's image on the default printer (loading the window first);
    // vb::Failure, saying why, when nothing could be printed (no printer installed).
    void PrintForm();
    bool isModal() const { return modal_; }

    // ---- properties (each touch loads the window) -------------------------------------
    const std::string& Caption() const { return get(p_.caption); }
    void setCaption(std::string v) { assign(p_.caption, std::move(v), Property::Caption); }
    bool Visible() const { return get(p_.visible); }
    void setVisible(bool v);
    bool Enabled() const { return get(p_.enabled); }
    void setEnabled(bool v) { assign(p_.enabled, v, Property::Enabled); }
    double Left() const { return get(p_.left); }
    double Top() const { return get(p_.top); }
    double Width() const { return get(p_.width); }
    double Height() const { return get(p_.height); }
    void setLeft(double v) { assign(p_.left, v, Property::Geometry); }
    void setTop(double v) { assign(p_.top, v, Property::Geometry); }
    void setWidth(double v) { assign(p_.width, v, Property::Geometry); }
    void setHeight(double v) { assign(p_.height, v, Property::Geometry); }
    void Move(double left, double top);
    void Move(double left, double top, double width, double height);
    Color BackColor() const { return get(p_.backColor); }
    void setBackColor(Color v) { assign(p_.backColor, v, Property::BackColor); }
    Color ForeColor() const { return get(p_.foreColor); }
    void setForeColor(Color v) { assign(p_.foreColor, v, Property::ForeColor); }
    const Font& font() const { return get(p_.font); }
    void setFont(Font v) { assign(p_.font, std::move(v), Property::Font); }
    const std::string& Tag() const { return get(p_.tag); }
    void setTag(std::string v) { assign(p_.tag, std::move(v), Property::Tag); }
    // The window sees every key before the control with the focus.
    bool KeyPreview() const { return get(p_.keyPreview); }
    void setKeyPreview(bool v) { assign(p_.keyPreview, v, Property::KeyPreview); }
    int windowState() const { return get(p_.windowState); }
    void setWindowState(int v) { assign(p_.windowState, v, Property::WindowState); }
    // Background picture (a file path; empty for none).
    const std::string& Picture() const { return get(p_.picture); }
    void setPicture(std::string v) { assign(p_.picture, std::move(v), Property::Picture); }

    // Design-time frame settings, read by the binder.
    int BorderStyle() const { return p_.borderStyle; }
    void setBorderStyle(int v) { p_.borderStyle = v; }
    int startUpPosition() const { return p_.startUpPosition; }
    void setStartUpPosition(int v) { p_.startUpPosition = v; }
    bool ShowInTaskbar() const { return p_.showInTaskbar; }
    void setShowInTaskbar(bool v) { p_.showInTaskbar = v; }
    bool MinButton() const { return p_.minButton; }
    void setMinButton(bool v) { p_.minButton = v; }
    bool MaxButton() const { return p_.maxButton; }
    void setMaxButton(bool v) { p_.maxButton = v; }
    bool ControlBox() const { return p_.controlBox; }

    Control* ActiveControl() const { return activeControl_; }
    // The focused control takes what is typed: a text box, or a list with a text of its
    // own. A letter typed there is the control's, never a command of the window.
    bool typingIntoActiveControl() const;
    // Every control in the order of declaration (array elements in index order).
    const std::vector<Control*>& Controls() const { return controls_; }
    Control* findControl(const std::string& name, int index = -1) const;

    // ---- what the user does, raised by the binder or by a test -----------------------
    // The window became the active window: Form_Activate when it was not already; nothing
    // for a hidden window.
    void activate();
    // A key went down with the focus on target (null: the window itself). With key
    // preview the window's handler sees it first; returns the code left (0: consumed).
    int keyDown(Control* target, int keyCode, int shift);
    int keyPress(Control* target, int keyAscii);
    int keyUp(Control* target, int keyCode, int shift);
    // The focus moved to the control (LostFocus of the previous one, then GotFocus).
    void focusMoved(Control* to);
    // The focus moves to the next control in tab order, as the Tab key does.
    void focusNext();
    // The close box: unloads the window as the user asked it to.
    bool userClose() { return Unload(UnloadMode::FormControlMenu); }

    // ---- the window's own event handlers -----------------------------------------------
    virtual void Form_Initialize() {}
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) {}
    virtual void Form_Unload(int& /*cancel*/) {}
    virtual void Form_KeyDown(int& /*keyCode*/, int /*shift*/) {}
    virtual void Form_KeyPress(int& /*keyAscii*/) {}
    virtual void Form_KeyUp(int& /*keyCode*/, int /*shift*/) {}
    virtual void Form_Click() {}
    virtual void Form_DblClick() {}
    virtual void Form_MouseDown(int /*button*/, int /*shift*/, double /*x*/, double /*y*/) {}
    virtual void Form_MouseMove(int /*button*/, int /*shift*/, double /*x*/, double /*y*/) {}
    virtual void Form_MouseUp(int /*button*/, int /*shift*/, double /*x*/, double /*y*/) {}
    virtual void Form_Resize() {}
    // A menu entry or a tool button was chosen. Neither takes the focus, so the focused
    // control is not left: a window whose controls take what was typed into them when left
    // takes it here, before the command runs.
    virtual void Form_CommandChosen() {}

    // Followers of the window's own properties.
    Subscription observe(ObserverList<Form>::Observer observer) { return observers_.subscribe(std::move(observer)); }

    // Loads the window when it is not loaded (every touch of a control or property): a
    // test of its state, inline, for a road sets thousands of properties.
    void touch() {
        if (state_ == State::Unloaded) Load();
    }

private:
    friend class Control;
    friend class Forms;
    enum class State { Designing, Unloaded, Loading, Loaded };
    struct Props {
        std::string caption;
        bool visible = false;
        bool enabled = true;
        double left = 0, top = 0, width = 4800, height = 3600;
        Color backColor = SystemColors::ButtonFace;
        Color foreColor = SystemColors::ButtonText;
        Font font;
        std::string tag, picture;
        bool keyPreview = false;
        int windowState = WindowState::Normal;
        int borderStyle = FormBorder::Sizable;
        int startUpPosition = StartUpPosition::WindowsDefault;
        bool showInTaskbar = true, minButton = true, maxButton = true, controlBox = true;
    };

    // The registry attaches the window and ends its design: Form_Initialize runs.
    void created(Forms& forms);
    void addControl(Control* control);
    void removeControl(Control* control);
    void changed(Property property) { observers_.notify(*this, property); }
    void showWindow(bool visible);

    template <typename T>
    const T& get(const T& field) const {
        const_cast<Form*>(this)->touch();
        return field;
    }
    template <typename T>
    bool assign(T& field, T value, Property property) {
        touch();
        if (field == value) return false;
        field = std::move(value);
        changed(property);
        return true;
    }

    std::string name_;
    Forms* forms_ = nullptr;
    State state_ = State::Designing;
    bool modal_ = false;
    bool inQueryUnload_ = false;
    Props p_, design_;
    std::vector<Control*> controls_;
    // The controls by name and index, the first of controls_ for each, made at the first
    // lookup after a control came or went (a control's name and index never change).
    mutable std::map<std::pair<std::string_view, int>, Control*> byName_;
    mutable bool byNameMade_ = false;
    Control* activeControl_ = nullptr;
    ObserverList<Form> observers_;
};

}  // namespace facetrix::forms
