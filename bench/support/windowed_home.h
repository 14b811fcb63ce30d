// A graded home (support/graded_home.h) whose program shows its windows with Qt on the
// offscreen platform, as the windowed program does: the event loop, the window host and
// the report drawing put in place before the start-up road, gone after the program.
#pragma once

#include "app/frmgrading.h"
#include "forms/forms.h"
#include "qt/offscreen.h"
#include "qt/qt_event_loop.h"
#include "qt/qt_window_host.h"
#include "qt/report_drawing.h"
#include "reports/report_viewer.h"
#include "support/graded_home.h"

#include <QApplication>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace facetrix::bench {

// The process's application object; it lives to the end of the process, as the program's does.
inline QApplication& application() {
    static int argc = 1;
    static char name[] = "facetrix-bench";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qt::useOffscreenWithoutDisplay();
        return new QApplication(argc, argv);
    }();
    return *app;
}

struct WindowSide {
    WindowSide() { application(); }
    qt::QtEventLoop loop;
    qt::QtWindowHost host;
    std::optional<qt::ReportDrawing> drawing;
};

struct WindowedHome : WindowSide, GradedHome {
    explicit WindowedHome(const char* sample = "older_generation.txt", const std::function<void(Program&)>& before = {})
        : GradedHome(sample, [this, before](Program& p) {
              if (before) before(p);
              p.forms.setEventLoop(loop);
              p.forms.setHost(&host);
              drawing.emplace(p);
          }) {
        window().Show();
        QApplication::processEvents();
    }
    ~WindowedHome() {
        program->forms.closeDown();
        drawing.reset();
    }

    // Waits as the grader does after an action: until the report display has taken the
    // drawing it was making, if any, then for the window's repaint (a minute at most).
    void waitForDrawing() {
        waitUntil([] { return true; });
    }
    // The same, until the display shows a report picture other than before.
    void waitForNewPicture(const std::string& before) {
        waitUntil([&] { return window().cViewer.Picture() != before; });
    }

private:
    template <typename Done>
    void waitUntil(Done done) {
        auto& w = window();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while ((w.reportViewer && w.reportViewer->IsBusy()) || !done()) {
            require(std::chrono::steady_clock::now() < deadline, "the window showed no new report picture");
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        }
        QApplication::processEvents();
    }
};

}  // namespace facetrix::bench
