// What the export files keep for the whole run: the output stream of "Grade.txt",
// held from the main window's load until the program ends, and the spreadsheet
// application the stone-data export starts.
#pragma once

#include <fstream>

#include "platform/spreadsheet.h"

namespace facetrix {

struct ExportState {
    std::ofstream GradeExport;
    // Starts the spreadsheet application of the stone-data export; tests put their own.
    platform::SpreadsheetStarter startSpreadsheet = platform::noSpreadsheetApp;
};

}  // namespace facetrix
