// The interactive grading's run-wide state, and the service it lends the loading.

#include "common/grading_state.h"

#include "grading/linked_values.h"
#include "input/input_state.h"
#include "program.h"

namespace facetrix {

GradingState::GradingState(Program& program) {
    // The completion of a semi-polished stone derives the linked values again.
    program.input.UpdateData = [](Program& p, bool& ful_l) { facetrix::UpdateData(p, ful_l); };
}

}  // namespace facetrix
