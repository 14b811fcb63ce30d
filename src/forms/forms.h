// The program's windows: each window class has one object, created on first use, and
// the registry keeps the list of loaded windows in the order they were loaded. It also
// holds the event loop and the windowing side that the windows use.
#pragma once

#include "forms/event_loop.h"
#include "forms/form.h"
#include "forms/headless_event_loop.h"
#include "forms/window_host.h"

#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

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
        return static_cast<T&>(adopt(typeid(T), std::make_unique<T>(std::forward<Args>(args)...)));
    }
    // A window whose constructor lies in a higher folder than some of its users: that
    // folder puts its maker here when the program is made, and the users take the window
    // through made<T>(), which names neither its constructor nor its type's identity.
    // A folder may also take the window as a base class T of the made class Made: both
    // names stand for the one object of Made.
    template <typename T, typename Made = T>
    void provide(std::type_identity_t<std::function<std::unique_ptr<Made>()>> make) {
        static_assert(std::is_base_of_v<T, Made> && std::is_base_of_v<Form, T>);
        makers_.insert_or_assign(
            &makerKey<T>, Maker{typeid(Made), [make = std::move(make)]() -> std::unique_ptr<Form> { return make(); }});
    }
    // The window object of class T, created through its maker on first use.
    template <typename T>
    T& made() {
        auto maker = makers_.find(&makerKey<T>);
        if (maker == makers_.end()) throw std::logic_error("no maker was put in place for a window");
        auto it = byType_.find(maker->second.type);
        if (it != byType_.end()) return static_cast<T&>(*it->second);
        return static_cast<T&>(adopt(maker->second.type, maker->second.make()));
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

    // A user's action (a click, a key, a menu entry, a timer's tick, closing a window) is
    // one road of the program: the keeper the program puts in place runs it (and keeps
    // what it writes as one whole). An action started inside another one (in a modal
    // window, a message box) runs plainly, as part of the outer one, which keeps what the
    // step wrote (keepGraderStep) and then waits for the grader again: what it holds is let
    // go once more (beforeGraderWait), so each of the grader's steps in a window the road
    // waits on is kept as it is taken.
    using RoadKeeper = std::function<void(const std::function<void()>& action)>;
    void setRoadKeeper(RoadKeeper keeper) { keeper_ = std::move(keeper); }
    // A failure that ends a user's road (a run-time error no step of it handled) is told
    // to the grader in the window by the teller the program puts in place, once, where it
    // ends the road or the grader's step in a window the road waits on; the failure still
    // reaches the road's caller, which writes it to standard error. A timer's tick that
    // fails as the tick before it did is not told again.
    using FailureTeller = std::function<void(const std::exception& failure)>;
    void setFailureTeller(FailureTeller teller) { teller_ = std::move(teller); }
    void runUserRoad(const std::function<void()>& action);
    // A timer's tick runs as a road too, but is no step of the grader's.
    void runTimerRoad(const std::function<void()>& action);
    // The road running is a timer's tick.
    bool inTimerRoad() const { return timerRoad_; }
    // The program is about to wait for the grader (a modal window, a print dialog): what
    // the road running holds meanwhile is let go first (set by the road's keeper; none
    // outside a road). Returns the step that was in place.
    std::function<void()> setBeforeGraderWait(std::function<void()> step) {
        return std::exchange(beforeGraderWait_, std::move(step));
    }
    void beforeGraderWait() const {
        if (beforeGraderWait_) beforeGraderWait_();
    }
    // A step the grader took in a window the road waits on has ended: what it wrote is kept
    // now, as a road's records are at its end, not when the window closes (set by the
    // road's keeper; none outside a road). Returns the step that was in place.
    std::function<void()> setKeepGraderStep(std::function<void()> step) {
        return std::exchange(keepGraderStep_, std::move(step));
    }
    // The road running has written what it ends on, whole, and is about to tell the grader
    // how it ended: what it wrote is kept now, as a grader's step in a window is, so that
    // the file holds it while the message waits (nothing outside a road).
    void keepRoadSoFar() const {
        if (keepGraderStep_) keepGraderStep_();
    }
    // Repaints the window now outside a user's road; inside one, the loop repaints what
    // changed once the road returns to it: one repaint per road, not one per change.
    void refreshAfterRoad(Form& form);

    // The busy sign over the windows (the wait cursor): on while anyone holds it. A hold
    // is taken for the time of a work the grader waits for and ends with it.
    class BusyHold {
    public:
        explicit BusyHold(Forms& forms) : forms_(&forms) { forms_->holdBusy(); }
        ~BusyHold() {
            if (forms_) forms_->releaseBusy();
        }
        BusyHold(const BusyHold&) = delete;
        BusyHold& operator=(const BusyHold&) = delete;

    private:
        Forms* forms_;
    };
    void holdBusy();
    void releaseBusy();
    bool busy() const { return busyHolds_ > 0; }

private:
    friend class Form;
    // One address per window class, standing for it where its type's identity lies above.
    template <typename T>
    static constexpr char makerKey = 0;
    struct Maker {
        std::type_index type;
        std::function<std::unique_ptr<Form>()> make;
    };
    Form& adopt(std::type_index type, std::unique_ptr<Form> made);
    void noteLoaded(Form& form);
    void noteUnloaded(Form& form);
    void noteActive(Form* form);
    // The window that was active last before the one active now, loaded and shown; null when
    // none is.
    Form* activeBefore() const;
    void release(Form& form);
    void runRoadInside(const std::function<void()>& action);
    void tellFailure(const std::exception& failure);

    HeadlessEventLoop ownLoop_;
    EventLoop* loop_;
    WindowHost headless_;
    WindowHost* host_ = &headless_;
    std::unordered_map<std::type_index, std::unique_ptr<Form>> byType_;
    std::unordered_map<const char*, Maker> makers_;
    std::vector<Form*> loaded_;
    Form* active_ = nullptr;
    std::vector<Form*> activeOrder_;  // the windows that were active, the latest last
    RoadKeeper keeper_;
    FailureTeller teller_;
    std::exception_ptr told_;       // the failure told last, while it ends the roads around it
    std::string lastTimerFailure_;  // what the last failing timer tick told
    std::function<void()> beforeGraderWait_;
    std::function<void()> keepGraderStep_;
    int roadDepth_ = 0;
    int busyHolds_ = 0;
    bool timerRoad_ = false;
};

}  // namespace facetrix::forms
