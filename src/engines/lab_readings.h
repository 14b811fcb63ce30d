// What each laboratory of a table-lookup engine grades of a stone: its engine's arguments
// formed from the stone's parameter array by one function of the laboratory. The
// laboratory's tile, its pair rows on either window and, through them, its table of
// sub-grades, the stone record and every print take its grade from this one reading, so a
// value at a band end gets one grade from the laboratory on every road. Where two readings
// of a value offer themselves, the reading is the one the tile's grading takes
// (docs/rules.md, "One reading per laboratory").
#pragma once

#include "input/stone_params.h"

#include <string>

namespace facetrix {

class AgsEngineCore;
class MainHA;
class MainHRD2009;

// The table as these laboratories take it: rounded to a whole number, halves away from
// zero, as its text. A table that is no number fails.
std::string wholeTable(const ParamArray& stone);

// AGS and AGS Gold: the diameter, the whole table, the two angles, the girdle's six
// extremes, the culet in millimetres as the stone holds it (two decimals), the spread its
// proportions give, the lower-girdle facet depth and the star.
std::string gradeAgsReading(AgsEngineCore& engine, const ParamArray& stone);
// HRD Hearts & Arrows: the whole table, the two angles, the girdle at the bezels, the
// girdle at its thinnest narrow point, the culet %, the lower-half length and the star.
std::string gradeHeartsArrowsReading(MainHA& engine, const ParamArray& stone);
// HRD 2009: the whole table, the angles, depths and heights, both girdles, the culet %,
// the lower-girdle facet depth as its lower halves, the star, the total depth, the
// fish-eye and the kozibe angle.
std::string gradeHrd2009Reading(MainHRD2009& engine, const ParamArray& stone);

}  // namespace facetrix
