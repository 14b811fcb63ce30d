// Drawn decorations: the shape (rectangle, oval, circle...) and the line.
#pragma once

#include "forms/control.h"

namespace facetrix::forms {

namespace ShapeKind {
inline constexpr int Rectangle = 0, Square = 1, Oval = 2, Circle = 3, RoundedRectangle = 4, RoundedSquare = 5;
}

class Shape : public Control {
public:
    Shape(Form& form, std::string name, int index = -1) : Control(form, std::move(name), index) {
        // The colour only fills the shape once BackStyle is 1; it starts at 0, so a new shape does
        // not show it.
        setBackColor(SystemColors::WindowBackground);
    }

    int kind() const { return get(s_.kind); }
    // The setters of this class report Property::Style whichever field they write, so a listener
    // cannot tell from the property which one changed. The value is passed on without a range
    // check here.
    void setKind(int v) { assign(s_.kind, v, Property::Style); }
    Color FillColor() const { return get(s_.fillColor); }
    void setFillColor(Color v) { assign(s_.fillColor, v, Property::Style); }
    // 0 solid, 1 transparent.
    int FillStyle() const { return get(s_.fillStyle); }
    void setFillStyle(int v) { assign(s_.fillStyle, v, Property::Style); }
    Color BorderColor() const { return get(s_.borderColor); }
    int BorderWidth() const { return get(s_.borderWidth); }
    void setBorderWidth(int v) { assign(s_.borderWidth, v, Property::Style); }
    // 0 transparent, 1 opaque (the back colour fills the shape).
    int BackStyle() const { return get(s_.backStyle); }
    void setBackStyle(int v) { assign(s_.backStyle, v, Property::Style); }

    void saveDesign() override {
        Control::saveDesign();
        design_ = s_;
    }
    // Copies the whole state back without going through assign, so this override itself reports no
    // Style change. Before the first saveDesign, design_ holds the State defaults, and those are
    // what comes back.
    void restoreDesign() override {
        Control::restoreDesign();
        s_ = design_;
    }

private:
    // With fillStyle 1 and backStyle 0, a new shape shows just its outline, 1 wide.
    struct State {
        int kind = ShapeKind::Rectangle;
        Color fillColor = 0;
        int fillStyle = 1;
        Color borderColor = SystemColors::WindowText;
        int borderWidth = 1;
        int backStyle = 0;
    };
    State s_, design_;
};

// A line from (X1, Y1) to (X2, Y2), in twips of its container.
class Line : public Control {
public:
    Line(Form& form, std::string name, int index = -1) : Control(form, std::move(name), index) {}

    double X1() const { return get(s_.x1); }
    double Y1() const { return get(s_.y1); }
    double X2() const { return get(s_.x2); }
    double Y2() const { return get(s_.y2); }
    // Passes the four coordinates as one State, so a move is a single Geometry change with no
    // half-moved line in between. The list is positional: a field added to State must be added
    // here too, or each move would reset it to its default.
    void setEnds(double x1, double y1, double x2, double y2) {
        assign(s_, State{x1, y1, x2, y2, s_.borderColor, s_.borderWidth}, Property::Geometry);
    }
    Color BorderColor() const { return get(s_.borderColor); }
    int BorderWidth() const { return get(s_.borderWidth); }
    void setBorderWidth(int v) { assign(s_.borderWidth, v, Property::Style); }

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
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        Color borderColor = SystemColors::WindowText;
        int borderWidth = 1;
        // Compares whole states, which setEnds hands to assign; coordinates match only when
        // exactly equal.
        bool operator==(const State&) const = default;
    };
    State s_, design_;
};

}  // namespace facetrix::forms
