// The main window's status texts that the grading, border check, export and recut parts
// write: the status line, the clock, the blinking indicators, the DNA verdict, the master
// stone button and the recut search's lock boxes, progress bar and view buttons. The
// program puts the main window's own in place (on the windowless road too, where the
// hidden window keeps the texts); this default shows nothing.
#pragma once

#include "forms/color.h"

#include <string>

namespace facetrix {

class StatusViews {
public:
    virtual ~StatusViews() = default;

    // The status line and the text it shows.
    virtual void showStatus(const std::string& /*text*/) {}
    virtual std::string statusText() const { return {}; }
    // The clock label.
    virtual void showClock(const std::string& /*text*/) {}
    // Repaints the window now.
    virtual void refresh() {}
    // The dust indicator takes the colour the border-removal button blinks in.
    virtual void blinkDust(forms::Color /*colour*/) {}

    // The DNA marker alone (failed red, else yellow), or the verdict with the marker.
    virtual void markDna(bool /*failed*/) {}
    virtual void showDnaVerdict(bool /*failed*/) {}
    // The master stone button's caption.
    virtual void showMasterCaption(const std::string& /*text*/) {}

    // Recut lock box `index`: its tag ("1" held, "0" free), or the tag with its picture.
    virtual void setLockTag(int /*index*/, const std::string& /*tag*/) {}
    virtual void setLock(int /*index*/, bool /*held*/) {}
    // The recut progress bar.
    virtual void setRecutProgress(int /*value*/) {}
    virtual void setRecutProgressRange(int /*minimum*/, int /*maximum*/) {}
    // The tool bar shows the recut view: "Actual Data" enabled, "Recut Data" disabled.
    virtual void showRecutView() {}
};

}  // namespace facetrix
