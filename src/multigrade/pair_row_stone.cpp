// The stone of a fixed laboratory's pair row.

#include "multigrade/pair_row_stone.h"

#include "input/input_state.h"
#include "multigrade/cut_row_writers.h"
#include "multigrade/grade_data.h"
#include "program.h"

namespace facetrix {

bool PairRowStone::readsGradeData(const CutRowTarget& target) {
    return target.recutMode || !target.program.input.StoneLoaded;
}

PairRowStone::PairRowStone(const CutRowTarget& target, const db::Recordset& gradeData) : program_(target.program) {
    if (readsGradeData(target))
        gradeData_ = gradedata::stone(gradeData);
    else if (target.reportWindow)
        recorded_.emplace(program_);
}

const ParamArray& PairRowStone::values() const { return gradeData_ ? *gradeData_ : program_.input.StoneParams; }

}  // namespace facetrix
