// The stone a grade block of "Grade.txt" grades, as the laboratory pairs grade it, in the
// stone parameter array while the object lives (the GIA-family engines read the array
// besides their arguments): the main window's stone as recorded, or, while the main window
// holds no stone, the first row of the grade data ("GradeData") read as a stone. So a block
// gives a laboratory's grade of the stone as its tile and its pair row give it.
#pragma once

#include "grading/actual_stone_graded.h"
#include "input/stone_params.h"

#include <optional>

namespace facetrix {

struct Program;

class GradeBlockStone {
public:
    explicit GradeBlockStone(Program& program);
    // The stone shown comes back.
    ~GradeBlockStone();
    GradeBlockStone(const GradeBlockStone&) = delete;
    GradeBlockStone& operator=(const GradeBlockStone&) = delete;
    // There is a stone to grade: one loaded, or a row of grade data.
    bool present() const { return present_; }

private:
    Program& program_;
    std::optional<ActualStoneGraded> recorded_;
    std::optional<ParamArray> shown_;
    bool present_ = false;
};

}  // namespace facetrix
