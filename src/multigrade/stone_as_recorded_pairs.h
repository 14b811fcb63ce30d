// The stone the result table's pairs grade on the main window: the stone the actual record
// holds, which "Load Reports" grades and the pairs' print names, in place of a recut
// proposal shown beside it while this lives (`ActualStoneGraded`). The GIA symmetry step of
// the pairs records that stone's symmetry; when the proposal comes back, the GIA symmetry
// record and the FacetWare record take the proposal's recut side again, as it left them.
#pragma once

#include "grading/actual_stone_graded.h"

#include <optional>

namespace facetrix {

struct Program;

class StoneAsRecordedPairs {
public:
    explicit StoneAsRecordedPairs(Program& program);
    ~StoneAsRecordedPairs();
    StoneAsRecordedPairs(const StoneAsRecordedPairs&) = delete;
    StoneAsRecordedPairs& operator=(const StoneAsRecordedPairs&) = delete;

private:
    Program& program_;
    std::optional<ActualStoneGraded> actual_;
};

}  // namespace facetrix
