// The HRD Hearts & Arrows and HRD 2009 result rows: grade-data values graded by a new
// engine of the laboratory, the overall class and the sub-grade classes (and for Hearts
// & Arrows the two girdle descriptions). No failure is caught: the first one ends the
// writer with its row unsaved. The main window guards more inputs against Null (graded
// as "0") than the report window, where a Null in a plain input fails.

#include "common/lab_result.h"
#include "engines/engine_state.h"
#include "engines/hearts_arrows_engine.h"
#include "engines/hrd2009_engine.h"
#include "multigrade/cut_row_columns.h"
#include "multigrade/cut_row_writers.h"
#include "multigrade/grade_data.h"
#include "multigrade/multigrade_state.h"
#include "program.h"

#include <string>
#include <utility>
#include <vector>

namespace facetrix {
namespace {

// Reads a grade-data column as a plain or a guarded input.
struct InputReader {
    const db::Recordset& gd;
    std::string operator()(const char* column, bool guarded) const {
        const vb::Variant v = gd.field(column);
        return guarded ? gradedata::guarded(v) : gradedata::plain(v);
    }
};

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
    const InputReader in{gd};
    const bool main = !target.reportWindow;
    const std::string table = in("TABLE_PC", false), pavilion = in("PAVILION_ANGLE_DEG", main),
                      crown = in("CROWN_ANGLE_DEG", main), bezel = in("GIRDLE_WIDE_BEZEL", false),
                      narrow = in("GIRDLE_NARROW", true), culet = in("CULET_PC", main),
                      lower = in("LENGTH_GIRDLE_FACET", true), star = in("STAR_RATIO_PC", main);
    MainHA engine(target.program.engines.databases());
    rs.setField("CUT_OVER", engine.FindGrade(table, pavilion, crown, bezel, narrow, culet, lower, star));
    finishRow(rs, heartsArrowsRowColumns(engine.result));
}

// The fish-eye angle is graded as the fish-eye value and the kozibe angle as the
// kozibe value, as the interactive grading passes them.
void writeHrd2009Row(const CutRowTarget& target, const double& RID) {
    db::Recordset rs, gd;
    startRow(target, rs, gd, RID, "HRD-2009");
    const InputReader in{gd};
    const bool main = !target.reportWindow;
    const std::string table = in("TABLE_PC", false), pavAngle = in("PAVILION_ANGLE_DEG", main),
                      pavDepth = in("PAVILION_DEPTH_PC", main), crnAngle = in("CROWN_ANGLE_DEG", false),
                      crnHeight = in("CROWN_HEIGHT_PC", false), girdle = in("GIRDLE_WIDE_BEZEL", false),
                      bone = in("GIRDLE_WIDE_BONE", false), culet = in("CULET_PC", false),
                      halves = in("LENGTH_GIRDLE_FACET", true), star = in("STAR_RATIO_PC", main),
                      total = in("TOTAL_DEPTH_PC", false), fishEye = in("FISH_EYE_DEG", true),
                      kozibe = in("KOZIBE_DEG", true);
    MainHRD2009 engine(target.program.engines.databases());
    rs.setField("CUT_OVER", engine.FindGrade(table, pavAngle, pavDepth, crnAngle, crnHeight, girdle, bone, culet,
                                             halves, star, total, fishEye, kozibe));
    finishRow(rs, hrd2009RowColumns(engine.result));
}

void GradeCutHRDHA(Program& program, const double& RID) { writeHeartsArrowsRow(mainWindowTarget(program), RID); }
void GradeCutHRD2009(Program& program, const double& RID) { writeHrd2009Row(mainWindowTarget(program), RID); }

}  // namespace facetrix
