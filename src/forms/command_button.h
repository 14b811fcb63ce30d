// The command button: a caption ("&" marks the access key), a back colour that shows
// when the button is graphical, and Click.
#pragma once

#include "forms/control.h"

namespace facetrix::forms {

class CommandButton : public Control {
public:
    CommandButton(Form& form, std::string name, int index = -1) : Control(form, std::move(name), index) {}

    const std::string& Caption() const { return get(s_.caption); }
    void setCaption(std::string v) { assign(s_.caption, std::move(v), Property::Caption); }
    // 0 standard, 1 graphical (shows BackColor and Picture).
    int Style() const { return s_.style; }
    void setStyle(int v) { s_.style = v; }
    const std::string& Picture() const { return get(s_.picture); }
    void setPicture(std::string v) { assign(s_.picture, std::move(v), Property::Picture); }
    bool Default() const { return s_.isDefault; }
    void setDefault(bool v) { s_.isDefault = v; }
    bool Cancel() const { return s_.isCancel; }

    // A press of the button, by the user or by code (setting its Value to True): Click.
    void click() {
        touch();
        raise(Click);
    }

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
        std::string caption, picture;
        int style = 0;
        bool isDefault = false, isCancel = false;
    };
    State s_, design_;
};

}  // namespace facetrix::forms
