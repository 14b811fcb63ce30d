// The timer: while its window is loaded, Enabled and Interval above 0, Tick (the
// Timer event) runs every Interval milliseconds when the event loop handles events.
// Changing Interval or Enabled starts the count afresh.
#pragma once

#include "forms/control.h"
#include "forms/event_loop.h"

namespace facetrix::forms {

class Timer : public Control {
public:
    Timer(Form& form, std::string name, int index = -1) : Control(form, std::move(name), index) {}
    ~Timer() override { stop(); }

    int Interval() const { return get(s_.interval); }
    // 0 to 65535 ms; 0 stops the timer; anything else fails.
    void setInterval(int ms);
    bool running() const { return id_ != 0; }

    // The Timer event.
    std::function<void()> Tick;

    void formLoaded() override { restart(); }
    void formUnloading() override { stop(); }
    void saveDesign() override {
        Control::saveDesign();
        design_ = s_;
    }
    void restoreDesign() override {
        Control::restoreDesign();
        s_ = design_;
    }

private:
    void propertyChanged(Property property) override;
    void restart();
    void stop();

    struct State {
        int interval = 0;
    };
    State s_, design_;
    TimerId id_ = 0;
    EventLoop* loop_ = nullptr;
};

}  // namespace facetrix::forms
