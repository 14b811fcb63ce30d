// The program's event loop on Qt: posted work and timers run in Qt's loop, DoEvents is
// processEvents, a modal window runs a nested loop. A failure escaping a timer or a
// posted task is written to standard error instead of crossing Qt's loop.
#pragma once

#include "forms/event_loop.h"

#include <QObject>

#include <map>

class QTimer;

namespace facetrix::qt {

class QtEventLoop : public forms::EventLoop {
public:
    QtEventLoop();
    ~QtEventLoop() override;

    void post(std::function<void()> task) override;
    void processEvents() override;
    forms::TimerId startTimer(int intervalMs, std::function<void()> tick) override;
    void stopTimer(forms::TimerId id) override;
    void runUntil(const std::function<bool()>& done) override;
    int run() override;
    void quit(int exitCode = 0) override;

private:
    QObject context_;
    std::map<forms::TimerId, QTimer*> timers_;
    forms::TimerId nextId_ = 1;
    bool quitting_ = false;
};

// Runs an event handler of the program; a failure is written to standard error with
// what was being handled, and the loop goes on. The end of the program (ProgramEnd)
// stops every loop: nothing further is handled.
void guarded(const char* what, const std::function<void()>& handler);
bool programEnded();

}  // namespace facetrix::qt
