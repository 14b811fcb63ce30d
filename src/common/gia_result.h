// The GIA laboratory's result as the program keeps it (GiaState::result) besides its
// engine's fields: what each GIA grading leaves, and the girdle thickness the manual
// entry passes to the next gradings. The engines write it; the grade panel, which the
// program keeps in GradingState::panel, shows it.
#pragma once

#include "vb/variant.h"

#include <cstdint>
#include <string>

namespace facetrix {

// Left by the GIA gradings of the stone shown (the shared engine's, a border check's trial):
// the last one's. A grading of another stone keeps its own.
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

// What a GIA grading works out of its stone beside the grade: the grade grid's cell, the
// FacetWare roundings of table, star and lower half, the final serial and the digging and
// painting words. The window's (GiaState) are those of the stone shown, which its records and
// border checks read; an engine grading another stone keeps its own.
struct GiaGradingFigures {
    // The stone's final GIA cut serial, 0 best to 4 worst (-1 when the grading could not
    // grade); its colour is the GIA engine's result.
    int16_t GiaCutSerial = 0;
    // The description of the worse digging/painting value of the last grading.
    std::string DigPaintText;
    // Table rounded to a whole number, star and lower half on multiples of 5, as
    // FacetWare takes them.
    double FacetWareTable = 0, FacetWareStar = 0, FacetWareLower = 0;
    // The proportions the last grading looked up in the grade grid.
    int16_t GiaGridTable = 0;
    double GiaGridStar = 0, GiaGridLower = 0, GiaGridCrown = 0, GiaGridPavilion = 0;
    float GiaGridGirdle = 0;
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
