/*
 * Polls a window's exposure between short rounds of event handling, and repaints even when the
 * wait runs out.
 */
#include "qt/exposure.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <QWindow>

namespace facetrix::qt {

void paintWhenExposed(QWidget& window, int maxWaitMs) {
    if (!window.isVisible()) return;
    QElapsedTimer waited;
    waited.start();
    const auto exposed = [&] { return window.windowHandle() && window.windowHandle()->isExposed(); };
    // User input stays queued, so no click or key is handled mid-wait.
    while (!exposed() && waited.elapsed() < maxWaitMs)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    window.repaint();
}

}  // namespace facetrix::qt
