// The symmetry windows that the main window's buttons and tool bar show modally.
#pragma once

namespace facetrix {

struct Program;

// FrmSymData_GIA shown modally: the GIA cut and symmetry details.
void showGiaSymmetryDetails(Program& program);
// FrmSymData shown modally: the details of a database-defined symmetry laboratory.
void showSymmetryDetails(Program& program);
// FrmOpti shown modally: the optical-symmetry picture tool.
void showOpticalSymmetry(Program& program);

}  // namespace facetrix
