// The per-laboratory grade tables: one row per laboratory, its sub-grade class names,
// descriptions and overall class as the engines left them at their last grading, in
// the "A" columns after the actual record and the "R" columns after the recut record.
// This file holds the pass and the tables of AGS, AGS Gold, GIA and IIDGR.

#include "reportdb/lab_grade_tables.h"

#include "common/common_state.h"
#include "common/grading_state.h"
#include "common/laboratory.h"
#include "engines/engine_state.h"
#include "engines/gia/gia_engine.h"
#include "engines/gia/gia_state.h"
#include "grading/grade_display.h"
#include "grading/lab_results.h"
#include "input/input_state.h"
#include "platform/text_case.h"
#include "program.h"
#include "reportdb/record_writers.h"
#include "reportdb/reports_connection.h"
#include "reportdb/stone_record.h"
#include "vb/text.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

namespace facetrix {

GradeTableRow::GradeTableRow(db::Connection& con, db::Recordset& rs, const std::string& table,
                             const std::string& prefix)
    : con_(con), rs_(rs), table_(table), prefix_(prefix) {}

void GradeTableRow::update() {
    vb::step([&] {
        if (rs_.isOpen()) rs_.close();
    });
    // Only the columns written are read (each once); a table that lacks one is read whole,
    // so that only that column stays unset.
    std::vector<std::string_view> names{"RID"};
    for (const auto& column : columns_) {
        const bool before = std::any_of(names.begin(), names.end(), [&](std::string_view name) {
            return platform::equalsIgnoreCase(name, column.first);
        });
        if (!before) names.push_back(column.first);
    }
    const std::optional<std::string> named = db::bracketNames(names);
    if (!named || !vb::step([&] { rs_.open(con_, "Select " + *named + " from " + con_.checkedTable(table_)); }))
        vb::step([&] { rs_.open(con_, wholeTableQuery(con_, table_)); });
    if (vb::testOrTrue([&] { return rs_.recordCount() >= 1; }))
        vb::step([&] { rs_.edit(); });
    else
        vb::step([&] { rs_.addNew(); });
    setColumn(rs_, "RID", [] { return 101; });
    for (const auto& column : columns_) vb::step([&] { rs_.setField(column.first, column.second); });
    vb::step([&] { rs_.update(); });
}

namespace {

// AGS and AGS Gold share their ten columns.
void writeAgsTable(db::Connection& con, db::Recordset& rs, const char* table, const std::string& XCap,
                   const LabResult& r) {
    using namespace gradeItem;
    GradeTableRow row(con, rs, table, XCap);
    row.set("_TPC", [&] { return r[Proportions].name; });
    row.set("_LOWER_HALVES", [&] { return r[LowerHalf].name; });
    row.set("_STAR", [&] { return r[Star].name; });
    row.set("_GIRDLE_BEZEL_MAX", [&] { return r[GirdleBezel].name; });
    row.set("_GIRDLE_BONE_MAX", [&] { return r[GirdleBone].name; });
    row.set("_GIRDLE_NARROW_MIN", [&] { return r[GirdleNarrow].name; });
    row.set("_CULET", [&] { return r[Culet].name; });
    row.set("_CULET_DESCRIPTION", [&] { return vb::UCase(r[Culet].word); });
    row.set("_DEDUCTION", [&] { return r[Spread].name; });
    row.set("_OVERALL", [&] { return r.grade; });
    row.update();
}

// The columns GIA and IIDGR share, from _LOWER_HALVES to _GIA_TOTALDEPTH and the
// pattern grade; IIDGR puts its pavilion and crown columns before them.
void setGiaFamilyColumns(Program& program, GradeTableRow& row, GiaFamilyEngine& e) {
    row.set("_LOWER_HALVES", [&] { return e.result[gradeItem::LowerHalf].name; });
    row.set("_STAR", [&] { return e.result[gradeItem::Star].name; });
    row.set("_GIRDLE_BEZEL_MAX", [&] { return e.result[gradeItem::GirdleBezel].name; });
    row.set("_GIRDLE_BONE_MAX", [&] { return e.result[gradeItem::GirdleBone].name; });
    row.set("_GIRDLE_NARROW_MIN", [&] { return e.result[gradeItem::GirdleNarrow].name; });
    row.set("_GIRDLE_BEZEL_MIN_DESCRIPTION", [&] { return e.result.girdle[0].word; });
    row.set("_GIRDLE_BEZEL_MAX_DESCRIPTION", [&] { return e.result.girdle[1].word; });
    row.set("_GIRDLE_BONE_MIN_DESCRIPTION", [&] { return e.result.girdle[2].word; });
    row.set("_GIRDLE_BONE_MAX_DESCRIPTION", [&] { return e.result.girdle[3].word; });
    row.set("_GIRDLE_NARROW_MIN_DESCRIPTION", [&] { return e.result.girdle[4].word; });
    row.set("_GIRDLE_NARROW_MAX_DESCRIPTION", [&] { return e.result.girdle[5].word; });
    row.set("_FINAL_GIRDLE", [&] { return e.result[gradeItem::FinalGirdle].name; });
    row.set("_FINAL_GIRDLE_DESCRIPTION", [&] { return e.result[gradeItem::FinalGirdle].word; });
    row.set("_GIRDLE_TYPE", [&] { return e.result[gradeItem::DigPaint].name; });
    row.set("_GIRDLE_WAVY", [&] { return e.result[gradeItem::GirdleWavy].name; });
    row.set("_DIG_PAINT_CRN", [&] { return e.result[gradeItem::PaintCrown].name; });
    row.set("_DIG_PAINT_PAV", [&] { return e.result[gradeItem::PaintPavilion].name; });
    row.set("_DIG_PAINT_SUM", [&] { return e.result[gradeItem::PaintSum].name; });
    row.set("_GIRDLE_TYPE_DESCRIPTION", [&] { return e.result[gradeItem::GirdleType].word; });
    row.set("_TOTAL_DEPTH", [&] { return e.result[gradeItem::TotalDepth].name; });
    row.set("_CULET", [&] { return e.result[gradeItem::Culet].name; });
    row.set("_CULET_DESCRIPTION", [&] { return vb::UCase(e.result[gradeItem::Culet].word); });
    row.set("_DEDUCTION", [&] { return e.result[gradeItem::Spread].name; });
    row.set("_GIA_GIRDLE", [&] { return e.result[gradeItem::GirdleThickness].name; });
    row.set("_GIA_TOTALDEPTH", [&] { return e.result[gradeItem::TotalDepthGia].name; });
    // The pattern grade of both tables comes from the GIA and AGS engines.
    if (program.input.StoneLoaded && giaPatternGraded(program))
        row.set("_STRICT", [&] { return patternGrade(program); });
}

}  // namespace

// Every step runs with errors ignored; a table that cannot be opened or stored is
// passed over and the next one is written as if it had not been touched.
void ExportClass(Program& program, const std::string& XCap) {
    auto& con = program.common.ReportConnection;
    db::Recordset rs;

    writeAgsTable(con, rs, "YK08_AGS", XCap, shownResult(program, lab::AGS));
    writeAgsTable(con, rs, "YK08_AGSGOLD", XCap, shownResult(program, lab::AGSGold));
    {
        MainGIA& gia = program.gia.GIAEngine(program);
        GradeTableRow row(con, rs, "YK08_GIA", XCap);
        row.set("_TPC", [&] { return gia.result[gradeItem::Proportions].name; });
        setGiaFamilyColumns(program, row, gia);
        row.set("_OVERALL", [&] { return gia.result.grade; });
        row.update();
    }
    {
        MainIIDGR& iidgr = program.gia.IIDGREngine(program);
        GradeTableRow row(con, rs, "YK08_IIDGR", XCap);
        row.set("_TPC", [&] { return iidgr.result[gradeItem::Proportions].name; });
        row.set("_PAVILION_DEPTH", [&] { return iidgr.result[gradeItem::PavilionDepth].name; });
        row.set("_PAVILION_ANGLE", [&] { return iidgr.result[gradeItem::PavilionAngle].name; });
        row.set("_CROWN_HEIGHT", [&] { return iidgr.result[gradeItem::CrownHeight].name; });
        row.set("_CROWN_ANGLE", [&] { return iidgr.result[gradeItem::CrownAngle].name; });
        setGiaFamilyColumns(program, row, iidgr);
        row.set("_OVERALL", [&] { return iidgr.result.grade; });
        row.update();
    }
    exportHrdIgiUserLabClasses(program, rs, XCap);
}

}  // namespace facetrix
