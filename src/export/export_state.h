// What the export files keep for the whole run: how the stone-data export starts its
// spreadsheet application; and the blocks of the grade export they lend the report
// window.
#pragma once

#include "platform/spreadsheet.h"
#include "platform/xlsx_workbook.h"

namespace facetrix {

struct Program;

struct ExportState {
    // Lends the report window the grade export's blocks.
    explicit ExportState(Program& program);

    // Starts the spreadsheet application of the stone-data export; tests put their own.
    platform::SpreadsheetStarter startSpreadsheet = platform::xlsxSpreadsheetApp;
};

}  // namespace facetrix
