// The "Grade.txt" export of the cut and symmetry grades. Entry point of the export
// files and verification checks.
#pragma once

namespace facetrix {

struct Program;

// Writes the cut and symmetry grade blocks of every laboratory pair of the shape to
// the main window's open grade export stream.
void ExportCutSymGrades(Program& program);

}  // namespace facetrix
