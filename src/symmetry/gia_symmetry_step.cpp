// The guards of the GIA symmetry step; the grading of the symmetry rows belongs to
// the symmetry grading and is filled in there.

#include "symmetry/gia_symmetry_step.h"

#include "program.h"
#include "symmetry/main_sym.h"

namespace facetrix {

void refreshGiaSymmetry(Program& program) {
    if (!program.input.StoneLoaded) return;
    if (program.grading.CutLabIndex != 2 && program.app.OptFast == "1") return;
}

std::string GetSymClass(Program& program, const std::string& SymLabs) {
    return program.symmetry.SymEngine(program).GetSymClass(SymLabs);
}

}  // namespace facetrix
