// An event loop whose clock only moves when told: timers fire as a test advances the
// clock, and a modal loop is answered by the steps the test scripted beforehand.
#pragma once

#include "forms/headless_event_loop.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>

namespace facetrix::forms {

class TestEventLoop : public HeadlessEventLoop {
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
    // Drops the steps no modal loop took (the window they answer was not opened).
    void dropScripted() { scripted_.clear(); }
    std::size_t runningTimers() const { return timers_.size(); }

    TimerId startTimer(int intervalMs, std::function<void()> tick) override;
    void stopTimer(TimerId id) override { timers_.erase(id); }

protected:
    bool answerWaiting() override;

private:
    struct Timer {
        int intervalMs;
        std::int64_t due;
        std::function<void()> tick;
    };

    std::int64_t now_ = 0;
    std::map<TimerId, Timer> timers_;
    std::deque<std::function<void()>> scripted_;
};

}  // namespace facetrix::forms
