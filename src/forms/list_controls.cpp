// Entries, choice and text of combo and list boxes.
#include "forms/list_controls.h"

#include "forms/color.h"
#include "vb/failure.h"

#include <algorithm>
#include <cctype>

namespace facetrix::forms {

namespace {
// Keeps the entries, the choice and the shown text of list and combo boxes in step. Both kinds
// share one state: the entries, the chosen index and the index added last. When another entry is
// picked, the index is stored first, then a virtual hook lets the combo box copy the entry's text,
// and Click comes last. The combo box also works the other way, from a text to the entry that
// matches it.
std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
[[noreturn]] void badIndex() {
    throw vb::Failure(vb::ErrorNumber::InvalidProcedureCall, "Invalid property array index");
}
}  // namespace

void ListControl::checkIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(s_.items.size())) badIndex();
}

void ListControl::AddItem(std::string item, int index) {
    touch();
    const int count = static_cast<int>(s_.items.size());
    if (index < -1 || index > count) badIndex();
    if (index == -1) {
        index = count;
        if (s_.sorted) {
            const std::string key = lower(item);
            // The first entry that sorts after the new one marks the place, so equal texts keep
            // the order of adding: "pear" added to "Apple", "Pear", "Plum" goes to 2.
            index = static_cast<int>(
                std::find_if(s_.items.begin(), s_.items.end(), [&](const Item& i) { return lower(i.text) > key; }) -
                s_.items.begin());
        }
    }
    s_.items.insert(s_.items.begin() + index, Item{std::move(item), 0});
    // The same entry stays chosen: with 2 chosen, an insert at 1 makes it 3. Without a choice, -1
    // is below every valid index and stays.
    if (s_.listIndex >= index) ++s_.listIndex;
    s_.newIndex = index;
    changed(Property::Items);
}

void ListControl::RemoveItem(int index) {
    touch();
    checkIndex(index);
    s_.items.erase(s_.items.begin() + index);
    if (s_.listIndex == index) {
        // Set before the hook runs, since the combo box would otherwise look up an index whose
        // entry is gone; with -1 it keeps its text.
        s_.listIndex = -1;
        choiceChanged();
    } else if (s_.listIndex > index) {
        --s_.listIndex;
    }
    changed(Property::Items);
}

void ListControl::Clear() {
    touch();
    if (s_.items.empty() && s_.listIndex == -1) return;
    s_.items.clear();
    s_.listIndex = -1;
    s_.newIndex = -1;
    changed(Property::Items);
}

std::string ListControl::List(int index) const {
    touch();
    if (index < 0 || index >= static_cast<int>(s_.items.size())) return {};
    return s_.items[index].text;
}

void ListControl::setListIndex(int index) {
    touch();
    if (index != -1) checkIndex(index);
    if (s_.listIndex == index) return;
    s_.listIndex = index;
    choiceChanged();
    changed(Property::ListIndex);
    raise(Click);
}

long ListControl::ItemData(int index) const {
    touch();
    checkIndex(index);
    return s_.items[index].data;
}

ComboBox::ComboBox(Form& form, std::string name, int index) : ListControl(form, std::move(name), index) {
    setBackColor(SystemColors::WindowBackground);
    setForeColor(SystemColors::WindowText);
}

void ComboBox::choiceChanged() {
    if (s_.listIndex >= 0) assign(t_.text, s_.items[s_.listIndex].text, Property::Text);
}

void ComboBox::setText(std::string text) {
    touch();
    const std::string key = lower(text);
    int found = -1;
    for (std::size_t i = 0; i < s_.items.size() && found < 0; ++i)
        if (lower(s_.items[i].text) == key) found = static_cast<int>(i);
    if (found < 0 && t_.style == ComboStyle::DropdownList)
        throw vb::Failure(vb::ErrorNumber::InvalidProcedureCall, "'Text' property is read-only");
    if (found >= 0) {
        setListIndex(found);
        return;
    }
    // Set directly rather than through setListIndex, so dropping the choice raises no Click.
    if (s_.listIndex != -1) {
        s_.listIndex = -1;
        changed(Property::ListIndex);
    }
    if (assign(t_.text, std::move(text), Property::Text)) raise(Change);
}

void ComboBox::userEdit(std::string text) {
    touch();
    if (assign(t_.text, std::move(text), Property::Text)) raise(Change);
}

void ComboBox::Clear() {
    ListControl::Clear();
    // The base empties the list without calling choiceChanged, so the text is emptied here,
    // without a Change.
    assign(t_.text, std::string(), Property::Text);
}

ListBox::ListBox(Form& form, std::string name, int index) : ListControl(form, std::move(name), index) {
    setBackColor(SystemColors::WindowBackground);
    setForeColor(SystemColors::WindowText);
}

}  // namespace facetrix::forms
