// The frame: a captioned box that holds other controls (their geometry is relative
// to it, and hiding it hides them).
#pragma once

#include "forms/control.h"

namespace facetrix::forms {

class Frame : public Control {
public:
    Frame(Form& form, std::string name, int index = -1) : Control(form, std::move(name), index) {}

    const std::string& Caption() const { return get(s_.caption); }
    void setCaption(std::string v) { assign(s_.caption, std::move(v), Property::Caption); }
    // 0 none, 1 fixed single.
    int BorderStyle() const { return s_.borderStyle; }
    void setBorderStyle(int v) { s_.borderStyle = v; }

    bool isContainer() const override { return true; }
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
        int borderStyle = 1;
    };
    State s_, design_;
};

}  // namespace facetrix::forms
