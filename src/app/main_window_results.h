// The grading's results shown on the main window's controls.
#pragma once

#include "common/result_views.h"

#include <memory>

namespace facetrix {

struct Program;

std::unique_ptr<ResultViews> mainWindowResults(Program& program);

}  // namespace facetrix
