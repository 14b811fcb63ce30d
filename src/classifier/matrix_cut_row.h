// The cut cells of a round brilliant's result row for IGI or the user laboratory, from the
// laboratory's matrix grading (the one its tile shows), so that the laboratory's tile, its
// table of sub-grades and its pair row give the stone one grade. The rule tables grade the
// other laboratories and the other shapes.
#pragma once

#include "input/stone_params.h"
#include "platform/db/connection.h"

#include <cstdint>
#include <optional>
#include <string>

namespace facetrix {

struct Program;

// For IGI or the user laboratory, of the stone given: each rule parameter of the brilliant takes the class of
// the grid's row of that name ("-" where it has none or the laboratory grades no such row),
// each other row of the grid its class where the result table has a column for it, then
// the overall class ("-" for none) and the laboratory, in row rid of resultTable; returns
// the overall class. None (nothing written) for another laboratory.
std::optional<std::string> writeMatrixCutRow(Program& program, db::Connection& reports, const db::Connection& classes,
                                             const std::string& resultTable, const std::string& lab, int16_t rid,
                                             const ParamArray& stone);

}  // namespace facetrix
