// The proportions the rule tables grade besides the measured ones: the crown angle of the
// crown height and table, the pavilion angle of the pavilion depth, the table to two
// decimals and the girdle the heights leave, worked out from a round stone's values. The
// report import stores them for the stone it imports; the user laboratory's reading works
// them out for the stone it grades.
#pragma once

#include "input/stone_params.h"
#include "vb/variant.h"

#include <string>

namespace facetrix {

struct RoundProportions {
    // Empty where the stone's values give none.
    vb::Variant crownAngle, pavilionAngle, table;
    // 0 where the stone's values give none (then `girdleComputed` is false).
    float girdle = 0;
    bool girdleComputed = false;

    // The value under its rule-parameter name ("Calc_Crn", "Calc_Pav", "Calc_Tbl",
    // "Calc_Grd") as text: "" for none, the girdle "0".
    std::string text(const std::string& name) const;
};

RoundProportions roundProportions(const ParamArray& stone);

}  // namespace facetrix
