// The two windows as the laboratory-pair gradings see them: the main window on the
// program's shared connections and state, the report window on its own.

#include "classifier/azimuth_summary.h"
#include "classifier/main_window_rule_tables.h"
#include "classifier/matrix_cut_row.h"
#include "common/app_state.h"
#include "common/classifier_state.h"
#include "common/common_state.h"
#include "common/grading_state.h"
#include "common/shape_names.h"
#include "forms/windows/report_form.h"
#include "grading/graded_stones.h"
#include "input/input_state.h"
#include "multigrade/cut_row_writers.h"
#include "multigrade/grading_window.h"
#include "multigrade/lab_keys.h"
#include "multigrade/main_window_cut_class.h"
#include "multigrade/multigrade_state.h"
#include "multigrade/recut_grading.h"
#include "program.h"
#include "reportdb/reports_connection.h"

#include <optional>

namespace facetrix {
namespace {

// The cut of IGI and the user laboratory on a round brilliant is their matrix grading, the
// one their tiles show, of the stone the window's pairs grade (the main window's stone the
// actual record holds); none for any other laboratory or shape, or while the main window
// holds no stone.
std::optional<std::string> matrixCut(GradingWindow& w, const std::string& type, const std::string& lab, int16_t rid) {
    Program& program = w.program();
    // The type is matched exactly, so a "Sym" call gets no matrix cut and goes on to the rule
    // tables. StoneLoaded is the program's own flag, so it decides for the report window too.
    if (type != "Cut" || !isBrilliant(w.gradingShape()) || !program.input.StoneLoaded) return std::nullopt;
    // The stone comes from the program whichever window grades, while the row goes through that
    // window's own connections and result table. With rid 101 the report window thus writes row
    // 101 of the table its form names.
    return writeMatrixCutRow(program, w.reports(), w.classes(), w.resultTable(), lab, rid,
                             recordedStoneValues(program));
}

// The view keeps nothing but a reference, so what a grading opens or sets through it stays in
// Program after the view is gone.
class MainGradingWindow final : public GradingWindow {
public:
    explicit MainGradingWindow(Program& program) : program_(program) {}

    Program& program() override { return program_; }
    bool isReportWindow() const override { return false; }
    db::Connection& reports() override { return program_.common.ReportConnection; }
    db::Connection& classes() override { return program_.common.ClassConnection; }
    std::string& resultTable() override { return program_.classifier.ResultTable; }
    std::string& gradingShape() override { return program_.classifier.GradeShape; }
    bool& recutMode() override { return program_.multigrade.RecutMode; }
    // Both graders reopen this shared recordset before they add a row, so its earlier position or
    // table does not matter to them.
    db::Recordset& pairRecordset() override { return program_.app.pRec; }
    db::Recordset& labPairs() override { return program_.multigrade.LabPairRecordset; }
    db::Recordset& classLookup() override { return program_.classifier.Rec; }
    std::string cutLabText() override { return program_.grading.choices.cutLab; }
    std::string symLabText() override { return program_.grading.choices.symLab; }
    void setReportsButtonCaption(const std::string& caption) override {
        program_.app.reportPresentation->showReportsButtonCaption(caption);
    }
    std::string GetCutClass(const std::string& type, const std::string& lab, int16_t rid) override {
        // The test is whether a grading was made, not whether it named a class: an empty name is
        // still returned, and the rule tables do not run after it.
        if (const auto graded = matrixCut(*this, type, lab, rid)) return *graded;
        // The namespace must be written out: the bare name finds this three-argument member first,
        // and the call would not compile.
        return facetrix::GetCutClass(program_, type, lab, rid);
    }
    std::string RecutGetCutClass(const std::string& type, const std::string& lab, int16_t rid) override {
        if (const auto graded = recutMatrixCut(*this, type, lab, rid)) return *graded;
        return facetrix::RecutGetCutClass(program_, type, lab, rid);
    }
    void OpticalSym() override { facetrix::OpticalSym(program_); }
    // A key without a branch writes nothing and reports nothing. The graders delete the old row
    // first and ask labkeys::hasRowWriter, so a key added there needs a branch in both windows, or
    // its pair ends without a cut row.
    void gradeCutRow(const std::string& key, const double& RID) override {
        if (key == labkeys::AGS)
            GradeCutAGS(program_, RID);
        else if (key == labkeys::GIA)
            GradeCutGIA(program_, RID);
        else if (key == labkeys::IIDGR)
            GradeCutIIDGR(program_, RID);
        else if (key == labkeys::AGSGOLD)
            GradeCutAGSGold(program_, RID);
        else if (key == labkeys::HRD_HA)
            GradeCutHRDHA(program_, RID);
        else if (key == labkeys::HRD_2009)
            GradeCutHRD2009(program_, RID);
    }
    // The graders call this for the report window alone; the main window's shape and result table
    // are already in Program.
    void loadShapeContext() override {}

private:
    Program& program_;
};

// The form brings its own connections, recordsets and recut flag, but the current row number,
// laboratory pair and failed pairs remain in program().multigrade, which both windows share.
class ReportGradingWindow final : public GradingWindow {
public:
    explicit ReportGradingWindow(ReportForm& form) : form_(form) {}

    Program& program() override { return form_.program(); }
    bool isReportWindow() const override { return true; }
    db::Connection& reports() override { return form_.OwnReportConnection; }
    db::Connection& classes() override { return form_.OwnClassConnection; }
    std::string& resultTable() override { return form_.ResultTable; }
    std::string& gradingShape() override { return form_.GradeShape; }
    bool& recutMode() override { return form_.RecutMode; }
    db::Recordset& pairRecordset() override { return form_.PairRec; }
    db::Recordset& labPairs() override { return form_.LabPairRecordset; }
    db::Recordset& classLookup() override { return form_.LookupRec; }
    // The list is read at each call; gradeLabPair takes the text once, so the cut step and the
    // "UserData" record agree.
    std::string cutLabText() override { return form_.cboCutLab.Text(); }
    std::string symLabText() override { return form_.cboSymLab.Text(); }
    void setReportsButtonCaption(const std::string& caption) override { form_.loadReportsButton.setCaption(caption); }
    std::string GetCutClass(const std::string& type, const std::string& lab, int16_t rid) override {
        // Passing this view makes the matrix row land in the form's tables; only without such a
        // grading do the form's rule tables run.
        if (const auto graded = matrixCut(*this, type, lab, rid)) return *graded;
        return form_.GetCutClass(type, lab, rid);
    }
    std::string RecutGetCutClass(const std::string& type, const std::string& lab, int16_t rid) override {
        if (const auto graded = recutMatrixCut(*this, type, lab, rid)) return *graded;
        return form_.RecutGetCutClass(type, lab, rid);
    }
    void OpticalSym() override { form_.OpticalSym(); }
    void gradeCutRow(const std::string& key, const double& RID) override {
        if (key == labkeys::AGS)
            form_.GradeCutAGS(RID);
        else if (key == labkeys::GIA)
            form_.GradeCutGIA(RID);
        else if (key == labkeys::IIDGR)
            form_.GradeCutIIDGR(RID);
        else if (key == labkeys::AGSGOLD)
            form_.GradeCutAGSGold(RID);
        else if (key == labkeys::HRD_HA)
            form_.GradeCutHRDHA(RID);
        else if (key == labkeys::HRD_2009)
            form_.GradeCutHRD2009(RID);
    }
    // This has to run before the pairs are selected, since their query takes the shape from
    // gradingShape().
    void loadShapeContext() override { form_.loadShapeContext(); }

private:
    // The form must outlive the view, which does not own it.
    ReportForm& form_;
};

}  // namespace

// A caller that dereferences the result within its call keeps the view alive until that grading
// returns, as the temporary pointer lasts to the end of the full expression.
std::unique_ptr<GradingWindow> mainGradingWindow(Program& program) {
    return std::make_unique<MainGradingWindow>(program);
}

std::unique_ptr<GradingWindow> reportGradingWindow(ReportForm& form) {
    return std::make_unique<ReportGradingWindow>(form);
}

}  // namespace facetrix
