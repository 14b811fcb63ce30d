// Check boxes (Value 0 clear, 1 ticked, 2 greyed) and option buttons (one chosen per
// container). Setting the value from code fires Click when it changes, as a click does;
// an option button fires it only when it becomes the chosen one.
#pragma once

#include "forms/control.h"

namespace facetrix::forms {

class CheckBox : public Control {
public:
    CheckBox(Form& form, std::string name, int index = -1) : Control(form, std::move(name), index) {}

    const std::string& Caption() const { return get(s_.caption); }
    void setCaption(std::string v) { assign(s_.caption, std::move(v), Property::Caption); }
    int Value() const { return get(s_.value); }
    // 0, 1 or 2, else a failure. Click fires when the value changes.
    void setValue(int v);
    // The user's click: a ticked box clears, any other becomes ticked; UserClick follows
    // Click (a value set by the program raises Click alone).
    void click();
    std::function<void()> UserClick;

    bool canTakeFocus() const override { return true; }
    void saveDesign() override {
        Control::saveDesign();
        design_ = s_;
    }
    void restoreDesign() override {
        Control::restoreDesign();
        s_ = design_;
    }

private:
    struct State {
        std::string caption;
        int value = 0;
    };
    State s_, design_;
};

class OptionButton : public Control {
public:
    OptionButton(Form& form, std::string name, int index = -1) : Control(form, std::move(name), index) {}

    const std::string& Caption() const { return get(s_.caption); }
    void setCaption(std::string v) { assign(s_.caption, std::move(v), Property::Caption); }
    bool Value() const { return get(s_.value); }
    // True clears the other option buttons of the same container and fires Click when
    // the button was not chosen before; False only clears it.
    void setValue(bool v);
    // The user's click: the button becomes the chosen one.
    void click() { setValue(true); }

    bool canTakeFocus() const override { return true; }
    void saveDesign() override {
        Control::saveDesign();
        design_ = s_;
    }
    void restoreDesign() override {
        Control::restoreDesign();
        s_ = design_;
    }

private:
    struct State {
        std::string caption;
        bool value = false;
    };
    State s_, design_;
};

}  // namespace facetrix::forms
