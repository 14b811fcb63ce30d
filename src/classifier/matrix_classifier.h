// The matrix classifier: IGI and the user laboratory graded from a fixed list of rule
// parameters put into a grid, each row classed from the class database, the worst row
// naming the overall class. What these laboratories grade of a stone is formed by one
// function of the stone (gradeMatrixReading): their tiles, their pair rows on either
// window, their recut rows and the grade export take their grade from it
// (docs/rules.md, "One reading per laboratory").
#pragma once

#include "common/classifier_state.h"
#include "input/stone_params.h"

#include <functional>
#include <optional>
#include <string>

namespace facetrix {

struct Program;

// IGI's or the user laboratory's grading of a stone: the filled grid, the number of its
// rows the laboratory grades and the overall class name.
struct MatrixGrading {
    ClassMatrix grid;
    std::size_t rows = 0;
    std::string grade;
};

// The text of one of the stone's scan-export keys, "-" when the stone has no such key: the
// user laboratory reads its minimums and maximums so.
using StoneKeys = std::function<std::string(const std::string& key)>;

// Whether the laboratory is graded by the matrix: IGI, or the user laboratory (usLabName).
bool isMatrixLaboratory(const Program& program, const std::string& lab);

// What IGI or the user laboratory grade of a stone: IGI its seven rows from the stone's
// values; the user laboratory its seventeen, the LGM and the computed proportions from the
// stone's values, with the minimums and maximums of its scan-export keys (`keys`; none for
// a stone without a scan export, whose rows are graded on their values) unless only the
// user laboratory is graded ("Fast") and GIA is not selected. None for another laboratory.
std::optional<MatrixGrading> gradeMatrixReading(Program& program, const std::string& lab, const ParamArray& stone,
                                                const StoneKeys* keys);
// The scan-export keys of the stone shown, none for a stone without a scan export.
std::optional<StoneKeys> shownStoneKeys(Program& program);

// IGI: the reading of the stone in the parameter array; sets ClassifierState::igi and
// IgiClassMatrix.
void GetCnvClass1(Program& program);
// The user laboratory (usLabName): the reading of the stone in the parameter array with the
// stone shown's scan export; sets ClassifierState::userLab and UserLabClassMatrix.
void GetCnvClass2(Program& program);
// Classes rows 0 to lastRow of the grid for the laboratory usLabs (shape "Brilliant"),
// writing their serial and class columns, and returns the overall class name: "-" when no
// row has a serial above 0, "" for an empty laboratory name. Every failing statement is
// skipped.
std::string CalcCnvClass(Program& program, ClassMatrix& grid, const std::string& usLabs, int lastRow = 16);

// IGI's or the user laboratory's reading of the stone given (the stone shown, or the stone
// as recorded beside a recut proposal), the stone shown's scan export giving the user
// laboratory's extremes: the grading its tile's run (GetCnvClass1, GetCnvClass2) gave that
// stone, or the reading of another stone, which leaves the tile's grading as it was. None for
// any other laboratory.
std::optional<MatrixGrading> matrixGrading(Program& program, const std::string& lab, const ParamArray& stone);

}  // namespace facetrix
