// The import of the working scan export into the report tables of the shape.
// Entry point of the report-database import.
#pragma once

namespace facetrix {

struct Program;

// frmgrading.LoadPolishData: tells the operator when "TEST.txt" is missing;
// otherwise imports it, then runs "Data_End.bat" and ends the program when present.
void LoadPolishData(Program& program);

}  // namespace facetrix
