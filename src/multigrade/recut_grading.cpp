// The recut grading: the recut table is emptied, a fixed laboratory's row writer grades
// the recut values of a round stone (any other pair gets a row of its own), and the
// recut rule-table classifier grades the symmetry and, for a pair of its own, the cut.
// There is no optical-symmetry and no GIA symmetry step, and no failure is ignored.

#include "multigrade/recut_grading.h"

#include "classifier/class_database.h"
#include "classifier/matrix_classifier.h"
#include "classifier/matrix_cut_row.h"
#include "classifier/shape_context.h"
#include "common/shape_names.h"
#include "forms/windows/report_form.h"
#include "multigrade/grade_data.h"
#include "multigrade/grading_window.h"
#include "multigrade/lab_keys.h"
#include "multigrade/multigrade_state.h"
#include "multigrade/pair_rows.h"
#include "platform/db/write_batch.h"
#include "platform/dialogs.h"
#include "platform/text_case.h"
#include "program.h"
#include "reportdb/reports_connection.h"
#include "vb/failure.h"
#include "vb/step.h"

namespace facetrix {

namespace {
constexpr const char* kRecutTable = "RecutRoundCutSym";

// Every laboratory's row grades the recut plan that a semi-polished stone's
// "POLISH_RECUT.txt" brings in, as a stone of its own (multigrade/pair_stone.h): a fixed
// laboratory's row writer through "RecutGradeData", a rule-table laboratory (IGI, the user
// laboratory) and any laboratory of another shape through the recut classifier
// ("RecutRound1"). Without a plan the main window's GIA and IIDGR rows of a round stone grade
// the values on its screen; any other laboratory has nothing to grade: the recut is refused in
// the grader's words, before anything is emptied.
void refuseWithoutRecutPlan(GradingWindow& w, const std::string& cutLab) {
    const bool round = isBrilliant(w.gradingShape()), rowWriter = round && labkeys::hasRowWriter(cutLab);
    if (rowWriter && !w.isReportWindow() && (cutLab == labkeys::GIA || cutLab == labkeys::IIDGR)) return;
    db::Recordset plan;
    plan.open(w.reports(), rowWriter ? "Select 1 from RecutGradeData" : "Select 1 from RecutRound1");
    if (!plan.isEOF()) return;
    // The report window's GIA and IIDGR rows grade the plan too: the values on a screen
    // are the main window's, which grades round stones alone.
    std::string where;
    if (w.isReportWindow() && round)
        where = " RECUT on the main window grades the values on its screen with GIA or IIDGR.";
    else if (!w.isReportWindow())
        where = " GIA and IIDGR grade the recut values on the screen.";
    throw vb::Failure("RECUT with " + cutLab +
                      " grades the recut plan of a semi-polished stone (POLISH_RECUT.txt), and this stone has "
                      "none: nothing was graded." +
                      where);
}

}  // namespace

std::optional<std::string> recutMatrixCut(GradingWindow& w, const std::string& type, const std::string& lab,
                                          int16_t rid) {
    Program& program = w.program();
    if (type != "Cut" || !isBrilliant(w.gradingShape()) || !isMatrixLaboratory(program, lab)) return std::nullopt;
    db::Recordset plan;
    plan.open(w.reports(), std::string("Select * from ") + kRecutValueTable);
    const ParamArray stone = gradedata::stone(plan);
    const std::vector<std::string> columns = plan.fieldNames();
    const StoneKeys keys = [&](const std::string& key) {
        for (const std::string& column : columns) {
            if (!platform::equalsIgnoreCase(column, key)) continue;
            const vb::Variant value = plan.field(column);
            return value.isNull() ? std::string(1, '-') : value.toText();
        }
        return std::string(1, '-');
    };
    const auto graded = gradeMatrixReading(program, lab, stone, &keys);
    return writeMatrixCutRow(*graded, w.reports(), w.classes(), w.resultTable(), lab, rid);
}

void recutGrade(GradingWindow& w) {
    Program& program = w.program();
    MultigradeState& m = program.multigrade;
    if (w.isReportWindow()) {
        // The shape and its data tables of the stone; the rows still go to the recut
        // table, and the shape's own result rows are left as they are.
        vb::firstFailureEnds([&] { w.loadShapeContext(); });
        w.resultTable() = kRecutTable;
    }
    const std::string cutLab = w.cutLabText(), symLab = w.symLabText();
    refuseWithoutRecutPlan(w, cutLab);
    db::Connection& reports = w.reports();
    reports.execute("Delete from " + reports.checkedTable(w.resultTable()));
    m.CurrentGradeRid = 101;
    reopenPairRecordset(w);
    m.CurrentSymLab = symLab;
    m.CurrentCutLab = cutLab;
    if (isBrilliant(w.gradingShape()) && labkeys::hasRowWriter(m.CurrentCutLab)) {
        w.gradeCutRow(m.CurrentCutLab, static_cast<double>(m.CurrentGradeRid));
        w.RecutGetCutClass("Sym", symLab, 101);
    } else {
        addPairRow(w.pairRecordset(), 101, cutLab, symLab, false);
        w.RecutGetCutClass("Sym", symLab, 101);
        w.RecutGetCutClass("Cut", cutLab, 101);
    }
    w.setReportsButtonCaption("Load Reports");
    recordPairInUserData(w, cutLab, symLab);
}

// The window's result table is set back afterwards, so that a later grading of the
// pair writes the shape's result table again, not the recut table.
void recutCommand(GradingWindow& w) {
    w.setReportsButtonCaption("Please wait..");
    const std::string resultTable = w.resultTable();
    w.resultTable() = kRecutTable;
    w.recutMode() = true;
    const auto failure = vb::firstFailureEnds([&] { recutGrade(w); });
    w.recutMode() = false;
    w.resultTable() = resultTable;
    if (failure) {
        w.setReportsButtonCaption("Load Reports");
        // A reports database that did not take the road's records is the road's to tell,
        // in the words of every road.
        if (db::WriteBatch::spoiledOn(w.reports().connectionText())) return;
        platform::MessageRequest message;
        message.prompt = *failure;
        w.program().dialogs().msgBox(message);
    }
}

void btnRecut_Click(Program& program) {
    reportConnection(program);  // opened again when the Reports window closed it
    recutCommand(*mainGradingWindow(program));
}

void ReportForm::btnRecut_Click() { recutCommand(*reportGradingWindow(*this)); }

}  // namespace facetrix
