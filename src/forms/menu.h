// Menus: a menu of the window's menu bar, or an entry of another menu, with caption
// ("-" draws a separator line, "&" marks the access key), check mark and shortcut.
// A menu hidden from the bar can still be shown as a pop-up (Form::PopupMenu).
#pragma once

#include "forms/control.h"

#include <vector>

namespace facetrix::forms {

class Menu : public Control {
public:
    // A menu of the menu bar.
    Menu(Form& form, std::string name, int index = -1) : Control(form, std::move(name), index) {}
    // An entry of parent, after the entries declared before it.
    Menu(Form& form, Menu& parent, std::string name, int index = -1)
        : Control(form, std::move(name), index), parent_(&parent) {
        parent.entries_.push_back(this);
    }
    ~Menu() override {
        if (parent_) std::erase(parent_->entries_, this);
    }

    const std::string& Caption() const { return get(s_.caption); }
    void setCaption(std::string v) { assign(s_.caption, std::move(v), Property::Caption); }
    bool Checked() const { return get(s_.checked); }
    void setChecked(bool v) { assign(s_.checked, v, Property::Checked); }
    // The shortcut as text, e.g. "Ctrl+H"; "" for none.
    const std::string& Shortcut() const { return s_.shortcut; }
    void setShortcut(std::string v) { s_.shortcut = std::move(v); }

    Menu* parentMenu() const { return parent_; }
    const std::vector<Menu*>& entries() const { return entries_; }
    bool isSeparator() const { return s_.caption == "-"; }

    // The user chose the entry (or its shortcut): the window's Form_CommandChosen, then Click,
    // when it is enabled.
    void click();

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
        std::string caption, shortcut;
        bool checked = false;
    };
    State s_, design_;
    Menu* parent_ = nullptr;
    std::vector<Menu*> entries_;
};

}  // namespace facetrix::forms
