// "Grade.txt": its head, the walk over the laboratory pairs of the stone's shape, and
// the rule-table blocks graded from the class database and the scan export.

#include "export/grade_export.h"

#include "classifier/leading_number.h"
#include "common/profile_readers.h"
#include "export/grade_export_file.h"
#include "export/grade_lines.h"
#include "platform/db/recordset.h"
#include "program.h"
#include "vb/step.h"

namespace facetrix {

void writeGradeExport(Program& program) {
    auto& stream = program.exports.GradeExport;
    vb::step([&] {
        if (stream.is_open()) stream.close();
        stream.clear();
        stream.open(program.folder.find("Grade.txt"), std::ios::binary | std::ios::trunc);
    });
    if (!stream.is_open()) return;
    vb::step([&] { gradelines::text(stream, "[GRADE]"); });
    vb::step([&] {
        gradelines::text(stream, "STONE_ID=" + GetString("NumericalParameters", "STONE_ID",
                                                         program.folder.find("Test.txt")));
    });
    vb::step([&] { ExportCutSymGrades(program); });
    vb::step([&] { stream.flush(); });
}

void ExportCutSymGrades(Program& program) { ExportCutSymGrades(program, program.exports.GradeExport); }

void ExportCutSymGrades(Program& program, std::ostream& out) {
    OpticalSym_Velt(program);
    db::Recordset rows;
    rows.open(program.common.ClassConnection, "Select * from MultiData where Shape=?", {program.app.ctype});
    int16_t rid = 101;
    for (; !rows.isEOF(); rows.moveNext()) {
        const std::string symLab = rows.field(2).toText();
        program.multigrade.CurrentSymLab = symLab;
        const std::string cutLab = rows.field(1).toText();
        program.multigrade.CurrentCutLab = cutLab;
        if (cutLab == "AGS") DataAGS_Velt(program, out, rid);
        else if (cutLab == "GIA") DataGIA_Velt(program, out, rid);
        else if (cutLab == "AGSGOLD") DataAGSGOLD_Velt(program, out, rid);
        else if (cutLab == "HRD-HA") DataHRDHA_Velt(program, out, rid);
        else if (cutLab == "HRD-2009") DataHRD09_Velt(program, out, rid);
        else GetCutClass_Velt(program, out, "Cut", cutLab, rid);
        GetCutClass_Velt(program, out, "Sym", symLab, rid);
        ++rid;
    }
}

std::string GetCutClass_Velt(Program& program, std::ostream& out, const std::string& pClassType,
                             const std::string& eLab, int16_t eCnt) {
    const auto testFile = program.folder.find("test.txt");
    gradelines::ruleTableBlock(
        out, program.common.ClassConnection, pClassType, eLab, program.app.ctype, eCnt,
        [&](const std::string& key) { return GetString("NumericalParameters", key, testFile); }, {});
    return std::string();
}

// The deviations it read were never written to the file, so nothing is read here.
void OpticalSym_Velt(Program& /*program*/) {}

}  // namespace facetrix
