// The report commands of the main window that loading a stone runs. Entry points
// of the report presentation.
#pragma once

#include <cstdint>

namespace facetrix {

struct Program;

// Click of chkpolish(Index): refills the report list while a stone is loaded.
void chkpolish_Click(Program& program, int16_t Index);
// Import, grading of the laboratory pairs and the shape's default report.
void Command51_Click(Program& program);
// "&Refresh Reports".
void Command13_Click(Program& program);
// "Load Reports": import, laboratory lists, grading of the laboratory pairs and the
// shape's default report.
void Command5_Click(Program& program);
// Report button Index (F1 to F12, 12 the User Information frame).
void cmdsd_Click(Program& program, int16_t Index);
// "&PRINT", "&Default Settings" (the report settings window), "&EXPORT DATA".
void Command2_Click(Program& program);
void Command4_Click(Program& program);
void Command6_Click(Program& program);
// Fills the User Information frame from table "UserData".
void LoadUserData(Program& program);

}  // namespace facetrix
