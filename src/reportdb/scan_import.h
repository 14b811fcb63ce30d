// The import of the working scan export and of the mode files into the report tables,
// and the report pictures. Entry points of the report-database import.
#pragma once

namespace facetrix {

struct Program;

// frmgrading.LoadPolishData: tells the operator when "TEST.txt" is missing;
// otherwise imports it, then runs "Data_End.bat" and ends the program when present.
void LoadPolishData(Program& program);

// frmgrading.PolishMain: imports every scan file present beside the program ("Test.txt"
// and the mode files "ROUGH_RECUT.txt", "POLISH_RECUT.txt", "RoughValues.txt") through
// ReportConnection, running each file's hook; without any of them it tells the operator
// and ends the program.
void PolishMain(Program& program);
// frmgrading.SavePictures: the report pictures into table "Images", every error ignored.
void SavePictures(Program& program);

}  // namespace facetrix
