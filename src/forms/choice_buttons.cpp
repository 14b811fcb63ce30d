// Value changes of check boxes and option buttons, and the option group rule.
#include "forms/choice_buttons.h"

#include "forms/form.h"
#include "vb/failure.h"

namespace facetrix::forms {

void CheckBox::setValue(int v) {
    touch();
    if (v < 0 || v > 2) throw vb::Failure(vb::ErrorNumber::InvalidProcedureCall, "Invalid property value");
    if (assign(s_.value, v, Property::Value)) raise(Click);
}

// A greyed box (2) becomes ticked. UserClick runs even if no Click handler is set.
void CheckBox::click() {
    setValue(Value() == 1 ? 0 : 1);
    if (UserClick) UserClick();
}

void OptionButton::setValue(bool v) {
    touch();
    if (!v) {
        assign(s_.value, false, Property::Value);
        return;
    }
    // A button already chosen raises no second Click.
    if (s_.value) return;
    for (Control* c : form().Controls()) {
        auto* other = dynamic_cast<OptionButton*>(c);
        // This nested call only clears the other button and raises no Click. All others are clear
        // before this one is set, so its Click handler finds a single chosen button.
        if (other && other != this && other->Container() == Container()) other->setValue(false);
    }
    assign(s_.value, true, Property::Value);
    raise(Click);
}

}  // namespace facetrix::forms
