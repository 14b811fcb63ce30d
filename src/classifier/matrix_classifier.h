// The matrix classifier: IGI and the user laboratory graded for the main window
// from a fixed list of rule parameters put into a grid, each row classed from the
// class database, the worst row naming the overall class.
#pragma once

#include "common/classifier_state.h"
#include "input/stone_params.h"

#include <optional>
#include <string>

namespace facetrix {

struct Program;

// IGI: rows 0-6 from the stone shown's values; sets ClassifierState::igi and IgiClassMatrix.
void GetCnvClass1(Program& program);
// The user laboratory (usLabName): rows 0-16, with minimums and maximums from the
// scan export unless only the user laboratory is graded; sets ClassifierState::userLab
// and UserLabClassMatrix.
void GetCnvClass2(Program& program);
// Classes rows 0 to lastRow of ClassifierMatrix for the laboratory usLabs (shape
// "Brilliant"), writing their serial and class columns, and returns the overall
// class name: "-" when no row has a serial above 0, "" for an empty laboratory name.
// Every failing statement is skipped.
std::string CalcCnvClass(Program& program, const std::string& usLabs, int lastRow = 16);

// IGI's or the user laboratory's grading of the stone given: the grading its tile's run
// (GetCnvClass1, GetCnvClass2) gave that stone, or for another stone that run's grading of it,
// which leaves the tile's grading as it was. The filled grid, the number of its rows the
// laboratory grades and the overall class name; none for any other laboratory.
struct MatrixGrading {
    ClassMatrix grid;
    std::size_t rows = 0;
    std::string grade;
};
std::optional<MatrixGrading> matrixGrading(Program& program, const std::string& lab, const ParamArray& stone);

}  // namespace facetrix
