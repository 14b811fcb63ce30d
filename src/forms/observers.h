// A list of callbacks that follow an object's property changes (the Qt binder is the
// usual follower). Followers may leave, or new ones join, while a change is announced.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace facetrix::forms {

// What changed. One name covers a group where a follower would refresh them together.
enum class Property {
    Visible,
    Enabled,
    Geometry,
    Tag,
    ToolTipText,
    BackColor,
    ForeColor,
    Font,
    TabIndex,
    ZOrder,
    Caption,
    Text,
    Selection,
    Locked,
    MaxLength,
    Alignment,
    Style,
    Value,
    Range,
    Items,      // list contents, list-view items, image-list pictures
    ListIndex,  // the chosen entry of a list or combo box
    Picture,
    Cells,        // grid texts and cell formats
    CurrentCell,  // grid Row/Col
    Layout,       // grid rows, columns, fixed parts, widths, merging; list-view columns
    Buttons,
    Checked,
    Shortcut,
    Interval,
    KeyPreview,
    WindowState,
    Modal,
    Refresh,
    Focus,
};

// A follower's hold on a list: leaving ends the following. The hold knows when the
// followed object (and its list) is gone, so a follower that outlives it never touches it.
class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<void> list, std::function<void()> leave)
        : list_(std::move(list)), leave_(std::move(leave)) {}
    Subscription(Subscription&& other) noexcept { *this = std::move(other); }
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            reset();
            list_ = std::move(other.list_);
            leave_ = std::move(other.leave_);
            other.leave_ = nullptr;
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { reset(); }

    // Whether the followed object still exists.
    bool alive() const { return !list_.expired(); }
    void reset() {
        if (leave_ && alive()) leave_();
        leave_ = nullptr;
        list_.reset();
    }

private:
    std::weak_ptr<void> list_;
    std::function<void()> leave_;
};

template <typename Subject>
class ObserverList {
public:
    using Observer = std::function<void(Subject&, Property)>;

    // Follows until the returned hold goes (or the list's owner goes first).
    Subscription subscribe(Observer observer) {
        const int id = add(std::move(observer));
        return Subscription(alive_, [this, id] { remove(id); });
    }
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
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace facetrix::forms
