// The "Grade.txt" export: the cut and symmetry grades of every laboratory pair of the
// stone's shape, written beside the program while the main window loads, by the round
// stone's road and by the report window's load. Each laboratory's cut block gives its grade
// of the stone its pairs grade, through the laboratory's reading (the one its tile takes):
// the fixed laboratories' and IIDGR's engines, IGI's and the user laboratory's matrix; every
// other block comes from the class database's rule tables.
#pragma once

#include "platform/db/connection.h"

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

namespace facetrix {

struct Program;

// The blocks of every pair of MultiData for the main window's cutting type, with row
// ids from 101. The first failure ends the export; the lines written stay.
void ExportCutSymGrades(Program& program, std::ostream& out);

// A rule-table block of a kind ("Cut" or "Sym") and laboratory, as the window writing the
// export grades it.
using RuleTableBlock = std::function<void(const std::string& kind, const std::string& lab)>;
// The two blocks of a laboratory pair under row id rid, each laboratory's grade through its
// reading. The cut block: a fixed laboratory's, IIDGR's or (while the main window holds a
// stone) IGI's or the user laboratory's of a round brilliant. The symmetry block: GIA's
// symmetry table for GIA's symmetry of a round brilliant the main window holds. Any other
// block is the rule-table block. The blocks name the rule parameters of the class database
// `classes`.
void writePairBlocks(Program& program, std::ostream& out, const db::Connection& classes, const std::string& shape,
                     const std::string& cutLab, const std::string& symLab, int16_t rid,
                     const RuleTableBlock& ruleTableBlock);

// One rule-table block ("SERIAL=" line, parameter lines, overall line) of kind
// pClassType ("Cut" or "Sym") for laboratory eLab and row id eCnt. Returns "".
std::string GetCutClass_Velt(Program& program, std::ostream& out, const std::string& pClassType,
                             const std::string& eLab, int16_t eCnt);
// Reads nothing it keeps and writes nothing.
void OpticalSym_Velt(Program& program);

// The fixed laboratories' cut blocks, graded by a new engine of their own from the
// first row of GradeData; nothing for a cutting type other than "Brilliant". No
// failure of a block ends the export.
void DataAGS_Velt(Program& program, std::ostream& out, int16_t RID);
void DataAGSGOLD_Velt(Program& program, std::ostream& out, int16_t RID);
void DataGIA_Velt(Program& program, std::ostream& out, int16_t RID);
void DataHRDHA_Velt(Program& program, std::ostream& out, int16_t RID);
void DataHRD09_Velt(Program& program, std::ostream& out, int16_t RID);
// IIDGR's block in the rule-table block's lines: each rule parameter its IIDGR sub-grade
// ("-" for none), then the girdle at the bones and the narrow points, and its grade.
void DataIIDGR_Velt(Program& program, std::ostream& out, const db::Connection& classes, int16_t RID);
// IGI's or the user laboratory's block in the same lines, from its matrix grading.
void DataMatrix_Velt(Program& program, std::ostream& out, const db::Connection& classes, const std::string& lab,
                     int16_t RID);
// GIA's symmetry block in the rule-table block's lines: each row of GIA's symmetry table
// with its class, as the pair rows take it, and the symmetry grade.
void DataGIASym_Velt(Program& program, std::ostream& out, int16_t RID);

}  // namespace facetrix
