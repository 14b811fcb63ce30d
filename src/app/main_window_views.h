// The main window's boxes, tabs and marks beside the result panel.
#pragma once

#include "common/window_views.h"

#include <memory>

namespace facetrix {

struct Program;

std::unique_ptr<WindowViews> mainWindowViews(Program& program);

}  // namespace facetrix
