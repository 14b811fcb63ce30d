// Workbooks as real spreadsheet files (xlsx content, whatever the file's name ends in):
// read with liborcus, written whole with libxlsxwriter at every save.
#pragma once

#include "platform/spreadsheet.h"

#include <memory>
#include <string>

namespace facetrix::platform {

// An application instance whose workbooks are files in this form. A workbook must exist
// already: an empty file opens as an empty workbook, any other file is read (the values
// of its first sheet, dates as dates), and a file that cannot be read as a workbook is
// refused with a vb::Failure rather than overwritten. Saving writes the first sheet's
// values anew; other sheets, formulas and formatting of a workbook are not kept.
std::unique_ptr<SpreadsheetApp> xlsxSpreadsheetApp();

// Whether a cell's text goes into a workbook as a number: the whole text reads as a
// decimal number, with no blank and no hexadecimal, infinite or not-a-number form.
bool spreadsheetNumber(const std::string& text, double& value);

}  // namespace facetrix::platform
