// The stone tables and the result table of each shape family in the reports
// database, and the cutting types that choose a family.
#pragma once

#include "common/shape_names.h"

#include <string>
#include <vector>

namespace facetrix {

struct StoneTableSet {
    std::vector<std::string> dataTables;
    std::string resultTable;
};

const StoneTableSet& roundTables();    // Round1 to Round7, RoundCutSym
const StoneTableSet& fancyTables();    // FancyRound1 to FancyRound4, FancyRoundCutSym
const StoneTableSet& stepCutTables();  // Prince1 to Prince11, PrinceCutSym

}  // namespace facetrix
