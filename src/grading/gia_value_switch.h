// The GIA value switch: the fourteen main proportions of StoneParams taken from the
// GIA-rounded set or from the measured set of the stone.
#pragma once

#include "input/stone_params.h"

#include <cstdint>

namespace facetrix {

struct Program;
struct GiaRoundedParamSet;

// Whether a stone keeps its own values rather than a GIA-rounded set: a semi-polished one while
// "Fast" is "0", one without the export's sets (opened from a stone file).
bool keepsItsOwnValues(const Program& program, int16_t semiPolished, bool giaSets);
// Whether GIA grades the loaded stone's GIA-rounded set: unless the grader enters the values
// by hand, or the stone keeps its own (a semi-polished one while "Fast" is "0", one opened
// from a stone file).
bool giaGradesRoundedSet(const Program& program);
// Whether `values` hold the fourteen main proportions of the stone as loaded (which the
// GIA-rounded set rounds), in any spelling.
bool mainProportionsAsLoaded(const Program& program, const ParamArray& values);
// The same with the grader's entry by hand as given: a stone's values that are not the stone's
// as loaded are graded as they stand.
bool giaGradesRoundedSet(const Program& program, bool manualEntry);
// The values GIA grades for the stone shown: the parameter array with its fourteen main
// proportions from the GIA-rounded set where GIA grades that set.
ParamArray giaGradedValues(const Program& program);
// Values of the loaded stone with its fourteen main proportions from its GIA-rounded set.
ParamArray giaRoundedSetIn(const Program& program, ParamArray values);
// A stone's values with their fourteen main proportions rounded as a load rounds the measured
// set, which every laboratory but GIA grades ("-" stays).
ParamArray roundedAsMeasured(ParamArray values);
// A stone's values with their fourteen main proportions from the GIA-rounded set given.
ParamArray withGiaRoundedSet(ParamArray values, const GiaRoundedParamSet& rounded);

// The choice of the "GIA Values" box applied to the stone's values: the rounded set when
// it is ticked, else the measured one; then the linked values are derived. The loads and
// the "Actual" view take the stone's values so.
void Gia_valu_Click(Program& program);
// The "GIA Values" box changed: ticked, the parameter boxes show the GIA-rounded set with
// the values linked to it, while the stone (its values, grades and records) stays as it
// is; cleared, the view ends.
void giaValuesBoxChanged(Program& program);
// Ends the view of the GIA-rounded set, if shown: the boxes show the stone again (all but
// box keptBox, which holds a value the grader typed) and the box is cleared. Every step that
// reads the boxes or grades the stone runs it first.
void leaveGiaValuesView(Program& program, int keptBox = -1);
// The same copy chosen by GiaRoundedMode (1: rounded); no derivation, the caller grades.
void Gia_valu1_Click(Program& program);
// The measured set, whatever the box shows, and the linked values derived from it: the
// stone as its export gave it (a grading leaves the lengths derived from the rounded set).
void showMeasuredValues(Program& program);

}  // namespace facetrix
