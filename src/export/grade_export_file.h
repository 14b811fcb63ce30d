// The "Grade.txt" export: the cut and symmetry grades of every laboratory pair of the
// stone's shape, written beside the program while the main window loads. A pair whose
// cut laboratory is one of the five fixed laboratories is graded by that laboratory's
// engine from the reports database's GradeData row; every other block comes from the
// class database's rule tables and the scan export.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

namespace facetrix {

struct Program;

// The blocks of every pair of MultiData for the main window's cutting type, with row
// ids from 101. The first failure ends the export; the lines written stay.
void ExportCutSymGrades(Program& program, std::ostream& out);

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

}  // namespace facetrix
