// A control array: controls of one kind sharing a name, told apart by their index
// (TeBox(0) ... TeBox(53)). An event wired on the array reaches its handler with the
// element's index first, as the original's array handlers received it.
#pragma once

#include "forms/control.h"
#include "vb/failure.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace facetrix::forms {

// The failure of an index that names no element of a control array.
[[noreturn]] inline void failNoSuchElement(int index) {
    throw vb::Failure(vb::ErrorNumber::SubscriptOutOfRange,
                      "Control array element '" + std::to_string(index) + "' doesn't exist");
}

template <typename T>
class ControlArray {
public:
    // Elements first..last.
    ControlArray(Form& form, std::string name, int first, int last) : form_(&form), name_(std::move(name)) {
        for (int i = first; i <= last; ++i) elements_.emplace(i, std::make_unique<T>(form, name_, i));
    }

    const std::string& Name() const { return name_; }
    // The element; an index without one fails.
    T& operator()(int index) const {
        auto it = elements_.find(index);
        if (it == elements_.end()) failNoSuchElement(index);
        return *it->second;
    }
    T& operator[](int index) const { return (*this)(index); }
    int LBound() const { return elements_.empty() ? 0 : elements_.begin()->first; }
    int UBound() const { return elements_.empty() ? -1 : elements_.rbegin()->first; }
    int Count() const { return static_cast<int>(elements_.size()); }
    bool has(int index) const { return elements_.count(index) != 0; }

    // Wires one event of every element to handler(index, event arguments...):
    //   TeBox.on(&TextBox::GotFocus, [this](int i) { TeBox_GotFocus(i); });
    template <typename Owner, typename... Args, typename Handler>
    void on(std::function<void(Args...)> Owner::*event, Handler handler) {
        for (auto& [index, element] : elements_) {
            const int i = index;
            (*element).*event = [handler, i](Args... args) { handler(i, std::forward<Args>(args)...); };
        }
    }

    class iterator {
    public:
        using Inner = typename std::map<int, std::unique_ptr<T>>::const_iterator;
        explicit iterator(Inner it) : it_(it) {}
        T& operator*() const { return *it_->second; }
        T* operator->() const { return it_->second.get(); }
        iterator& operator++() {
            ++it_;
            return *this;
        }
        bool operator==(const iterator& o) const { return it_ == o.it_; }

    private:
        Inner it_;
    };
    iterator begin() const { return iterator(elements_.begin()); }
    iterator end() const { return iterator(elements_.end()); }

private:
    Form* form_;
    std::string name_;
    std::map<int, std::unique_ptr<T>> elements_;
};

}  // namespace facetrix::forms
