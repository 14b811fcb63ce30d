// The GIA and IIDGR result rows: the stone of the row (multigrade/pair_stone.h) handed to the
// laboratory's reading (the one its tile grades: src/engines/gia/gia_family_reading.h), the
// overall grade and the 29 columns of sub-grades, girdle descriptions, FacetWare and
// digging/painting results. The IIDGR grade takes the laboratory's combinations, as its tile
// does. The report window's import of a stone the main window never loaded is graded from the
// grade data's columns as they stand.

#include "common/classifier_state.h"
#include "common/common_state.h"
#include "common/gia_result.h"
#include "common/laboratory.h"
#include "engines/gia/gia_engine.h"
#include "engines/gia/gia_family_reading.h"
#include "engines/gia/gia_state.h"
#include "input/input_state.h"
#include "multigrade/cut_row_columns.h"
#include "multigrade/cut_row_writers.h"
#include "multigrade/grade_data.h"
#include "multigrade/multigrade_state.h"
#include "multigrade/pair_stone.h"
#include "program.h"
#include "vb/step.h"

namespace facetrix {
namespace {

// The report window's inputs from its grade data: sixteen columns as number texts, fixed
// texts for the girdle wave, the digging/painting switch and the FacetWare girdle, and no
// FacetWare total height, as the main window passes it.
GiaInputs reportWindowInputs(const db::Recordset& gd) {
    auto v = [&gd](const char* column) { return gradedata::leadingNumber(gd.field(column)); };
    // Read in the order of the source's columns, before any is passed on.
    const std::string table = v("TABLE_PC"), pavilion = v("PAVILION_ANGLE_DEG"), crown = v("CROWN_ANGLE_DEG"),
                      bezelMin = v("GIRDLE_WIDE_BEZEL_MIN"), bezelMax = v("GIRDLE_WIDE_BEZEL_MAX"),
                      narrowMin = v("GIRDLE_NARROW_MIN"), narrowMax = v("GIRDLE_NARROW_MAX"),
                      boneMin = v("GIRDLE_WIDE_BONE_MIN"), boneMax = v("GIRDLE_WIDE_BONE_MAX"), culet = v("CULET_PC"),
                      spread = v("SPREAD_PC"), lower = v("LENGTH_GIRDLE_FACET"), star = v("STAR_RATIO_PC"),
                      pavPaint = v("PAV_PAINTING_DEG_AVG"), crnPaint = v("CRN_PAINTING_DEG_AVG"),
                      total = v("TOTAL_DEPTH_PC");
    return {table,  pavilion, crown, bezelMin, bezelMax, narrowMin, narrowMax, boneMin, boneMax, culet,
            spread, lower,    star,  "0",      pavPaint, crnPaint,  total,     "0",     "2.51",  ""};
}

// The grade of the row's stone: the grade data's columns as they stand for the report window's
// own import, else the stone of the pairs through the laboratory's reading.
std::string gradeRowStone(const CutRowTarget& target, const db::Recordset& gd, GiaFamilyEngine& engine,
                          const std::function<std::string(const GradedStone&)>& reading) {
    const GradedStone stone = pairRowStone(target, gd, engine.lab());
    if (gradesImportedColumns(target)) return engine.FindGrade(stone, reportWindowInputs(gd));
    return reading(stone);
}

}  // namespace

// Every step runs with errors ignored. The engine is the writer's own, so a grading
// that does not run leaves its columns empty.
void writeGiaRow(const CutRowTarget& target, const double& RID) {
    Program& program = target.program;
    MainGIA engine(program);
    db::Recordset rs, gd;
    vb::step([&] { rs.open(target.reports, "Select * from " + target.reports.checkedTable(target.resultTable)); });
    vb::step([&] { gradedata::open(gd, target.reports, target.recutMode); });
    vb::step([&] { rs.addNew(); });
    vb::step([&] {
        if (target.reportWindow)
            rs.setField("RID", RID);
        else
            rs.setField("RID", static_cast<int>(program.multigrade.CurrentGradeRid));
    });
    vb::step([&] { rs.setField("CUT_LAB", "GIA"); });
    vb::step([&] { rs.setField("SYM_LAB", program.multigrade.CurrentSymLab); });
    // One unit: without the row's CUT_OVER column or any input, the engine does not grade.
    vb::step([&] {
        if (!rs.isOpen() || !rs.hasField("CUT_OVER")) throw vb::Failure("Item not found in this collection.");
        rs.setField("CUT_OVER", gradeRowStone(target, gd, engine, [&](const GradedStone& stone) {
                        return gradeGiaFamilyReading(engine, stone);
                    }));
    });
    // The combination check changes nothing in this row, so it is not run.
    for (const auto& column : giaFamilyRowColumns(engine.result))
        vb::step([&] { rs.setField(column.first, column.second); });
    vb::step([&] { rs.update(); });
    vb::step([&] { rs.close(); });
}

// No failure is caught: the first one ends the writer with the row unsaved. The engine is
// the writer's own, as the GIA row's: the laboratory's tile, its table of sub-grades and its
// printed sub-grades stay those of the window's grading (none while that grading leaves the
// laboratory out). Combinations that could not be read whole leave the row unwritten.
void writeIidgrRow(const CutRowTarget& target, const double& RID) {
    Program& program = target.program;
    db::Recordset rs, gd;
    rs.open(target.reports, "Select * from " + target.reports.checkedTable(target.resultTable));
    gradedata::open(gd, target.reports, target.recutMode);
    rs.addNew();
    rs.setField("RID", RID);
    rs.setField("CUT_LAB", "IIDGR");
    rs.setField("SYM_LAB", program.multigrade.CurrentSymLab);
    MainIIDGR engine(program);
    const InputState& in = program.input;
    rs.setField("CUT_OVER", gradeRowStone(target, gd, engine, [&](const GradedStone& stone) {
                    return gradeIidgrReading(program, engine, stone, in.CombinationTable, in.CombinationFault);
                }));
    for (const auto& column : giaFamilyRowColumns(engine.result)) rs.setField(column.first, column.second);
    rs.update();
    rs.close();
}

CutRowTarget mainWindowTarget(Program& program) {
    return CutRowTarget{program, program.common.ReportConnection, program.classifier.ResultTable,
                        program.multigrade.RecutMode, false};
}

void GradeCutGIA(Program& program, const double& RID) { writeGiaRow(mainWindowTarget(program), RID); }

void GradeCutIIDGR(Program& program, const double& RID) { writeIidgrRow(mainWindowTarget(program), RID); }

}  // namespace facetrix
