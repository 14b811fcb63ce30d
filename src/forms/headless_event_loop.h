// The event loop of a run without windows: posted work runs at DoEvents and in the loops,
// the loop's clock never moves (timers are kept but never fire), and nothing is waited for.
#pragma once

#include "forms/event_loop.h"

#include <deque>
#include <functional>

namespace facetrix::forms {

class HeadlessEventLoop : public EventLoop {
public:
    void post(std::function<void()> task) override { posted_.push_back(std::move(task)); }
    // Timers fall due only when the clock moves, so DoEvents runs posted work.
    void processEvents() override { runPosted(); }
    TimerId startTimer(int intervalMs, std::function<void()> tick) override;
    void stopTimer(TimerId) override {}
    // Throws std::logic_error when nothing is left that could end the loop.
    void runUntil(const std::function<bool()>& done) override;
    int run() override;
    void quit(int exitCode = 0) override {
        quitting_ = true;
        exitCode_ = exitCode;
    }

protected:
    // Runs the posted work in order until none is left; whether any ran.
    bool runPosted();
    // What a waiting loop does once no posted work is left: here nothing (false); a loop
    // that can answer a modal window takes one step towards it and returns true.
    virtual bool answerWaiting() { return false; }

private:
    TimerId nextId_ = 1;
    std::deque<std::function<void()>> posted_;
    bool quitting_ = false;
    int exitCode_ = 0;
};

}  // namespace facetrix::forms
