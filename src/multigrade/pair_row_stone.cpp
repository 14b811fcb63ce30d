// The stone of a fixed laboratory's pair row.

#include "multigrade/pair_row_stone.h"

#include "input/input_state.h"
#include "multigrade/cut_row_writers.h"
#include "multigrade/grade_data.h"
#include "program.h"

#include <utility>

namespace facetrix {

bool PairRowStone::readsGradeData(const CutRowTarget& target) {
    return target.recutMode || !target.program.input.StoneLoaded;
}

// At most one of found_ and recorded_ gets filled; with neither, values() is the main window's
// array untouched.
PairRowStone::PairRowStone(const CutRowTarget& target, const db::Recordset& gradeData) : program_(target.program) {
    if (readsGradeData(target)) {
        // The grade data are converted before the swap, so a throw there leaves the array
        // unchanged.
        found_ = std::exchange(program_.input.StoneParams, gradedata::stone(gradeData));
    } else if (target.reportWindow) {
        recorded_.emplace(program_);
    }
}

PairRowStone::~PairRowStone() {
    if (found_) program_.input.StoneParams = std::move(*found_);
}

// A reference to the shared array, not a copy: read it only while this object lives.
const ParamArray& PairRowStone::values() const { return program_.input.StoneParams; }

}  // namespace facetrix
