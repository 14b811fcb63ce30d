// What the export files keep for the whole run: how the stone-data export starts its
// spreadsheet application.
#pragma once

#include "platform/spreadsheet.h"
#include "platform/xlsx_workbook.h"

namespace facetrix {

struct ExportState {
    // Starts the spreadsheet application of the stone-data export; tests put their own.
    platform::SpreadsheetStarter startSpreadsheet = platform::xlsxSpreadsheetApp;
};

}  // namespace facetrix
