// A laboratory's cut classes named by rule parameter, as a round brilliant's result row or
// grade-export block takes them: IGI's and the user laboratory's from their matrix grading
// (the one their tile shows), so that the laboratory's tile, its table of sub-grades, its
// pair and recut rows and its block of the grade export give the stone one grade. The rule
// tables grade the other laboratories and the other shapes.
#pragma once

#include "classifier/matrix_classifier.h"
#include "classifier/rule_table_grading.h"
#include "platform/db/connection.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace facetrix {

struct Program;

// A grading's class of each parameter it grades, by rule-parameter name, in the order in
// which those the brilliant's rule parameters do not name are written, and its overall
// class ("" or "-" for none).
struct NamedCutClasses {
    std::vector<std::pair<std::string, std::string>> classes;
    std::string grade;
};

// The classes of the grid's rows the laboratory grades ("-" for a row without one).
NamedCutClasses matrixCutClasses(const MatrixGrading& graded);

// Each rule parameter of the brilliant takes its class ("-" where the grading has none),
// then each other class of the grading, then the overall class ("-" for none).
void writeCutClasses(const NamedCutClasses& graded, const db::Connection& classes, RuleTableSink& sink);

// The cut cells of row rid of resultTable from the grading; returns the overall class.
std::string writeMatrixCutRow(const MatrixGrading& graded, db::Connection& reports, const db::Connection& classes,
                              const std::string& resultTable, const std::string& lab, int16_t rid);
// For IGI or the user laboratory, the cut cells of row rid of resultTable from the reading
// of the stone given (matrixGrading); returns the overall class. None (nothing written) for
// another laboratory.
std::optional<std::string> writeMatrixCutRow(Program& program, db::Connection& reports, const db::Connection& classes,
                                             const std::string& resultTable, const std::string& lab, int16_t rid,
                                             const ParamArray& stone);

}  // namespace facetrix
