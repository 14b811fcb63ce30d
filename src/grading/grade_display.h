// The grade panel as the program keeps it: the selected laboratory's overall class and
// its sub-grades with their descriptions, set in the panel's rows for the views to show.
#pragma once

#include "common/result_panel.h"

#include <array>
#include <string>

namespace facetrix {

struct Program;

// Sets every laboratory's grade rows (GradingState::labPanels) from its results, then the
// panel's rows to those of the laboratory CutLabIndex and shows them through the result
// views; any other index leaves the panel as it was.
void ShowSelectedGrades(Program& program);

// The GIA pattern grade: the GIA engine's "Strict" text for its grid serial and the AGS
// engine's proportion serial. Fails when either serial is not a number.
std::string giaPatternGrade(Program& program);
// Whether both engines graded the proportions the pattern grade is taken from: the
// option "Fast" grades neither, a GIA grade that could not be given leaves none.
bool giaPatternGraded(Program& program);

// The result rows that a tab selection hides when they are empty.
extern const std::array<panelRow::Row, 35> kRowsHiddenWhenEmpty;

}  // namespace facetrix
