// The status texts shown on the main window's controls.
#pragma once

#include "common/status_views.h"

#include <memory>

namespace facetrix {

struct Program;

std::unique_ptr<StatusViews> mainWindowStatus(Program& program);

}  // namespace facetrix
