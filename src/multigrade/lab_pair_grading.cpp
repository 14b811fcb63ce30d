// Grading the chosen laboratory pair into its row (101 unless the multi-grading's pairs
// hold the result table, then its cut laboratory's own row), in either window by the same
// rule: the cut step (a fixed laboratory's row writer for a round stone, else a row of its
// own graded by the rule tables), then the symmetry step (optical deviations first for
// "OPT.SYM", the GIA symmetry for "GIA", the rule tables otherwise), the reports button's
// caption and the pair in "UserData". With the multi-grading to follow, a pair it grades
// first into the same row is graded there alone.

#include "multigrade/lab_pair_grading.h"

#include "classifier/class_database.h"
#include "common/app_state.h"
#include "common/classifier_state.h"
#include "common/common_state.h"
#include "common/shape_names.h"
#include "engines/engine_state.h"
#include "engines/main_fnc.h"
#include "forms/windows/report_form.h"
#include "multigrade/grading_window.h"
#include "multigrade/lab_keys.h"
#include "multigrade/multigrade_state.h"
#include "multigrade/pair_rows.h"
#include "platform/db/damage_notes.h"
#include "platform/dialogs.h"
#include "platform/fs.h"
#include "program.h"
#include "vb/step.h"

namespace facetrix {
namespace {

// Whether the multi-grading's first pair of the shape is the chosen one and goes into
// the row the choice takes: its grading of the pair is the one the row keeps.
bool multiGradeGradesFirst(GradingWindow& w, int16_t rid, const std::string& cutLab, const std::string& symLab) {
    if (rid != 101) return false;
    db::Recordset first;
    first.open(w.classes(), "Select * from MultiData where Shape=?", {w.gradingShape()});
    if (first.isEOF()) return false;
    const vb::Variant cut = first.field(1), sym = first.field(2);
    return cut.isText() && cut.text() == cutLab && sym.isText() && sym.text() == symLab;
}

}  // namespace

// Every step runs with errors ignored: a failing step is skipped and the next runs.
void gradeLabPair(GradingWindow& w, bool multiGradeFollows) {
    Program& program = w.program();
    MultigradeState& m = program.multigrade;
    // The report window loads its shape context first and goes on with what it set.
    if (w.isReportWindow()) vb::firstFailureEnds([&] { w.loadShapeContext(); });
    m.CurrentGradeRid = 101;
    db::Recordset& rs = w.pairRecordset();
    vb::step([&] { reopenPairRecordset(w); });
    const std::string cutLab = w.cutLabText(), symLab = w.symLabText();
    // The choice takes its own laboratory's row and leaves the other laboratories' rows.
    vb::step([&] { m.CurrentGradeRid = chosenPairRid(w, cutLab); });
    m.CurrentSymLab = symLab;
    m.CurrentCutLab = cutLab;

    bool leftToMultiGrade = false;
    if (!isBrilliant(w.gradingShape())) {
        // Other shapes: a row of the pair, graded by the rule tables whatever the key.
        vb::step([&] { deleteResultRows(w, m.CurrentGradeRid); });
        addPairRow(rs, m.CurrentGradeRid, cutLab, symLab, true);
        vb::step([&] { w.GetCutClass("Cut", cutLab, m.CurrentGradeRid); });
    } else if (labkeys::hasRowWriter(m.CurrentCutLab)) {
        // A fixed laboratory's row that the multi-grading grades next, the same way, is
        // left to it.
        if (multiGradeFollows && !w.isReportWindow() && !m.PairGradingsWhole)
            vb::step([&] { leftToMultiGrade = multiGradeGradesFirst(w, m.CurrentGradeRid, cutLab, symLab); });
        if (!leftToMultiGrade) {
            vb::step([&] { deleteResultRows(w, m.CurrentGradeRid); });
            vb::step([&] { w.gradeCutRow(m.CurrentCutLab, static_cast<double>(m.CurrentGradeRid)); });
        }
    } else {
        vb::step([&] { deleteResultRows(w, m.CurrentGradeRid); });
        addPairRow(rs, m.CurrentGradeRid, cutLab, symLab, true);
        vb::step([&] { w.GetCutClass("Cut", cutLab, m.CurrentGradeRid); });
    }

    if (!leftToMultiGrade) {
        if (symKeyIs(m.CurrentSymLab, labkeys::OPT_SYM)) vb::step([&] { w.OpticalSym(); });
        if (symKeyIs(m.CurrentSymLab, labkeys::GIA))
            giaSymmetryStep(w);
        else
            vb::step([&] { w.GetCutClass("Sym", symLab, m.CurrentGradeRid); });
    }

    vb::step([&] { w.setReportsButtonCaption("Load Reports"); });
    vb::step([&] { recordPairInUserData(w, cutLab, symLab); });
}

void GetCutSymGradeIvro(Program& program) { gradeLabPair(*mainGradingWindow(program)); }

void gradeChosenPairBeforeMultiGrade(Program& program) { gradeLabPair(*mainGradingWindow(program), true); }

void ReportForm::GetCutSymGradeIvro() { gradeLabPair(*reportGradingWindow(*this)); }

void LoadLabLists(Program& program) {
    const auto file = program.folder.find("Class.mdb");
    const db::DamageWatch classReads(file.native());
    const auto failure = vb::firstFailureEnds([&] {
        program.classifier.GradeShape = program.app.ctype;
        db::Connection& classes = program.common.ClassConnection;
        if (classes.isOpen()) classes.close();
        classes.openForReading(file);
        ReportPresentation& w = *program.app.reportPresentation;
        const std::string& shape = program.classifier.GradeShape;
        w.listCutLaboratories(classdb::cutLabs(classes, shape));
        w.listSymmetryLaboratories(classdb::symLabs(classes, shape));
    });
    // A damaged class database is named with what rests on it when the road ends; one that
    // cannot be opened is named now, as the other grading databases are.
    if (failure && !classReads.met())
        tellDatabaseFailure(program.engines.databases(), file, *failure, kClassGradesNotGiven);
}

}  // namespace facetrix
