// The main window's two rule-table graders over the shared run: the measured stone
// and the recut model.

#include "classifier/main_window_rule_tables.h"

#include "classifier/rule_table_grading.h"
#include "classifier/shape_context.h"
#include "common/classifier_state.h"
#include "common/common_state.h"
#include "engines/engine_state.h"
#include "input/input_state.h"
#include "platform/dialogs.h"
#include "program.h"
#include "vb/step.h"
#include "vb/text.h"

#include <memory>
#include <string>
#include <vector>

namespace facetrix {
namespace {

// Whether the run's values come from tables other than the result table it writes: then
// its cells are written together at its end.
bool valuesApart(const Program& program, bool recut) {
    const ClassifierState& c = program.classifier;
    // The recut model has a single value table; the stone's values may come from any table listed
    // in ShapeTables.
    const std::vector<std::string> recutTables{kRecutValueTable};
    // One match is enough to give false, and letter case is ignored: with "Round3" in ShapeTables
    // and "ROUND3" as ResultTable, the run reads values from the table it writes.
    for (const std::string& table : recut ? recutTables : c.ShapeTables)
        if (vb::equalsNoCase(table, c.ResultTable)) return false;
    return true;
}

// The caller's search and failures settle how the run behaves; recut settles only where values
// come from and the scan-export flag.
RuleTableRun mainWindowRun(Program& program, RangeSearch search, RunFailures failures, bool recut) {
    ClassifierState& c = program.classifier;
    // The getter leaves this function inside the run, so it holds the columns through a shared
    // pointer; a plain local would dangle. It holds program by reference, so program must outlive
    // the run.
    auto columns = std::make_shared<db::TableColumns>();  // for the run's lifetime
    auto valueOf = [&program, recut, columns](const std::string& name) {
        return recut ? RecutGetForCutSymDef(program, name, columns.get())
                     : GetForCutSymDef(program, name, columns.get());
    };
    // A recut run always passes true as the last value, without asking whether the stone shown has
    // a scan export.
    return RuleTableRun{program.common.ClassConnection,
                        c.GradeShape,
                        c.ParaRec,
                        c.Rec,
                        program.engines.databases().tables,
                        valueOf,
                        search,
                        failures,
                        recut || stoneHasScanExport(program.input)};
}

}  // namespace

std::string GetCutClass_H(Program& program, const std::string& pClassType, const std::string& eLab, int16_t eCnt) {
    // Ranges are read through ClassConnection, while the cells go to ReportConnection.
    ResultRowSink cells(program.common.ReportConnection, program.classifier.ResultTable, pClassType, eLab, eCnt,
                        valuesApart(program, false));
    return gradeRuleTable(mainWindowRun(program, RangeSearch::BothFlagsSet, RunFailures::Ignored, false), pClassType,
                          eLab, cells);
}

std::string writePairRowGradeLines(Program& program, std::ostream& out, const std::string& pClassType,
                                   const std::string& eLab, int16_t eCnt) {
    // No ResultRowSink is built here; the output goes to the stream given.
    return writeGradeLines(mainWindowRun(program, RangeSearch::BothFlagsSet, RunFailures::EndRun, false), pClassType,
                           eLab, eCnt, out);
}

std::string RecutGetCutClass(Program& program, const std::string& pClassType, const std::string& eLab, int16_t eCnt) {
    ResultRowSink cells(program.common.ReportConnection, program.classifier.ResultTable, pClassType, eLab, eCnt,
                        valuesApart(program, true));
    // The sink is declared outside the guarded step, so it still exists when a failure has ended
    // the grading.
    const auto failure = vb::firstFailureEnds([&] {
        gradeRuleTable(mainWindowRun(program, RangeSearch::ValueNotZero, RunFailures::EndRun, true), pClassType, eLab,
                       cells);
    });
    if (failure) {
        platform::MessageRequest message;
        message.prompt = *failure + " : ReportForm - RecutGetCutclass";
        program.dialogs().msgBox(message);
    }
    // The text is empty after success and failure alike, and the class name from gradeRuleTable is
    // dropped, so callers cannot tell the outcome from it.
    return std::string();
}

}  // namespace facetrix
