// The entry point of the windowed side's module: the program loads it when a run needs a
// window, a print or a picture.

#include "app/windowed_side.h"
#include "qt/report_drawing.h"
#include "qt/windowed_run.h"

namespace {

facetrix::reports::ReportRenderer* processRenderer() {
    static auto* renderer = new facetrix::qt::QtReportRenderer;
    return renderer;
}

const facetrix::WindowedSide side{&processRenderer, &facetrix::qt::runWindowed, &facetrix::qt::tellAtStart};

}  // namespace

extern "C" __attribute__((visibility("default"))) const facetrix::WindowedSide* facetrix_windowed_side() {
    return &side;
}
