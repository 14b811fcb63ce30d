// The grade panel of the main window: the selected laboratory's overall class, its
// sub-grades with their descriptions and the range icons beside them.
#pragma once

#include "forms/label.h"

#include <array>

namespace facetrix {

struct Program;
class frmgrading;

// Writes the panel of the laboratory CutLabIndex from the engines' last results and
// the classifier's matrices; any other index shows nothing.
void ShowSelectedGrades(Program& program);

// The result labels that a tab selection hides when they are empty, in their order.
std::array<forms::Label*, 35> resultLabels(frmgrading& w);

}  // namespace facetrix
