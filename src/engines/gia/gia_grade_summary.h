// A plain-text summary of the GIA and IIDGR grades of the stone in StoneParams: the
// cut grade, the grid grade and every sub-grade, and the GIA symmetry grade, as the
// unattended command-line run prints them.
#pragma once

#include <ostream>

namespace facetrix {

struct Program;

// Grades StoneParams with both engines, passing the values the main window's grading
// passes, and writes the grades to out.
void printGiaGrades(Program& program, std::ostream& out);

}  // namespace facetrix
