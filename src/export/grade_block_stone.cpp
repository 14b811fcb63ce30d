// The stone of a grade block in the parameter array.

#include "export/grade_block_stone.h"

#include "common/common_state.h"
#include "input/input_state.h"
#include "multigrade/grade_data.h"
#include "platform/db/recordset.h"
#include "program.h"
#include "vb/step.h"

#include <utility>

namespace facetrix {

GradeBlockStone::GradeBlockStone(Program& program) : program_(program) {
    if (program.input.StoneLoaded) {
        recorded_.emplace(program);
        present_ = true;
        return;
    }
    // A source that cannot be read, or holds no row, leaves nothing to grade.
    vb::step([&] {
        db::Recordset rows;
        gradedata::open(rows, program.common.ReportConnection, false);
        if (rows.isEOF()) return;
        ParamArray stone = gradedata::stone(rows);
        shown_ = std::exchange(program.input.StoneParams, std::move(stone));
        present_ = true;
    });
}

GradeBlockStone::~GradeBlockStone() {
    if (shown_) program_.input.StoneParams = std::move(*shown_);
}

}  // namespace facetrix
