// The allowances of the recut in symmetry per target grade; the recut itself is
// filled in by the recut search.

#include "recut/recut_commands.h"

#include "program.h"

namespace facetrix {

void Command11_Click(Program& program, int16_t& Index) {
    static constexpr double limitsG3[] = {1, 2, 3.9, 7.9};
    static constexpr float limitsG1[] = {0.7f, 1.4f, 2.8f, 5.6f};
    if (Index < 0 || Index > 3) return;
    program.recut.SymRecutLimitG3 = limitsG3[Index];
    program.recut.SymRecutLimitG1 = limitsG1[Index];
}

void Command1_Click(Program& /*program*/) {}

void AutoGrade(Program& /*program*/) {}

}  // namespace facetrix
