// The main window's file commands that write the current stone out: the stone file,
// the DiamCalc files and the data export.
#pragma once

#include "input/stone_params.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace facetrix {

struct Program;

// The stone file: the actual values, "#", the edited values, one line each.
std::vector<std::string> stoneFileLines(const ParamArray& actual, const ParamArray& stone);

struct StoneFileBlocks {
    ParamArray actual;
    ParamArray stone;
    // The items each block held, and the "#" items read.
    int actualItems = 0, stoneItems = 0, dividers = 0;
};
// Reads a stone file item by item: items before "#" are the actual block, after it
// the edited block, each from index 0. Entries the file does not reach are "-" (no
// value of another stone is left behind); a file without "#" gives its one block as
// both. vb::Failure when the file cannot be opened.
StoneFileBlocks readStoneFile(const std::filesystem::path& file);
// Why the blocks read are no stone saved whole: a stone file holds 54 values, "#" and 54
// values, each a number (or "-" for a value not measured) where the stone holds a number.
// Nothing when they are whole.
std::optional<std::string> notWholeStone(const StoneFileBlocks& blocks);

// The DiamCalc data file's ten lines.
std::vector<std::string> dmcDataLines(const ParamArray& P);
// Writes the DiamCalc data file xFile & ".txt" beside the program; failures reach the caller.
void SaveFixDmc(Program& program, const std::string& xFile);

// Whether the file is a scan export (it holds the section [NumericalParameters]).
bool isScanExport(const std::filesystem::path& file);

// Caption = "Tarvo Facetrix-" & stone-id label, "[CARBON]" added for the newer generation.
void refreshCaptionWithGeneration(Program& program);

// A stone opened from a stone file has no scan export: a command that writes the working
// export as the stone's would write another stone's. Tells the grader so, naming the
// command, and returns true; false for a stone read from a scan export.
bool refusedWithoutScanExport(Program& program, const std::string& command);

void MnuSaveYKData_Click(Program& program);    // "&Save..."
void MnuSaveAsYKData_Click(Program& program);  // "Save &As..."
void MnuSaveDMCData_Click(Program& program);   // "Save &DMC Data..."
void MnuDMC_Click(Program& program);           // "Export D&MC Data"
void MnuDiamCalc_Click(Program& program);      // "&DiamCalc"
void MnuExpData_Click(Program& program);       // "&Export Data..."
void Image5_Click(Program& program);           // runs "diamcalc_bat.bat", or says it is missing
void Image7_Click(Program& program);           // DMC_Original
void Image8_Click(Program& program);           // DMC_Recut

}  // namespace facetrix
