// Controls that hold a number in a range: the progress bar (a value outside Min..Max
// is not taken and leaves the bar as it was) and the up-down spinner (Change when its
// value changes; UpClick and DownClick for the arrows).
#pragma once

#include "forms/control.h"

namespace facetrix::forms {

class ProgressBar : public Control {
public:
    ProgressBar(Form& form, std::string name, int index = -1) : Control(form, std::move(name), index) {}

    double Min() const { return get(s_.min); }
    double Max() const { return get(s_.max); }
    // A range with Min not below Max fails; the value is brought into the new range.
    void setMin(double v);
    void setMax(double v);
    double Value() const { return get(s_.value); }
    // Outside Min..Max: ignored.
    void setValue(double v);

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
        double min = 0, max = 100, value = 0;
    };
    State s_, design_;
};

class UpDown : public Control {
public:
    UpDown(Form& form, std::string name, int index = -1) : Control(form, std::move(name), index) {}

    int Min() const { return get(s_.min); }
    int Max() const { return get(s_.max); }
    void setMin(int v) { assign(s_.min, v, Property::Range); }
    void setMax(int v) { assign(s_.max, v, Property::Range); }
    int Value() const { return get(s_.value); }
    // Outside the range (Min and Max in either order) fails; Change when it changes.
    void setValue(int v);
    int Increment() const { return get(s_.increment); }
    bool Wrap() const { return s_.wrap; }

    // The user pressed an arrow: the value moves by Increment (kept in range, or wrapped),
    // then UpClick or DownClick.
    void userStep(bool up);

    std::function<void()> Change, UpClick, DownClick;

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
        int min = 0, max = 10, value = 0, increment = 1;
        bool wrap = false;
    };
    State s_, design_;
};

}  // namespace facetrix::forms
