// The part every control shares: its name and index in a control array, visibility,
// geometry in twips, tag, tool tip, colours and font, the common events, and the
// followers of its property changes. Touching any property loads the control's form.
#pragma once

#include "forms/color.h"
#include "forms/observers.h"

#include <functional>
#include <string>

namespace facetrix::forms {

class Form;

struct Font {
    std::string Name = "MS Sans Serif";
    double Size = 8.25;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool operator==(const Font&) const = default;
};

class Control {
public:
    // Registers the control with its form; index >= 0 for an element of a control array.
    Control(Form& form, std::string name, int index = -1);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Form& form() const { return *form_; }
    const std::string& Name() const { return name_; }
    int Index() const { return index_; }
    // "TeBox(5)" for an array element, else the name.
    std::string fullName() const;

    bool Visible() const { return get(c_.visible); }
    void setVisible(bool v) { assign(c_.visible, v, Property::Visible); }
    bool Enabled() const { return get(c_.enabled); }
    void setEnabled(bool v) { assign(c_.enabled, v, Property::Enabled); }

    double Left() const { return get(c_.left); }
    double Top() const { return get(c_.top); }
    double Width() const { return get(c_.width); }
    double Height() const { return get(c_.height); }
    void setLeft(double v) { assign(c_.left, v, Property::Geometry); }
    void setTop(double v) { assign(c_.top, v, Property::Geometry); }
    void setWidth(double v) { assign(c_.width, v, Property::Geometry); }
    void setHeight(double v) { assign(c_.height, v, Property::Geometry); }
    void Move(double left, double top);
    void Move(double left, double top, double width, double height);

    const std::string& Tag() const { return get(c_.tag); }
    void setTag(std::string v) { assign(c_.tag, std::move(v), Property::Tag); }
    const std::string& ToolTipText() const { return get(c_.toolTip); }
    void setToolTipText(std::string v) { assign(c_.toolTip, std::move(v), Property::ToolTipText); }

    Color BackColor() const { return get(c_.backColor); }
    void setBackColor(Color v) { assign(c_.backColor, v, Property::BackColor); }
    Color ForeColor() const { return get(c_.foreColor); }
    void setForeColor(Color v) { assign(c_.foreColor, v, Property::ForeColor); }

    const Font& font() const { return get(c_.font); }
    const std::string& FontName() const { return font().Name; }
    double FontSize() const { return font().Size; }
    bool FontBold() const { return font().Bold; }
    void setFont(Font v) { assign(c_.font, std::move(v), Property::Font); }
    void setFontName(std::string v);
    void setFontSize(double v);
    void setFontBold(bool v);

    int TabIndex() const { return get(c_.tabIndex); }
    void setTabIndex(int v) { assign(c_.tabIndex, v, Property::TabIndex); }
    bool TabStop() const { return get(c_.tabStop); }

    // The frame or picture box that holds the control; none means the form itself.
    // Set while the form is designed; geometry is relative to the container.
    Control* Container() const { return container_; }
    void setContainer(Control& container) { container_ = &container; }

    // Gives the control the focus: fails when it or its form cannot take it (hidden,
    // disabled, or a control that never takes the focus).
    void SetFocus();
    // Repaint at once.
    void Refresh();
    // Brings the control to the front (0) or sends it to the back (1).
    void ZOrder(int position = 0);
    // The position asked by the last ZOrder call, for the binder; whether one was asked.
    int zOrderPosition() const { return zOrder_; }
    bool zOrderAsked() const { return zOrderAsked_; }

    // Whether a control of this kind can hold the focus.
    virtual bool canTakeFocus() const { return false; }
    virtual bool isContainer() const { return false; }

    // Events shared by most controls; a control kind adds its own.
    std::function<void()> Click, DblClick, GotFocus, LostFocus;
    std::function<void(int button, int shift, double x, double y)> MouseDown, MouseMove, MouseUp;
    std::function<void(int&keyCode, int shift)> KeyDown, KeyUp;
    std::function<void(int& keyAscii)> KeyPress;

    // Followers of property changes.
    Subscription observe(ObserverList<Control>::Observer observer) { return observers_.subscribe(std::move(observer)); }

    // Called by the form: keep the designed values, put them back when the form unloads,
    // and start or stop what runs only while the form is loaded (timers).
    virtual void saveDesign() { design_ = c_; }
    virtual void restoreDesign() { c_ = design_; }
    virtual void formLoaded() {}
    virtual void formUnloading() {}

protected:
    // Every read or write of a property: loads the form when it is not loaded.
    void touch() const;
    template <typename T>
    const T& get(const T& field) const {
        touch();
        return field;
    }
    // Sets a property; announces it only when the value changed. Returns whether it changed.
    template <typename T>
    bool assign(T& field, T value, Property property) {
        touch();
        if (field == value) return false;
        field = std::move(value);
        changed(property);
        return true;
    }
    // Announces a change to the followers and to the control kind itself.
    void changed(Property property);
    virtual void propertyChanged(Property) {}
    template <typename... Args, typename... Given>
    static void raise(const std::function<void(Args...)>& event, Given&&... args) {
        if (event) event(std::forward<Given>(args)...);
    }

private:
    struct Common {
        bool visible = true;
        bool enabled = true;
        double left = 0, top = 0, width = 1215, height = 375;
        std::string tag, toolTip;
        Color backColor = SystemColors::ButtonFace;
        Color foreColor = SystemColors::ButtonText;
        Font font;
        int tabIndex = 0;
        bool tabStop = true;
    };
    Form* form_;
    std::string name_;
    int index_;
    Control* container_ = nullptr;
    int zOrder_ = 0;
    bool zOrderAsked_ = false;
    Common c_, design_;
    ObserverList<Control> observers_;
};

}  // namespace facetrix::forms
