// A list of callbacks that follow an object's property changes (the Qt binder is the
// usual follower). Followers may leave, or new ones join, while a change is announced.
#pragma once

#include <functional>
#include <vector>

namespace facetrix::forms {

// What changed. One name covers a group where a follower would refresh them together.
enum class Property {
    Visible, Enabled, Geometry, Tag, ToolTipText, BackColor, ForeColor, Font, TabIndex, ZOrder,
    Caption, Text, Selection, Locked, MaxLength, Alignment, Style, Value, Range,
    Items,        // list contents, list-view items, image-list pictures
    ListIndex,    // the chosen entry of a list or combo box
    Picture,
    Cells,        // grid texts and cell formats
    CurrentCell,  // grid Row/Col
    Layout,       // grid rows, columns, fixed parts, widths, merging; list-view columns
    Buttons, Checked, Shortcut, Interval, KeyPreview, WindowState, Modal, Refresh, Focus,
};

template <typename Subject>
class ObserverList {
public:
    using Observer = std::function<void(Subject&, Property)>;

    int add(Observer observer) {
        entries_.push_back({nextId_, std::move(observer)});
        return nextId_++;
    }
    void remove(int id) {
        for (auto& e : entries_)
            if (e.id == id) e.observer = nullptr;
        if (depth_ == 0) compact();
    }
    void notify(Subject& subject, Property property) {
        if (entries_.empty()) return;
        ++depth_;
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i].observer) {
                auto observer = entries_[i].observer;
                observer(subject, property);
            }
        if (--depth_ == 0) compact();
    }
    bool empty() const { return entries_.empty(); }

private:
    struct Entry {
        int id;
        Observer observer;
    };
    void compact() {
        std::erase_if(entries_, [](const Entry& e) { return !e.observer; });
    }
    std::vector<Entry> entries_;
    int nextId_ = 1;
    int depth_ = 0;
};

}  // namespace facetrix::forms
