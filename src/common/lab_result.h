// One laboratory's result of one grading: the overall grade and each sub-grade with its
// value, serial, class name, colour and note. The engines write it; the panel, the colours,
// the records and the exports read it. Texts are kept as the engines produce them.
#pragma once

#include "vb/variant.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>

namespace facetrix {

namespace gradeItem {
// Every sub-grade any laboratory grades, once. A laboratory leaves the ones it does not
// grade empty.
enum Item : int {
    Proportions,  // table, crown and pavilion together (TBC / ClassAGS / ClassGIA)
    Table,
    CrownAngle,
    CrownHeight,
    PavilionAngle,
    PavilionDepth,
    Star,
    LowerHalf,  // HRD 2009's "Halves"
    GirdleBezel,
    GirdleBone,
    GirdleNarrow,
    GirdleThickness,
    FinalGirdle,  // the girdle description grade
    GirdleType,
    GirdleWavy,
    SumAB,
    TotalDepth,
    TotalDepthGia,
    Culet,
    Spread,  // AGS's deduction, GIA's spread
    PaintCrown,
    PaintPavilion,
    PaintSum,
    DigPaint,
    FishEye,
    Kozibe,
    // The user laboratory's angles, table and girdle computed from the facets.
    CalcCrownAngle,
    CalcPavilionAngle,
    CalcTable,
    CalcGirdle,
    Symmetry,
};
constexpr int kCount = Symmetry + 1;
}  // namespace gradeItem

struct SubGrade {
    std::string value;   // the value graded, as the engine stored it
    std::string serial;  // "0" best; "" before a grading
    std::string name;    // the class name
    std::string colour;  // the decimal text of the class colour
    std::string word;    // a description word, where the laboratory gives one
    std::string wordColour;
    // GIA: serial and name as first looked up, before any downgrade (shown on the panel).
    std::string firstSerial, firstName;
    std::string note;  // why the class is what it is: a downgrade's explanation
};

// One of the six girdle readings (bezel, bone, narrow; minimum and maximum).
struct GirdleReading {
    std::string value, word;
    vb::Variant colour;  // a colour number, or Empty
    int16_t band = 0;
};

struct LabResult {
    LabResult() = default;
    explicit LabResult(int forLab) : lab(forLab) {}

    int lab = -1;             // lab::AGS … lab::IIDGR (common/laboratory.h)
    std::string grade;        // the overall class name the road accepted; "" none
    std::string serial;       // the overall serial
    std::string colour;       // the overall colour
    std::string gradeNote;    // GIA: what FinalGrade's tip shows
    std::string patternNote;  // GIA: what pat_grade's tip shows
    std::array<SubGrade, gradeItem::kCount> items;
    std::array<GirdleReading, 6> girdle;  // BezelMin, BezelMax, BoneMin, BoneMax, NarrowMin, NarrowMax
    // The two words FinalGirdle's word joins: the girdle's thinnest and thickest reading.
    std::string girdleMinWord, girdleMaxWord;

    SubGrade& operator[](gradeItem::Item i) { return items[i]; }
    const SubGrade& operator[](gradeItem::Item i) const { return items[i]; }

    // Empties what a grading wrote. The grade stays: only the road that accepts a grading
    // writes it, so a trial regrade of the engine leaves the accepted grade as it was.
    void clearGrading() {
        std::string accepted = std::move(grade);
        *this = LabResult(lab);
        grade = std::move(accepted);
    }
};

}  // namespace facetrix
