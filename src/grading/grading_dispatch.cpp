// The least of the grading dispatch that the recut commands call; the grading with
// every engine is filled in by the interactive grading.

#include "grading/grading_dispatch.h"

namespace facetrix {

void FindClass(Program& /*program*/, int16_t /*fu_ll*/) {}

}  // namespace facetrix
