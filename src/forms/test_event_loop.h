// An event loop whose clock only moves when told: timers fire as a test advances the
// clock, and a modal loop is answered by the steps the test scripted beforehand.
// Headless runs use it too: there, timers never fire and nothing is waited for.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>

#include "forms/event_loop.h"

namespace facetrix::forms {

class TestEventLoop : public EventLoop {
public:
    // Milliseconds since the loop was made.
    std::int64_t now() const { return now_; }
    // Moves the clock by ms: every timer falling due fires in time order (a long advance
    // fires a timer as often as it falls due), and posted work runs as events would.
    void advance(std::int64_t ms);
    // One step that answers a modal loop: each turn of runUntil that finds nothing else
    // to do runs the next scripted step (clicks a button, hides the window, ...).
    void script(std::function<void()> step) { scripted_.push_back(std::move(step)); }
    std::size_t scriptedSteps() const { return scripted_.size(); }
    std::size_t runningTimers() const { return timers_.size(); }

    void post(std::function<void()> task) override { posted_.push_back(std::move(task)); }
    void processEvents() override;
    TimerId startTimer(int intervalMs, std::function<void()> tick) override;
    void stopTimer(TimerId id) override { timers_.erase(id); }
    // Throws std::logic_error when nothing is left that could end the loop.
    void runUntil(const std::function<bool()>& done) override;
    int run() override;
    void quit(int exitCode = 0) override {
        quitting_ = true;
        exitCode_ = exitCode;
    }

private:
    struct Timer {
        int intervalMs;
        std::int64_t due;
        std::function<void()> tick;
    };
    bool runPosted();

    std::int64_t now_ = 0;
    TimerId nextId_ = 1;
    std::map<TimerId, Timer> timers_;
    std::deque<std::function<void()>> posted_;
    std::deque<std::function<void()>> scripted_;
    bool quitting_ = false;
    int exitCode_ = 0;
};

}  // namespace facetrix::forms
