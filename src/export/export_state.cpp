// The export files' run-wide state, and the grade export's blocks they lend the report
// window.

#include "export/export_state.h"

#include "export/grade_export_file.h"
#include "program.h"
#include "reports/reports_state.h"

namespace facetrix {

ExportState::ExportState(Program& program) {
    program.reports.gradeExportPairBlocks = [&program](std::ostream& out, const db::Connection& classes,
                                                       const std::string& shape, const std::string& cutLab,
                                                       const std::string& symLab, int16_t rid,
                                                       const RuleTableBlock& ruleTableBlock) {
        writePairBlocks(program, out, classes, shape, cutLab, symLab, rid, ruleTableBlock);
    };
}

}  // namespace facetrix
