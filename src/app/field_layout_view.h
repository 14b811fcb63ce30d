// The main window's result panel per laboratory: which result labels, range icons, sum
// group and FacetWare boxes the field set laid out shows, with the captions and tool
// tips that differ.
#pragma once

#include "forms/label.h"
#include "forms/picture.h"

#include <vector>

namespace facetrix {

struct Program;
class MainWindowControls;

// Hides and empties every result label and hides every icon, then shows the field set
// GradingState::ShownFieldSet holds with laboratory lab's tips and sum captions.
void layOutFields(Program& program, int lab);
// Every result label of the panel, in the order of the field table.
std::vector<forms::Label*> gradeFieldLabels(MainWindowControls& w);
// Every range icon of the panel, in the order of the field table.
std::vector<forms::Image*> rangeIcons(MainWindowControls& w);
// Shows the result labels of the field set laid out that hold a class, and hides the
// others; nothing changes before the first layout.
void showGradedFields(Program& program, MainWindowControls& w);

}  // namespace facetrix
