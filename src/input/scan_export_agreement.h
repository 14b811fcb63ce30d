// Whether a scan export's main values agree with the measurements they sum up: a main
// value that its per-facet values or its millimetre value contradict is no measurement
// of the stone, and the laboratories that read one or the other would grade two stones.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace facetrix {

// How far a scanner's values of one measure may lie apart: one percentage point of the
// diameter for proportions, one degree for angles. Rounding on the scanner's side stays
// far below (0.001 mm of a 1 mm stone is 0.1 %).
constexpr double kAgreementTolerance = 1.0;

// A number of the export: its text as written (for messages) and its value.
struct ExportNumber {
    std::string text;
    double value;
};

// What disagrees, as "KEY=value where ... gives ..." naming both values; nothing when
// every main value agrees within kAgreementTolerance with the mean of its per-facet
// values ("TABLE_PC" with "TABLE_PC_1" ...) and with its millimetre value on DIAMETER_MM
// ("TABLE_MM", and the mean of "TABLE_MM_1" ...). numbers: the upper-case keys of the
// export's section that hold a number.
std::optional<std::string> disagreement(const std::map<std::string, ExportNumber>& numbers);

}  // namespace facetrix
