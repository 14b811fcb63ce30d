// The symmetry windows shown modally from the main window's buttons and tool bar.

#include "symmetry/symmetry_windows.h"

#include "forms/forms.h"
#include "program.h"
#include "symmetry/frm_opti.h"
#include "symmetry/frm_sym_data.h"
#include "symmetry/gia_symmetry_window.h"

namespace facetrix {

void showGiaSymmetryDetails(Program& program) {
    program.forms.get<FrmSymData_GIA>(program).Show(forms::ShowMode::Modal);
}

void showSymmetryDetails(Program& program) { program.forms.get<FrmSymData>(program).Show(forms::ShowMode::Modal); }

void showOpticalSymmetry(Program& program) { program.forms.get<FrmOpti>(program).Show(forms::ShowMode::Modal); }

}  // namespace facetrix
