// The stone as recorded graded into the result table beside a recut proposal.

#include "multigrade/stone_as_recorded_pairs.h"

#include "program.h"
#include "reportdb/record_writers.h"
#include "symmetry/gia_symmetry_step.h"
#include "vb/step.h"

namespace facetrix {

StoneAsRecordedPairs::StoneAsRecordedPairs(Program& program) : program_(program) { actual_.emplace(program); }

StoneAsRecordedPairs::~StoneAsRecordedPairs() {
    const bool proposalAside = actual_->proposalShown();
    actual_.reset();
    if (!proposalAside) return;
    vb::step([&] { refreshGiaSymmetry(program_); });
    vb::step([&] { SaveFacetDat(program_); });
}

}  // namespace facetrix
