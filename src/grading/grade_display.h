// The grade panel of the main window: the selected laboratory's overall class, its
// sub-grades with their descriptions and the range icons beside them.
#pragma once

#include "common/result_panel.h"

#include <array>
#include <string>

namespace facetrix {

struct Program;

// The name of the grade of the table, crown and pavilion together on the panel.
inline constexpr const char* kProportionsCaption = "Proportions";

// Writes the panel of the laboratory CutLabIndex from the engines' last results and
// the classifier's matrices; any other index shows nothing.
void ShowSelectedGrades(Program& program);

// The GIA pattern grade: the GIA engine's "Strict" text for its grid serial and the AGS
// engine's proportion serial. Fails when either serial is not a number.
std::string giaPatternGrade(Program& program);

// The result rows that a tab selection hides when they are empty.
extern const std::array<panelRow::Row, 35> kRowsHiddenWhenEmpty;

}  // namespace facetrix
