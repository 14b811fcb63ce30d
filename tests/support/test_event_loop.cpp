// The test clock's loop: due timers in time order, posted work, scripted modal answers.
#include "support/test_event_loop.h"

namespace facetrix::forms {

TimerId TestEventLoop::startTimer(int intervalMs, std::function<void()> tick) {
    if (intervalMs < 1) intervalMs = 1;
    const TimerId id = HeadlessEventLoop::startTimer(intervalMs, {});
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
            if (it->second.due <= target && (next == timers_.end() || it->second.due < next->second.due)) next = it;
        if (next == timers_.end()) break;
        now_ = next->second.due;
        next->second.due += next->second.intervalMs;
        auto tick = next->second.tick;  // the handler may stop or restart its own timer
        tick();
        runPosted();
    }
    now_ = target;
}

bool TestEventLoop::answerWaiting() {
    if (scripted_.empty()) return false;
    auto step = std::move(scripted_.front());
    scripted_.pop_front();
    step();
    return true;
}

}  // namespace facetrix::forms
