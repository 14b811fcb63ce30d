// The GIA symmetry window loaded and unloaded unseen as a calculation step, and the
// symmetry class of a database-defined symmetry laboratory. Entry points of the
// symmetry grading.
#pragma once

#include <string>

namespace facetrix {

struct Program;

// FrmSymData_GIA loaded and at once unloaded: recomputes SymDetailTable,
// RecutSymDetailTable and SymGrade from the working copy "Test.txt".
void refreshGiaSymmetry(Program& program);
// A stone newly opened, or given back as loaded, has no recut of its symmetry: the recut
// side's class, value and deviations of the graded rows read "-" until a recut fills them,
// on every road that opens one.
void clearRecutSymmetry(Program& program);
// Whether the stone's GIA symmetry is graded: always but with the option "Fast", which
// grades it only while GIA's tab is chosen.
bool giaSymmetryGraded(const Program& program);
// MainSYM.GetSymClass: the symmetry class name under the named laboratory.
std::string GetSymClass(Program& program, const std::string& SymLabs);

}  // namespace facetrix
