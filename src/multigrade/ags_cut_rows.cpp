// The AGS and AGS Gold result rows: fourteen grade-data values graded by a new engine
// of the laboratory, the overall class, the sub-grade classes and the girdle and culet
// descriptions. The AGS row takes its lower-half and star values from the grade data's
// tenth and eleventh columns, whatever their names; AGS Gold reads them by name.

#include "engines/ags_engines.h"
#include "engines/engine_state.h"
#include "multigrade/cut_row_columns.h"
#include "multigrade/cut_row_writers.h"
#include "multigrade/grade_data.h"
#include "multigrade/multigrade_state.h"
#include "program.h"
#include "vb/step.h"

#include <array>
#include <functional>
#include <utility>

namespace facetrix {
namespace {

using AgsInputs = std::array<std::string, 14>;

// The first twelve inputs, by column name, in their order; the last two are the lower
// half and the star.
constexpr const char* kAgsColumns[12] = {
    "DIAMETER_MM",
    "TABLE_PC",
    "PAVILION_ANGLE_DEG",
    "CROWN_ANGLE_DEG",
    "GIRDLE_WIDE_BEZEL_MIN",
    "GIRDLE_WIDE_BEZEL_MAX",
    "GIRDLE_NARROW_MIN",
    "GIRDLE_NARROW_MAX",
    "GIRDLE_WIDE_BONE_MIN",
    "GIRDLE_WIDE_BONE_MAX",
    "CULET_MM",
    "SPREAD_PC",
};

AgsInputs inputsByName(const db::Recordset& gd, std::string (*text)(const vb::Variant&)) {
    AgsInputs in;
    for (std::size_t i = 0; i < std::size(kAgsColumns); ++i) in[i] = text(gd.field(kAgsColumns[i]));
    return in;
}

// AGS: a Null value is graded as "0".
AgsInputs agsInputs(const db::Recordset& gd) {
    AgsInputs in = inputsByName(gd, gradedata::guarded);
    in[12] = gradedata::guarded(gd.field(9));
    in[13] = gradedata::guarded(gd.field(10));
    return in;
}

// AGS Gold: a Null value is graded as "".
AgsInputs agsGoldInputs(const db::Recordset& gd) {
    AgsInputs in = inputsByName(gd, gradedata::joined);
    in[12] = gradedata::joined(gd.field("DEPTH_GIRDLE_FACET"));
    in[13] = gradedata::joined(gd.field("STAR_RATIO_PC"));
    return in;
}

// One writer for both laboratories; `trapped` runs every step with errors ignored
// (the main window's AGS row), else the first failure ends the writer.
template <typename Engine>
void agsRow(const CutRowTarget& target, const double& RID, const char* label, bool trapped,
            AgsInputs (*inputs)(const db::Recordset&), bool deductionAsSpread) {
    auto run = [trapped](const std::function<void()>& body, vb::Place where = vb::Place::here()) {
        if (trapped)
            vb::step(body, where);
        else
            body();
    };
    Program& program = target.program;
    Engine engine(program.engines.databases());
    db::Recordset rs, gd;
    run([&] { rs.open(target.reports, "Select * from " + target.reports.checkedTable(target.resultTable)); });
    run([&] { gradedata::open(gd, target.reports, target.recutMode); });
    run([&] { rs.addNew(); });
    run([&] { rs.setField("RID", RID); });
    run([&] { rs.setField("CUT_LAB", label); });
    run([&] { rs.setField("SYM_LAB", program.multigrade.CurrentSymLab); });
    // Every input is read before the engine grades; a failing read leaves it ungraded.
    run([&] {
        const AgsInputs in = inputs(gd);
        rs.setField("CUT_OVER", engine.FindGrade(in[0], in[1], in[2], in[3], in[4], in[5], in[6], in[7], in[8], in[9],
                                                 in[10], in[11], in[12], in[13]));
    });
    for (const auto& column : agsRowColumns(engine.result, deductionAsSpread))
        run([&] { rs.setField(column.first, column.second); });
    run([&] { rs.update(); });
    run([&] { rs.close(); });
}

}  // namespace

// The main window's AGS row skips its failing steps; the report window's ends at the first.
void writeAgsRow(const CutRowTarget& target, const double& RID) {
    agsRow<MainAGS>(target, RID, "AGS", !target.reportWindow, agsInputs, true);
}

void writeAgsGoldRow(const CutRowTarget& target, const double& RID) {
    agsRow<MainAGSGOLD>(target, RID, "AGS GOLD", false, agsGoldInputs, false);
}

void GradeCutAGS(Program& program, const double& RID) { writeAgsRow(mainWindowTarget(program), RID); }
void GradeCutAGSGold(Program& program, const double& RID) { writeAgsGoldRow(mainWindowTarget(program), RID); }

}  // namespace facetrix
