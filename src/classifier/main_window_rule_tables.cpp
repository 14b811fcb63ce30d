// The main window's two rule-table graders over the shared run: the measured stone
// and the recut model.

#include "classifier/main_window_rule_tables.h"

#include "classifier/rule_table_grading.h"
#include "classifier/shape_context.h"
#include "common/classifier_state.h"
#include "common/common_state.h"
#include "engines/engine_state.h"
#include "platform/dialogs.h"
#include "program.h"
#include "vb/step.h"

#include <memory>

namespace facetrix {
namespace {

RuleTableRun mainWindowRun(Program& program, RangeSearch search, RunFailures failures, bool recut) {
    ClassifierState& c = program.classifier;
    auto columns = std::make_shared<db::TableColumns>();  // for the run's lifetime
    auto valueOf = [&program, recut, columns](const std::string& name) {
        return recut ? RecutGetForCutSymDef(program, name, columns.get())
                     : GetForCutSymDef(program, name, columns.get());
    };
    return RuleTableRun{program.common.ClassConnection,     c.GradeShape, c.ParaRec, c.Rec,
                        program.engines.databases().tables, valueOf,      search,    failures};
}

}  // namespace

std::string GetCutClass_H(Program& program, const std::string& pClassType, const std::string& eLab, int16_t eCnt) {
    ResultRowSink cells(program.common.ReportConnection, program.classifier.ResultTable, pClassType, eLab, eCnt);
    return gradeRuleTable(mainWindowRun(program, RangeSearch::BothFlagsSet, RunFailures::Ignored, false), pClassType,
                          eLab, cells);
}

std::string RecutGetCutClass(Program& program, const std::string& pClassType, const std::string& eLab, int16_t eCnt) {
    ResultRowSink cells(program.common.ReportConnection, program.classifier.ResultTable, pClassType, eLab, eCnt);
    const auto failure = vb::firstFailureEnds([&] {
        gradeRuleTable(mainWindowRun(program, RangeSearch::ValueNotZero, RunFailures::EndRun, true), pClassType, eLab,
                       cells);
    });
    if (failure) {
        platform::MessageRequest message;
        message.prompt = *failure + " : ReportForm - RecutGetCutclass";
        program.dialogs().msgBox(message);
    }
    return std::string();
}

}  // namespace facetrix
