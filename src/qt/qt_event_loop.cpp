// Qt's loop behind the forms' event loop interface.
#include "qt/qt_event_loop.h"

#include "platform/program_end.h"
#include "vb/failure_trace.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <exception>
#include <iostream>

namespace facetrix::qt {

namespace {
// Set once the program ended from inside an event: every loop returns from then on.
bool ended = false;
}  // namespace

bool programEnded() { return ended; }

// ProgramEnd is caught ahead of the general failures, so an ordinary end is not reported as an
// error.
void guarded(const char* what, const std::function<void()>& handler) {
    if (ended) return;
    try {
        handler();
    } catch (const ProgramEnd&) {
        ended = true;
        QCoreApplication::exit(0);
    } catch (const std::exception& e) {
        vb::noteCaught(e);
        std::cerr << "Run-time error in " << what << ": " << e.what() << "\n";
    }
}

QtEventLoop::QtEventLoop() = default;

QtEventLoop::~QtEventLoop() {
    // Deleting a timer also removes it from context_, its parent, so it is not deleted a second
    // time.
    for (auto& [id, timer] : timers_) delete timer;
}

void QtEventLoop::post(std::function<void()> task) {
    // Queued, so the task runs after post() has returned, even on the same thread; tasks still
    // waiting when context_ is destroyed are dropped.
    QMetaObject::invokeMethod(
        &context_, [task = std::move(task)] { guarded("a posted task", task); }, Qt::QueuedConnection);
}

void QtEventLoop::processEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

forms::TimerId QtEventLoop::startTimer(int intervalMs, std::function<void()> tick) {
    auto* timer = new QTimer(&context_);
    timer->setInterval(intervalMs);
    QObject::connect(timer, &QTimer::timeout, timer, [tick = std::move(tick)] { guarded("a timer", tick); });
    timer->start();
    const forms::TimerId id = nextId_++;
    timers_[id] = timer;
    return id;
}

void QtEventLoop::stopTimer(forms::TimerId id) {
    auto it = timers_.find(id);
    // An unknown or already stopped timer is ignored.
    if (it == timers_.end()) return;
    it->second->stop();
    it->second->deleteLater();  // the timer may be the one whose tick is running
    timers_.erase(it);
}

// Sleeps until events arrive, then asks done() again, so the condition has to change through an
// event.
void QtEventLoop::runUntil(const std::function<bool()>& done) {
    while (!done() && !quitting_ && !ended) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

int QtEventLoop::run() {
    quitting_ = false;
    // An exit requested before exec() starts has no effect, so the flag must be tested here.
    if (ended) return 0;
    return QCoreApplication::exec();
}

void QtEventLoop::quit(int exitCode) {
    // The flag ends the loops in runUntil(); the exit below ends exec().
    quitting_ = true;
    QCoreApplication::exit(exitCode);
}

}  // namespace facetrix::qt
