// The report window's own rule-table graders: the run of the main window's graders
// on the window's own connections, shape context and recordsets, with the result
// cells of its result table or the lines of its grade export.

#include "classifier/rule_table_grading.h"
#include "classifier/shape_context.h"
#include "engines/engine_state.h"
#include "forms/windows/report_form.h"
#include "input/input_state.h"
#include "platform/dialogs.h"
#include "program.h"
#include "vb/step.h"

#include <memory>

namespace facetrix {

namespace {

RuleTableRun reportWindowRun(ReportForm& form, RangeSearch search, RunFailures failures, bool recut) {
    auto columns = std::make_shared<db::TableColumns>();  // for the run's lifetime
    auto valueOf = [&form, recut, columns](const std::string& name) {
        return recut ? form.RecutGetForCutSymDef(name, columns.get()) : form.GetForCutSymDef(name, columns.get());
    };
    return RuleTableRun{form.OwnClassConnection,
                        form.GradeShape,
                        form.ParaRec,
                        form.WorkRec,
                        form.program().engines.databases().tables,
                        valueOf,
                        search,
                        failures,
                        recut || stoneHasScanExport(form.program().input)};
}

}  // namespace

// Every range row is searched, whatever the flags and the value.
std::string ReportForm::GetCutClass(const std::string& pClassType, const std::string& eLab, int16_t eCnt) {
    ResultRowSink cells(OwnReportConnection, ResultTable, pClassType, eLab, eCnt);
    gradeRuleTable(reportWindowRun(*this, RangeSearch::Always, RunFailures::Ignored, false), pClassType, eLab, cells);
    return std::string();
}

std::string ReportForm::RecutGetCutClass(const std::string& pClassType, const std::string& eLab, int16_t eCnt) {
    ResultRowSink cells(OwnReportConnection, ResultTable, pClassType, eLab, eCnt);
    const auto failure = vb::firstFailureEnds([&] {
        gradeRuleTable(reportWindowRun(*this, RangeSearch::ValueNotZero, RunFailures::EndRun, true), pClassType, eLab,
                       cells);
    });
    if (failure) {
        platform::MessageRequest message;
        message.prompt = *failure + " : ReportForm - RecutGetCutclass";
        program_.dialogs().msgBox(message);
    }
    return std::string();
}

// The grading of the window's pair rows (GetCutClass) as lines. No failure is caught: the
// lines written so far stay and the failure reaches the caller.
std::string ReportForm::GetCutClass_Velt(const std::string& pClassType, const std::string& eLab, int16_t eCnt) {
    if (!GradeFileStream.is_open())
        throw vb::Failure(vb::ErrorNumber::InvalidProcedureCall, "The grade export file is not open.");
    return writeGradeLines(reportWindowRun(*this, RangeSearch::Always, RunFailures::EndRun, false), pClassType, eLab,
                           eCnt, GradeFileStream);
}

// Only "LGM" and "LGM_DEV" are computed here; the "Calc_" names are columns like any other.
std::string ReportForm::GetForCutSymDef(const std::string& CutSymFieldName, db::TableColumns* columns) {
    if (auto computed = computedParameter(program_, CutSymFieldName, false)) return *computed;
    return valueFromTables(OwnReportConnection, ShapeTables, CutSymFieldName, columns);
}

std::string ReportForm::RecutGetForCutSymDef(const std::string& CutSymFieldName, db::TableColumns* columns) {
    return valueFromTables(OwnReportConnection, {"RecutRound1"}, CutSymFieldName, columns);
}

}  // namespace facetrix
