// The actual-values command and the manual-entry box; the change procedures
// themselves are in change_procedures.cpp.

#include "grading/linked_values.h"

#include "program.h"

namespace facetrix {

void MnuActual_Click(Program& program) { program.input.StoneParams = program.input.ActualParams; }

void Manual_entry_Click(Program& program) {
    bool full = false;
    UpdateData(program, full);
}

}  // namespace facetrix
