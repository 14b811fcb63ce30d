// The program's spreadsheet starter: no spreadsheet application can be driven on this
// platform, so starting one fails and the export that asked reports it.

#include "platform/spreadsheet.h"

#include "vb/failure.h"

namespace facetrix::platform {

std::unique_ptr<SpreadsheetApp> noSpreadsheetApp() {
    throw vb::Failure(vb::ErrorNumber::InvalidProcedureCall,
                      "No spreadsheet application is available to write the workbook");
}

}  // namespace facetrix::platform
