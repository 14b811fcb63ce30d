// The GIA laboratory's result as the program keeps it (GiaState::result) besides its
// engine's fields: what each GIA grading leaves, and the girdle thickness the manual
// entry passes to the next gradings. The engines write it; the grade panel, which the
// program keeps in GradingState::panel, shows it.
#pragma once

#include "vb/variant.h"

#include <string>

namespace facetrix {

// Left by every GIA grading, whichever GIA engine graded (the shared one, a border
// check's trial, a record's or an export's own): the last grading's.
struct GiaGradingNotes {
    std::string gridClass;     // the class of the proportions grid
    vb::Variant gridColour;    // its colour number
    std::string girdleClass;   // the class of the girdle description
    vb::Variant girdleColour;  // its colour number, Empty until a grading coloured it
    // The class names of the digging and painting of the crown, the pavilion and their
    // sum; IIDGR's grading leaves them as well.
    std::string paintCrownClass, paintPavilionClass, paintSumClass;
    bool operator==(const GiaGradingNotes&) const = default;
};

struct GiaResult {
    GiaGradingNotes notes;
    // The GIA girdle thickness the manual entry worked out, passed to every GIA grading
    // after it; "" until then.
    std::string manualGirdleThickness;
    // The notes of the last GIA grading of any engine (LabResult's gradeNote and
    // patternNote), which the overall and pattern grades' tool tips show.
    std::string gradeNote, patternNote;
    bool operator==(const GiaResult&) const = default;
};

}  // namespace facetrix
