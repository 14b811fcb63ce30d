// Workbooks as real spreadsheet files (xlsx content, whatever the file's name ends in),
// read from their package and saved into it in place.
#pragma once

#include "platform/spreadsheet.h"

#include <memory>
#include <string>

namespace facetrix::platform {

// An application instance whose workbooks are files in this form. A workbook must exist
// already: an empty file opens as an empty workbook, any other file's first sheet is read
// (text shared or inline, numbers, dates and times by their number formats, truth values,
// formulas' stored results), and a file that cannot be read so (an old binary .xls, a
// damaged package) is refused with a vb::Failure and left as it is. Saving changes only
// the cells written: a text that reads as a number goes in as that number unless the cell,
// its row or its column has the text format "@"; a cell keeps its own format, a date takes
// a date format where it has none. Every other cell, sheet and part of the file stays as it
// was, formulas unchanged but for their stored results: those are left out (written cells
// may feed them), and the reader is asked to calculate every formula on opening. A cell
// that belongs to a formula of several cells is not written (vb::Failure).
std::unique_ptr<SpreadsheetApp> xlsxSpreadsheetApp();

// Whether a cell's text goes into a workbook as a number: the whole text reads as a
// decimal number, with no blank and no hexadecimal, infinite or not-a-number form.
bool spreadsheetNumber(const std::string& text, double& value);

}  // namespace facetrix::platform

// The workbook module's own entry of the application above, a new one at each call (the
// caller owns it); xlsxSpreadsheetApp() reaches it through the loaded module, a program
// built with the module's code may call it directly.
extern "C" facetrix::platform::SpreadsheetApp* facetrix_new_xlsx_spreadsheet_app();
