// A plain-text summary of the table-lookup laboratories' grades of the stone in
// StoneParams: the overall class and every sub-grade under AGS, AGS Gold, HRD
// Hearts & Arrows and HRD 2009, as the unattended command-line run prints it.
#pragma once

#include <ostream>

namespace facetrix {

struct Program;

// Grades StoneParams with the four engines, passing each the values the main
// window's grading passes, and writes the classes and sub-grades to out.
void printTableLookupGrades(Program& program, std::ostream& out);

}  // namespace facetrix
