// What the report-database import leaves behind for the graders: the crown angle,
// pavilion angle, table and girdle computed from a round stone's proportions. Only
// the import of a round stone sets them; they keep their values otherwise.
#pragma once

#include "vb/variant.h"

namespace facetrix {

struct ReportDbState {
    vb::Variant Calc_Crn, Calc_Pav, Calc_Tbl;  // Empty before the first round stone
    float Calc_Grd = 0;
};

}  // namespace facetrix
