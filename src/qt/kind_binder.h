// The frame of the binder of one control kind: the kind's widget made in the parent, and
// the control and the widget kept with their own types for the kind's binder.
#pragma once

#include "qt/control_binder.h"

#include <type_traits>

namespace facetrix::qt {

// Item views (combo and list boxes, list views, grids): the colours paint the view's base
// and text, not the area around it, and a click counts through the view's own choice.
inline constexpr WidgetLook kItemViewLook{
    .clickFromMouse = false, .backRole = QPalette::Base, .foreRole = QPalette::Text, .fillsBackground = false};

template <typename ControlKind, typename Widget>
class KindBinder : public ControlBinder {
public:
    using Kind = ControlKind;

    KindBinder(Kind& control, QWidget* parent, FormBinding& form, const WidgetLook& look = {})
        : ControlBinder(control, makeWidget(control, parent), form, look),
          control_(control),
          widget_(static_cast<Widget*>(widget())) {}

protected:
    Kind& control_;
    Widget* widget_;

private:
    // A widget that draws the control itself is given it.
    static Widget* makeWidget(Kind& control, QWidget* parent) {
        if constexpr (std::is_constructible_v<Widget, Kind&, QWidget*>)
            return new Widget(control, parent);
        else
            return new Widget(parent);
    }
};

}  // namespace facetrix::qt
