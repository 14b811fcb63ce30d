// The AGS and AGS Gold result rows: the stone of the row (multigrade/pair_stone.h) graded by a
// new engine of the laboratory through the laboratory's reading (the one its tile grades), the overall class,
// the sub-grade classes and the girdle and culet descriptions.

#include "common/laboratory.h"
#include "engines/ags_engines.h"
#include "engines/engine_state.h"
#include "engines/lab_readings.h"
#include "multigrade/cut_row_columns.h"
#include "multigrade/cut_row_writers.h"
#include "multigrade/grade_data.h"
#include "multigrade/multigrade_state.h"
#include "multigrade/pair_stone.h"
#include "program.h"
#include "vb/step.h"

#include <functional>
#include <utility>

namespace facetrix {
namespace {

// One writer for both laboratories; `trapped` runs every step with errors ignored
// (the main window's AGS row), else the first failure ends the writer.
template <typename Engine>
void agsRow(const CutRowTarget& target, const double& RID, const char* label, bool trapped, bool deductionAsSpread) {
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
    // The stone is read whole before the engine grades; a failing read leaves it ungraded.
    run([&] { rs.setField("CUT_OVER", gradeAgsReading(engine, pairRowStone(target, gd, lab::AGS).values())); });
    for (const auto& column : agsRowColumns(engine.result, deductionAsSpread))
        run([&] { rs.setField(column.first, column.second); });
    run([&] { rs.update(); });
    run([&] { rs.close(); });
}

}  // namespace

// The main window's AGS row skips its failing steps; the report window's ends at the first.
void writeAgsRow(const CutRowTarget& target, const double& RID) {
    agsRow<MainAGS>(target, RID, "AGS", !target.reportWindow, true);
}

void writeAgsGoldRow(const CutRowTarget& target, const double& RID) {
    agsRow<MainAGSGOLD>(target, RID, "AGS GOLD", false, false);
}

void GradeCutAGS(Program& program, const double& RID) { writeAgsRow(mainWindowTarget(program), RID); }
void GradeCutAGSGold(Program& program, const double& RID) { writeAgsGoldRow(mainWindowTarget(program), RID); }

}  // namespace facetrix
