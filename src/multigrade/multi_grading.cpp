// Multi-grading: each "MultiData" pair of the shape, in table order, goes through the
// cut and symmetry dispatch into its own result row; the shape is not tested, so the
// fixed laboratories' writers run for every shape. Afterwards the copy tables of the
// multi-grade reports take the rows of the round and fancy result tables.

#include "multigrade/multi_grading.h"

#include "classifier/class_database.h"
#include "common/app_state.h"
#include "engines/engine_state.h"
#include "engines/grading_databases.h"
#include "forms/windows/report_form.h"
#include "multigrade/grading_window.h"
#include "multigrade/lab_keys.h"
#include "multigrade/multigrade_state.h"
#include "multigrade/pair_rows.h"
#include "program.h"
#include "reportdb/reports_connection.h"
#include "vb/step.h"

#include <array>
#include <string>

namespace facetrix {
namespace {

// The pair at the current row of the laboratory pairs into row CurrentGradeRid.
void gradePair(GradingWindow& w) {
    Program& program = w.program();
    MultigradeState& m = program.multigrade;
    db::Recordset& pairs = w.labPairs();
    db::Recordset& rs = w.pairRecordset();
    const int16_t rid = m.CurrentGradeRid;
    // A row left with this RID by an earlier grading is replaced, not doubled.
    vb::step([&] { deleteResultRows(w, rid); });
    vb::step([&] { reopenPairRecordset(w); });
    vb::step([&] { m.CurrentSymLab = pairs.field(2); });
    vb::step([&] { m.CurrentCutLab = pairs.field(1).toText(); });

    if (labkeys::hasRowWriter(m.CurrentCutLab)) {
        if (const auto failure =
                vb::firstFailureEnds([&] { w.gradeCutRow(m.CurrentCutLab, static_cast<double>(rid)); })) {
            vb::step([&] {
                m.FailedPairs.push_back(std::to_string(rid) + " " + m.CurrentCutLab + "/" + m.CurrentSymLab.toText() +
                                        ": its cut row was not written (" + *failure + ")");
            });
        }
    } else {
        vb::step([&] { rs.addNew(); });
        vb::step([&] { rs.setField("RID", static_cast<int>(rid)); });
        vb::step([&] { rs.setField("CUT_LAB", pairs.field(1)); });
        vb::step([&] { rs.setField("SYM_LAB", pairs.field(2)); });
        vb::step([&] { rs.update(); });
        vb::step([&] { w.GetCutClass("Cut", pairs.field(1).toText(), rid); });
    }

    if (symKeyIs(m.CurrentSymLab, labkeys::OPT_SYM)) vb::step([&] { w.OpticalSym(); });
    if (symKeyIs(m.CurrentSymLab, labkeys::GIA))
        giaSymmetryStep(w);
    else
        vb::step([&] { w.GetCutClass("Sym", pairs.field(2).toText(), rid); });
}

}  // namespace

void multiGrade(GradingWindow& w) {
    Program& program = w.program();
    MultigradeState& m = program.multigrade;
    // Every pair's grading names the same few classes of each laboratory again.
    const KeptClassNames names(program.engines.databases());
    // The report window's load road grades before anything has named its result table:
    // it takes the shape context of the stone first.
    if (w.isReportWindow()) vb::firstFailureEnds([&] { w.loadShapeContext(); });
    db::Recordset& pairs = w.labPairs();
    vb::step([&] { closeIfOpen(pairs); });
    m.CurrentGradeRid = 101;
    m.FailedPairs.clear();
    vb::step([&] { pairs.open(w.classes(), "Select * from MultiData where Shape=?", {w.gradingShape()}); });
    // Pairs that cannot be read grade nothing; the copies are still refreshed.
    while (pairs.isOpen() && !pairs.isEOF()) {
        gradePair(w);
        vb::step([&] { pairs.moveNext(); });
        m.CurrentGradeRid = static_cast<int16_t>(m.CurrentGradeRid + 1);
    }
    refreshCopyTables(w);
}

namespace {

// Which of the rows 101 to 106 the result table holds, by the copies' own test (RID=10N);
// all six where that cannot be read, so that each copy runs and reports as it would. A
// copy of a row the table does not hold inserts nothing: it is not prepared at all.
std::array<bool, 6> heldPairRows(db::Connection& reports, const std::string& table) {
    std::array<bool, 6> held;
    held.fill(true);
    vb::firstFailureEnds([&] {
        std::string sql = "Select ";
        for (int n = 1; n <= 6; ++n) sql += (n > 1 ? ", max(RID=10" : "max(RID=10") + std::to_string(n) + ")";
        db::Recordset rs;
        rs.open(reports, sql + " from " + table);
        for (int n = 0; n < 6; ++n) held[static_cast<std::size_t>(n)] = !rs.isEOF() && rs.field(n) == vb::Variant(1);
    });
    return held;
}

}  // namespace

// Copy 1 takes row 101, the first pair's, so that the six copies hold the first six pairs.
void refreshCopyTables(GradingWindow& w) {
    static const char* const copies[][2] = {{"Roundcutsym", "roundcutsym"}, {"FancyRoundcutsym", "Fancyroundcutsym"}};
    for (const auto& names : copies) {
        const std::string copy = names[0], source = names[1];
        for (int n = 1; n <= 6; ++n)
            vb::step([&] { w.reports().execute("Delete from " + copy + "_" + std::to_string(n)); });
        const std::array<bool, 6> held = heldPairRows(w.reports(), source);
        for (int n = 1; n <= 6; ++n) {
            if (!held[static_cast<std::size_t>(n - 1)]) continue;
            vb::step([&] {
                w.reports().execute("Insert into " + copy + "_" + std::to_string(n) + " select * from " + source +
                                    " where RID=10" + std::to_string(n) + " ");
            });
        }
    }
}

// The result table's pairs are the stone the actual record holds: beside a recut proposal,
// whose grades are its tiles' and the recut record's, their rows grade that stone
// (multigrade/pair_stone.h).
void MULTIGRADE(Program& program) { multiGrade(*mainGradingWindow(program)); }

void runMultiGrade(Program& program) {
    ReportPresentation& window = *program.app.reportPresentation;
    window.showMultiGradeCaption("Please Wait...");
    reportConnection(program);  // opened again when the Reports window closed it
    MULTIGRADE(program);
    window.showMultiGradeCaption("MULTIGRADE");
}

void Command9_Click(Program& program) { runMultiGrade(program); }

void ReportForm::MULTIGRADE() { multiGrade(*reportGradingWindow(*this)); }

void ReportForm::Command9_Click() { MULTIGRADE(); }

}  // namespace facetrix
