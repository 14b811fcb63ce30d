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

// Every table of the reports database an import fills and looks for first
// (requireReportTables): the three families' tables, UserData, Fancy_QR, RecutRound1 and
// roughdata1 to roughdata5.
std::vector<std::string> importedTables();

}  // namespace facetrix
