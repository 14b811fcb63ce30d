// The laboratories' results shown on the main window's controls as the engines write them.
#pragma once

#include "common/result_views.h"

#include <memory>

namespace facetrix {

std::unique_ptr<ResultViews> mainWindowResults();

}  // namespace facetrix
