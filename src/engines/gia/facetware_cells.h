// The FacetWare figures of the stone shown in column 1 of the two GIA symmetry detail
// tables, and the roundings and words they share with the FacetWare record.
#pragma once

#include "vb/variant.h"

#include <cstdint>
#include <string>

namespace facetrix {

struct Program;

namespace facetware {

double roundOff(const vb::Variant& value, int16_t digits);
// The value rounded to a whole number and moved to a multiple of 5: remainders 3 and 4
// go up, 0 to 2 down.
double fiveStep(const vb::Variant& value);
// The nearest multiple of 0.5, quarter points going up.
double halfStep(double value);
// A figure in one decimal, as the symmetry tables show it.
std::string oneDecimal(double value);
// The crown and pavilion figures on GIA's grid.
double crownStep(Program& program, const std::string& text);
double pavilionStep(Program& program, const std::string& text);

// The girdle and culet words of GIA's tab.
struct Words {
    std::string narrowMin, narrowMax, culet;
};
Words shownWords(const Program& program);

// What the figures of a stone take from the stone shown beside the export's GIA-rounded
// set: its bezel girdle, and GIA's girdle and culet words, digging and painting text and
// grade of its last grading.
struct ShownFigures {
    std::string girdleBezel;
    Words words;
    std::string digPaint;
    std::string giaGrade;
};
// Those of the stone the actual record holds: the stone shown's, or while a recut proposal
// is shown, the ones kept when that record was last written (keepRecordedFigures), so that
// the measured side goes on describing that stone and never the proposal.
ShownFigures recordedFigures(Program& program);
// The actual record was written from the stone shown: its figures are kept.
void keepRecordedFigures(Program& program);

// The working painting values with their sign reversed, in one decimal.
struct Paintings {
    std::string pavilion, crown, sum;
};
Paintings workingPaintings(const Program& program);

}  // namespace facetware

// Column 1 of both detail tables: the measured side from the export's GIA-rounded values
// and the words of the stone the actual record holds, the recut side from the working
// values of the stone shown. The symmetry record copies
// the tables, so they are filled before every write of it as well as with the FacetWare
// record.
void fillFacetWareCells(Program& program);

}  // namespace facetrix
