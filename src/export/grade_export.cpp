// "Grade.txt": the walk over the laboratory pairs of the stone's shape, and the
// rule-table blocks graded from the class database and the scan export.

#include "export/grade_export.h"

#include "classifier/main_window_rule_tables.h"
#include "classifier/matrix_classifier.h"
#include "classifier/rule_table_grading.h"
#include "common/app_state.h"
#include "common/classifier_state.h"
#include "common/common_state.h"
#include "common/profile_readers.h"
#include "common/shape_names.h"
#include "engines/engine_state.h"
#include "export/grade_export_file.h"
#include "export/grade_lines.h"
#include "export/rule_parameter_values.h"
#include "forms/forms.h"
#include "input/input_state.h"
#include "multigrade/multigrade_state.h"
#include "platform/db/recordset.h"
#include "platform/fs.h"
#include "program.h"

namespace facetrix {

// Into the "Grade.txt" stream the main window's load opened and the program keeps open;
// what was written is on disk once the export ends, however it ends.
void ExportCutSymGrades(Program& program) {
    auto& stream = program.app.gradeExport;
    struct Flush {
        std::ofstream& stream;
        ~Flush() { stream.flush(); }
    } flush{stream};
    ExportCutSymGrades(program, stream);
}

void ExportCutSymGrades(Program& program, std::ostream& out) {
    OpticalSym_Velt(program);
    db::Recordset rows;
    const db::Connection& classes = program.common.ClassConnection;
    rows.open(classes, "Select * from MultiData where Shape=?", {program.app.ctype});
    int16_t rid = 101;
    for (; !rows.isEOF(); rows.moveNext()) {
        const std::string symLab = rows.field(2).toText();
        program.multigrade.CurrentSymLab = symLab;
        const std::string cutLab = rows.field(1).toText();
        program.multigrade.CurrentCutLab = cutLab;
        writePairBlocks(
            program, out, classes, program.app.ctype, cutLab, symLab, rid,
            [&](const std::string& kind, const std::string& lab) { GetCutClass_Velt(program, out, kind, lab, rid); });
        ++rid;
    }
}

void writePairBlocks(Program& program, std::ostream& out, const db::Connection& classes, const std::string& shape,
                     const std::string& cutLab, const std::string& symLab, int16_t rid,
                     const RuleTableBlock& ruleTableBlock) {
    const bool brilliant = isBrilliant(shape);
    // IGI, the user laboratory and GIA's symmetry grade the stone the main window holds, as
    // their pair rows.
    const bool stone = brilliant && program.input.StoneLoaded;
    if (cutLab == "AGS")
        DataAGS_Velt(program, out, rid);
    else if (cutLab == "GIA")
        DataGIA_Velt(program, out, rid);
    else if (cutLab == "AGSGOLD")
        DataAGSGOLD_Velt(program, out, rid);
    else if (cutLab == "HRD-HA")
        DataHRDHA_Velt(program, out, rid);
    else if (cutLab == "HRD-2009")
        DataHRD09_Velt(program, out, rid);
    else if (cutLab == "IIDGR" && brilliant)
        DataIIDGR_Velt(program, out, classes, rid);
    else if (stone && isMatrixLaboratory(program, cutLab))
        DataMatrix_Velt(program, out, classes, cutLab, rid);
    else
        ruleTableBlock("Cut", cutLab);
    if (stone && symLab == "GIA")
        DataGIASym_Velt(program, out, rid);
    else
        ruleTableBlock("Sym", symLab);
}

// While the main window holds a stone, a rule-table block is the stone's pair row's grading;
// before, the scan export's values are graded.
std::string GetCutClass_Velt(Program& program, std::ostream& out, const std::string& pClassType,
                             const std::string& eLab, int16_t eCnt) {
    auto& c = program.classifier;
    c.GradeShape = program.app.ctype;
    if (program.input.StoneLoaded) return writePairRowGradeLines(program, out, pClassType, eLab, eCnt);
    const auto testFile = program.folder.find("test.txt");
    const RuleTableRun run{program.common.ClassConnection,
                           c.GradeShape,
                           c.ParaRec,
                           c.Rec,
                           program.engines.databases().tables,
                           [&](const std::string& key) {
                               return exportedRuleValue(program, key, [&](const std::string& name) {
                                   return GetString("NumericalParameters", name, testFile);
                               });
                           },
                           RangeSearch::ValueNotZero,
                           RunFailures::EndRun};
    return writeGradeLines(run, pClassType, eLab, eCnt, out);
}

// The deviations it read were never written to the file, so nothing is read here.
void OpticalSym_Velt(Program& /*program*/) {}

}  // namespace facetrix
