// The list view in report layout: column headers, and items (numbered from 1, as are
// their sub-items) whose text fills the first column and whose sub-items the others.
#pragma once

#include "forms/control.h"

#include <deque>
#include <vector>

namespace facetrix::forms {

class ListView;

class ColumnHeader {
public:
    ColumnHeader(ListView& view, std::string text, double width, int alignment)
        : view_(&view), text_(std::move(text)), width_(width), alignment_(alignment) {}
    const std::string& Text() const { return text_; }
    void setText(std::string v);
    // Twips; below 0 for the default width.
    double Width() const { return width_; }
    void setWidth(double v);
    // 0 left, 1 right, 2 centre.
    int Alignment() const { return alignment_; }

private:
    ListView* view_;
    std::string text_;
    double width_;
    int alignment_;
};

class ListItem {
public:
    ListItem(ListView& view, std::string text, std::string key)
        : view_(&view), text_(std::move(text)), key_(std::move(key)) {}
    const std::string& Text() const { return text_; }
    void setText(std::string v);
    const std::string& Key() const { return key_; }
    const std::string& Tag() const { return tag_; }
    void setTag(std::string v) { tag_ = std::move(v); }
    // Sub-item i (from 1) is shown in column i + 1; "" when never set.
    std::string SubItems(int i) const;
    void setSubItems(int i, std::string text);
    const std::vector<std::string>& subItems() const { return subItems_; }
    bool Selected() const { return selected_; }

private:
    friend class ListView;
    ListView* view_;
    std::string text_, key_, tag_;
    std::vector<std::string> subItems_;
    bool selected_ = false;
};

class ListView : public Control {
public:
    ListView(Form& form, std::string name, int index = -1);

    ColumnHeader& addColumn(std::string text, double width = -1, int alignment = 0);
    void clearColumns();
    int columnCount() const { return static_cast<int>(get(columns_).size()); }
    ColumnHeader& column(int index);

    ListItem& addItem(std::string text, std::string key = {});
    void clearItems();
    int itemCount() const { return static_cast<int>(get(items_).size()); }
    // Item 1..itemCount, or the one with the key; a failure for neither.
    ListItem& item(int index);
    ListItem& item(const std::string& key);
    ListItem* SelectedItem() const;

    bool GridLines() const { return grid_; }
    bool FullRowSelect() const { return fullRow_; }
    bool HideColumnHeaders() const { return hideHeaders_; }

    // The user clicked item index (from 1): it becomes the selected one, then ItemClick.
    void userClickItem(int index);

    std::function<void(ListItem&)> ItemClick;
    std::function<void(ColumnHeader&)> ColumnClick;

    bool canTakeFocus() const override { return true; }
    void saveDesign() override {
        Control::saveDesign();
        designColumns_ = columns_;
    }
    // The designed columns; no items.
    void restoreDesign() override;

private:
    friend class ColumnHeader;
    friend class ListItem;
    void itemsChanged() {
        touch();
        changed(Property::Items);
    }
    void columnsChanged() {
        touch();
        changed(Property::Layout);
    }

    std::deque<ColumnHeader> columns_, designColumns_;
    std::deque<ListItem> items_;
    bool grid_ = false, fullRow_ = false, hideHeaders_ = false;
};

}  // namespace facetrix::forms
