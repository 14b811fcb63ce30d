// Columns, items and sub-items of the list view.
#include "forms/list_view.h"

#include "forms/color.h"
#include "vb/failure.h"

namespace facetrix::forms {

namespace {
// Stores a report list's columns and items, numbered from 1 for callers and from 0 inside. Columns
// and items point back to their view, so that a new text or width set on one of them is announced
// through the view. Both are kept in deques, where adding at the end leaves references handed out
// earlier valid. The selection is a flag on the item, set by a user's click.
[[noreturn]] void outOfBounds() { throw vb::Failure(vb::ErrorNumber::SubscriptOutOfRange, "Index out of bounds"); }
}  // namespace

void ColumnHeader::setText(std::string v) {
    text_ = std::move(v);
    view_->columnsChanged();
}

void ColumnHeader::setWidth(double v) {
    width_ = v;
    view_->columnsChanged();
}

void ListItem::setText(std::string v) {
    text_ = std::move(v);
    view_->itemsChanged();
}

std::string ListItem::SubItems(int i) const {
    if (i < 1) outOfBounds();
    return i <= static_cast<int>(subItems_.size()) ? subItems_[i - 1] : std::string();
}

// With 3 columns, i may be 1 or 2, as the item's own text takes the first.
void ListItem::setSubItems(int i, std::string text) {
    // Sub-items exist for the columns after the first.
    if (i < 1 || i >= static_cast<int>(view_->columns_.size())) outOfBounds();
    // Sub-items skipped over become "": setting 3 first also creates 1 and 2.
    if (static_cast<int>(subItems_.size()) < i) subItems_.resize(i);
    subItems_[i - 1] = std::move(text);
    view_->itemsChanged();
}

ListView::ListView(Form& form, std::string name, int index) : Control(form, std::move(name), index) {
    setBackColor(SystemColors::WindowBackground);
    setForeColor(SystemColors::WindowText);
}

ColumnHeader& ListView::addColumn(std::string text, double width, int alignment) {
    touch();
    columns_.emplace_back(*this, std::move(text), width, alignment);
    changed(Property::Layout);
    return columns_.back();
}

void ListView::clearColumns() {
    touch();
    columns_.clear();
    changed(Property::Layout);
}

ColumnHeader& ListView::column(int index) {
    touch();
    if (index < 1 || index > static_cast<int>(columns_.size())) outOfBounds();
    return columns_[index - 1];
}

ListItem& ListView::addItem(std::string text, std::string key) {
    touch();
    // Items without a key are exempt, so several of them can stand side by side.
    if (!key.empty())
        for (const auto& i : items_)
            if (i.Key() == key)
                throw vb::Failure(vb::ErrorNumber::InvalidProcedureCall, "Key is not unique in collection");
    items_.emplace_back(*this, std::move(text), std::move(key));
    changed(Property::Items);
    return items_.back();
}

void ListView::clearItems() {
    touch();
    items_.clear();
    changed(Property::Items);
}

ListItem& ListView::item(int index) {
    touch();
    if (index < 1 || index > static_cast<int>(items_.size())) outOfBounds();
    return items_[index - 1];
}

ListItem& ListView::item(const std::string& key) {
    touch();
    for (auto& i : items_)
        if (!key.empty() && i.Key() == key) return i;
    throw vb::Failure(vb::ErrorNumber::SubscriptOutOfRange, "Element not found");
}

ListItem* ListView::SelectedItem() const {
    touch();
    for (const auto& i : items_)
        if (i.selected_) return const_cast<ListItem*>(&i);
    return nullptr;
}

void ListView::userClickItem(int index) {
    // Looked up first, so a bad index fails before the old selection is lost.
    ListItem& clicked = item(index);
    // Comparing addresses leaves exactly one item selected, even when texts are equal.
    for (auto& i : items_) i.selected_ = (&i == &clicked);
    changed(Property::ListIndex);
    if (ItemClick) ItemClick(clicked);
}

void ListView::restoreDesign() {
    Control::restoreDesign();
    columns_ = designColumns_;
    // The saved design holds columns but no items; the selection goes with the items.
    items_.clear();
}

}  // namespace facetrix::forms
