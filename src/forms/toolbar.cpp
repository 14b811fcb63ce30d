// Tool bar buttons by number and key, and the button click.
#include "forms/toolbar.h"

#include "forms/form.h"
#include "vb/failure.h"

namespace facetrix::forms {

ToolbarButton& Toolbar::addButton(std::string key, std::string caption, int style, int image) {
    touch();
    // Keys must be unique, but any number of buttons may have an empty one; lookup by key never
    // matches those.
    if (!key.empty())
        for (const auto& b : buttons_)
            if (b.Key() == key)
                throw vb::Failure(vb::ErrorNumber::InvalidProcedureCall, "Key is not unique in collection");
    // The number is taken before the button is added, so the first gets 1. A deque keeps
    // references to its elements valid when it grows at the end, so buttons returned earlier stay
    // usable as more are added.
    buttons_.emplace_back(*this, static_cast<int>(buttons_.size()) + 1, std::move(key), std::move(caption), style,
                          image);
    changed(Property::Buttons);
    return buttons_.back();
}

ToolbarButton& Toolbar::Buttons(int index) {
    touch();
    if (index < 1 || index > static_cast<int>(buttons_.size()))
        throw vb::Failure(vb::ErrorNumber::SubscriptOutOfRange, "Index out of bounds");
    return buttons_[index - 1];
}

ToolbarButton& Toolbar::Buttons(const std::string& key) {
    touch();
    for (auto& b : buttons_)
        if (!key.empty() && b.Key() == key) return b;
    throw vb::Failure(vb::ErrorNumber::SubscriptOutOfRange, "Element not found");
}

void Toolbar::userClick(int index) {
    // An index out of range throws here, before the window or a handler hears of the click.
    ToolbarButton& b = Buttons(index);
    if (!Enabled() || !b.Enabled() || b.Style() == ToolbarButtonStyle::Separator) return;
    form().Form_CommandChosen();
    // The value changes before ButtonClick runs, so the handler reads the new state: 0 has become
    // 1, and anything else 0.
    if (b.Style() == ToolbarButtonStyle::Check) b.setValue(b.Value() == 0 ? 1 : 0);
    if (b.Style() == ToolbarButtonStyle::ButtonGroup) b.setValue(1);
    if (ButtonClick) ButtonClick(b);
}

void Toolbar::userMenuClick(int index, int menuIndex) {
    ToolbarButton& b = Buttons(index);
    if (!Enabled() || !b.Enabled()) return;
    form().Form_CommandChosen();
    if (ButtonMenuClick) ButtonMenuClick(b, menuIndex);
}

}  // namespace facetrix::forms
