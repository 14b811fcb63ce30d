// The life cycle of a window: creation, load on first touch, show (modal through a
// nested loop), hide, unload with its two chances to cancel, activation, the key
// preview and the focus.
#include "forms/form.h"

#include "forms/forms.h"
#include "forms/list_controls.h"
#include "forms/menu.h"
#include "forms/text_box.h"
#include "platform/file_stamp.h"
#include "vb/failure.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace facetrix::forms {

Form::Form(std::string name) : name_(std::move(name)) {}

Form::~Form() {
    if (forms_) forms_->release(*this);
}

Forms& Form::forms() const {
    if (!forms_) throw std::logic_error("window " + name_ + " was not made by the window registry");
    return *forms_;
}

void Form::created(Forms& forms) {
    forms_ = &forms;
    design_ = p_;
    for (Control* c : controls_) c->saveDesign();
    state_ = State::Unloaded;
    Form_Initialize();
}

void Form::addControl(Control* control) {
    controls_.push_back(control);
    byNameMade_ = false;
}

void Form::removeControl(Control* control) {
    // A window's controls go in the reverse order they came (members and arrays end last
    // first): looked for from the end, each is found at once.
    if (const auto found = std::find(controls_.rbegin(), controls_.rend(), control); found != controls_.rend())
        controls_.erase(std::next(found).base());
    byNameMade_ = false;
    byName_.clear();
    if (activeControl_ == control) activeControl_ = nullptr;
}

bool Form::typingIntoActiveControl() const {
    return dynamic_cast<const TextBox*>(activeControl_) != nullptr ||
           dynamic_cast<const ComboBox*>(activeControl_) != nullptr;
}

Control* Form::findControl(const std::string& name, int index) const {
    if (!byNameMade_) {
        byName_.clear();
        for (Control* c : controls_) byName_.emplace(std::make_pair(std::string_view(c->Name()), c->Index()), c);
        byNameMade_ = true;
    }
    const auto found = byName_.find({std::string_view(name), index});
    return found == byName_.end() ? nullptr : found->second;
}

void Form::Load() {
    if (state_ != State::Unloaded) return;
    state_ = State::Loading;
    forms().noteLoaded(*this);
    forms().host().formLoaded(*this);
    for (Control* c : controls_) c->formLoaded();
    // A failure of the load reaches the one who touched the window; the window stays loaded.
    struct Finish {
        State& state;
        ~Finish() {
            if (state == State::Loading) state = State::Loaded;
        }
    } finish{state_};
    Form_Load();
}

void Form::showWindow(bool visible) {
    if (p_.visible == visible) return;
    p_.visible = visible;
    changed(Property::Visible);
    if (visible || !forms_ || forms_->activeForm() != this) return;
    // The active window hidden: the window active before it, still shown, comes to the front
    // and takes the keys, as the window system hands them back; else no window would have them.
    forms_->noteActive(nullptr);
    if (Form* before = forms_->activeBefore()) {
        before->changed(Property::ZOrder);
        before->activate();
    }
}

void Form::Show(int modal) {
    Load();
    if (modal == ShowMode::Modal) {
        if (p_.visible)
            throw vb::Failure(vb::ErrorNumber::InvalidProcedureCall, "Form already displayed; can't show modally");
        modal_ = true;
        changed(Property::Modal);
    }
    // Shown again while it shows, it comes to the front.
    if (p_.visible) changed(Property::ZOrder);
    showWindow(true);
    activate();
    if (modal == ShowMode::Modal) {
        // The road holds nothing of its files while the window waits for the grader.
        forms().beforeGraderWait();
        platform::passWaits();
        forms().loop().runUntil([this] { return !isLoaded() || !p_.visible; });
        modal_ = false;
        if (isLoaded()) changed(Property::Modal);
    }
}

void Form::setVisible(bool v) {
    if (v)
        Show(ShowMode::Modeless);
    else
        Hide();
}

void Form::Hide() {
    Load();
    showWindow(false);
}

bool Form::Unload(int unloadMode) {
    if (!isLoaded()) return true;
    if (!inQueryUnload_) {
        int cancel = 0;
        inQueryUnload_ = true;
        try {
            Form_QueryUnload(cancel, unloadMode);
        } catch (...) {
            inQueryUnload_ = false;
            throw;
        }
        inQueryUnload_ = false;
        if (!isLoaded()) return true;  // the handler unloaded the window itself
        if (cancel != 0) return false;
    }
    int cancel = 0;
    Form_Unload(cancel);
    if (cancel != 0 || !isLoaded()) return cancel == 0;

    showWindow(false);
    for (Control* c : controls_) c->formUnloading();
    forms().host().formUnloading(*this);
    forms().noteUnloaded(*this);
    // Back to the designed window; nobody follows the unloaded window any more.
    p_ = design_;
    for (Control* c : controls_) c->restoreDesign();
    activeControl_ = nullptr;
    modal_ = false;
    state_ = State::Unloaded;
    return true;
}

void Form::Refresh() {
    touch();
    changed(Property::Refresh);
}

void Form::SetFocus() {
    touch();
    if (!p_.visible || !p_.enabled)
        throw vb::Failure(vb::ErrorNumber::InvalidProcedureCall, "Invalid procedure call or argument");
    activate();
}

void Form::PopupMenu(Menu& menu) {
    touch();
    if (Menu* chosen = forms().host().popupMenu(*this, menu)) chosen->click();
}

void Menu::click() {
    if (!Enabled()) return;
    form().Form_CommandChosen();
    raise(Click);
}

void Form::PrintForm() {
    touch();
    if (const std::string why = forms().host().printForm(*this); !why.empty())
        throw vb::Failure(vb::ErrorNumber::InvalidProcedureCall, why + ": the window was not printed.");
}

void Form::Move(double left, double top) {
    setLeft(left);
    setTop(top);
}

void Form::Move(double left, double top, double width, double height) {
    Move(left, top);
    setWidth(width);
    setHeight(height);
}

void Form::activate() {
    // A hidden window is not activated: the window system may still report an activation
    // it sent while the window showed.
    if (!isLoaded() || !p_.visible || forms().activeForm() == this) return;
    forms().noteActive(this);
    Form_Activate();
}

int Form::keyDown(Control* target, int keyCode, int shift) {
    if (p_.keyPreview) Form_KeyDown(keyCode, shift);
    if (keyCode == 0) return 0;
    if (target) {
        if (target->KeyDown) target->KeyDown(keyCode, shift);
    } else if (!p_.keyPreview) {
        Form_KeyDown(keyCode, shift);
    }
    return keyCode;
}

int Form::keyPress(Control* target, int keyAscii) {
    if (p_.keyPreview) Form_KeyPress(keyAscii);
    if (keyAscii == 0) return 0;
    if (target) {
        if (target->KeyPress) target->KeyPress(keyAscii);
    } else if (!p_.keyPreview) {
        Form_KeyPress(keyAscii);
    }
    return keyAscii;
}

int Form::keyUp(Control* target, int keyCode, int shift) {
    if (p_.keyPreview) Form_KeyUp(keyCode, shift);
    if (keyCode == 0) return 0;
    if (target) {
        if (target->KeyUp) target->KeyUp(keyCode, shift);
    } else if (!p_.keyPreview) {
        Form_KeyUp(keyCode, shift);
    }
    return keyCode;
}

void Form::focusMoved(Control* to) {
    if (to == activeControl_) return;
    Control* from = activeControl_;
    activeControl_ = to;
    changed(Property::Focus);
    if (from && from->LostFocus) from->LostFocus();
    if (to && to->GotFocus) to->GotFocus();
}

void Form::focusNext() {
    touch();
    std::vector<Control*> order;
    for (Control* c : controls_) {
        bool able = c->canTakeFocus() && c->TabStop() && c->Visible() && c->Enabled();
        for (const Control* k = c->Container(); able && k; k = k->Container()) able = k->Visible() && k->Enabled();
        if (able) order.push_back(c);
    }
    if (order.empty()) return;
    std::stable_sort(order.begin(), order.end(),
                     [](const Control* a, const Control* b) { return a->TabIndex() < b->TabIndex(); });
    auto at = std::find(order.begin(), order.end(), activeControl_);
    Control* next = (at == order.end() || std::next(at) == order.end()) ? order.front() : *std::next(at);
    focusMoved(next);
}

}  // namespace facetrix::forms
