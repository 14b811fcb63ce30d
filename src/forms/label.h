// The label: a caption the program writes (status texts, results, grades), with its
// alignment, colours and font. Change fires when the caption changes.
#pragma once

#include "forms/control.h"

namespace facetrix::forms {

class Label : public Control {
public:
    Label(Form& form, std::string name, int index = -1) : Control(form, std::move(name), index) {}

    const std::string& Caption() const { return get(s_.caption); }
    void setCaption(std::string v) {
        if (assign(s_.caption, std::move(v), Property::Caption)) raise(Change);
    }
    // 0 left, 1 right, 2 centre.
    int Alignment() const { return get(s_.alignment); }
    void setAlignment(int v) { assign(s_.alignment, v, Property::Alignment); }
    // 0 transparent, 1 opaque.
    int BackStyle() const { return get(s_.backStyle); }
    void setBackStyle(int v) { assign(s_.backStyle, v, Property::Style); }
    // 0 none, 1 fixed single.
    int BorderStyle() const { return get(s_.borderStyle); }
    void setBorderStyle(int v) { assign(s_.borderStyle, v, Property::Style); }
    bool WordWrap() const { return s_.wordWrap; }
    void setWordWrap(bool v) { s_.wordWrap = v; }
    bool AutoSize() const { return s_.autoSize; }
    void setAutoSize(bool v) { s_.autoSize = v; }

    std::function<void()> Change;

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
        int alignment = 0, backStyle = 1, borderStyle = 0;
        bool wordWrap = false, autoSize = false;
    };
    State s_, design_;
};

}  // namespace facetrix::forms
