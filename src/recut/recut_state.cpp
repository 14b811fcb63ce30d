// The recut search's run-wide state, and the services it lends the GIA engines.

#include "common/recut_state.h"

#include "engines/gia/gia_state.h"
#include "input/parameter_adjusters.h"
#include "program.h"
#include "recut/recut_grading.h"

namespace facetrix {

RecutState::RecutState(Program& program) {
    // The GIA engines' girdle-description step lowers a narrow girdle, and their
    // suggestion corrects a large culet, through the recut search's adjusters.
    program.gia.LowerGirdleNarrow = [](Program& p, double value, double bound) {
        xPublicVar::LowerGirdleNarrow(p, value, bound);
    };
    program.gia.ApplyCuletCorrection = [](Program& p) { xPublicVar::ApplyCuletCorrection(p); };
}

RecutState::~RecutState() = default;

RecutGrading& RecutState::grading(Program& program) {
    if (grading_) return *grading_;
    if (!own_) own_ = makeProgramRecutGrading(program);
    return *own_;
}

}  // namespace facetrix
