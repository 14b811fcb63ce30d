// Whether a stone's values agree with one another: a main value that its per-facet values
// or its millimetre value contradict is no measurement of the stone, and the laboratories
// that read one or the other would grade two stones; nor is a total depth that is not its
// crown, girdle and pavilion, or a pavilion depth its angle does not give.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace facetrix {

// How far a stone's values of one measure may lie apart: one percentage point of the
// diameter for proportions, one degree for angles. Rounding on the scanner's side stays
// far below (0.001 mm of a 1 mm stone is 0.1 %), and so do the roundings of the values the
// program works out from others.
constexpr double kAgreementTolerance = 1.0;

// A number of the export: its text as written (for messages) and its value.
struct ExportNumber {
    std::string text;
    double value;
};

// The values of a stone by their export keys (upper case), those that hold a number.
using StoneNumbers = std::map<std::string, ExportNumber>;

// What disagrees, as "KEY=value where ... gives ..." naming both values; nothing when
// every main value agrees within kAgreementTolerance with the mean of its per-facet
// values ("TABLE_PC" with "TABLE_PC_1" ...) and with its millimetre value on DIAMETER_MM
// ("TABLE_MM", and the mean of "TABLE_MM_1" ...). numbers: the upper-case keys of the
// export's section that hold a number.
std::optional<std::string> disagreement(const StoneNumbers& numbers);

// One agreement of a stone's values that can be weighed: the keys of the values it joins
// (the main value first), how far they lie apart beyond kAgreementTolerance (0 or below
// when they agree) and the words that say so ("TOTAL_DEPTH_PC=70 where CROWN_HEIGHT_PC +
// GIRDLE_WIDE_BEZEL + PAVILION_DEPTH_PC give 61.49").
struct Agreement {
    std::vector<std::string> keys;
    double beyond;
    std::string words;
};

// The agreements between a round brilliant's proportions that every stone the program makes
// holds: the total depth with its crown height, girdle at the bezels and pavilion depth, and
// the pavilion depth with its angle (to a point, or to the culet). (Its millimetres the
// program works out from the percentages on every road.) An agreement is given where
// `numbers` holds all its values.
std::vector<Agreement> stoneAgreements(const StoneNumbers& numbers);

}  // namespace facetrix
