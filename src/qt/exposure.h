// A window shown while the program's thread is busy (a road runs, a print is prepared)
// paints only once the windowing system has mapped it: these wait for that.
#pragma once

class QWidget;

namespace facetrix::qt {

// Lets window events run until the shown window is exposed, at most maxWaitMs, then paints
// it at once. Nothing waits for a hidden window.
void paintWhenExposed(QWidget& window, int maxWaitMs);

}  // namespace facetrix::qt
