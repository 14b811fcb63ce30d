// The program's one event loop, as the forms see it: posted work, timers, DoEvents and
// the nested loop of a modal window. Qt runs it in the program; tests run a clock of their own.
#pragma once

#include <functional>

namespace facetrix::forms {

using TimerId = int;

class EventLoop {
public:
    virtual ~EventLoop() = default;

    // Runs the task later, on the one thread, when the loop next handles events.
    virtual void post(std::function<void()> task) = 0;
    // DoEvents: handles the events that are pending now (posted work, due timers, input), then returns.
    virtual void processEvents() = 0;
    // A repeating timer that calls tick every intervalMs while the loop handles events.
    virtual TimerId startTimer(int intervalMs, std::function<void()> tick) = 0;
    virtual void stopTimer(TimerId id) = 0;
    // A nested loop that handles events until done() is true (a modal window, a pop-up menu).
    virtual void runUntil(const std::function<bool()>& done) = 0;
    // The program's main loop; returns the code given to quit.
    virtual int run() = 0;
    virtual void quit(int exitCode = 0) = 0;
};

}  // namespace facetrix::forms
