// What the report-database import leaves behind for the graders: the crown angle,
// pavilion angle, table and girdle computed from a round stone's proportions, and the
// recordsets on the user-information row and the result table that it leaves open.
#pragma once

#include "platform/db/recordset.h"
#include "vb/variant.h"

namespace facetrix {

struct ReportDbState {
    // Set by each round import from the stone's proportions; Empty before the first round
    // stone, and Empty again (the girdle 0) when the last round stone did not give the value.
    vb::Variant Calc_Crn, Calc_Pav, Calc_Tbl;  // Empty before the first round stone
    float Calc_Grd = 0;

    // The main window's recordsets on "Select * from UserData" and on the shape's result
    // table, opened by the polished imports and left open on their rows; the semi-polish
    // recut import writes through them.
    db::Recordset UserRec;
    db::Recordset CutSymRec;
};

}  // namespace facetrix
