// The stone a fixed laboratory's pair row grades, read as the laboratory's tile reads a
// stone (src/engines/lab_readings.h): the main window's stone as its road holds it; on the
// report window the main window's stone as recorded, the one its actual pairs grade (in the
// stone parameter array while the object lives); in recut mode the recut plan
// ("RecutGradeData"), and while the main window holds no stone the grade data
// ("GradeData"), each read as a stone. So one stone gets one grade from a laboratory on its
// tile and on its pair row in either window, and no row grades a stone nobody loaded.
#pragma once

#include "grading/actual_stone_graded.h"
#include "input/stone_params.h"
#include "platform/db/recordset.h"

#include <optional>

namespace facetrix {

struct CutRowTarget;
struct Program;

class PairRowStone {
public:
    PairRowStone(const CutRowTarget& target, const db::Recordset& gradeData);
    PairRowStone(const PairRowStone&) = delete;
    PairRowStone& operator=(const PairRowStone&) = delete;
    // The stone's values.
    const ParamArray& values() const;
    // The values are the grade data's (a plan, or an import while the main window holds no
    // stone), not a stone in the parameter array.
    bool fromGradeData() const { return gradeData_.has_value(); }

    // Whether the target grades the grade data rather than a stone of the main window.
    static bool readsGradeData(const CutRowTarget& target);

private:
    Program& program_;
    std::optional<ActualStoneGraded> recorded_;
    std::optional<ParamArray> gradeData_;
};

}  // namespace facetrix
