// Combo boxes and list boxes: a list of texts (with a number each), the chosen entry
// (ListIndex, -1 for none) and the shown text. Choosing an entry, by the user or by
// code, fires Click when the choice changes.
#pragma once

#include "forms/control.h"

#include <vector>

namespace facetrix::forms {

class ListControl : public Control {
public:
    using Control::Control;

    // Adds at the end, at the sorted place when Sorted, or before index (0..ListCount).
    void AddItem(std::string item, int index = -1);
    void RemoveItem(int index);
    // Empties the list and the choice.
    virtual void Clear();
    int ListCount() const { return static_cast<int>(get(s_.items).size()); }
    // The entry's text; "" outside the list.
    std::string List(int index) const;
    int ListIndex() const { return get(s_.listIndex); }
    // -1 to ListCount - 1, else a failure; Click when the choice changes.
    void setListIndex(int index);
    long ItemData(int index) const;
    // The index of the entry added last.
    int NewIndex() const { return get(s_.newIndex); }
    bool Sorted() const { return s_.sorted; }

    // The user chose an entry.
    void userChoose(int index) { setListIndex(index); }

    bool canTakeFocus() const override { return true; }
    void saveDesign() override {
        Control::saveDesign();
        design_ = s_;
    }
    void restoreDesign() override {
        Control::restoreDesign();
        s_ = design_;
    }

protected:
    struct Item {
        std::string text;
        long data = 0;
    };
    // The choice moved; the kind updates its text.
    virtual void choiceChanged() {}
    void checkIndex(int index) const;
    struct State {
        std::vector<Item> items;
        int listIndex = -1, newIndex = -1;
        bool sorted = false;
    };
    State s_, design_;
};

namespace ComboStyle {
inline constexpr int DropdownCombo = 0, SimpleCombo = 1, DropdownList = 2;
}

class ComboBox : public ListControl {
public:
    ComboBox(Form& form, std::string name, int index = -1);

    const std::string& Text() const { return get(t_.text); }
    // An entry with that text (without regard to case) becomes the choice. A text that
    // is no entry fails for a drop-down list; other styles keep it with no choice.
    void setText(std::string text);
    int Style() const { return t_.style; }
    void setStyle(int v) { t_.style = v; }
    void Clear() override;
    // The user typed into the box.
    void userEdit(std::string text);

    std::function<void()> Change, DropDown;

    void saveDesign() override {
        ListControl::saveDesign();
        tDesign_ = t_;
    }
    void restoreDesign() override {
        ListControl::restoreDesign();
        t_ = tDesign_;
    }

private:
    void choiceChanged() override;
    struct TextState {
        std::string text;
        int style = ComboStyle::DropdownCombo;
    };
    TextState t_, tDesign_;
};

class ListBox : public ListControl {
public:
    ListBox(Form& form, std::string name, int index = -1);
    // The chosen entry's text, "" without a choice.
    std::string Text() const { return List(ListIndex()); }
};

}  // namespace facetrix::forms
