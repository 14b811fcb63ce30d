// The program's windows: each window class has one object, created on first use, and
// the registry keeps the list of loaded windows in the order they were loaded. It also
// holds the event loop and the windowing side that the windows use.
#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "forms/event_loop.h"
#include "forms/form.h"
#include "forms/headless_event_loop.h"
#include "forms/window_host.h"

namespace facetrix::forms {

class Forms {
public:
    // Without a loop of its own the registry uses a HeadlessEventLoop (posted work runs,
    // timers never fire).
    Forms();
    explicit Forms(EventLoop& loop);
    ~Forms();
    Forms(const Forms&) = delete;
    Forms& operator=(const Forms&) = delete;

    EventLoop& loop() { return *loop_; }
    void setEventLoop(EventLoop& loop) { loop_ = &loop; }
    WindowHost& host() { return *host_; }
    // The windowing side; null puts back the one that shows nothing.
    void setHost(WindowHost* host) { host_ = host ? host : &headless_; }

    // The window object of class T, created on first use (its Form_Initialize runs then);
    // the arguments are passed to the constructor only at that first use.
    template <typename T, typename... Args>
    T& get(Args&&... args) {
        auto it = byType_.find(typeid(T));
        if (it != byType_.end()) return static_cast<T&>(*it->second);
        auto made = std::make_unique<T>(std::forward<Args>(args)...);
        T& form = *made;
        byType_.emplace(typeid(T), std::move(made));
        static_cast<Form&>(form).created(*this);
        return form;
    }
    // The object when it exists, without creating it.
    template <typename T>
    T* find() {
        auto it = byType_.find(typeid(T));
        return it == byType_.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    // Drops the object (unloading it first, without asking): the next use creates a new one.
    template <typename T>
    void destroy() {
        auto it = byType_.find(typeid(T));
        if (it == byType_.end()) return;
        auto owned = std::move(it->second);
        byType_.erase(it);
        release(*owned);
    }

    // Loaded windows, in the order they were loaded.
    const std::vector<Form*>& loaded() const { return loaded_; }
    // Unloads every loaded window but except, in load order; stops at none (a window that
    // cancels stays loaded). Returns whether all of them unloaded.
    bool unloadAll(Form* except = nullptr);
    Form* activeForm() const { return active_; }
    // The program ends: every window object goes without its unload handling, and the
    // registry is back on its own loop and without windowing side.
    void closeDown();
    // DoEvents.
    void DoEvents() { loop_->processEvents(); }

private:
    friend class Form;
    void noteLoaded(Form& form);
    void noteUnloaded(Form& form);
    void noteActive(Form* form) { active_ = form; }
    void release(Form& form);

    HeadlessEventLoop ownLoop_;
    EventLoop* loop_;
    WindowHost headless_;
    WindowHost* host_ = &headless_;
    std::unordered_map<std::type_index, std::unique_ptr<Form>> byType_;
    std::vector<Form*> loaded_;
    Form* active_ = nullptr;
};

}  // namespace facetrix::forms
