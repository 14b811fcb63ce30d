// The shared part of every control: registration with its form, the load on first
// touch, change announcements, focus and repaint requests.
#include "forms/control.h"

#include "forms/form.h"
#include "vb/failure.h"

namespace facetrix::forms {

Control::Control(Form& form, std::string name, int index) : form_(&form), name_(std::move(name)), index_(index) {
    form.addControl(this);
    // addControl has already appended this control, so size minus one is its own position: the
    // first gets 0, the third 2.
    c_.tabIndex = static_cast<int>(form.Controls().size()) - 1;
}

// The form must outlive its controls, since removal writes to its list and clears its active
// control.
Control::~Control() { form_->removeControl(this); }

std::string Control::fullName() const { return index_ < 0 ? name_ : name_ + "(" + std::to_string(index_) + ")"; }

void Control::touch() const { form_->touch(); }

// The control kind's own hook runs before the followers are told.
void Control::changed(Property property) {
    propertyChanged(property);
    observers_.notify(*this, property);
}

void Control::Move(double left, double top) {
    setLeft(left);
    setTop(top);
}

void Control::Move(double left, double top, double width, double height) {
    Move(left, top);
    setWidth(width);
    setHeight(height);
}

// Edits a copy, because assign compares old with new: a font changed in place would look equal and
// go unannounced.
void Control::setFontName(std::string v) {
    Font f = font();
    f.Name = std::move(v);
    setFont(std::move(f));
}
void Control::setFontSize(double v) {
    Font f = font();
    f.Size = v;
    setFont(std::move(f));
}
void Control::setFontBold(bool v) {
    Font f = font();
    f.Bold = v;
    setFont(std::move(f));
}

void Control::SetFocus() {
    touch();
    bool able = canTakeFocus() && c_.visible && c_.enabled && form_->Visible() && form_->Enabled();
    // One hidden or disabled container at any depth blocks the focus, even when the control itself
    // is enabled.
    for (const Control* c = container_; able && c; c = c->container_) able = c->c_.visible && c->c_.enabled;
    if (!able) throw vb::Failure(vb::ErrorNumber::InvalidProcedureCall, "Invalid procedure call or argument");
    form_->focusMoved(this);
}

void Control::Refresh() {
    touch();
    observers_.notify(*this, Property::Refresh);
}

void Control::ZOrder(int position) {
    touch();
    zOrder_ = position;
    // Tells a requested 0 (front) from the initial 0; repeating a position still notifies.
    zOrderAsked_ = true;
    observers_.notify(*this, Property::ZOrder);
}

}  // namespace facetrix::forms
