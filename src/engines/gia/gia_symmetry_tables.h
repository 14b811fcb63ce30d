// The GIA symmetry tables of the reports database: the one-row table of the symmetry
// details ("GIA_Facetware_SYM") and the symmetry class names of the laboratory pair's
// row in the round stones' result table ("Roundcutsym").
#pragma once

#include "common/symmetry_state.h"
#include "platform/db/connection.h"

#include <cstdint>
#include <string>

namespace facetrix {

struct Program;

// frmgrading.data_sym_enter: every detail cell whose column the table has, the overall
// cut and symmetry classes and the girdle and culet descriptions shown.
void data_sym_enter(Program& program, db::Connection& ReportConnection);
// frmgrading.fillgiasym: the sym_ columns of the row RID = CurrentGradeRid.
void fillgiasym(Program& program, db::Connection& ReportConnection, int16_t CurrentGradeRid);

}  // namespace facetrix
