// Posted work in order; timers numbered but never due; loops that end when nothing is left.
#include "forms/headless_event_loop.h"

#include <stdexcept>

namespace facetrix::forms {

bool HeadlessEventLoop::runPosted() {
    bool ran = false;
    while (!posted_.empty()) {
        auto task = std::move(posted_.front());
        posted_.pop_front();
        task();
        ran = true;
    }
    return ran;
}

TimerId HeadlessEventLoop::startTimer(int, std::function<void()>) { return nextId_++; }

void HeadlessEventLoop::runUntil(const std::function<bool()>& done) {
    while (!done()) {
        if (runPosted()) continue;
        if (!answerWaiting()) throw std::logic_error("a modal loop is waiting and nothing is left to answer it");
    }
}

int HeadlessEventLoop::run() {
    quitting_ = false;
    while (!quitting_) {
        if (runPosted()) continue;
        if (!answerWaiting()) break;
    }
    return exitCode_;
}

}  // namespace facetrix::forms
