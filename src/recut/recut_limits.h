// The proportion limits of the recut search: one row of twelve limits per target
// grade column, and the clamps that force the stone's proportions into a row, in
// their fixed order, each deriving the values linked to what it changed.
#pragma once

#include <cstdint>

namespace facetrix {

struct Program;

struct ProportionLimits {
    double crownHeightMin = 0, crownHeightMax = 0;
    double girdleMin = 0, girdleMax = 0;  // bezel girdle average, %
    double pavilionMin = 0, pavilionMax = 0;
    double crownMin = 0, crownMax = 0;
    double tableMin = 0, tableMax = 0;
    double depthMin = 0, depthMax = 0;  // total depth, %
};

// Loads the row of the target column (0 EX to 5); any other target leaves the
// limits as they were.
void selectLimitRow(ProportionLimits& limits, int16_t target);

// Runs every clamp in order on StoneParams. excellent: the target is EX, which adds
// the rules with fixed EX values. Regrades through the program's recut grading.
// A text that is no number where a clamp converts strictly fails (vb::Failure).
void applyProportionLimits(Program& program, const ProportionLimits& limits, bool excellent);

}  // namespace facetrix
