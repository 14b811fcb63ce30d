// The stone a fixed laboratory's pair row grades, read as the laboratory's tile reads a
// stone (src/engines/lab_readings.h): the main window's stone as its road holds it; on the
// report window the main window's stone as recorded, the one its actual pairs grade (in the
// stone parameter array while the object lives); in recut mode the recut plan
// ("RecutGradeData"), and while the main window holds no stone the grade data
// ("GradeData"), each read as a stone and in the stone parameter array while the object
// lives (the GIA-family engines read the array besides their arguments: their grid cell is
// the plan's too). So one stone gets one grade from a laboratory on its tile and on its pair
// row in either window, and no row grades a stone nobody loaded.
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
    ~PairRowStone();
    PairRowStone(const PairRowStone&) = delete;
    PairRowStone& operator=(const PairRowStone&) = delete;
    // The stone's values.
    const ParamArray& values() const;
    // The values are the grade data's (a plan, or an import while the main window holds no
    // stone), not a stone of the main window.
    bool fromGradeData() const { return found_.has_value(); }

    // Whether the target grades the grade data rather than a stone of the main window.
    static bool readsGradeData(const CutRowTarget& target);

private:
    Program& program_;
    std::optional<ActualStoneGraded> recorded_;
    // The parameter array as found, given back when the grade data leave it.
    std::optional<ParamArray> found_;
};

}  // namespace facetrix
