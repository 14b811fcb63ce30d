// The HRD Hearts & Arrows and HRD 2009 result rows: the stone of the row graded by a new
// engine of the laboratory through the laboratory's reading (the one its tile grades), the
// overall class and the sub-grade classes (and for Hearts & Arrows the two girdle
// descriptions). No failure is caught: the first one ends the writer with its row unsaved.

#include "common/laboratory.h"
#include "engines/engine_state.h"
#include "engines/hearts_arrows_engine.h"
#include "engines/hrd2009_engine.h"
#include "engines/lab_readings.h"
#include "multigrade/cut_row_columns.h"
#include "multigrade/cut_row_writers.h"
#include "multigrade/grade_data.h"
#include "multigrade/multigrade_state.h"
#include "multigrade/pair_stone.h"
#include "program.h"

#include <string>

namespace facetrix {
namespace {

void startRow(const CutRowTarget& target, db::Recordset& rs, db::Recordset& gd, const double& RID, const char* label) {
    rs.open(target.reports, "Select * from " + target.reports.checkedTable(target.resultTable));
    gradedata::open(gd, target.reports, target.recutMode);
    rs.addNew();
    rs.setField("RID", RID);
    rs.setField("CUT_LAB", label);
    rs.setField("SYM_LAB", target.program.multigrade.CurrentSymLab);
}

void finishRow(db::Recordset& rs, const CutRowColumns& columns) {
    for (const auto& column : columns) rs.setField(column.first, column.second);
    rs.update();
    rs.close();
}

}  // namespace

void writeHeartsArrowsRow(const CutRowTarget& target, const double& RID) {
    db::Recordset rs, gd;
    startRow(target, rs, gd, RID, "HRD HA");
    MainHA engine(target.program.engines.databases());
    rs.setField("CUT_OVER", gradeHeartsArrowsReading(engine, pairRowStone(target, gd, lab::HRDHeartsArrows).values()));
    finishRow(rs, heartsArrowsRowColumns(engine.result));
}

void writeHrd2009Row(const CutRowTarget& target, const double& RID) {
    db::Recordset rs, gd;
    startRow(target, rs, gd, RID, "HRD-2009");
    MainHRD2009 engine(target.program.engines.databases());
    rs.setField("CUT_OVER", gradeHrd2009Reading(engine, pairRowStone(target, gd, lab::HRD2009).values()));
    finishRow(rs, hrd2009RowColumns(engine.result));
}

void GradeCutHRDHA(Program& program, const double& RID) { writeHeartsArrowsRow(mainWindowTarget(program), RID); }
void GradeCutHRD2009(Program& program, const double& RID) { writeHrd2009Row(mainWindowTarget(program), RID); }

}  // namespace facetrix
