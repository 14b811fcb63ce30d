// The test clock's loop: due timers in time order, posted work, scripted modal answers.
#include "forms/test_event_loop.h"

#include <stdexcept>

namespace facetrix::forms {

bool TestEventLoop::runPosted() {
    bool ran = false;
    while (!posted_.empty()) {
        auto task = std::move(posted_.front());
        posted_.pop_front();
        task();
        ran = true;
    }
    return ran;
}

void TestEventLoop::processEvents() {
    // Timers fall due only when the clock moves (advance), so DoEvents runs posted work.
    runPosted();
}

TimerId TestEventLoop::startTimer(int intervalMs, std::function<void()> tick) {
    if (intervalMs < 1) intervalMs = 1;
    const TimerId id = nextId_++;
    timers_[id] = Timer{intervalMs, now_ + intervalMs, std::move(tick)};
    return id;
}

void TestEventLoop::advance(std::int64_t ms) {
    const std::int64_t target = now_ + ms;
    runPosted();
    for (;;) {
        // The earliest due timer within the advance; ties in the order the timers were started.
        auto next = timers_.end();
        for (auto it = timers_.begin(); it != timers_.end(); ++it)
            if (it->second.due <= target && (next == timers_.end() || it->second.due < next->second.due))
                next = it;
        if (next == timers_.end()) break;
        now_ = next->second.due;
        next->second.due += next->second.intervalMs;
        auto tick = next->second.tick;  // the handler may stop or restart its own timer
        tick();
        runPosted();
    }
    now_ = target;
}

void TestEventLoop::runUntil(const std::function<bool()>& done) {
    while (!done()) {
        if (runPosted()) continue;
        if (scripted_.empty())
            throw std::logic_error("a modal loop is waiting and no scripted step is left to answer it");
        auto step = std::move(scripted_.front());
        scripted_.pop_front();
        step();
    }
}

int TestEventLoop::run() {
    quitting_ = false;
    while (!quitting_) {
        if (runPosted()) continue;
        if (scripted_.empty()) break;
        auto step = std::move(scripted_.front());
        scripted_.pop_front();
        step();
    }
    return exitCode_;
}

}  // namespace facetrix::forms
