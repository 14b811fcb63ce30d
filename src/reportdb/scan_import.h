// The main window's import of the scanner's files beside the program into the
// reports database: the dispatch over the files present, the polished import of the
// working export, the rough and semi-polish recut plans and the report pictures.
// Entry points of the report-database import. They run on the shared ReportConnection,
// which they expect open (the report pictures open it themselves when it is closed).
#pragma once

#include "platform/db/recordset.h"

#include <string>

namespace facetrix {

struct Program;

// frmgrading.PolishMain: imports each scanner file present ("Test.txt",
// "ROUGH_RECUT.txt", "POLISH_RECUT.txt"; "RoughValues.txt" is only a marker), sets
// ctype and CuttingType for the mode, deletes the recut plan and the marker, and
// starts their hooks. With no file at all it tells the operator and ends the program,
// marking the run as one with nothing to record (AppState::nothingToRecord).
// Every step runs with errors ignored. Touches no control of the main window.
// The mode is the run's: the start-up road ends once it is "Rough" or "SemiPolish". A
// window's command on the stone the main window shows (onStoneShown) imports and deletes
// the files alike and starts their hooks, but leaves ctype and CuttingType the stone's:
// the window goes on grading that stone under its own cutting type.
void PolishMain(Program& program, bool onStoneShown = false);

// frmgrading.LoadPolishData: tells the operator when "TEST.txt" is missing; otherwise
// imports it into the table set that ctype selects, then runs "Data_End.bat" and ends
// the program when that hook is present. A failure inside reaches the caller.
void LoadPolishData(Program& program);

// frmgrading.SemiMainRough: "ROUGH_RECUT.txt" into roughdata1 to roughdata5; UserData
// emptied to one row RID 101.
void SemiMainRough(Program& program);

// frmgrading.SemiMainRecut: "POLISH_RECUT.txt" into RecutRound1, CuttingType into the
// SHAPE of the user-information row the polished import left open; the file deleted.
void SemiMainRecut(Program& program);

// frmgrading.SavePictures: the pictures named in "Reportimages.txt", read from the
// "ReportPhoto" folder at the drive root, into the one row of "Images"; one that cannot be
// drawn is named with the reason and stored empty, as a missing one is.
void SavePictures(Program& program);

// frmgrading.FieldExists: whether the open recordset has a field of that name, both
// names compared in upper case.
bool FieldExists(const db::Recordset& rs, const std::string& fieldName);

}  // namespace facetrix
