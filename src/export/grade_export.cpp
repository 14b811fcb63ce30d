// Placeholder of the grade blocks of "Grade.txt"; the blocks are filled in by the
// grade export.

#include "export/grade_export.h"

namespace facetrix {

void ExportCutSymGrades(Program& /*program*/) {}

}  // namespace facetrix
