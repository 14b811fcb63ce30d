// The GIA symmetry window loaded and unloaded unseen as the program's GIA symmetry
// calculation step, and the symmetry class of a database-defined laboratory.

#include "symmetry/gia_symmetry_step.h"

#include "common/app_state.h"
#include "common/grading_state.h"
#include "common/laboratory.h"
#include "common/symmetry_state.h"
#include "forms/forms.h"
#include "program.h"
#include "symmetry/gia_symmetry_window.h"
#include "symmetry/main_sym.h"

namespace facetrix {

void refreshGiaSymmetry(Program& program) {
    auto& window = program.forms.get<FrmSymData_GIA>(program);
    // A failing load reaches the caller once the window is unloaded again, as the
    // callers' own two steps (load, then unload) would leave it.
    try {
        window.Load();
    } catch (...) {
        window.Unload();
        throw;
    }
    window.Unload();
}

void clearRecutSymmetry(Program& program) {
    auto& recutSym = program.symmetry.RecutSymDetailTable;
    const std::string dash(1, '-');
    for (int row = 0; row <= 14; ++row)
        for (int column = 0; column <= 3; ++column) recutSym[row][column] = dash;
}

bool giaSymmetryGraded(const Program& program) {
    return program.grading.CutLabIndex == lab::GIA || program.app.OptFast != "1";
}

std::string GetSymClass(Program& program, const std::string& SymLabs) {
    return program.symmetry.SymEngine(program).GetSymClass(SymLabs);
}

}  // namespace facetrix
