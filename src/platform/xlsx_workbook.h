// Workbooks as real spreadsheet files, written with libxlsxwriter. The library writes
// workbooks but does not read them, so the cells of each workbook are kept beside it in
// "<workbook>.cells", and every save writes the whole workbook again from them.
#pragma once

#include <memory>
#include <string>

#include "platform/spreadsheet.h"

namespace facetrix::platform {

// An application instance whose workbooks are files in this form. A workbook must exist
// already: an empty file opens as an empty workbook, a file that has its cells beside it
// opens with those cells, and any other file (one this program did not write) is
// refused with a vb::Failure rather than overwritten.
std::unique_ptr<SpreadsheetApp> xlsxSpreadsheetApp();

// Whether a cell's text goes into a workbook as a number: the whole text reads as a
// decimal number, with no blank and no hexadecimal, infinite or not-a-number form.
bool spreadsheetNumber(const std::string& text, double& value);

}  // namespace facetrix::platform
