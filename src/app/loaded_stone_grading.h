// The grading of a stone just read into the main window, shared by the start-up road and
// the menu's open of a scan export, so that one stone gets one set of grades whichever
// road brought it in.
#pragma once

namespace facetrix {

struct Program;

// Grades the stone under every laboratory on the selected tab, then keepLoadedStone.
void gradeLoadedStone(Program& program);

// Keeps the graded values as the actual and recut sets, remembers the stone's first GIA
// grading (the GIA tab shows it again) and puts the measured values back into the
// GIA-relevant boxes.
void keepLoadedStone(Program& program);

// Remembers the GIA grade of the stone's first grading, from the GIA tab (unless the grade
// panel shows GIA): the GIA tab shows it again and the symmetry recut's buttons follow it.
void rememberStartGiaGrade(Program& program);

}  // namespace facetrix
