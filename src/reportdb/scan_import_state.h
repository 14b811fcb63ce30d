// What the main window's import of the scanner's files keeps between its runs: the
// recordsets on the user-information row and the shape's result table that the
// polished imports leave open, and the computed proportions of the last round stone.
#pragma once

#include "platform/db/recordset.h"
#include "vb/variant.h"

namespace facetrix {

struct ScanImportState {
    // "Select * from UserData" and the shape's result table, opened by the polished
    // imports and left open on their rows; the semi-polish recut import writes through them.
    db::Recordset UserRec;
    db::Recordset CutSymRec;

    // The round import's crown angle, pavilion angle, table and girdle of the stone, for
    // the rule parameters "Calc_Crn", "Calc_Pav", "Calc_Tbl" and "Calc_Grd". Empty until
    // a round import computes them (the girdle a single-precision 0), and Empty again when
    // the last round stone did not give the value.
    vb::Variant Calc_Crn, Calc_Pav, Calc_Tbl;
    vb::Variant Calc_Grd = 0.0f;
};

}  // namespace facetrix
