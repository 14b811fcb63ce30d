// What the laboratory-pair gradings share across the program: the row being graded
// and its pair, read by the cut-row writers, the rule-table classifier and the GIA
// symmetry columns; and the main window's recut flag and laboratory-pair rows.
#pragma once

#include "platform/db/recordset.h"
#include "vb/variant.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace facetrix {

struct GiaSymmetrySnapshot;

struct MultigradeState {
    // RID of the result row being graded: 101, then one more per further pair.
    int16_t CurrentGradeRid = 0;
    // The cut-laboratory key of the pair being graded, and its symmetry-laboratory
    // key as the grading read it (a text).
    std::string CurrentCutLab;
    vb::Variant CurrentSymLab;

    // Main window: true only while the recut command grades the recut values.
    bool RecutMode = false;
    // Main window: the laboratory pairs of the shape ("MultiData"), open at their end
    // after a multi-grading.
    db::Recordset LabPairRecordset;

    // Main window, while a pass over the laboratory pairs runs (GiaSymmetryPass): what
    // the last whole GIA symmetry step of the pass left, empty before it and after a
    // step that failed.
    bool GiaSymmetryPassOpen = false;
    // Every pair graded and every GIA symmetry step run whole, passes or not: the
    // gradings as they run without taking what an earlier one left (to compare with).
    bool PairGradingsWhole = false;
    std::shared_ptr<const GiaSymmetrySnapshot> GiaSymmetryLeft;

    // The pairs of the last multi-grading whose cut row could not be written ("108
    // IIDGR/GIA" and why): such a pair has no grade, though no row says so.
    std::vector<std::string> FailedPairs;
};

}  // namespace facetrix
