// Placeholders of the symmetry windows; the windows are filled in by the symmetry
// grading.

#include "symmetry/symmetry_windows.h"

namespace facetrix {

void showGiaSymmetryDetails(Program& /*program*/) {}
void showSymmetryDetails(Program& /*program*/) {}
void showOpticalSymmetry(Program& /*program*/) {}

}  // namespace facetrix
