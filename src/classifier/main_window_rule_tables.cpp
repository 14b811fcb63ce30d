// The main window's three rule-table graders over the shared run: the measured
// stone with its special laboratories, the same without them, and the recut model.

#include "classifier/main_window_rule_tables.h"

#include "classifier/azimuth_summary.h"
#include "classifier/rule_table_grading.h"
#include "classifier/shape_context.h"
#include "engines/gia/gia_symmetry_tables.h"
#include "platform/dialogs.h"
#include "program.h"
#include "reportdb/record_writers.h"
#include "symmetry/gia_symmetry_step.h"
#include "vb/number.h"
#include "vb/step.h"

namespace facetrix {
namespace {

RuleTableRun mainWindowRun(Program& program, RangeSearch search, RunFailures failures, bool recut) {
    ClassifierState& c = program.classifier;
    auto valueOf = [&program, recut](const std::string& name) {
        return recut ? RecutGetForCutSymDef(program, name) : GetForCutSymDef(program, name);
    };
    return RuleTableRun{program.common.ClassConnection, c.GradeShape, c.ParaRec, c.Rec, valueOf, search, failures};
}

}  // namespace

std::string GetCutClass(Program& program, const std::string& pClassType, const std::string& eLab, int16_t eCnt) {
    // A value of the option that is no number fails the test, which takes the same road.
    const bool integral = vb::testOrTrue([&] {
        const bool intOn = vb::CDbl(program.app.OptInt) == 1;
        return intOn && pClassType == "Cut";
    });
    if (integral) return GetCutClass_H(program, pClassType, eLab, eCnt);
    if (eLab == "OPT.SYM" && pClassType == "Cut") vb::step([&] { OpticalSym(program); });
    if (eLab == "GIA" && pClassType == "Cut") {
        vb::step([&] { refreshGiaSymmetry(program); });
        vb::step([&] { SaveFacetDat(program); });
        // The pair's graders set the row being graded to eCnt before they call.
        vb::step([&] { fillgiasym(program, program.common.ReportConnection, eCnt); });
        return std::string();
    }
    return GetCutClass_H(program, pClassType, eLab, eCnt);
}

std::string GetCutClass_H(Program& program, const std::string& pClassType, const std::string& eLab, int16_t eCnt) {
    ResultRowSink cells(program.common.ReportConnection, program.classifier.ResultTable, pClassType, eLab, eCnt);
    return gradeRuleTable(mainWindowRun(program, RangeSearch::BothFlagsSet, RunFailures::Ignored, false),
                          pClassType, eLab, cells);
}

std::string RecutGetCutClass(Program& program, const std::string& pClassType, const std::string& eLab,
                             int16_t eCnt) {
    ResultRowSink cells(program.common.ReportConnection, program.classifier.ResultTable, pClassType, eLab, eCnt);
    const auto failure = vb::firstFailureEnds([&] {
        gradeRuleTable(mainWindowRun(program, RangeSearch::ValueNotZero, RunFailures::EndRun, true), pClassType,
                       eLab, cells);
    });
    if (failure) {
        platform::MessageRequest message;
        message.prompt = *failure + " : ReportForm - RecutGetCutclass";
        program.dialogs().msgBox(message);
    }
    return std::string();
}

}  // namespace facetrix
