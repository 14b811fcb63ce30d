// The results the window, the records and the border checks read for a laboratory: the
// shared engine's last grading. The HRD Hearts & Arrows, HRD 2009 and GIA-family engines
// keep their results as a LabResult so far; the other laboratories are read from their
// engines' own members.
#pragma once

#include "common/lab_result.h"

namespace facetrix {

struct Program;

// The shared engine's result for laboratory lab; std::invalid_argument for a laboratory
// whose engine keeps no LabResult.
LabResult& shownResult(Program& program, int lab);

}  // namespace facetrix
