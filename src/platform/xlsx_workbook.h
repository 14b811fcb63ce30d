// Workbooks as real spreadsheet files (xlsx content, whatever the file's name ends in):
// read with liborcus, written whole with libxlsxwriter at every save.
#pragma once

#include "platform/spreadsheet.h"

#include <memory>
#include <string>

namespace facetrix::platform {

// An application instance whose workbooks are files in this form. A workbook must exist
// already: an empty file opens as an empty workbook, any other file is read whole (every
// sheet, every cell: text shared or inline, numbers and dates with their number formats,
// truth values, formulas with their stored results), and a file that cannot be read so (an
// old binary .xls, say) is refused with a vb::Failure and left as it is. Saving writes every
// sheet and cell anew; the cells' other formatting (fonts, widths, colours) is not kept.
std::unique_ptr<SpreadsheetApp> xlsxSpreadsheetApp();

// Whether a cell's text goes into a workbook as a number: the whole text reads as a
// decimal number, with no blank and no hexadecimal, infinite or not-a-number form.
bool spreadsheetNumber(const std::string& text, double& value);

}  // namespace facetrix::platform

// The workbook module's own entry of the application above, a new one at each call (the
// caller owns it); xlsxSpreadsheetApp() reaches it through the loaded module, a program
// built with the module's code may call it directly.
extern "C" facetrix::platform::SpreadsheetApp* facetrix_new_xlsx_spreadsheet_app();
