// The fixed laboratories' cut blocks of "Grade.txt": each grades the first row of the
// reports database's GradeData with a new engine of its own and writes the engine's
// sub-grades, descriptions and overall grade. The shared engines are only read.

#include "common/app_state.h"
#include "common/common_state.h"
#include "common/leading_number.h"
#include "common/shape_names.h"
#include "engines/ags_engines.h"
#include "engines/engine_state.h"
#include "engines/gia/gia_engine.h"
#include "engines/hearts_arrows_engine.h"
#include "engines/hrd2009_engine.h"
#include "export/grade_export_file.h"
#include "export/grade_lines.h"
#include "export/row_stone.h"
#include "platform/db/recordset.h"
#include "platform/fs.h"
#include "program.h"
#include "vb/failure.h"
#include "vb/number.h"
#include "vb/step.h"
#include "vb/text.h"

#include <optional>

namespace facetrix {

namespace {

using gradelines::line;

bool brilliant(Program& program) { return isBrilliant(program.app.ctype); }

// The first row of GradeData, open for reading; a missing source or no row leaves the
// stone ungraded.
class GradeRow {
public:
    explicit GradeRow(Program& program) {
        vb::step([&] { rows_.open(program.common.ReportConnection, "Select * from GradeData"); });
    }
    bool present() const { return rows_.isOpen() && !rows_.isEOF(); }

    // The leading decimal number of the column's text; Null gives 0.
    std::string number(const char* column) const { return number(rows_.field(column)); }
    // The column's text unchanged; Null gives 0.
    std::string nullAs0(const char* column) const { return nullAs0(rows_.field(column)); }
    std::string nullAs0(int position) const { return nullAs0(rows_.field(position)); }
    // The column's text unchanged; Null stops the grading.
    // The column's text by scan-export key; nullopt when the row has no such column or Null.
    std::optional<std::string> byKey(const std::string& key) const {
        for (const auto& name : rows_.fieldNames())
            if (vb::equalsNoCase(name, key)) {
                const vb::Variant value = rows_.field(name);
                if (value.isNull()) return std::nullopt;
                return value.toText();
            }
        return std::nullopt;
    }
    std::string raw(const char* column) const {
        const vb::Variant value = rows_.field(column);
        if (value.isNull()) throw vb::Failure(vb::ErrorNumber::InvalidUseOfNull, "Invalid use of Null");
        return value.toText();
    }

private:
    static std::string number(const vb::Variant& value) {
        return value.isNull() ? std::string("0") : vb::CStr(leadingNumber(value.toText()));
    }
    static std::string nullAs0(const vb::Variant& value) { return value.isNull() ? std::string("0") : value.toText(); }
    db::Recordset rows_;
};

// Grades with the engine when the row is there and its inputs can be built; the
// overall grade, "" when the stone stayed ungraded.
template <typename Grade>
std::string gradeRow(Program& program, Grade&& grade) {
    std::string overall;
    vb::step([&] {
        GradeRow row(program);
        if (row.present()) overall = grade(row);
    });
    return overall;
}

void recordProgramFolder(Program& program) {
    vb::step([&] { program.common.SettingsApi.SetAppPath(program.folder.path().string()); });
}

std::string gradeAgs(MainAGS& engine, const GradeRow& r) {
    return engine.FindGrade(
        r.nullAs0("DIAMETER_MM"), r.nullAs0("TABLE_PC"), r.nullAs0("PAVILION_ANGLE_DEG"), r.nullAs0("CROWN_ANGLE_DEG"),
        r.nullAs0("GIRDLE_WIDE_BEZEL_MIN"), r.nullAs0("GIRDLE_WIDE_BEZEL_MAX"), r.nullAs0("GIRDLE_NARROW_MIN"),
        r.nullAs0("GIRDLE_NARROW_MAX"), r.nullAs0("GIRDLE_WIDE_BONE_MIN"), r.nullAs0("GIRDLE_WIDE_BONE_MAX"),
        r.nullAs0("CULET_MM"), r.nullAs0("SPREAD_PC"), r.nullAs0(9), r.nullAs0(10));
}

}  // namespace

// The GIA engine grades from the stone parameter array: the row's stone stands there
// while it grades, and the AGS serial of its pattern grade is the row's too.
void DataGIA_Velt(Program& program, std::ostream& out, int16_t RID) {
    if (!brilliant(program)) return;
    MainGIA engine(program);
    MainAGS ags(program.engines.databases());
    const std::string overall = gradeRow(program, [&](const GradeRow& r) {
        vb::step([&] { gradeAgs(ags, r); });
        const RowStone stone(program, [&](const std::string& key) { return r.byKey(key); });
        return engine.FindGrade(r.number("TABLE_PC"), r.number("PAVILION_ANGLE_DEG"), r.number("CROWN_ANGLE_DEG"),
                                r.number("GIRDLE_WIDE_BEZEL_MIN"), r.number("GIRDLE_WIDE_BEZEL_MAX"),
                                r.number("GIRDLE_NARROW_MIN"), r.number("GIRDLE_NARROW_MAX"),
                                r.number("GIRDLE_WIDE_BONE_MIN"), r.number("GIRDLE_WIDE_BONE_MAX"),
                                r.number("CULET_PC"), r.number("SPREAD_PC"), r.number("LENGTH_GIRDLE_FACET"),
                                r.number("STAR_RATIO_PC"), "0", r.number("PAV_PAINTING_DEG_AVG"),
                                r.number("CRN_PAINTING_DEG_AVG"), r.number("TOTAL_DEPTH_PC"), "0", "2.51", "61");
    });
    line(out, "SERIAL=GIA_", [&] { return vb::CStr(RID); });
    gradelines::giaLines(out, engine, overall, ags.result[gradeItem::Proportions].serial);
}

void DataAGS_Velt(Program& program, std::ostream& out, int16_t RID) {
    if (!brilliant(program)) return;
    MainAGS engine(program.engines.databases());
    const std::string overall = gradeRow(program, [&](const GradeRow& r) { return gradeAgs(engine, r); });
    line(out, "SERIAL=AGS_", [&] { return vb::CStr(RID); });
    gradelines::agsLines(out, "AGS_", engine, overall);
}

void DataAGSGOLD_Velt(Program& program, std::ostream& out, int16_t RID) {
    if (!brilliant(program)) return;
    recordProgramFolder(program);
    MainAGSGOLD engine(program.engines.databases());
    const std::string overall = gradeRow(program, [&](const GradeRow& r) {
        return engine.FindGrade(
            r.number("DIAMETER_MM"), r.number("TABLE_PC"), r.number("PAVILION_ANGLE_DEG"), r.number("CROWN_ANGLE_DEG"),
            r.number("GIRDLE_WIDE_BEZEL_MIN"), r.number("GIRDLE_WIDE_BEZEL_MAX"), r.number("GIRDLE_NARROW_MIN"),
            r.number("GIRDLE_NARROW_MAX"), r.number("GIRDLE_WIDE_BONE_MIN"), r.number("GIRDLE_WIDE_BONE_MAX"),
            r.number("CULET_MM"), r.number("SPREAD_PC"), r.number("DEPTH_GIRDLE_FACET"), r.number("STAR_RATIO_PC"));
    });
    line(out, "SERIAL=AGSGOLD_=", [&] { return vb::CStr(RID); });
    gradelines::agsLines(out, "AGSGOLD_", engine, overall);
}

void DataHRDHA_Velt(Program& program, std::ostream& out, int16_t /*RID*/) {
    if (!brilliant(program)) return;
    recordProgramFolder(program);
    MainHA engine(program.engines.databases());
    const std::string overall = gradeRow(program, [&](const GradeRow& r) {
        return engine.FindGrade(r.number("TABLE_PC"), r.number("PAVILION_ANGLE_DEG"), r.number("CROWN_ANGLE_DEG"),
                                r.number("GIRDLE_WIDE_BEZEL"), r.number("GIRDLE_NARROW"), r.number("CULET_PC"),
                                r.number("LENGTH_GIRDLE_FACET"), r.number("STAR_RATIO_PC"));
    });
    gradelines::hrdHaLines(out, engine, overall);
}

void DataHRD09_Velt(Program& program, std::ostream& out, int16_t RID) {
    if (!brilliant(program)) return;
    MainHRD2009 engine(program.engines.databases());
    gradeRow(program, [&](const GradeRow& r) {
        return engine.FindGrade(r.raw("TABLE_PC"), r.nullAs0("PAVILION_ANGLE_DEG"), r.nullAs0("PAVILION_DEPTH_PC"),
                                r.raw("CROWN_ANGLE_DEG"), r.raw("CROWN_HEIGHT_PC"), r.raw("GIRDLE_WIDE_BEZEL"),
                                r.raw("GIRDLE_WIDE_BONE"), r.raw("CULET_PC"), r.nullAs0("LENGTH_GIRDLE_FACET"),
                                r.nullAs0("STAR_RATIO_PC"), r.raw("TOTAL_DEPTH_PC"), r.nullAs0("FISH_EYE_DEG"),
                                r.nullAs0("KOZIBE_DEG"));
    });
    line(out, "SERIAL=HRD2009_=", [&] { return vb::CStr(RID); });
    gradelines::hrd2009Lines(out, engine);
}

}  // namespace facetrix
