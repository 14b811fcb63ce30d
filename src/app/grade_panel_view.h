// The main window's grade panel: the rows as the program's panel holds them, the range
// icons beside them and the automatic recut button by the selected laboratory's serials.
#pragma once

namespace facetrix {

struct Program;

// The name of the grade of the table, crown and pavilion together on the panel.
inline constexpr const char* kProportionsCaption = "Proportions";

// Shows the panel of the laboratory CutLabIndex; any other index shows nothing.
void showGrades(Program& program);

}  // namespace facetrix
