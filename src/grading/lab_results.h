// The results the window, the records and the border checks read for a laboratory: the
// last grading of its shared engine, or of the rule classifier for IGI and the user
// laboratory. Laboratories whose results are still kept in their engines' own members are
// read from those members.
#pragma once

#include "common/lab_result.h"

namespace facetrix {

struct Program;

// The shared engine's result for laboratory lab; std::invalid_argument for a laboratory
// whose engine keeps no LabResult.
LabResult& shownResult(Program& program, int lab);

}  // namespace facetrix
